/*
 * Gives QML one hall with a fixed id and four values that can change. Each writable property pairs
 * a setter with its own signal, so a binding on the bet is not woken by a new timer.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One hall of the lobby: its stake and whether it is for VIP players only.
class HallData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Halls are made by the halls model.")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int bet READ bet WRITE setBet NOTIFY betChanged)
    Q_PROPERTY(bool vip READ vip WRITE setVip NOTIFY vipChanged)
    Q_PROPERTY(int timer READ timer WRITE setTimer NOTIFY timerChanged)
public:
    HallData(int id, const QString& name, int bet, bool vip, int timer, QObject* parent = nullptr);

    int id() const { return _id; }
    QString name() const { return _name; }
    void setName(const QString& name);
    int bet() const { return _bet; }
    void setBet(int bet);
    bool vip() const { return _vip; }
    void setVip(bool vip);
    int timer() const { return _timer; }
    void setTimer(int timer);

signals:
    void nameChanged();
    void betChanged();
    void vipChanged();
    void timerChanged();

private:
    // Const to match the CONSTANT property: QML reads it without a signal, so a hall cannot be
    // renumbered, only replaced.
    const int _id;
    QString _name;
    int _bet;
    bool _vip;
    int _timer;
};
