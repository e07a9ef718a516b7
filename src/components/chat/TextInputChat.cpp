/*
 * Keeps the chat's input text and sends it to the opponent. Prompts live in the same string as
 * typed text, so focusIn() and send() both ask isPrompt() to tell them apart. The startGame and
 * auth messages call showPrompt(), which replaces whatever the input holds.
 */
#include "components/chat/TextInputChat.h"

#include "game/SChat.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

namespace {
const QString WRITE_HERE = QStringLiteral("textInputChatWriteHere");
const QString DISABLED = QStringLiteral("textInputChatDisabled");
const QString VIP_ONLY = QStringLiteral("textInputChatVipOnly");

QString prompt(const QString& key)
{
    return SLocals::getInstance()->text(key);
}
}

TextInputChat::TextInputChat(QObject* parent) : QObject(parent)
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {ServerMethods::startGame, ServerMethods::auth})
        socket->addListener(method, this, [this](const SocketEvent&) { showPrompt(); });
}

void TextInputChat::setText(const QString& text)
{
    // The cut comes before the comparison, so typing past the limit at the end of a full text
    // changes nothing and emits nothing.
    const QString cut = text.left(MAX_CHARS);
    if (_text == cut)
        return;
    _text = cut;
    emit textChanged();
}

void TextInputChat::edit(const QString& text)
{
    guarded("TextInputChat.edit", [&] {
        setText(text);
        SChat::getInstance()->setDisabled(false);
    });
}

void TextInputChat::enter()
{
    guarded("TextInputChat.enter", [this] { send(_text.trimmed()); });
}

void TextInputChat::focusIn()
{
    guarded("TextInputChat.focusIn", [this] {
        if (SChat::getInstance()->hasOpponent() && isPrompt(_text))
            setText(QString());
    });
}

bool TextInputChat::send(const QString& line)
{
    SChat* chat = SChat::getInstance();
    // The test for prompts compares whole lines, so a typed line that equals a prompt is refused
    // too. A refused line leaves the input as it was.
    if (!chat->hasOpponent() || line.trimmed().isEmpty() || isPrompt(line))
        return false;
    chat->setDisabled(false);
    const bool sent = Requests::sendIM(chat->opponentUid(), line);
    // The input is emptied even when sendIM() reports false; the caller learns of that only from
    // the result.
    setText(QString());
    return sent;
}

void TextInputChat::showPrompt()
{
    if (SChat::getInstance()->hasOpponent())
        showPromptOf(SChat::getInstance()->disabled());
    else
        setText(QString());
}

void TextInputChat::showPromptOf(bool chatOff)
{
    setText(prompt(chatOff ? DISABLED : WRITE_HERE));
}

bool TextInputChat::isPrompt(const QString& line)
{
    // VIP_ONLY is recognised here although showPromptOf() chooses only between the other two.
    return line == prompt(WRITE_HERE) || line == prompt(DISABLED) || line == prompt(VIP_ONLY);
}
