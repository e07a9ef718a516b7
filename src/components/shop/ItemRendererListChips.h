#pragma once

#include "components/shop/ItemRendererListProducts.h"

// A chip pack of the chips tab; the currency sign is put in once, whatever the product.
class ItemRendererListChips : public ItemRendererListProducts
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererListChipsBase)
public:
    explicit ItemRendererListChips(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
};
