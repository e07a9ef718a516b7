#pragma once

#include <QJsonArray>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GroupPopUp;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The single game's tables and the points of the running single game. The server keeps a table
// of bets ("setSingleGame"), and for each bet a ladder of point targets with a multiplier each;
// the ladder of the selected bet is laid out on a scale SCALE_HEIGHT high. It also builds the
// single game's dialogs: the offer to go on to the next target, and the result.
// Created on first use by the game model, never at start-up.
class SSingleGame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(int pointsToWin READ pointsToWin WRITE setPointsToWin NOTIFY pointsToWinChanged)
    Q_PROPERTY(int maxPoints READ maxPoints NOTIFY maxPointsChanged)
    Q_PROPERTY(int selectedBet READ selectedBet NOTIFY selectedBetChanged)
    Q_PROPERTY(QVariantList acBets READ acBets NOTIFY acBetsChanged)
    // Steps {points, mul, height}, lowest target first, and the same highest first.
    Q_PROPERTY(QVariantList acPoints READ acPoints NOTIFY acPointsChanged)
    Q_PROPERTY(QVariantList acPointsReversed READ acPointsReversed NOTIFY acPointsChanged)
public:
    static constexpr double SCALE_HEIGHT = 450;
    // The status of a won single game in its result; any other is minus the loss reason.
    static constexpr int STATUS_WON = 1;

    static SSingleGame* getInstance();
    static SSingleGame* create(QQmlEngine*, QJSEngine*);

    int points() const { return _points; }
    void setPoints(int points);
    int pointsToWin() const { return _pointsToWin; }
    void setPointsToWin(int points);
    int maxPoints() const { return _maxPoints; }
    int selectedBet() const { return _selectedBet; }
    QVariantList acBets() const { return _acBets; }
    QVariantList acPoints() const { return _acPoints; }
    QVariantList acPointsReversed() const { return _acPointsReversed; }
    // The points target of the ladder's first step; 0 without a ladder.
    int firstPointsToWin() const;

    // Takes a table as "setSingleGame" carries it and selects its first bet.
    void setTable(const QJsonArray& table);
    // Selects the ladder of a bet of the table. Throws std::logic_error for a bet the table
    // lacks or an entry whose two lists do not match.
    Q_INVOKABLE void sigleGameBet(int bet);

    // The offer to play on for the next target w at bet b for the prize p.
    static QString continueText(int bet, int winPoints, double prize);
    static GroupPopUp* showContinueDialog(int bet, int winPoints, double prize);
    // The result of a single game: status 1 is a win, otherwise -status is the loss reason.
    static QString resultTitle(int status);
    static QString resultText(int status, double chips);

signals:
    void pointsChanged();
    void pointsToWinChanged();
    void maxPointsChanged();
    void selectedBetChanged();
    void acBetsChanged();
    void acPointsChanged();

private:
    SSingleGame();
    void onSetSingleGame(const SocketEvent& event);
    void onAuth(const SocketEvent& event);
    void clearLadder();

    int _points = 0;
    int _pointsToWin = 0;
    int _maxPoints = 1;
    int _selectedBet = 0;
    QVariantList _acBets;
    QVariantList _acPoints;
    QVariantList _acPointsReversed;
    QJsonArray _table;
};
