#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One of the player's ranks: a leaderboard id (above 0 a tournament, -7 the rating), the score and the place.
class Rank : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ranks are made by the account service.")
    Q_PROPERTY(int id READ id NOTIFY idChanged)
    Q_PROPERTY(int money READ money NOTIFY moneyChanged)
    Q_PROPERTY(int place READ place NOTIFY placeChanged)
public:
    static constexpr int ELO_ID = -7;

    explicit Rank(const QJsonObject& o = {}, QObject* parent = nullptr);

    // Refills the rank from the server's {"id", "money", "place"}.
    void deserialize(const QJsonObject& o);

    int id() const { return _id; }
    int money() const { return _money; }
    int place() const { return _place; }

signals:
    void idChanged();
    void moneyChanged();
    void placeChanged();

private:
    int _id = 0;
    int _money = 0;
    int _place = 0;
};
