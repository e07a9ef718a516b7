#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One line of the chat history: a text from a player (its author's uid and the text as sent), or
// a gift received (its picture). Either kind carries the local time at which it was added.
class ChatLine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lines are made by the chat.")
    Q_PROPERTY(double uid READ uid CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString iconURI READ iconURI CONSTANT)
    Q_PROPERTY(bool gift READ isGift CONSTANT)
    Q_PROPERTY(QDateTime date READ date CONSTANT)
public:
    static ChatLine* textLine(double uid, const QString& text, QObject* parent = nullptr);
    static ChatLine* giftLine(const QString& iconURI, QObject* parent = nullptr);

    double uid() const { return _uid; }
    QString text() const { return _text; }
    QString iconURI() const { return _iconURI; }
    bool isGift() const { return _gift; }
    QDateTime date() const { return _date; }
    void setDate(const QDateTime& date) { _date = date; }

private:
    explicit ChatLine(QObject* parent) : QObject(parent) {}

    double _uid = 0;
    QString _text;
    QString _iconURI;
    bool _gift = false;
    QDateTime _date;
};
