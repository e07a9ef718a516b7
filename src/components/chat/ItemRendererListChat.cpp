/*
 * Turns one ChatLine into the ready-made strings that the list row shows. setLine() takes the
 * line, fill() rebuilds the cached values from it, and a single lineChanged then makes QML read
 * them all again. A line shows as a gift, a smiley or plain text, tested in that order.
 */
#include "components/chat/ItemRendererListChat.h"

#include "game/ChatLine.h"
#include "game/SChat.h"
#include "lobby/SLobby.h"
#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "userinfo/UserInfoGorm.h"

ItemRendererListChat::ItemRendererListChat(QQuickItem* parent) : QQuickItem(parent) {}

void ItemRendererListChat::setLine(ChatLine* line)
{
    // Setting the same line again does nothing, so a change inside that ChatLine does not refresh
    // the row.
    if (_line == line)
        return;
    _line = line;
    fill();
    emit lineChanged();
}

void ItemRendererListChat::fill()
{
    // Everything is reset first because each branch below sets only some of the fields; otherwise
    // a row given another line would keep the old picture or text.
    _labelDate.clear();
    _labelText.clear();
    _smileIcon.clear();
    _giftIconURI.clear();
    _own = false;
    if (!_line)
        return;
    const QTime time = _line->date().toLocalTime().time();
    const SDate* date = SDate::getInstance();
    _labelDate = QStringList{date->get2DigitsTimeString(time.hour()), date->get2DigitsTimeString(time.minute()),
                             date->get2DigitsTimeString(time.second())}
                     .join(u':');
    _own = _line->uid() == SLobby::getInstance()->userInfo()->uid();
    if (_line->isGift()) {
        // What follows a "?" names the picture of a wall post.
        _giftIconURI = _line->iconURI().section(u'?', 0, 0);
        _labelText = SLocals::getInstance()->text(QStringLiteral("labelChatGiftReceived"));
    } else if (const std::optional<CC::Smile> smile = SChat::getSmileByText(_line->text())) {
        // The text label stays empty here, so the code is not shown next to its picture.
        _smileIcon = smile->icon;
    } else {
        _labelText = _line->text();
    }
}
