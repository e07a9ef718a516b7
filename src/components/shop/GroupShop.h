#pragma once

#include "components/popups/PopUp.h"
#include "components/shop/GroupShopGifts.h"

class SocketEvent;

// The shop pop-up: a tab bar over the chips, VIP and gifts tabs, and a close button. From the
// moment it is shown it hears the answers to a purchase and to a gift, each of which closes it,
// so one shop serves one purchase; its registrations do not keep it alive.
class GroupShop : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupShopBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/shop/GroupShop.qml")
    Q_PROPERTY(int selectedIndexTab READ selectedIndexTab NOTIFY selectedIndexTabChanged)
    Q_PROPERTY(GroupShopGifts* groupShopGifts READ groupShopGifts CONSTANT)
public:
    static constexpr double DESIGN_WIDTH = 710;
    static constexpr double DESIGN_HEIGHT = 500;
    static constexpr int NOT_ENOUGH_MONEY = 201;

    GroupShop();

    int selectedIndexTab() const;
    GroupShopGifts* groupShopGifts() const { return _groupShopGifts; }
    bool hearsAnswers() const { return _hearsAnswers; }

    // A tab chosen on the tab bar also opens the next shop opened without a tab.
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape() { clickClose(); }
    Q_INVOKABLE void clickSpecialOffers();
    Q_INVOKABLE void close() override;

signals:
    void selectedIndexTabChanged();

protected:
    void shown() override;

private:
    void onMakeGift(const SocketEvent& event);
    void stopHearing();

    GroupShopGifts* _groupShopGifts;
    bool _hearsAnswers = false;
};
