#pragma once

#include "components/popups/PopUp.h"
#include "tournament/CountDownTexts.h"

#include <QString>
#include <QVariant>

class SocketEvent;

// The tournament window: the five top places, the player's own standing, the time left to the
// end and the entry fee, and the buttons to join (pay the fee), play (go to the tournament's
// halls), end (close) and leave. Everything it shows comes from the tournament model; it hears
// the model's answers and pushes, and the end timer's ticks, only while it is on the stage.
class GroupTournament : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupTournamentBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/tournament/GroupTournament.qml")
    Q_PROPERTY(QString textTimeDays READ textTimeDays NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeHours READ textTimeHours NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeMinutes READ textTimeMinutes NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeSeconds READ textTimeSeconds NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textDays READ textDays NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textHours READ textHours NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textMinutes READ textMinutes NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textSeconds READ textSeconds NOTIFY timeTextsChanged)
    Q_PROPERTY(QString startMoney READ startMoney NOTIFY startMoneyChanged)
    Q_PROPERTY(QString joinText READ joinText NOTIFY joinTextChanged)
    Q_PROPERTY(bool buttonJoinEnabled READ buttonJoinEnabled NOTIFY buttonJoinEnabledChanged)
    Q_PROPERTY(bool buttonPlayEnabled READ buttonPlayEnabled NOTIFY buttonPlayEnabledChanged)
public:
    static inline const QString RENDERER_TOP = QStringLiteral("ItemRendererTournamentTop");
    static inline const QString RENDERER_TOP_EMPTY = QStringLiteral("ItemRendererTournamentTopEmpty");
    static constexpr int FLASH_REPEAT = 2;
    static constexpr double DESIGN_WIDTH = 600;
    static constexpr double DESIGN_HEIGHT = 500;

    GroupTournament();

    QString textTimeDays() const { return _time.days; }
    QString textTimeHours() const { return _time.hours; }
    QString textTimeMinutes() const { return _time.minutes; }
    QString textTimeSeconds() const { return _time.seconds; }
    QString textDays() const { return _time.dayWord; }
    QString textHours() const { return _time.hourWord; }
    QString textMinutes() const { return _time.minuteWord; }
    QString textSeconds() const { return _time.secondWord; }
    QString startMoney() const { return _startMoney; }
    // The join button's line: the fee while the player holds no tournament money, else the money.
    QString joinText() const { return _joinText; }
    bool buttonJoinEnabled() const { return _buttonJoinEnabled; }
    bool buttonPlayEnabled() const { return _buttonPlayEnabled; }

    // The fee the player pays now: the base, and for a player who is not VIP a rise for every
    // entry already made, rounded half up.
    static int fee(int startMoney, double rejoinFeeRise, int entries, bool vip);

    // The row view of one of the model's top rows.
    Q_INVOKABLE QString rendererOf(const QVariant& row) const;

    Q_INVOKABLE void clickJoin();
    Q_INVOKABLE void clickPlay();
    Q_INVOKABLE void clickEnd();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape();
    Q_INVOKABLE void keyEnter() {}
    // Takes the window off without leaving the tournament.
    Q_INVOKABLE void close() override;

    void viewCreated(QQuickItem* view) override;

signals:
    void timeTextsChanged();
    void startMoneyChanged();
    void joinTextChanged();
    void buttonJoinEnabledChanged();
    void buttonPlayEnabledChanged();

protected:
    void shown() override;

private:
    void registerListeners();
    void onJoinAnswer(const SocketEvent& event);
    void onEnterAnswer(const SocketEvent& event);
    void onLeaveAnswer(const SocketEvent& event);
    void updateTime();
    void updateButtons();
    void leaveAndClose();
    void setButtonJoinEnabled(bool enabled);
    void setButtonPlayEnabled(bool enabled);

    CountDownTexts _time;
    QString _startMoney;
    QString _joinText;
    bool _buttonJoinEnabled = true;
    bool _buttonPlayEnabled = true;
    bool _closed = false;
};
