/*
 * Gives QML and C++ a common player record with writable, observable fields. UserInfoGorm builds
 * on it, starting from an empty base and then filling it through the setters.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A player as the social layer knows one.
class UserInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Player records are made by the services.")
    Q_PROPERTY(double uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString photo READ photo WRITE setPhoto NOTIFY photoChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString socId READ socId WRITE setSocId NOTIFY socIdChanged)
public:
    // All arguments have defaults, so a record can start blank and be filled later. The selected
    // flag is not among them and starts as false.
    explicit UserInfo(double uid = 0, const QString& name = {}, const QString& photo = {},
                      const QString& socId = {}, QObject* parent = nullptr);

    double uid() const { return _uid; }
    void setUid(double uid);
    QString name() const { return _name; }
    void setName(const QString& name);
    QString photo() const { return _photo; }
    void setPhoto(const QString& photo);
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    QString socId() const { return _socId; }
    void setSocId(const QString& socId);

signals:
    void uidChanged();
    void nameChanged();
    void photoChanged();
    void selectedChanged();
    void socIdChanged();

private:
    // Private even to subclasses, which have to use the setters and so cannot skip the change
    // signals. UserInfoGorm takes 0 to mean that no uid is known yet.
    double _uid = 0;
    QString _name;
    QString _photo;
    bool _selected = false;
    QString _socId;
};
