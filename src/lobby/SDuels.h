#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;
class Timer;

// The server's duel messages turned into pop-ups and toasts: an incoming challenge opens the
// request pop-up, or a toast while another pop-up is open; a player in a game, at a table or in
// the tournament window refuses it at once. A refusal of the player's own challenge, or a
// challenge that could not be made or taken, shows the refusal pop-up; refusal pop-ups are
// swept away a while after the last duel event.
class SDuels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int SWEEP_AFTER_MS = 4000;
    // The challenge is gone, or the challenger can no longer play it.
    static constexpr int ERROR_CHALLENGE_GONE = 217;
    static constexpr int ERROR_CHALLENGER_BUSY = 213;
    static inline const QString DUEL_CALL = QStringLiteral("duelCall");

    static SDuels* getInstance();
    static SDuels* create(QQmlEngine*, QJSEngine*);

    bool isSweepPending() const;

private:
    // A challenger and the bet, as "gameRequested" and "gameRequestRefused" carry them.
    struct Challenge
    {
        double uid = 0;
        QString name;
        QString avatarUrl;
        int bet = 0;
    };

    SDuels();
    void onRequestGame(const SocketEvent& event);
    void onGameRequested(const SocketEvent& event);
    void onAcceptGameRequest(const SocketEvent& event);
    void onGameRequestRefused(const SocketEvent& event);
    void onGameRequestCanceled(const SocketEvent& event);

    // Not in a game, at no table, and not looking at the tournament window.
    static bool noticeGuard();
    static Challenge challengeOf(const QJsonValue& params);
    static Challenge challengeOfCall(const SocketEvent& event, int bet);
    void showToast(const Challenge& challenge);
    void openRequest(const Challenge& challenge);
    void showRefusal(const Challenge& challenge);
    void restartSweep();
    void sweep();

    Timer* _sweep;
};
