/*
 * Passes the chat panel's clicks on to the input field, the chat singleton and the shop, each
 * under guarded().
 */
#include "components/chat/GroupChat.h"

#include "components/shop/SProducts.h"
#include "game/SChat.h"
#include "logs/Guard.h"

GroupChat::GroupChat(QObject* parent)
    : QObject(parent), _textInput(new TextInputChat(this)), _groupSmiles(new GroupSmiles(this))
{
    SChat::getInstance();
}

void GroupChat::clickSend()
{
    guarded("GroupChat.clickSend", [this] { _textInput->send(_textInput->formattedText()); });
}

void GroupChat::toggleDisable(bool selected)
{
    guarded("GroupChat.toggleDisable", [this, selected] {
        SChat* chat = SChat::getInstance();
        chat->setDisabled(selected);
        // Only turning the chat off clears it; turning it back on brings no history back. The
        // prompt is updated both ways.
        if (selected)
            chat->clear();
        _textInput->showPromptOf(selected);
    });
}

void GroupChat::clickGift()
{
    guarded("GroupChat.clickGift", [] { SProducts::getInstance()->showShop(SProducts::TAB_GIFTS); });
}
