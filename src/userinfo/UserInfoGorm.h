/*
 * Declares the player record as a QObject whose figures are Qt properties, so QML can bind to
 * money, places, flags and counters and follow them by signal. Getters return the stored fields
 * directly, while changes go through setters and two count-downs, one for VIP and one for the
 * multiplier. Identity data enters through the constructor, getNew(), setObj() or setData(). QML
 * may use the type but not create it, so each record it shows comes from C++.
 */
#pragma once

#include "global/ObjectListModel.h"
#include "userinfo/UserInfo.h"

#include <QDateTime>
#include <QJsonObject>

// A forward declaration is enough because the header holds only pointers to it; code that calls
// its members needs the full type.
class CountDown;

// The game's player record: the logged-in player, opponents, table owners, rows of the tops,
// friends and gift senders. Built from the server's player object {id, name, avatarUrl, socialId}.
class UserInfoGorm : public UserInfo
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Player records are made by the services.")
    Q_PROPERTY(int money READ money WRITE setMoney NOTIFY moneyChanged)
    Q_PROPERTY(int tournamentMoney READ tournamentMoney WRITE setTournamentMoney NOTIFY tournamentMoneyChanged)
    Q_PROPERTY(int tournamentPlace READ tournamentPlace WRITE setTournamentPlace NOTIFY tournamentPlaceChanged)
    Q_PROPERTY(bool vip READ vip WRITE setVip NOTIFY vipChanged)
    Q_PROPERTY(qint64 timeVIP READ timeVIP NOTIFY timeVIPChanged)
    Q_PROPERTY(bool multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId NOTIFY tableIdChanged)
    Q_PROPERTY(int freeGifts READ freeGifts WRITE setFreeGifts NOTIFY freeGiftsChanged)
    Q_PROPERTY(int games READ games WRITE setGames NOTIFY gamesChanged)
    Q_PROPERTY(int tournamentGames READ tournamentGames WRITE setTournamentGames NOTIFY tournamentGamesChanged)
    Q_PROPERTY(bool online READ online WRITE setOnline NOTIFY onlineChanged)
    Q_PROPERTY(ObjectListModel* acRanks READ acRanks CONSTANT)
    Q_PROPERTY(int ELO READ ELO WRITE setELO NOTIFY ELOChanged)
public:
    // The id is a double, which holds whole numbers exactly up to 2^53, well beyond the range of
    // an int. With all defaults the record has id 0 and empty texts.
    explicit UserInfoGorm(double uid = 0, const QString& name = {}, const QString& photo = {},
                          const QString& socialId = {}, QObject* parent = nullptr);

    static UserInfoGorm* getNew(const QJsonObject& o, QObject* parent = nullptr);
    static QString getGuestNameFromId(double uid);

    void setObj(const QJsonObject& o);
    // Every argument has a default, so leaving one out passes 0 or an empty text for it and does
    // not mean "keep the present value".
    void setData(double uid = 0, const QString& name = {}, const QString& photo = {}, const QString& socialId = {});

    // Start, restart or end the count-downs; a date that is not valid or not after the epoch ends them.
    Q_INVOKABLE void setDateVIPOver(const QDateTime& end);
    Q_INVOKABLE void setMultiplierUntil(const QDateTime& end);

    int money() const { return _money; }
    void setMoney(int money);
    int tournamentMoney() const { return _tournamentMoney; }
    void setTournamentMoney(int money);
    int tournamentPlace() const { return _tournamentPlace; }
    void setTournamentPlace(int place);
    bool vip() const { return _vip; }
    // The VIP flag can be written from QML, while the time left cannot: timeVIP has no WRITE, and
    // its setter is private.
    void setVip(bool vip);
    // During the VIP count-down: the whole seconds still to go, as milliseconds.
    qint64 timeVIP() const { return _timeVIP; }
    bool multiplier() const { return _multiplier; }
    void setMultiplier(bool multiplier);
    int tableId() const { return _tableId; }
    void setTableId(int tableId);
    int freeGifts() const { return _freeGifts; }
    void setFreeGifts(int freeGifts);
    int games() const { return _games; }
    void setGames(int games);
    int tournamentGames() const { return _tournamentGames; }
    void setTournamentGames(int games);
    bool online() const { return _online; }
    void setOnline(bool online);
    // The property is CONSTANT, so QML reads the pointer once and is not told of a new one. The
    // list object has to stay the same for the life of the record; changes of its rows reach the
    // views through the model itself.
    ObjectListModel* acRanks() const { return _acRanks; }
    int ELO() const { return _ELO; }
    void setELO(int elo);

    bool isVipCountDownRunning() const;
    bool isMultiplierCountDownRunning() const;

signals:
    // The NOTIFY entries above refer to these signals by name, so a renamed signal has to be
    // renamed there too. A binding in QML is evaluated again only when the signal of its property
    // is emitted.
    void moneyChanged();
    void tournamentMoneyChanged();
    void tournamentPlaceChanged();
    void vipChanged();
    void timeVIPChanged();
    void multiplierChanged();
    void tableIdChanged();
    void freeGiftsChanged();
    void gamesChanged();
    void tournamentGamesChanged();
    void onlineChanged();
    void ELOChanged();

private:
    void setTimeVIP(qint64 ms);

    int _money = 0;
    int _tournamentMoney = 0;
    int _tournamentPlace = 0;
    bool _vip = false;
    qint64 _timeVIP;
    bool _multiplier = false;
    int _tableId = 0;
    int _freeGifts = 0;
    int _games = 0;
    int _tournamentGames = 0;
    bool _online = false;
    int _ELO = 0;
    ObjectListModel* _acRanks;
    // Each count-down has its own object, so VIP and multiplier can start, run and end
    // independently of each other.
    CountDown* _timerVIP;
    CountDown* _timerMultiplier;
};
