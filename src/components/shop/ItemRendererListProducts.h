#pragma once

#include "connections/servers/Product.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>


// What the chips and VIP rows share: the row's product with its buy button, which blinks once
// a third of a second after the row before it, and the currency sign beside a real-money price.
// A sign once put in stays for the life of the row.
class ItemRendererListProducts : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Product* product READ product WRITE setProduct NOTIFY productChanged)
    Q_PROPERTY(int rowIndex READ rowIndex WRITE setRowIndex NOTIFY rowIndexChanged)
    Q_PROPERTY(QQuickItem* groupMcMoney READ groupMcMoney WRITE setGroupMcMoney NOTIFY groupMcMoneyChanged)
public:
    static constexpr int BLINK_STEP_MS = 1000 / 3;

    Product* product() const { return _product; }
    void setProduct(Product* product);
    int rowIndex() const { return _rowIndex; }
    void setRowIndex(int index);
    QQuickItem* groupMcMoney() const { return _groupMcMoney; }
    void setGroupMcMoney(QQuickItem* holder);

    // The buy button is complete.
    Q_INVOKABLE void buttonCreated(QQuickItem* button);
    Q_INVOKABLE void clickBuy();

signals:
    void productChanged();
    void rowIndexChanged();
    void groupMcMoneyChanged();

protected:
    explicit ItemRendererListProducts(QQuickItem* parent = nullptr);
    void componentComplete() override;
    void putCurrencyImage();
    virtual void productSet() {}

private:
    QPointer<Product> _product;
    int _rowIndex = 0;
    QPointer<QQuickItem> _groupMcMoney;
};
