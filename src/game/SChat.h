#pragma once

#include "components/CC.h"
#include "global/ObjectListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ChatLine;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The chat between the two players of a duel: the lines of the running game (the newest
// MAX_LINES), the opponent the player's lines go to, the player's switch that turns the chat off,
// and whether the chat panel shows. The player's own line enters only with the server's
// answer to it.
class SChat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acChat READ acChat CONSTANT)
    Q_PROPERTY(double opponentUid READ opponentUid WRITE setOpponentUid NOTIFY opponentUidChanged)
    Q_PROPERTY(bool hasOpponent READ hasOpponent NOTIFY opponentUidChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
public:
    static constexpr int MAX_LINES = 32;

    static SChat* getInstance();
    static SChat* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acChat() const { return _acChat; }
    double opponentUid() const { return _opponentUid; }
    void setOpponentUid(double uid);
    // Neither 0 nor not-a-number.
    bool hasOpponent() const;
    bool disabled() const { return _disabled; }
    void setDisabled(bool disabled);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    // The smiley whose code is the whole text; with two equal codes the later row wins.
    static std::optional<CC::Smile> getSmileByText(const QString& text);
    // The one way into the history: dropped while the chat is off, the oldest line leaving at
    // MAX_LINES.
    void addItem(ChatLine* line);
    void clear();

signals:
    void opponentUidChanged();
    void disabledChanged();
    void visibleChanged();

private:
    SChat();
    void onSendIM(const SocketEvent& event);
    void onIMReceived(const SocketEvent& event);
    void onGiftReceived(const SocketEvent& event);
    void onStartGame();
    void onGlobalState();

    ObjectListModel* _acChat;
    double _opponentUid;
    bool _disabled = false;
    bool _visible = false;
};
