#pragma once

#include "ProfileSettings.h"
#include "platform/AdNetwork.h"
#include "platform/Attribution.h"
#include "platform/BillingReport.h"
#include "platform/StoreBilling.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Product;
class SocketEvent;
class Timer;

// The commerce of this build, behind the profile's hooks: chips and VIP status bought for real
// money through the store's billing, each purchase consumed and its receipt handed to the game
// server; products priced in chips bought from the server; the description of a web payment;
// interstitial adverts at most one per 10 s; install attribution with the revenue of each store
// purchase. Each receipt is kept in the local store until the server has answered for it, and
// sent again after each authentication until then.
class StoreFlow : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shopEnabled READ shopEnabled NOTIFY shopEnabledChanged)
public:
    static constexpr int AD_GAP_MS = 10000;
    static inline const QString ITEM_PREFIX = QStringLiteral("com.qorvex.tw.vorn.");
    static inline const QString VIP_SUFFIX = QStringLiteral(".vip");
    static inline const QString NOT_SUPPORTED_TEXT = QStringLiteral("Purchased are not supported on your device");
    static inline const QString KEPT_RECEIPTS = QStringLiteral("storeReceipts");

    explicit StoreFlow(QObject* parent = nullptr);

    // The device's services; the flow owns what it is given.
    void setBilling(StoreBilling* billing);
    void setAdNetworks(AdNetwork* first, AdNetwork* fallback);
    void setAttribution(Attribution* attribution);
    StoreBilling* billing() const { return _billing; }
    AdNetwork* firstAdNetwork() const { return _firstAd; }
    AdNetwork* fallbackAdNetwork() const { return _fallbackAd; }
    Attribution* attribution() const { return _attribution; }

    // Starts the store, both ad networks and attribution with the build's settings.
    void start(const ProfileSettings& settings);

    static QString storeItemId(int productId, bool vip);
    void buy(int productId);
    QVariantMap getPaymentInfo(const Product* product) const;
    void showCrossPromo();

    bool shopEnabled() const { return _shopEnabled; }
    bool isAdTimerRunning() const;
    bool isMarked(const QString& itemId) const { return _consumption.contains(itemId); }
    // Receipts the server has not answered for yet, as [data, signature] pairs.
    QList<QStringList> keptReceipts() const;

signals:
    void shopEnabledChanged();

private:
    void startBilling();
    void onServiceNotSupported();
    void onPurchaseSucceeded(const BillingReport& report);
    void onPurchaseFailed(const BillingReport& report);
    void onInventoryLoaded(const BillingReport& report);
    void onConsumeSucceeded(const BillingReport& report);
    void onConsumeFailed(const BillingReport& report);
    void mark(const QString& itemId);
    void recordRevenue(const BillingReport& report);
    void sendReceipt(const QString& data, const QString& signature);
    void onReceiptAnswered(const SocketEvent& event);
    void keepReceipt(const QString& data, const QString& signature);
    static void storeReceipts(const QList<QStringList>& receipts);
    void sendKeptReceipts(const SocketEvent& event);
    void setShopEnabled(bool enabled);
    static void log(const QString& prefix, const BillingReport& report);

    ProfileSettings _settings;
    QPointer<StoreBilling> _billing;
    QPointer<AdNetwork> _firstAd;
    QPointer<AdNetwork> _fallbackAd;
    QPointer<Attribution> _attribution;
    bool _billingStarted = false;
    QHash<QString, QString> _consumption;
    Timer* _adTimer;
    bool _shopEnabled = false;
};
