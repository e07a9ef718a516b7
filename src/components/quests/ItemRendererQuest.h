#pragma once

#include "quests/Quest.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Timer;

// One row of the quests window: the quest's picture, its name (or the reminder to collect the
// prize), the progress with the time left (renewed once a second by the row's own timer), the
// bar, the prizes and the start button. A click on the row collects a prize that waits, with a
// wall post outside a game, or opens the quest's link. Its look is ItemRendererQuest.qml.
class ItemRendererQuest : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererQuestBase)
    // Named quest rather than data, which every item already has for its children.
    Q_PROPERTY(Quest* quest READ quest WRITE setQuest NOTIFY questChanged)
    Q_PROPERTY(QString labelName READ labelName NOTIFY labelsChanged)
    Q_PROPERTY(QString labelProgress READ labelProgress NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString labelChips READ labelChips NOTIFY labelsChanged)
    Q_PROPERTY(QString labelVIP READ labelVIP NOTIFY labelsChanged)
    Q_PROPERTY(bool startVisible READ startVisible NOTIFY startVisibleChanged)
    Q_PROPERTY(QString labelPrize READ labelPrize NOTIFY labelsChanged)
    Q_PROPERTY(QString labelStart READ labelStart NOTIFY labelsChanged)
public:
    static constexpr int TICK_MS = 1000;
    static constexpr int BLINKS = 8;
    static constexpr int START_FLASH_REPEAT = 2;
    static constexpr int POST_DELAY_MS = 1000;
    // The parts that blink when the target is reached, by their object names.
    static inline const QStringList BLINKING_PARTS{
        QStringLiteral("mcProgressBar"), QStringLiteral("labelChips"), QStringLiteral("labelPrize"),
        QStringLiteral("mcChips"), QStringLiteral("labelVIP"), QStringLiteral("mcVIP"), QStringLiteral("mcPrizeDice")};

    explicit ItemRendererQuest(QQuickItem* parent = nullptr);

    Quest* quest() const { return _data; }
    void setQuest(Quest* quest);
    QString labelName() const { return _labelName; }
    QString labelProgress() const { return _labelProgress; }
    // The bar's share of the row's width, from 0 to 1.
    double progress() const { return _progress; }
    QString labelChips() const;
    QString labelVIP() const { return _labelVIP; }
    bool startVisible() const;
    QString labelPrize() const;
    QString labelStart() const;

    Q_INVOKABLE void clickRow();
    Q_INVOKABLE void clickStart();
    // The progress texts and the bar, as the timer renews them.
    void progressStep();

signals:
    void questChanged();
    void labelsChanged();
    void progressChanged();
    void startVisibleChanged();

protected:
    void componentComplete() override;

private:
    void relabel(bool blink);
    void blinkParts();
    void flashStartButton();
    QQuickItem* part(const QString& name) const;
    static void postCollected(const QString& postText, const QString& confirmation, const QString& iconUri);

    QPointer<Quest> _data;
    QString _labelName;
    QString _labelProgress;
    double _progress = 0;
    QString _labelVIP;
    bool _complete = false;
    Timer* _timer;
};
