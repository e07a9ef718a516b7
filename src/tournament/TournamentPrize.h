#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cmath>

class STournament;

// One prize of the tournament: fixed money plus a share of the jackpot by weight.
class TournamentPrize : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double money READ money NOTIFY moneyChanged)
    Q_PROPERTY(double jackpotWeight READ jackpotWeight NOTIFY jackpotWeightChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
    Q_PROPERTY(int moneyPlusJackpot READ moneyPlusJackpot NOTIFY moneyPlusJackpotChanged)
public:
    static constexpr double SHARE_STEP = 100;

    // The prize reads the jackpot and the weight sum of the tournament it belongs to.
    explicit TournamentPrize(STournament* tournament);

    void deserialize(const QJsonObject& record);

    double money() const { return _money; }
    double jackpotWeight() const { return _jackpotWeight; }
    QString note() const { return _note; }
    int moneyPlusJackpot() const;

signals:
    void moneyChanged();
    void jackpotWeightChanged();
    void noteChanged();
    void moneyPlusJackpotChanged();

private:
    STournament* _tournament;
    double _money = 0;
    double _jackpotWeight = 0;
    QString _note;
};
