#pragma once

#include "platform/HostPage.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>


class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The server's bonus pushes: the daily visit bonus and the one the host page's offer wall can
// earn open their pop-ups, the VIP bonus sets the player's free gifts and shows a dialog in the
// lobby, and the registration and first-game bonuses are only acknowledged. It also holds the
// host page's two entry points of the offer wall and the call that engages it.
class SBonuses : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool haveVisitBonus READ haveVisitBonus NOTIFY flagsChanged)
    Q_PROPERTY(bool wavelornReady READ wavelornReady NOTIFY flagsChanged)
public:
    static constexpr qsizetype VISIT_BONUS_PARAMS = 8;
    // The host page's entry points and its script function of the offer wall.
    static inline const QString ENTRY_WAVELORN_READY = QStringLiteral("wavelornIsReady");
    static inline const QString ENTRY_WAVELORN_COMPLETED = QStringLiteral("wavelornIsCompleted");
    static inline const QString SCRIPT_ENGAGE_WAVELORN = QStringLiteral("engageWavelorn");

    static SBonuses* getInstance();
    static SBonuses* create(QQmlEngine*, QJSEngine*);

    bool haveVisitBonus() const { return _haveVisitBonus; }
    bool wavelornReady() const { return _wavelornIsReady; }

    void wavelornIsReady();
    void wavelornIsCompleted();
    // Engages the offer wall when an offer is pending and the wall is ready; false otherwise.
    Q_INVOKABLE bool engageWavelorn();

    HostPage* hostPage() const { return _hostPage; }
    // The bridge to the host page; not owned. This build's own has no page behind it.
    void setHostPage(HostPage* bridge);

    // The day rows {chips, lottery, day} of a visit bonus; arrays of different lengths are a
    // malformed push, refused with an error naming `where`.
    static QVariantList dayRows(const QJsonValue& chips, const QJsonValue& lottery, const char* where);

signals:
    void flagsChanged();

private:
    SBonuses();
    void registerListeners();
    void onVisitBonus(const SocketEvent& event);
    void onHaveVisitBonus(const SocketEvent& event);
    void onVipBonus(const SocketEvent& event);
    void onRegistrationBonus(const SocketEvent& event);
    // A push that shows nothing: acknowledged at once the first time, by show() itself after that.
    static void acknowledgeFirstShow(const SocketEvent& event);
    QString vipBonusText(int freeGames, int freeGifts) const;
    void setFlags(bool haveVisitBonus, bool wavelornIsReady);
    void onEntryPoint(const QString& name);

    bool _haveVisitBonus = false;
    bool _wavelornIsReady = false;
    HostPage* _ownHostPage;
    QPointer<HostPage> _hostPage;
};
