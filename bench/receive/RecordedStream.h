#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A recorded stream of server messages as the socket carries them during a game: the large "auth"
// answer that restores a game with a long history, the tops the server pushes, the battle's "fire"
// answers, "opponentFire" and "showShips" pushes, and a "ping" that closes the round. Answers are
// answers to requests opened for each round, so the connection finds their calls.
class RecordedStream
{
public:
    RecordedStream();

    // Opens the requests that this round answers and returns the round's bytes, each message
    // followed by the 0x03 end byte.
    QByteArray openRound() const;
    // The JSON texts of one round, without framing.
    QList<QByteArray> messages() const;

private:
    struct Piece
    {
        QString answers; // the method of the request it answers; empty for a push
        QByteArray text; // a push whole; an answer from after its id
    };

    void addPush(const QByteArray& method, const QByteArray& params);
    void addAnswer(const QString& method, const QByteArray& result);
    static QByteArray text(const Piece& piece, int id);

    QList<Piece> _pieces;
};
