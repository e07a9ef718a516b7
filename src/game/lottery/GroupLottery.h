#pragma once

#include "components/popups/PopUp.h"

#include <QPointer>
#include <QString>
#include <functional>

class ArtClip;
class SocketEvent;
class Timer;

// The lottery pop-up: one shot for chips, paid with the bet or free, which the server judges; the
// pop-up shows the hit or one of two misses, the result for a while and then the invitation again.
class GroupLottery : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupLotteryBase)
    QML_UNCREATABLE("The profile's lottery hook opens the lottery.")
    Q_CLASSINFO("view", "game/lottery/GroupLottery.qml")
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelTextChanged)
    Q_PROPERTY(bool buttonThrowEnabled READ buttonThrowEnabled NOTIFY buttonThrowEnabledChanged)
    Q_PROPERTY(Clip clip READ clip NOTIFY clipChanged)
    Q_PROPERTY(bool autoThrow READ autoThrow WRITE setAutoThrow NOTIFY autoThrowChanged)
    Q_PROPERTY(bool waitingForAnswer READ waitingForAnswer NOTIFY waitingForAnswerChanged)
public:
    // The clip on show: the hit, or one of the two misses.
    enum Clip { HIT, MISS1, MISS2 };
    Q_ENUM(Clip)

    static constexpr double DESIGN_WIDTH = 538;
    static constexpr double DESIGN_HEIGHT = 356;
    static constexpr int ERROR_NOT_ENOUGH_MONEY = 201;
    static constexpr int AUTO_THROW_MS = 1000;
    static constexpr int RESULT_TEXT_MS = 700;
    static constexpr int INVITATION_AFTER_WIN_MS = 5000;
    static constexpr int INVITATION_AFTER_LOSS_MS = 2000;
    static constexpr int FLASH_MS = 1000;
    static constexpr int FLASH_REPEAT = 2;
    static constexpr int BANNER_MS = 3000;
    // The frame from which a clip plays its animation; the first one is the idle picture.
    static constexpr int FIRST_ANIMATION_FRAME = 2;

    GroupLottery();

    QString labelText() const { return _labelText; }
    bool buttonThrowEnabled() const { return _buttonThrowEnabled; }
    Clip clip() const { return _clip; }
    bool autoThrow() const { return _autoThrow; }
    void setAutoThrow(bool autoThrow);
    // A play has been sent and its answer has not come yet.
    bool waitingForAnswer() const { return _waitingForAnswer; }

    // The invitation: the free play, or the price of a play.
    static QString invitationText();

    Q_INVOKABLE void clickThrow();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape() { clickClose(); }

    void viewCreated(QQuickItem* view) override;

signals:
    void labelTextChanged();
    void buttonThrowEnabledChanged();
    void clipChanged();
    void autoThrowChanged();
    void waitingForAnswerChanged();

protected:
    void shown() override;

private:
    Timer* newStep(const char* where, std::function<void()> step);
    void throwShot();
    void sendPlay(bool free);
    void onAnswer(const SocketEvent& event);
    void showWin(int win);
    void showLoss();
    void showClip(Clip clip);
    void showTimedText(const QString& text, const QString& sound, int invitationMs);
    void showResultText();
    void showInvitation();
    void flashButton();
    void bannerStep();
    void closeSteps();
    void notEnoughMoney();
    void setLabelText(const QString& text);
    void setButtonThrowEnabled(bool enabled);
    void setWaitingForAnswer(bool waiting);

    QString _labelText;
    bool _buttonThrowEnabled = true;
    Clip _clip = HIT;
    bool _autoThrow = false;
    bool _waitingForAnswer = false;
    QString _resultText;
    QString _resultSound;
    Timer* _autoThrowStep;
    Timer* _resultTextStep;
    Timer* _invitationStep;
    Timer* _flashStep;
    Timer* _bannerStep;
    QPointer<QQuickItem> _buttonThrow;
    QPointer<ArtClip> _clips[3];
};
