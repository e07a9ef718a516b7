#pragma once

#include "platform/StoreBilling.h"

#include <QMap>
#include <QStringList>

// The store of a desktop. The setting (or a test) chooses its device: "none" has no billing,
// "refuse" reports the service not supported once started, "ok" sells every item, "cancel" has
// the player cancel every purchase. An item bought stays owned until it is consumed, and a
// second purchase of an owned item fails, as a store's does. Receipts are signed with the key
// the service was started with (HMAC-SHA256, base64), which the local server checks. Every
// request is recorded in asked().
class LocalStoreBilling : public StoreBilling
{
    Q_OBJECT
public:
    explicit LocalStoreBilling(const QString& mode = QStringLiteral("ok"), QObject* parent = nullptr);

    bool isSupported() const override;
    void start(const QString& publicKey) override;
    void purchase(const QString& itemId) override;
    void loadInventory() override;
    void consume(const QString& itemId) override;

    // Test side.
    void setMode(const QString& mode) { _mode = mode; }
    void setConsumeFails(bool fails) { _consumeFails = fails; }
    // How long the store takes for each report.
    void setReportDelayMs(int ms) { _reportDelayMs = ms; }
    // An item the player paid for earlier and that was never consumed.
    void own(const QString& itemId);
    QStringList ownedItemIds() const { return _owned.keys(); }
    QStringList asked() const { return _asked; }
    void clearAsked() { _asked.clear(); }

    static QString sign(const QString& data, const QString& key);

private:
    void later(std::function<void()> report);
    QString receiptOf(const QString& itemId);

    QString _mode;
    QString _key;
    bool _started = false;
    bool _consumeFails = false;
    int _reportDelayMs = 0;
    int _orders = 0;
    QMap<QString, QString> _owned;
    QStringList _asked;
};
