/*
 * Runs the shop window around the tab index that SProducts holds, so the choice outlives this
 * window. The first shown() registers for the answers of three server methods, and each answer
 * ends in close(), which takes the registrations back before it removes the pop-up.
 */
#include "components/shop/GroupShop.h"

#include "components/popups/SPopUps.h"
#include "components/shop/GroupShopGifts.h"
#include "components/shop/SProducts.h"
#include "logs/Guard.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

GroupShop::GroupShop() : _groupShopGifts(new GroupShopGifts(this))
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    connect(SProducts::getInstance(), &SProducts::selectedIndexTabChanged, this, &GroupShop::selectedIndexTabChanged);
}

int GroupShop::selectedIndexTab() const
{
    return SProducts::getInstance()->selectedIndexTab();
}

void GroupShop::shown()
{
    // Should shown() run again while the shop is listening, the flag keeps the same listeners from
    // being added twice.
    if (_hearsAnswers)
        return;
    _hearsAnswers = true;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::buy, this, [this](const SocketEvent&) { close(); });
    socket->addListener(ServerMethods::makeGift, this, [this](const SocketEvent& event) { onMakeGift(event); });
    socket->addListener(ServerMethods::makeFreeGift, this, [this](const SocketEvent&) { close(); });
}

// Only missing chips are worth telling; any other refusal closes the shop as a purchase does.
void GroupShop::onMakeGift(const SocketEvent& event)
{
    // The alert is asked for before the shop goes; close() follows in either case.
    if (event.hasError() && event.errorCode() == NOT_ENOUGH_MONEY)
        SPopUps::getInstance()->alertAndShop();
    close();
}

void GroupShop::stopHearing()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // The list must match the methods registered in shown(), or a listener would be left behind.
    for (const QString& method : {ServerMethods::buy, ServerMethods::makeGift, ServerMethods::makeFreeGift})
        socket->removeListener(method, this);
    _hearsAnswers = false;
}

void GroupShop::close()
{
    stopHearing();
    SPopUps::getInstance()->remove(this);
}

void GroupShop::selectTab(int tab)
{
    guarded("GroupShop.selectTab", [tab] {
        SProducts* products = SProducts::getInstance();
        // The range check relies on the tab constants running without gaps from TAB_CHIPS to
        // TAB_GIFTS. A click on the tab already open makes no sound.
        if (tab == products->selectedIndexTab() || tab < SProducts::TAB_CHIPS || tab > SProducts::TAB_GIFTS)
            return;
        SSounds::getInstance()->play(SSounds::click);
        products->setSelectedIndexTab(tab);
    });
}

void GroupShop::clickClose()
{
    guarded("GroupShop.clickClose", [this] {
        SSounds::getInstance()->play(SSounds::clickCancel);
        close();
    });
}

void GroupShop::clickSpecialOffers()
{
    guarded("GroupShop.clickSpecialOffers", [] { TidewardenProfile::getInstance()->hooks().showSpecialOffers(); });
}
