#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An achievement the player holds: its id (a pushed one's notification id), its description (a
// text per locale: the name, the wall-post text and the post's confirmation, split at the first
// and the last "?"), its picture, and a count shown when above 0.
class Achievement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Achievements are made from the server's records.")
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString iconURI READ iconURI WRITE setIconURI NOTIFY iconURIChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
public:
    explicit Achievement(const QJsonObject& obj = {}, QObject* parent = nullptr);

    // Reads {id, description, iconURI, count}; a missing key leaves 0 or no text.
    void deserialize(const QJsonObject& obj);

    int id() const { return _id; }
    void setId(int id);
    QString description() const { return _description; }
    void setDescription(const QString& description);
    QString iconURI() const { return _iconURI; }
    void setIconURI(const QString& uri);
    int count() const { return _count; }
    void setCount(int count);

signals:
    void idChanged();
    void descriptionChanged();
    void iconURIChanged();
    void countChanged();

private:
    int _id = 0;
    QString _description;
    QString _iconURI;
    int _count = 0;
};
