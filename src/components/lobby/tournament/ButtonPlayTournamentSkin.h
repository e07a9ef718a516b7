#pragma once

#include "tournament/CountDownTexts.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The lobby's tournament button as a running display of the current tournament: before the
// begin "Time to start" with the count-down, while it runs "Jackpot" with the prize money's
// digits, after the end "Finished". Its look is ButtonPlayTournamentSkin.qml.
class ButtonPlayTournamentSkin : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonPlayTournamentSkinBase)
    Q_PROPERTY(QString textTimeDays READ textTimeDays NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeHours READ textTimeHours NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeMinutes READ textTimeMinutes NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textTimeSeconds READ textTimeSeconds NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textDays READ textDays NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textHours READ textHours NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textMinutes READ textMinutes NOTIFY timeTextsChanged)
    Q_PROPERTY(QString textSeconds READ textSeconds NOTIFY timeTextsChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelTextChanged)
public:
    explicit ButtonPlayTournamentSkin(QQuickItem* parent = nullptr);

    QString textTimeDays() const { return _time.days; }
    QString textTimeHours() const { return _time.hours; }
    QString textTimeMinutes() const { return _time.minutes; }
    QString textTimeSeconds() const { return _time.seconds; }
    QString textDays() const { return _time.dayWord; }
    QString textHours() const { return _time.hourWord; }
    QString textMinutes() const { return _time.minuteWord; }
    QString textSeconds() const { return _time.secondWord; }
    // The status text; it keeps its text while there is no status yet.
    QString labelText() const { return _labelText; }

signals:
    void timeTextsChanged();
    void labelTextChanged();

private:
    void onTournamentChanged();
    void updateCountDown();
    void updateLabel();

    CountDownTexts _time;
    QString _labelText;
};
