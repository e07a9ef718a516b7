/*
 * Puts the currency sign in once the base class has finished completing the row, without asking
 * which currency the product has.
 */
#include "components/shop/ItemRendererListChips.h"

#include "logs/Guard.h"

ItemRendererListChips::ItemRendererListChips(QQuickItem* parent) : ItemRendererListProducts(parent)
{
}

void ItemRendererListChips::componentComplete()
{
    ItemRendererListProducts::componentComplete();
    guarded("ItemRendererListChips.componentComplete", [this] { putCurrencyImage(); });
}
