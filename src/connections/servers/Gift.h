/*
 * Holds one gift's texts, sender and disabled flag for QML to read. Every property has a getter
 * and a change signal but no WRITE, so bindings can follow a gift but not assign to it. New data
 * reaches an existing gift through deserialize.
 */
#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A gift the player has received, with its sender.
class Gift : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Gifts are made by the player profile.")
    // One text per locale, shown through the dictionary's getFromJSON.
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString iconURI READ iconURI NOTIFY iconURIChanged)
    Q_PROPERTY(double fromUserId READ fromUserId NOTIFY fromUserIdChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY avatarUrlChanged)
    Q_PROPERTY(bool disabled READ disabled NOTIFY disabledChanged)
public:
    // Throws std::invalid_argument when obj is not an object.
    explicit Gift(const QJsonValue& obj, QObject* parent = nullptr);

    // Neither a slot nor Q_INVOKABLE, so C++ can call this but QML cannot.
    void deserialize(const QJsonValue& obj);

    QString description() const { return _description; }
    QString iconURI() const { return _iconURI; }
    double fromUserId() const { return _fromUserId; }
    QString name() const { return _name; }
    QString avatarUrl() const { return _avatarUrl; }
    bool disabled() const { return _disabled; }

signals:
    void descriptionChanged();
    void iconURIChanged();
    void fromUserIdChanged();
    void nameChanged();
    void avatarUrlChanged();
    void disabledChanged();

private:
    QString _description;
    QString _iconURI;
    // A double holds whole numbers exactly up to 2^53, far past the 2147483647 at which a 32-bit
    // int ends.
    double _fromUserId = 0;
    QString _name;
    QString _avatarUrl;
    bool _disabled = false;
};
