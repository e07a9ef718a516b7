/*
 * Keeps the product, index and sign holder that a shop row is bound to, and calls the productSet()
 * hook when the row is complete and again when the product changes later. Subclasses choose the
 * moment for putCurrencyImage(), which fills the holder at most once.
 */
#include "components/shop/ItemRendererListProducts.h"

#include "components/Filters.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/art/MovieClip.h"
#include "TidewardenProfile.h"

ItemRendererListProducts::ItemRendererListProducts(QQuickItem* parent) : QQuickItem(parent)
{
}

void ItemRendererListProducts::setProduct(Product* product)
{
    // A product bound while the row is still being built is only stored; componentComplete() makes
    // the first productSet() call, when the other initial properties are set too.
    if (setObservable(this, _product, QPointer<Product>(product), &ItemRendererListProducts::productChanged)
        && isComponentComplete())
        productSet();
}

void ItemRendererListProducts::setRowIndex(int index)
{
    setObservable(this, _rowIndex, index, &ItemRendererListProducts::rowIndexChanged);
}

void ItemRendererListProducts::setGroupMcMoney(QQuickItem* holder)
{
    setObservable(this, _groupMcMoney, QPointer<QQuickItem>(holder), &ItemRendererListProducts::groupMcMoneyChanged);
}

void ItemRendererListProducts::componentComplete()
{
    QQuickItem::componentComplete();
    guarded("ItemRendererListProducts.componentComplete", [this] { productSet(); });
}

void ItemRendererListProducts::putCurrencyImage()
{
    // A holder that already has a child keeps it, so repeated calls add no second sign.
    if (!_groupMcMoney || !_groupMcMoney->childItems().isEmpty())
        return;
    if (MovieClip* sign = TidewardenProfile::getInstance()->currencyImage()) {
        // The QObject parent ties the sign's life to the holder; the visual parent is what gets it
        // drawn.
        sign->setParent(_groupMcMoney);
        sign->setParentItem(_groupMcMoney);
    }
}

void ItemRendererListProducts::buttonCreated(QQuickItem* button)
{
    guarded("ItemRendererListProducts.buttonCreated", [this, button] {
        // Row 0 gets a delay of 0 ms, row 2 one of 2 * 333 = 666 ms.
        Filters::flashAlpha(button, 1, _rowIndex * BLINK_STEP_MS);
    });
}

void ItemRendererListProducts::clickBuy()
{
    guarded("ItemRendererListProducts.clickBuy", [this] { SProducts::getInstance()->buy(_product); });
}
