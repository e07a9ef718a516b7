#include "components/shop/GroupShop.h"

#include "components/shop/SProducts.h"
#include "locals/SLocals.h"

GroupShop::GroupShop()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    connect(SProducts::getInstance(), &SProducts::selectedIndexTabChanged, this, &GroupShop::tabNameChanged);
    connect(SLocals::getInstance(), &SLocals::change, this, &GroupShop::tabNameChanged);
}

QString GroupShop::tabName() const
{
    static const QString keys[] = {QStringLiteral("popUpShopTabChips"), QStringLiteral("popUpShopTabVIP"),
                                   QStringLiteral("popUpShopTabGifts")};
    const int tab = SProducts::getInstance()->selectedIndexTab();
    return tab >= 0 && tab < 3 ? SLocals::getInstance()->text(keys[tab]) : QString();
}
