#pragma once

#include "components/shop/ItemRendererListProducts.h"

// A VIP product of the VIP tab; the currency sign comes with the first real-money product the
// row shows.
class ItemRendererListVIPs : public ItemRendererListProducts
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererListVIPsBase)
public:
    explicit ItemRendererListVIPs(QQuickItem* parent = nullptr);

protected:
    void productSet() override;
};
