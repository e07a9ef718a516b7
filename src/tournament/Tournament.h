/*
 * Describes one tournament for QML as properties that only deserialize() fills; there are no
 * public setters. The constructor runs deserialize() itself, so an instance that exists has
 * already been read from a record. Unlike STournament it holds nothing about the player's own
 * standing.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ObjectListModel;

// A tournament description with its prizes, read from the record that "setTournaments" carries.
// Its dates are moved onto the device's clock by each date's own distance from UTC.
class Tournament : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(double fee READ fee NOTIFY feeChanged)
    Q_PROPERTY(double startMoney READ startMoney NOTIFY startMoneyChanged)
    Q_PROPERTY(double rejoinFeeRise READ rejoinFeeRise NOTIFY rejoinFeeRiseChanged)
    Q_PROPERTY(QDateTime beginTime READ beginTime NOTIFY beginTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime NOTIFY endTimeChanged)
    Q_PROPERTY(ObjectListModel* acPrizes READ acPrizes NOTIFY acPrizesChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(int userCount READ userCount NOTIFY userCountChanged)
    Q_PROPERTY(int jackPot READ jackPot NOTIFY jackPotChanged)
public:
    // Throws std::invalid_argument when the record is no object.
    explicit Tournament(const QJsonValue& record, QObject* parent = nullptr);

    // Replaces the prize model, so a pointer taken earlier from acPrizes() dangles after this
    // call. Fetch it again on acPrizesChanged.
    void deserialize(const QJsonObject& record);

    double id() const { return _id; }
    QString name() const { return _name; }
    double fee() const { return _fee; }
    double startMoney() const { return _startMoney; }
    double rejoinFeeRise() const { return _rejoinFeeRise; }
    QDateTime beginTime() const { return _beginTime; }
    QDateTime endTime() const { return _endTime; }
    ObjectListModel* acPrizes() const { return _acPrizes; }
    bool isActive() const { return _isActive; }
    int userCount() const { return _userCount; }
    int jackPot() const { return _jackPot; }

signals:
    void nameChanged();
    void feeChanged();
    void startMoneyChanged();
    void rejoinFeeRiseChanged();
    void beginTimeChanged();
    void endTimeChanged();
    void acPrizesChanged();
    void isActiveChanged();
    void userCountChanged();
    void jackPotChanged();

private:
    static QDateTime dateOf(const QJsonValue& value);

    // A double holds whole numbers exactly up to 2^53, whereas an int ends at 2147483647, so large
    // ids from JSON keep their value.
    double _id = 0;
    QString _name;
    double _fee = 0;
    double _startMoney = 0;
    double _rejoinFeeRise = 0;
    QDateTime _beginTime;
    QDateTime _endTime;
    // Null only until the constructor has run deserialize(). The model is a child of this object
    // and is deleted with it.
    ObjectListModel* _acPrizes = nullptr;
    bool _isActive = false;
    int _userCount = 0;
    int _jackPot = 0;
};
