/*
 * Leads a purchase from the shop to the server and runs the adverts beside it. buy hands an item
 * to the store; each purchase report marks the item and reloads the inventory, the loaded
 * inventory triggers the consumption of marked items, and a successful consumption yields the
 * receipt that is kept and sent. Receipts still kept are sent again after each successful
 * authentication, and the server's answer removes them. The billing, advert and attribution
 * objects are optional, and those to be used must be set before start.
 */
#include "StoreFlow.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Product.h"
#include "global/LocalStore.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "platform/AdNetwork.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/StoreBilling.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <cmath>

namespace {
// Reports of the store and the adverts arrive as events of their own: each handler catches.
template <class Handler>
auto caught(const char* where, Handler handler)
{
    // The handler is copied into the returned function, because reports arrive long after the
    // caller's temporary is gone.
    return [where, handler](const BillingReport& report) { guarded(where, [&] { handler(report); }); };
}
}

StoreFlow::StoreFlow(QObject* parent) : QObject(parent), _adTimer(new Timer(this))
{
    _adTimer->setSingleShot(true);
}

void StoreFlow::setBilling(StoreBilling* billing)
{
    delete _billing;
    _billing = billing;
    _billingStarted = false;
    if (billing)
        billing->setParent(this);
}

void StoreFlow::setAdNetworks(AdNetwork* first, AdNetwork* fallback)
{
    delete _firstAd;
    delete _fallbackAd;
    _firstAd = first;
    _fallbackAd = fallback;
    for (AdNetwork* network : {first, fallback}) {
        if (network)
            network->setParent(this);
    }
}

void StoreFlow::setAttribution(Attribution* attribution)
{
    delete _attribution;
    _attribution = attribution;
    if (attribution)
        attribution->setParent(this);
}

void StoreFlow::start(const ProfileSettings& settings)
{
    // Kept as a member, since startBilling, recordRevenue and getPaymentInfo read it later. It
    // must be set before startBilling takes the store key from it.
    _settings = settings;
    setShopEnabled(false);
    startBilling();
    if (_fallbackAd)
        _fallbackAd->start(settings.fallbackAdAppId, settings.fallbackAdAppSignature);
    if (_firstAd) {
        _firstAd->start(settings.adPublisherKey);
        _firstAd->preload();
    }
    if (_attribution)
        _attribution->launch(settings.attributionAppToken, QStringLiteral("production"), QStringLiteral("info"), false);
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // Removing first keeps a repeated start from adding a second listener, which would send each
    // kept receipt twice.
    socket->removeListener(ServerMethods::auth, this);
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) { sendKeptReceipts(event); });
    socket->removeListener(ServerMethods::androidBuy, this);
    socket->addListener(ServerMethods::androidBuy, this, [this](const SocketEvent& event) { onReceiptAnswered(event); });
}

void StoreFlow::startBilling()
{
    // The flag stops a second round of connections to the same billing object; setBilling clears
    // it because a new object has none yet.
    if (!_billing || !_billing->isSupported() || _billingStarted)
        return;
    _billingStarted = true;
    StoreBilling* billing = _billing;
    connect(billing, &StoreBilling::serviceReady, this,
            [this] { guarded("StoreFlow.onServiceReady", [this] { setShopEnabled(true); }); });
    connect(billing, &StoreBilling::serviceNotSupported, this,
            [this] { guarded("StoreFlow.onServiceNotSupported", [this] { onServiceNotSupported(); }); });
    connect(billing, &StoreBilling::purchaseSucceeded, this,
            caught("StoreFlow.onPurchaseSucceeded", [this](const BillingReport& r) { onPurchaseSucceeded(r); }));
    connect(billing, &StoreBilling::purchaseFailed, this,
            caught("StoreFlow.onPurchaseFailed", [this](const BillingReport& r) { onPurchaseFailed(r); }));
    connect(billing, &StoreBilling::inventoryLoaded, this,
            caught("StoreFlow.onInventoryLoaded", [this](const BillingReport& r) { onInventoryLoaded(r); }));
    connect(billing, &StoreBilling::consumeSucceeded, this,
            caught("StoreFlow.onConsumeSucceeded", [this](const BillingReport& r) { onConsumeSucceeded(r); }));
    connect(billing, &StoreBilling::consumeFailed, this,
            caught("StoreFlow.onConsumeFailed", [this](const BillingReport& r) { onConsumeFailed(r); }));
    // Started after the connections are made, so a report sent during the start is not missed.
    billing->start(_settings.storePublicKey);
}

void StoreFlow::onServiceNotSupported()
{
    setShopEnabled(false);
    SPopUps::getInstance()->dialog({.text = NOT_SUPPORTED_TEXT});
}

void StoreFlow::mark(const QString& itemId)
{
    // Item and key are the same, so marking an item twice leaves one entry and one consumption.
    if (!itemId.isEmpty())
        _consumption.insert(itemId, itemId);
}

void StoreFlow::onPurchaseSucceeded(const BillingReport& report)
{
    // Marked before the inventory is loaded, because onInventoryLoaded consumes only what is
    // marked by then.
    mark(report.itemId);
    _billing->loadInventory();
    log(QStringLiteral("androidBuyPurchaseSuccess"), report);
    recordRevenue(report);
}

void StoreFlow::recordRevenue(const BillingReport& report)
{
    if (report.purchasedItemIds.isEmpty() || report.purchasedItemIds.first().isEmpty() || !_attribution)
        return;
    const Product* product = SProducts::getInstance()->getProductByAndroidId(report.purchasedItemIds.first());
    // The price is sent in hundredths. Rounding matters: 0.29 * 100 comes out just below 29 as a
    // double, and plain truncation would give 28.
    if (product && product->price() > 0)
        _attribution->trackRevenue(int(std::lround(product->price() * 100)), _settings.attributionRevenueToken);
}

void StoreFlow::onPurchaseFailed(const BillingReport& report)
{
    // A failed purchase takes the same way as a good one, so consumption is tried for its item
    // too; only the revenue is left out.
    mark(report.itemId);
    _billing->loadInventory();
    log(QStringLiteral("androidBuyPurchaseFailed"), report);
}

void StoreFlow::onInventoryLoaded(const BillingReport& report)
{
    // The marks decide what is consumed, not the items in the report. With nothing marked, the
    // loaded inventory is only logged.
    for (const QString& itemId : _consumption)
        _billing->consume(itemId);
    log(QStringLiteral("androidBuyInventoryLoaded"), report);
}

void StoreFlow::onConsumeSucceeded(const BillingReport& report)
{
    // The mark goes first, so a later inventory load does not consume the item again.
    _consumption.remove(report.itemId);
    log(QStringLiteral("androidBuyConsumeSuceeded"), report);
    sendReceipt(report.data, report.signature);
}

void StoreFlow::onConsumeFailed(const BillingReport& report)
{
    _consumption.remove(report.itemId);
    log(QStringLiteral("androidBuyConsumeFailed"), report);
}

// A receipt is the only proof of a paid purchase. It stays in the local store until the server
// has answered for it: a connection can die with the request still unsent or its answer on the
// way, and then the receipt goes out again after the next authentication. The server credits an
// order once and refuses it when it comes again.
void StoreFlow::sendReceipt(const QString& data, const QString& signature)
{
    keepReceipt(data, signature);
    if (SSocketHTTP::getInstance()->connectedAndAuth())
        Requests::androidBuy(data, signature);
}

// Any answer ends the receipt's way: credited, or refused, which a second sending would not change.
void StoreFlow::onReceiptAnswered(const SocketEvent& event)
{
    if (!event.call)
        return;
    // Rebuilt from the request's own parameters, data first and signature second. This order has
    // to match Requests::androidBuy and keepReceipt, or the kept entry would not be found and
    // would be sent forever.
    const QStringList receipt{event.call->params.at(0).toString(), event.call->params.at(1).toString()};
    QList<QStringList> kept = keptReceipts();
    if (kept.removeAll(receipt) > 0)
        storeReceipts(kept);
}

void StoreFlow::keepReceipt(const QString& data, const QString& signature)
{
    QList<QStringList> kept = keptReceipts();
    const QStringList receipt{data, signature};
    // The same receipt may be reported again; one entry is enough, as one answer removes it.
    if (kept.contains(receipt))
        return;
    kept.append(receipt);
    storeReceipts(kept);
}

void StoreFlow::storeReceipts(const QList<QStringList>& receipts)
{
    QJsonArray kept;
    // Stored as an array of [data, signature] pairs, the shape that keptReceipts reads back.
    for (const QStringList& receipt : receipts)
        kept.append(QJsonArray::fromStringList(receipt));
    LocalStore* store = LocalStore::getInstance();
    // An empty list is written as an invalid QVariant rather than as the text "[]".
    store->setValue(KEPT_RECEIPTS, kept.isEmpty() ? QVariant() : QVariant(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
    store->flush();
}

QList<QStringList> StoreFlow::keptReceipts() const
{
    QList<QStringList> result;
    // A missing or unreadable value parses to an empty document, so the result is an empty list
    // and not an error.
    const QJsonArray kept = QJsonDocument::fromJson(LocalStore::getInstance()->value(KEPT_RECEIPTS).toByteArray()).array();
    for (const QJsonValue& receipt : kept)
        result.append({receipt.toArray().at(0).toString(), receipt.toArray().at(1).toString()});
    return result;
}

void StoreFlow::sendKeptReceipts(const SocketEvent& event)
{
    // After a failed authentication the receipts stay where they are and wait for the next one.
    if (event.hasError())
        return;
    // The loop runs over a list read once from the store, so an answer that rewrites the store
    // does not disturb it.
    for (const QStringList& receipt : keptReceipts())
        Requests::androidBuy(receipt.at(0), receipt.at(1));
}

void StoreFlow::log(const QString& prefix, const BillingReport& report)
{
    SLogs::getInstance()->log(prefix + QString::fromUtf8(QJsonDocument(report.toLogJson()).toJson(QJsonDocument::Compact)),
                              LogLevel::DEBUG);
}

QString StoreFlow::storeItemId(int productId, bool vip)
{
    // For product 12 this is the prefix, then "12", then the suffix if the player is a VIP, so the
    // same product has two store items.
    return ITEM_PREFIX + QString::number(productId) + (vip ? VIP_SUFFIX : QString());
}

void StoreFlow::buy(int productId)
{
    Product* product = SProducts::getInstance()->getProductById(productId);
    if (!product)
        return;
    // Products priced in chips need no store: the server is asked directly and the shop popup
    // stays open.
    if (product->currency() == Product::CURRENCY_CHIPS) {
        Requests::buy(productId);
        return;
    }
    const QString itemId = storeItemId(productId, SLobby::getInstance()->userInfo()->vip());
    // Set before the purchase starts, because recordRevenue later finds the product by this id.
    product->setAndroidId(itemId);
    if (_billing && _billingStarted)
        _billing->purchase(itemId);
    SPopUps::getInstance()->removeByClass(CC::GroupShop);
}

QVariantMap StoreFlow::getPaymentInfo(const Product* product) const
{
    if (!product)
        return {};
    const QString description = SLocals::getInstance()->getFromJSON(product->description()).toString();
    const QString purchaseId = product->purchaseId().toString();
    // Encoding keeps an "&" in the description from ending the parameter: it becomes %26. The
    // three values go into one arg call, which does not scan inserted text again; chained calls
    // could take that %26 for a place marker. The payment address must not have a query of its
    // own, as "?" is added here.
    const QString page = QStringLiteral("%1?purchase_id=%2&product_name=%3")
                             .arg(_settings.paymentURL, purchaseId,
                                  QString::fromLatin1(QUrl::toPercentEncoding(description)));
    return {{QStringLiteral("title"), description},
            {QStringLiteral("desc"), description},
            {QStringLiteral("price"), product->price()},
            {QStringLiteral("productCode"), product->purchaseId()},
            {QStringLiteral("item_id"), product->purchaseId()},
            {QStringLiteral("product"), page}};
}

bool StoreFlow::isAdTimerRunning() const
{
    return _adTimer->isActive();
}

void StoreFlow::showCrossPromo()
{
    if (_adTimer->isActive())
        return;
    // Started before any advert is tried, so the gap runs even when none can be shown.
    _adTimer->start(AD_GAP_MS);
    // The fallback has its turn when the first network is absent, not ready, or reports that it
    // did not show.
    if (_firstAd && _firstAd->isReady() && _firstAd->show())
        return;
    if (_fallbackAd)
        _fallbackAd->show();
}

void StoreFlow::setShopEnabled(bool enabled)
{
    setObservable(this, _shopEnabled, enabled, &StoreFlow::shopEnabledChanged);
}
