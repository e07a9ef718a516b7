#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A shop item: a chips pack, VIP status or a gift, for chips or for real money.
class Product : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Products are made by the product catalogue.")
    Q_PROPERTY(int id READ id CONSTANT)
    // One text per locale, shown through the dictionary's getFromJSON.
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString iconURI READ iconURI CONSTANT)
    Q_PROPERTY(double price READ price CONSTANT)
    Q_PROPERTY(int currency READ currency CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int countWithoutMultiplier READ countWithoutMultiplier CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(int chipsBonus READ chipsBonus CONSTANT)
    Q_PROPERTY(int percent READ percent CONSTANT)
    Q_PROPERTY(QVariant purchaseId READ purchaseId WRITE setPurchaseId NOTIFY purchaseIdChanged)
    Q_PROPERTY(QString androidId READ androidId WRITE setAndroidId NOTIFY androidIdChanged)
public:
    static constexpr int CURRENCY_CHIPS = 1;
    static constexpr int CURRENCY_REAL = 2;
    static constexpr int TYPE_CHIPS = 1;
    static constexpr int TYPE_VIP = 2;
    static constexpr int TYPE_GIFT = 3;

    explicit Product(const QJsonObject& o, QObject* parent = nullptr);

    int id() const { return _id; }
    QString description() const { return _description; }
    QString iconURI() const { return _iconURI; }
    double price() const { return _price; }
    int currency() const { return _currency; }
    // The amount given: doubled for a real-money product while the player's multiplier is on.
    int count() const;
    int countWithoutMultiplier() const { return _count; }
    int type() const { return _type; }
    int chipsBonus() const { return _chipsBonus; }
    int percent() const { return _percent; }
    QVariant purchaseId() const { return _purchaseId; }
    void setPurchaseId(const QVariant& id);
    QString androidId() const { return _androidId; }
    void setAndroidId(const QString& id);

    // A share (0.255) as whole per cent (25), cut toward zero after the share's own precision.
    static int percentOf(double share);

signals:
    void countChanged();
    void purchaseIdChanged();
    void androidIdChanged();

private:
    const int _id;
    const QString _description;
    const QString _iconURI;
    const double _price;
    const int _currency;
    const int _count;
    const int _type;
    const int _chipsBonus;
    const int _percent;
    QVariant _purchaseId;
    QString _androidId;
};
