/*
 * Builds one fixed list of server messages in the constructor, in the order a round carries them,
 * and renders it on request. openRound() and messages() walk the same list through text(), so they
 * give the same messages and differ only in the ids of the answers and in the end bytes.
 */
#include "RecordedStream.h"

#include "BattleScript.h"
#include "sockets/Call.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr char MESSAGE_END = 0x03;
constexpr int HISTORY_LENGTH = 120;
constexpr int TOPS = 6;
constexpr int TOP_SLOTS = 30;
constexpr int SHOTS = 50;
constexpr int SHOTS_PER_SUNK_SHIP = 5;

QByteArray compact(const QJsonValue& value)
{
    // A lone value such as 1 is wrapped in an array, written as "[1]", and the two brackets are
    // cut off again.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QJsonObject topItem(int top, int place)
{
    // Top 2, place 3 gives id 500203 and money 95500. Places must stay below 100 for the ids of
    // neighbouring tops not to meet.
    return QJsonObject{{"id", 500000 + top * 100 + place}, {"name", QStringLiteral("Captain %1").arg(place)},
                       {"avatarUrl", QStringLiteral("http://127.0.0.1/avatars/%1.png").arg(place)},
                       {"socialId", QStringLiteral("fb%1").arg(900000 + place)},
                       {"money", 100000 - place * 1500}, {"place", place}, {"online", place % 3 == 0},
                       {"vip", place % 5 == 0}};
}

QJsonArray topParams(int top, int slotCount)
{
    QJsonArray params{top};
    for (int place = 1; place <= slotCount; ++place)
        params.append(topItem(top, place));
    return params;
}
}

RecordedStream::RecordedStream()
{
    addAnswer(QStringLiteral("auth"), compact(BattleScript::restoringAuthResult(BattleScript::PLAYER_UID, HISTORY_LENGTH)));
    for (int top = 1; top <= TOPS; ++top)
        addPush("setTop", compact(topParams(top, TOP_SLOTS)));
    for (int shot = 0; shot < SHOTS; ++shot) {
        addAnswer(QStringLiteral("fire"), QByteArray::number(1 + shot % 2));
        // 37 and 100 share no factor, so the 50 shots fall on different cells: 0, 37, 74, 11 and
        // so on.
        addPush("opponentFire", compact(QJsonArray{(shot * 37) % 100}));
        // True for shots 4, 9, 14 up to 49. Shot 9 reveals ship 1, and the index starts again at
        // the first ship when the fleet is used up.
        if (shot % SHOTS_PER_SUNK_SHIP == SHOTS_PER_SUNK_SHIP - 1) {
            const BattleScript::Ship& ship = BattleScript::fleet().at((shot / SHOTS_PER_SUNK_SHIP) % BattleScript::fleet().size());
            addPush("showShips", compact(QJsonArray{BattleScript::triple(ship)}));
        }
    }
    for (int top = 1; top <= TOPS; ++top)
        addPush("updateTop", compact(QJsonArray{top, topItem(top, 3), topItem(top, 4)}));
    addPush("ping", "[]");
}

void RecordedStream::addPush(const QByteArray& method, const QByteArray& params)
{
    _pieces.append({QString(), "{\"method\":\"" + method + "\",\"params\":" + params + '}'});
}

void RecordedStream::addAnswer(const QString& method, const QByteArray& result)
{
    _pieces.append({method, ",\"result\":" + result + '}'});
}

QByteArray RecordedStream::text(const Piece& piece, int id)
{
    return piece.answers.isEmpty() ? piece.text : "{\"id\":" + QByteArray::number(id) + piece.text;
}

QByteArray RecordedStream::openRound() const
{
    QByteArray bytes;
    for (const Piece& piece : _pieces) {
        // A new call is created for each answer in each round, and its id goes into the bytes. A
        // push takes 0, which text() ignores.
        const int id = piece.answers.isEmpty() ? 0 : Call::create(piece.answers, {}, {})->id;
        bytes += text(piece, id);
        bytes += MESSAGE_END;
    }
    return bytes;
}

QList<QByteArray> RecordedStream::messages() const
{
    QList<QByteArray> texts;
    // No calls are opened here. The ids count up from 1000001, and a push uses up a number
    // although its text carries none.
    int id = 1000000;
    for (const Piece& piece : _pieces)
        texts.append(text(piece, ++id));
    return texts;
}
