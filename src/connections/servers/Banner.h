#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One offer of the server's banner list: what it offers (type), after which event it may show
// (eventType), its one-line text (one text per locale, each a JSON array of strings) and the extra
// data of its type. It knows whether it suits the moment and what a click on it does.
class Banner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Banners are made by the banner list.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int eventType READ eventType WRITE setEventType NOTIFY eventTypeChanged)
    Q_PROPERTY(QString info READ info WRITE setInfo NOTIFY infoChanged)
public:
    static constexpr int EVENT_GAME_OVER = 1;
    static constexpr int EVENT_LOTTERY_OVER = 2;
    static constexpr int EVENT_TOURNAMENT_GAME_OVER = 3;
    static constexpr int EVENT_SINGLE_GAME_OVER = 4;

    static constexpr int VIP = 1;
    static constexpr int LOTTERY = 2;
    static constexpr int INVITE_FRIENDS = 3;
    static constexpr int HAPPY_HOUR = 4;
    static constexpr int FAN_PAGE_PROMO = 5;
    static constexpr int SINGLE_GAME = 6;
    static constexpr int TOURNAMENT = 7;
    static constexpr int QUESTS = 8;

    explicit Banner(QObject* parent = nullptr);
    // From one element of "setPopups": {"text", "type", "eventType", "info"}.
    Banner(const QJsonObject& obj, QObject* parent);

    QString text() const { return _text; }
    void setText(const QString& text);
    int type() const { return _type; }
    void setType(int type);
    int eventType() const { return _eventType; }
    void setEventType(int eventType);
    QString info() const { return _info; }
    void setInfo(const QString& info);

    Q_INVOKABLE bool isRequired(int eventType) const;
    Q_INVOKABLE void doEvent();

signals:
    void textChanged();
    void typeChanged();
    void eventTypeChanged();
    void infoChanged();

private:
    bool profileAllows() const;
    bool typeAllows() const;
    void inviteFriends();
    static void showQuests();

    QString _text;
    int _type = 0;
    int _eventType = 0;
    QString _info;
};
