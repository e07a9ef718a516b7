#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class RepeatTimer;

// One quest that the server has set the player: a target count, the progress towards it, the
// time left (counted down here once a second), the prizes, a link and a description with a text
// per locale (the name, the wall-post text and the post's confirmation, split at the first and
// the last "?"). Records from the server may carry only some keys; the others stay.
class Quest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Quests are made from the server's records.")
    Q_PROPERTY(int id READ id NOTIFY idChanged)
    Q_PROPERTY(QString iconUri READ iconUri NOTIFY iconUriChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(int winCount READ winCount NOTIFY winCountChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double endTime READ endTime NOTIFY endTimeChanged)
    Q_PROPERTY(qint64 endDate READ endDate NOTIFY endDateChanged)
    Q_PROPERTY(int moneyPrize READ moneyPrize NOTIFY moneyPrizeChanged)
    Q_PROPERTY(double vipPrize READ vipPrize NOTIFY vipPrizeChanged)
    Q_PROPERTY(qint64 vipDate READ vipDate NOTIFY vipDateChanged)
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
public:
    enum Status { NOT_STARTED = 0, STARTED = 1, PRIZE_NOT_COLLECTED = 2, COMPLETED = 3, ENDED = 4 };
    Q_ENUM(Status)
    static constexpr int TICK_MS = 1000;

    explicit Quest(QObject* parent = nullptr);

    // Copies the record's known keys; true when a record without a status shows the target
    // reached, which also turns a started quest into one awaiting its prize.
    bool apply(const QJsonObject& record);

    int id() const { return _id; }
    QString iconUri() const { return _iconUri; }
    QString description() const { return _description; }
    Status status() const { return _status; }
    void setStatus(Status status);
    int winCount() const { return _winCount; }
    int count() const { return _count; }
    double endTime() const { return _endTime; }
    // What is left of the time, in milliseconds.
    qint64 endDate() const { return _endDate; }
    int moneyPrize() const { return _moneyPrize; }
    double vipPrize() const { return _vipPrize; }
    // The VIP time of the prize, in milliseconds.
    qint64 vipDate() const { return _vipDate; }
    QString info() const { return _info; }
    // Whether the server has sent a link, even an empty one.
    bool hasInfo() const { return _hasInfo; }
    bool isCountingDown() const;

    // The parts of the current locale's description.
    QString name() const;
    QString postText() const;
    QString postConfirmation() const;

signals:
    void idChanged();
    void iconUriChanged();
    void descriptionChanged();
    void statusChanged();
    void winCountChanged();
    void countChanged();
    void endTimeChanged();
    void endDateChanged();
    void moneyPrizeChanged();
    void vipPrizeChanged();
    void vipDateChanged();
    void infoChanged();

private:
    void copyKeys(const QJsonObject& record);
    void startCountDown();
    void setEndDate(qint64 ms);
    void setVipDate(qint64 ms);
    QString localText() const;

    int _id = 0;
    QString _iconUri;
    QString _description;
    Status _status = NOT_STARTED;
    int _winCount = 0;
    int _count = 0;
    double _endTime = 0;
    qint64 _endDate = 0;
    int _moneyPrize = 0;
    double _vipPrize = 0;
    qint64 _vipDate = 0;
    QString _info;
    bool _hasInfo = false;
    RepeatTimer* _timer;
};
