/*
 * Keeps the state of one tournament in a QML singleton, whose properties refresh through their
 * change signals. A record comes in through deserialize(), while socket events go to private
 * handlers that take a SocketEvent. The TournamentPrize objects point back here: each one reads
 * jackpot() and prizesSum() to work out its payout and listens to the signals of both. The
 * jackpot, the sum and the weights held by the prizes therefore have to be kept in step.
 */
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include "platform/RepeatTimer.h"
#include "tournament/TournamentPrize.h"
#include "global/ObjectListModel.h"
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// These types appear below only as pointers or references, so a declaration is enough. A source
// file that looks inside one of them has to include its header.
class CCSlot;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The one current tournament: its description, the player's standing in it (joined: holds a
// purse; entered: plays in its halls), its status by the clock with a begin and an end timer,
// the prizes with their jackpot shares, the jackpot digits of the lobby button and the five top
// rows of the tournament window. It queues the win and finish pop-ups.
class STournament : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int id READ id NOTIFY idChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int fee READ fee NOTIFY feeChanged)
    Q_PROPERTY(int startMoney READ startMoney NOTIFY startMoneyChanged)
    Q_PROPERTY(double rejoinFeeRise READ rejoinFeeRise NOTIFY rejoinFeeRiseChanged)
    Q_PROPERTY(QDateTime beginTime READ beginTime WRITE setBeginTime NOTIFY beginTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(RepeatTimer* timerBeginTime READ timerBeginTime CONSTANT)
    Q_PROPERTY(RepeatTimer* timerEndTime READ timerEndTime CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool joined READ joined WRITE setJoined NOTIFY joinedChanged)
    Q_PROPERTY(bool entered READ entered WRITE setEntered NOTIFY enteredChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(ObjectListModel* acPrizes READ acPrizes CONSTANT)
    Q_PROPERTY(TournamentPrize* prize0 READ prize0 NOTIFY prize0Changed)
    Q_PROPERTY(TournamentPrize* prize1 READ prize1 NOTIFY prize1Changed)
    Q_PROPERTY(TournamentPrize* prize2 READ prize2 NOTIFY prize2Changed)
    Q_PROPERTY(TournamentPrize* prize3 READ prize3 NOTIFY prize3Changed)
    Q_PROPERTY(TournamentPrize* prize4 READ prize4 NOTIFY prize4Changed)
    Q_PROPERTY(double prizesSum READ prizesSum NOTIFY prizesSumChanged)
    Q_PROPERTY(double jackpot READ jackpot WRITE setJackpot NOTIFY jackpotChanged)
    Q_PROPERTY(QStringList acJackpot READ acJackpot NOTIFY acJackpotChanged)
    Q_PROPERTY(QVariantList acTop READ acTop NOTIFY acTopChanged)
    Q_PROPERTY(int allPrizesMoney READ allPrizesMoney NOTIFY allPrizesMoneyChanged)
public:
    static inline const QString BEGIN = QStringLiteral("BEGIN");
    static inline const QString RUN = QStringLiteral("RUN");
    static inline const QString END = QStringLiteral("END");
    static inline const QString TOURNAMENT_FINISHED = QStringLiteral("tournament finished");
    static constexpr int TIMER_DELAY_MS = 1000;
    // Sets the length of _prizes, while prize0() to prize4() use the fixed indexes 0 to 4. With a
    // smaller value prize4() would read past the array; with a larger one the extra places would
    // have no property of their own.
    static constexpr int TOP_ROWS = 5;
    static constexpr int JACKPOT_MAX_DIGITS = 10;
    static constexpr int JACKPOT_MIN_DIGITS = 3;
    static constexpr int ERROR_NOT_ENOUGH_CHIPS = 201;

    static STournament* getInstance();
    static STournament* create(QQmlEngine*, QJSEngine*);

    int id() const { return _id; }
    QString name() const { return _name; }
    int fee() const { return _fee; }
    int startMoney() const { return _startMoney; }
    double rejoinFeeRise() const { return _rejoinFeeRise; }
    QDateTime beginTime() const { return _beginTime; }
    void setBeginTime(const QDateTime& time);
    QDateTime endTime() const { return _endTime; }
    void setEndTime(const QDateTime& time);
    // Both timer properties are CONSTANT, so QML is never told of a different pointer. Restart the
    // same timer object instead of putting a new one in its place.
    RepeatTimer* timerBeginTime() const { return _timerBeginTime; }
    RepeatTimer* timerEndTime() const { return _timerEndTime; }
    QString status() const { return _status; }
    bool joined() const { return _joined; }
    void setJoined(bool joined);
    bool entered() const { return _entered; }
    void setEntered(bool entered);
    bool enabled() const { return _enabled; }
    // CONSTANT too, unlike Tournament::acPrizes, whose model is replaced on each read. Here the
    // rows may change, but the model object has to stay the same for bindings to keep working.
    ObjectListModel* acPrizes() const { return _acPrizes; }
    // The five getters read a QPointer, so they return null for a place that was never filled and
    // for a prize that has been deleted. Callers have to check for null.
    TournamentPrize* prize0() const { return _prizes[0]; }
    TournamentPrize* prize1() const { return _prizes[1]; }
    TournamentPrize* prize2() const { return _prizes[2]; }
    TournamentPrize* prize3() const { return _prizes[3]; }
    TournamentPrize* prize4() const { return _prizes[4]; }
    // The divisor for the jackpot shares: TournamentPrize divides its weight by this value, so it
    // stands for the sum of weights, not of money. With a jackpot of 10000 and weights 50 and 30
    // it should be 80, giving raw shares of 6250 and 3750. If a weight changes and the sum does
    // not, every share is worked out against the old total.
    double prizesSum() const { return _prizesSum; }
    double jackpot() const { return _jackpot; }
    void setJackpot(double jackpot);
    QStringList acJackpot() const { return _acJackpot; }
    // Rows, place 1 first: an empty map is a place without a prize, an empty text a prize place
    // without a player yet, a TopItem a place held by a player.
    QVariantList acTop() const { return _acTop; }
    // Has no field of its own, so a binding to it refreshes only when allPrizesMoneyChanged is
    // emitted.
    int allPrizesMoney() const;

    void deserialize(const QJsonObject& record);
    void updateTournamentMoney();
    void updatePrizesSum();
    void addPrizeToTop(int index);
    Q_INVOKABLE void updateTop();

    // The date of a record's time, moved later by the device's distance east of UTC now.
    static QDateTime convertTime(const QJsonValue& value);

signals:
    void idChanged();
    void nameChanged();
    void feeChanged();
    void startMoneyChanged();
    void rejoinFeeRiseChanged();
    void beginTimeChanged();
    void endTimeChanged();
    void statusChanged();
    void joinedChanged();
    void enteredChanged();
    void enabledChanged();
    // Each place has its own signal, so replacing one prize refreshes only the bindings to that
    // place. The signal has to match the index that was changed.
    void prize0Changed();
    void prize1Changed();
    void prize2Changed();
    void prize3Changed();
    void prize4Changed();
    void prizesSumChanged();
    void jackpotChanged();
    void acJackpotChanged();
    void acTopChanged();
    void allPrizesMoneyChanged();

private:
    // Private so that the QML engine has to use create(). With a public default constructor the
    // engine would prefer that one and build a second tournament beside the one from
    // getInstance().
    STournament();
    void registerListeners();
    void onSetTournaments(const SocketEvent& event);
    void onJoinAnswer(const SocketEvent& event, bool enters);
    void onLeaveTournament(const SocketEvent& event);
    void onTournamentWin(const SocketEvent& event);
    void onTournamentFinished(const SocketEvent& event);
    void onNotification(const SocketEvent& event);
    void onGameNotice(const SocketEvent& event);
    void setId(int id);
    void setPrize(int index, TournamentPrize* prize);
    void emitPrizeChanged(int index);
    void replacePrizes(const QJsonArray& records);
    void restartTimer(RepeatTimer* timer, const QDateTime& time);
    void updateStatus();
    void setStatus(const QString& status);
    void updateJackpotDigits();
    void setTopRow(int index, const QVariant& row);
    void showResult(int notificationId, const CCSlot& popUpClass, const QVariantMap& fields);

    int _id = 0;
    QString _name;
    int _fee = 0;
    int _startMoney = 0;
    double _rejoinFeeRise;
    QDateTime _beginTime;
    QDateTime _endTime;
    RepeatTimer* _timerBeginTime;
    RepeatTimer* _timerEndTime;
    QString _status;
    bool _joined = false;
    bool _entered = false;
    bool _enabled = false;
    ObjectListModel* _acPrizes;
    // Guarded pointers that do not own the prizes. A TournamentPrize is a QObject child of the
    // tournament passed to its constructor, and a place turns null by itself when its prize is
    // destroyed.
    QPointer<TournamentPrize> _prizes[TOP_ROWS];
    double _prizesSum = 0;
    double _jackpot = 0;
    QStringList _acJackpot;
    // The getter returns a copy, so a caller that edits the list leaves these rows untouched. QML
    // sees a changed row only after acTopChanged.
    QVariantList _acTop;
};
