#pragma once

#include <QJsonObject>

class Connection;
class Dispatcher;
class GameRegistry;
class SessionRegistry;

// The chat between the two players of a game: "sendIM" [opponent uid, text] is answered true and
// pushed to that opponent as "imReceived" [sender uid, text]. A line goes only to the sender's
// opponent in its current game; a bot reads nothing.
class ChatService
{
public:
    // Not signed in, or in no game.
    static constexpr int NOT_ALLOWED = 403;
    // Not [uid of the opponent, a text of 1 to MAX_TEXT characters].
    static constexpr int WRONG_LINE = 422;
    // The client's input holds no more.
    static constexpr int MAX_TEXT = 256;

    ChatService(SessionRegistry& sessions, GameRegistry& games, Dispatcher& dispatcher);

private:
    void sendIM(Connection& from, const QJsonObject& request);

    SessionRegistry& _sessions;
    GameRegistry& _games;
};
