/*
 * Keeps the chosen gift and the chosen recipient of the gifts tab and sends the one to the other.
 * The recipient follows the selection in SProducts, while a choice made here changes only this
 * object's own pointer. Both choices decide canSend(), which clickGift() checks again before it
 * makes a request. Paging works out a target from scrollX and leaves the movement to StripPaging.
 */
#include "components/shop/GroupShopGifts.h"

#include "components/Filters.h"
#include "components/StripPaging.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "logs/Guard.h"
#include "sockets/Requests.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"


namespace {
void playClick()
{
    SSounds::getInstance()->play(SSounds::click);
}
}

GroupShopGifts::GroupShopGifts(QObject* parent) : QObject(parent)
{
    SProducts* products = SProducts::getInstance();
    _selectedTopItem = products->selectedTopItem();
    // The first gift is chosen in advance if the catalogue is already there; otherwise no gift is
    // selected until the player picks one.
    if (products->acGift()->count() > 0)
        _selectedGift = products->acGift()->at<Product>(0);
    // The catalogue fills the strip after the shop is made, and again at every opening.
    connect(products, &SProducts::selectedTopItemChanged, this, [this, products] {
        setObservable(this, _selectedTopItem, QPointer<TopItem>(products->selectedTopItem()),
                      &GroupShopGifts::selectedTopItemChanged);
    });
    // canSend() is worked out at each read, so a change of either choice has to announce it.
    connect(this, &GroupShopGifts::selectedGiftChanged, this, &GroupShopGifts::canSendChanged);
    connect(this, &GroupShopGifts::selectedTopItemChanged, this, &GroupShopGifts::canSendChanged);
}

void GroupShopGifts::setScrollX(double x)
{
    setObservable(this, _scrollX, x, &GroupShopGifts::scrollXChanged);
}

void GroupShopGifts::setBlur(double blur)
{
    setObservable(this, _blur, blur, &GroupShopGifts::blurChanged);
}

void GroupShopGifts::setButtonGift(QQuickItem* button)
{
    setObservable(this, _buttonGift, QPointer<QQuickItem>(button), &GroupShopGifts::buttonGiftChanged);
}

bool GroupShopGifts::canSend() const
{
    // A top item without a player can be selected but cannot be sent a gift.
    return _selectedGift && _selectedTopItem && _selectedTopItem->userInfo();
}

void GroupShopGifts::selectGift(Product* gift)
{
    guarded("GroupShopGifts.selectGift", [this, gift] {
        if (setObservable(this, _selectedGift, QPointer<Product>(gift), &GroupShopGifts::selectedGiftChanged))
            selectionChanged();
    });
}

void GroupShopGifts::selectTopItem(TopItem* item)
{
    guarded("GroupShopGifts.selectTopItem", [this, item] {
        if (setObservable(this, _selectedTopItem, QPointer<TopItem>(item), &GroupShopGifts::selectedTopItemChanged))
            selectionChanged();
    });
}

// Answers a choice made through selectGift() or selectTopItem(). A recipient that comes from
// SProducts does not pass through here, so filling the strip makes no sound.
void GroupShopGifts::selectionChanged()
{
    playClick();
    if (_buttonGift && _buttonGift->isEnabled())
        Filters::flashSlow(_buttonGift, Filters::exposure(Filters::FLASH_EXPOSURE), Filters::exposure(Filters::NORMAL_EXPOSURE));
}

double GroupShopGifts::pageTarget(double from, int direction, int entries)
{
    return StripPaging::target(from, direction, entries, CELL_WIDTH, CELLS_PER_PAGE);
}

void GroupShopGifts::pageLeft()
{
    guarded("GroupShopGifts.pageLeft", [this] { page(-1); });
}

void GroupShopGifts::pageRight()
{
    guarded("GroupShopGifts.pageRight", [this] { page(1); });
}

// The direction is -1 for left and 1 for right. The number of entries is read at each click,
// because the strip can be filled again while the shop exists.
void GroupShopGifts::page(int direction)
{
    playClick();
    const double target = pageTarget(_scrollX, direction, SProducts::getInstance()->acTopItems()->count());
    StripPaging::scroll(this, target);
}

void GroupShopGifts::clickGift()
{
    guarded("GroupShopGifts.clickGift", [this] {
        // Guards the pointers used below: the selected gift, the top item and its player may each
        // be missing.
        if (!canSend())
            return;
        // This is the player who gives; the recipient comes from the selected top item.
        UserInfoGorm* player = SLobby::getInstance()->userInfo();
        const double recipient = _selectedTopItem->userInfo()->uid();
        // Free gifts are used up first. With one left, this click lowers the count to 0 and sends
        // makeFreeGift, and the next one goes through makeGift. Neither branch closes the shop;
        // GroupShop does that when the answer comes.
        if (player->freeGifts() > 0) {
            playClick();
            // The count is lowered here at once, without waiting for the server's answer.
            player->setFreeGifts(player->freeGifts() - 1);
            Requests::makeFreeGift(_selectedGift->id(), recipient);
        } else {
            Requests::makeGift(_selectedGift->id(), recipient);
        }
    });
}

QString GroupShopGifts::topItemRendererFunction(TopItem* item) const
{
    // The player's own entry, told by comparing pointers, gets the invite renderer, as do a null
    // item and one without a player.
    const bool player = item && item->userInfo() && item->userInfo() != SLobby::getInstance()->userInfo();
    return player ? RENDERER_GIFT : RENDERER_INVITE;
}
