/*
 * Ties a banner line to the selection of the banner list for as long as the item is in a window.
 * Entering a window connects to the list and applies the current banner, leaving it disconnects,
 * and each later selection goes through apply() to the label.
 */
#include "promos/GroupBanner.h"

#include "connections/servers/Banner.h"
#include "connections/servers/SBanners.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"

#include <QJsonArray>
#include <QJsonDocument>

GroupBanner::GroupBanner(QQuickItem* parent) : QQuickItem(parent)
{
    setVisible(false);
}

GroupBanner::~GroupBanner()
{
    stopWatching();
}

void GroupBanner::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    if (data.window)
        startWatching();
    else
        stopWatching();
}

void GroupBanner::startWatching()
{
    // An item may pass from one window straight to another; the earlier connection must go, or
    // each change would be applied twice.
    stopWatching();
    SBanners* banners = SBanners::getInstance();
    _watch = connect(banners, &SBanners::selectedItemChanged, this, [this, banners] {
        guarded("GroupBanner.selectedItem", [&] { apply(banners->selectedItem()); });
    });
    // The signal tells of later changes, so the present selection is read here.
    apply(banners->selectedItem());
}

void GroupBanner::stopWatching()
{
    disconnect(_watch);
}

// A text that does not read as a non-empty array of strings leaves the line as it was.
void GroupBanner::apply(const Banner* banner)
{
    // When the selection is cleared, the line keeps its last text and stays visible if it was.
    if (!banner)
        return;
    setVisible(true);
    const QVariant text = SLocals::getInstance()->getFromJSON(banner->text());
    const QJsonArray lines = QJsonDocument::fromJson(text.toString().toUtf8()).array();
    // For the text ["Play","More"] the label becomes "Play".
    if (!lines.isEmpty())
        setLabelText(JsonValues::toText(lines.first()));
}

void GroupBanner::setLabelText(const QString& text)
{
    setObservable(this, _labelText, text, &GroupBanner::labelTextChanged);
}

void GroupBanner::setLabelColor(const QColor& color)
{
    setObservable(this, _labelColor, color, &GroupBanner::labelColorChanged);
}

void GroupBanner::pointerOver()
{
    setLabelColor(COLOR_OVER);
}

void GroupBanner::pointerOut()
{
    setLabelColor(COLOR_OUT);
}

void GroupBanner::click()
{
    guarded("GroupBanner.click", [] {
        if (Banner* banner = SBanners::getInstance()->selectedItem())
            banner->doEvent();
    });
    // Sent even when no banner is selected.
    emit clicked();
}
