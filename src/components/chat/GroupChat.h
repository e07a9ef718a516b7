#pragma once

#include "components/chat/GroupSmiles.h"
#include "components/chat/TextInputChat.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The chat panel of a duel: the history, the input with its Send button, the smiley picker, the
// toggle that turns the chat off, and the way to the shop's gifts. Its look is GroupChat.qml.
class GroupChat : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupChatBase)
    QML_UNCREATABLE("Made with the tops panel.")
    Q_PROPERTY(TextInputChat* textInput READ textInput CONSTANT)
    Q_PROPERTY(GroupSmiles* groupSmiles READ groupSmiles CONSTANT)
public:
    explicit GroupChat(QObject* parent = nullptr);

    TextInputChat* textInput() const { return _textInput; }
    GroupSmiles* groupSmiles() const { return _groupSmiles; }

    Q_INVOKABLE void clickSend();
    // The player toggles `buttonDisable`: selected turns the chat off.
    Q_INVOKABLE void toggleDisable(bool selected);
    Q_INVOKABLE void clickGift();

private:
    TextInputChat* _textInput;
    GroupSmiles* _groupSmiles;
};
