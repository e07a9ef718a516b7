/*
 * Plays an in-app store in memory: a request is noted at once, and its outcome is decided and
 * signalled only when a Timer fires. Owned items map to their receipt text; a successful purchase
 * adds an entry, and a successful consume takes it out and hands the receipt over with its
 * signature. A purchase can succeed only after the report of start() has come, as that report sets
 * the started flag.
 */
#include "platform/LocalStoreBilling.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

LocalStoreBilling::LocalStoreBilling(const QString& mode, QObject* parent) : StoreBilling(parent), _mode(mode)
{
}

bool LocalStoreBilling::isSupported() const
{
    return _mode != QLatin1String("none");
}

QString LocalStoreBilling::sign(const QString& data, const QString& key)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(data.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

void LocalStoreBilling::later(std::function<void()> report)
{
    Timer::singleShot(_reportDelayMs, this, std::move(report));
}

void LocalStoreBilling::start(const QString& publicKey)
{
    _asked.append(QStringLiteral("start"));
    _key = publicKey;
    // The mode is read when the report fires, so a change made after start() but before the report
    // still counts. The flag is set before the signal, so a handler of serviceReady can already
    // purchase.
    later([this] {
        _started = _mode != QLatin1String("refuse");
        _started ? emit serviceReady() : emit serviceNotSupported();
    });
}

void LocalStoreBilling::own(const QString& itemId)
{
    _owned.insert(itemId, receiptOf(itemId));
}

QString LocalStoreBilling::receiptOf(const QString& itemId)
{
    // Each call takes a new order number (LOCAL.1, then LOCAL.2) and a new token, so owning an
    // item again replaces its receipt with a different one.
    const QJsonObject receipt{{QStringLiteral("orderId"), QStringLiteral("LOCAL.%1").arg(++_orders)},
                              {QStringLiteral("packageName"), QStringLiteral("com.qorvex.tw.vorn")},
                              {QStringLiteral("productId"), itemId},
                              {QStringLiteral("purchaseTime"), Clock::get()->nowMs()},
                              {QStringLiteral("purchaseState"), 0},
                              {QStringLiteral("purchaseToken"),
                               QStringLiteral("local-token-%1").arg(Random::get()->bounded(1 << 30))}};
    return QString::fromUtf8(QJsonDocument(receipt).toJson(QJsonDocument::Compact));
}

void LocalStoreBilling::purchase(const QString& itemId)
{
    _asked.append(QStringLiteral("purchase ") + itemId);
    later([this, itemId] {
        BillingReport report{itemId, {}, {}, {}, {}};
        // Checked at report time: of two purchases of one item asked in a row, the first succeeds
        // and the second finds it owned. Ownership decides the message even when the mode alone
        // would refuse.
        if (!_started || _mode != QLatin1String("ok") || _owned.contains(itemId)) {
            report.message = _owned.contains(itemId) ? QStringLiteral("Item already owned")
                                                     : QStringLiteral("User canceled");
            emit purchaseFailed(report);
            return;
        }
        own(itemId);
        report.purchasedItemIds = {itemId};
        emit purchaseSucceeded(report);
    });
}

void LocalStoreBilling::loadInventory()
{
    _asked.append(QStringLiteral("inventory"));
    later([this] { emit inventoryLoaded(BillingReport{{}, _owned.keys(), {}, {}, {}}); });
}

void LocalStoreBilling::consume(const QString& itemId)
{
    _asked.append(QStringLiteral("consume ") + itemId);
    later([this, itemId] {
        if (_consumeFails || !_owned.contains(itemId)) {
            emit consumeFailed(BillingReport{itemId, {}, {}, {}, QStringLiteral("Item not owned")});
            return;
        }
        // The text stored at purchase is reported and signed unchanged; building the receipt anew
        // would give another order number and token.
        const QString data = _owned.take(itemId);
        emit consumeSucceeded(BillingReport{itemId, {}, data, sign(data, _key), {}});
    });
}
