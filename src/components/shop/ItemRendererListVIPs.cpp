/*
 * Asks for the sign only when the row has a product and that product sells for real money.
 */
#include "components/shop/ItemRendererListVIPs.h"

#include "connections/servers/Product.h"

ItemRendererListVIPs::ItemRendererListVIPs(QQuickItem* parent) : ItemRendererListProducts(parent)
{
}

void ItemRendererListVIPs::productSet()
{
    if (product() && product()->currency() == Product::CURRENCY_REAL)
        putCurrencyImage();
}
