#pragma once

#include "platform/BillingReport.h"

#include <QObject>

// The platform store's in-app billing: started with the store's public key, it purchases items
// by store item id, loads the player's inventory and consumes items, and reports each step
// later, on the event thread.
class StoreBilling : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the device has in-app billing at all.
    virtual bool isSupported() const = 0;
    virtual void start(const QString& publicKey) = 0;
    virtual void purchase(const QString& itemId) = 0;
    virtual void loadInventory() = 0;
    virtual void consume(const QString& itemId) = 0;

signals:
    void serviceReady();
    void serviceNotSupported();
    void purchaseSucceeded(const BillingReport& report);
    void purchaseFailed(const BillingReport& report);
    void inventoryLoaded(const BillingReport& report);
    void consumeSucceeded(const BillingReport& report);
    void consumeFailed(const BillingReport& report);
};
