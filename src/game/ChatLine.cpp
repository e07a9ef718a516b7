/*
 * Builds the two kinds of chat line; the date stays invalid until setDate.
 */
#include "game/ChatLine.h"

#include <limits>

ChatLine* ChatLine::textLine(double uid, const QString& text, QObject* parent)
{
    auto* line = new ChatLine(parent);
    line->_uid = uid;
    line->_text = text;
    return line;
}

ChatLine* ChatLine::giftLine(const QString& iconURI, QObject* parent)
{
    auto* line = new ChatLine(parent);
    // NaN equals no uid, so a gift matches no author.
    line->_uid = std::numeric_limits<double>::quiet_NaN();
    line->_iconURI = iconURI;
    line->_gift = true;
    return line;
}
