/*
 * Turns the server's product list into Product objects and spreads them over one full list and
 * three tab lists, which the shop and the lookups by id read. A purchase goes out through buy();
 * the answer to it fills in the purchase id, and separate pushes confirm chips and VIP with a
 * dialog. showShop() picks the tab, rebuilds the strip of recipients and pushes the shop as a
 * pop-up. Each new product list replaces the earlier products, so a Product pointer should not be
 * kept across deserialize().
 */
#include "components/shop/SProducts.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/Product.h"
#include "connections/servers/SFriends.h"
#include "connections/servers/TopItem.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "notifications/SNotifications.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfoGorm.h"
#include "sockets/Requests.h"

#include <QJSEngine>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
const QString PRICE = QStringLiteral("price");
const QString COUNT = QStringLiteral("count");
const QString TYPE = QStringLiteral("type");
const QString CURRENCY = QStringLiteral("currency");
const QString CHIPS_BONUS = QStringLiteral("chipsBonus");
const QString PERCENT = QStringLiteral("percent");

double finiteOrZero(double value)
{
    // Turns the infinities and NaN of a division by a zero price or count into 0 before they reach
    // the entry.
    return std::isfinite(value) ? value : 0;
}

double convertedPrice(const QJsonObject& entry)
{
    return TidewardenProfile::getInstance()->getProductPrice(JsonValues::toNumber(entry.value(PRICE)));
}

bool dropsCheapProducts()
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    return profile->isMobile();
}

// The chips bonus of each pack of the bonus set against the pack with the smallest count.
void updateProductsDetails(QList<QJsonObject>& entries, const QList<int>& bonusSet)
{
    if (bonusSet.isEmpty())
        return;
    // Sorts a copy of the indexes, so the entries keep the server's order. The sort is stable: of
    // two packs with the same smallest count, the earlier one is the base.
    QList<int> byCount = bonusSet;
    std::stable_sort(byCount.begin(), byCount.end(), [&entries](int a, int b) {
        return JsonValues::toNumber(entries[a].value(COUNT)) < JsonValues::toNumber(entries[b].value(COUNT));
    });
    const double basePrice = JsonValues::toNumber(entries[byCount.first()].value(PRICE));
    const double baseCount = JsonValues::toNumber(entries[byCount.first()].value(COUNT));
    for (int index : bonusSet) {
        QJsonObject& entry = entries[index];
        const double count = JsonValues::toNumber(entry.value(COUNT));
        // The chips beyond what the same money buys at the base pack's rate. With a base of 1000
        // chips for 10, a pack of 6000 for 50 gives 6000 - 50 / 10 * 1000 = 1000 bonus chips, and
        // the base itself gets 0.
        const double chipsBonus = count - JsonValues::toNumber(entry.value(PRICE)) / basePrice * baseCount;
        entry.insert(CHIPS_BONUS, std::trunc(finiteOrZero(chipsBonus)));
        // The bonus as a share of the pack's own count: 1000 of 6000 gives about 0.167. It uses
        // the bonus before truncation.
        entry.insert(PERCENT, finiteOrZero(chipsBonus / count));
    }
}
}

SProducts* SProducts::getInstance()
{
    static SProducts* instance = new SProducts();
    return instance;
}

SProducts* SProducts::create(QQmlEngine*, QJSEngine*)
{
    // Keeps the QML engine from deleting an instance that C++ callers go on using.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

// These four models live as long as the singleton and only their items are swapped, which lets
// their properties be CONSTANT. The recipients' model is replaced as a whole and so needs its own
// signal.
SProducts::SProducts()
    : _acAll(new ObjectListModel(this)),
      _acChips(new ObjectListModel(this)),
      _acVIP(new ObjectListModel(this)),
      _acGift(new ObjectListModel(this))
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::setProducts, this,
                        [this](const SocketEvent& e) { deserialize(e.params.toArray()); });
    socket->addListener(ServerMethods::buy, this, [this](const SocketEvent& e) { onBuyAnswer(e); });
    socket->addListener(ServerMethods::chipsPurchased, this,
                        [this](const SocketEvent& e) { onPurchased(e, CC::MCChipIcon); });
    socket->addListener(ServerMethods::vipPurchased, this,
                        [this](const SocketEvent& e) { onPurchased(e, CC::MCVipBigger); });
}

void SProducts::setSelectedIndexTab(int tab)
{
    setObservable(this, _selectedIndexTab, tab, &SProducts::selectedIndexTabChanged);
}

void SProducts::deserialize(const QJsonArray& list)
{
    // The full list holds every product made by the last call, so this one copy covers the tab
    // lists as well.
    const QList<QObject*> previous = _acAll->items();
    QList<QJsonObject> entries;
    for (const QJsonValue& value : list)
        entries.append(value.toObject());
    QList<int> bonusSet;
    // Looks at the first six entries whatever their type: with two VIP products among them, four
    // chip packs at most take part. Prices are converted here because the bonus is worked out from
    // them next.
    for (int index = 0; index < std::min<int>(BONUS_SET_SIZE, int(entries.size())); ++index) {
        if (JsonValues::toInt(entries[index].value(TYPE)) == Product::TYPE_CHIPS) {
            entries[index].insert(PRICE, convertedPrice(entries[index]));
            bonusSet.append(index);
        }
    }
    updateProductsDetails(entries, bonusSet);

    QList<QObject*> all, chips, vip, gifts;
    const bool dropCheap = dropsCheapProducts();
    for (QJsonObject& entry : entries) {
        // The drop comes after the bonuses, so a pack left out here may still be the one the
        // others were measured against. A chip pack of the bonus set is tested by its converted
        // price, a VIP product by the price the server sent.
        if (dropCheap && JsonValues::toNumber(entry.value(PRICE)) < 1)
            continue;
        const int type = JsonValues::toInt(entry.value(TYPE));
        // A VIP product sold for chips keeps its price as sent; only other currencies go through
        // the conversion.
        if (type == Product::TYPE_VIP && JsonValues::toInt(entry.value(CURRENCY)) != Product::CURRENCY_CHIPS)
            entry.insert(PRICE, convertedPrice(entry));
        auto* product = new Product(entry, this);
        all.append(product);
        // A seventh chip pack fits none of the branches and stays in the full list alone, where
        // getProductById() still finds it.
        if (type == Product::TYPE_CHIPS && chips.size() < CHIPS_TAB_SIZE)
            chips.append(product);
        else if (type == Product::TYPE_VIP)
            vip.append(product);
        else if (type == Product::TYPE_GIFT)
            gifts.append(product);
    }
    _acAll->setItems(all);
    _acChips->setItems(chips);
    _acVIP->setItems(vip);
    _acGift->setItems(gifts);
    updateMaxPercent();
    // The old products go only after the models have let go of them, and deleteLater() puts the
    // deletion off until control is back in the event loop, so code still running with one of them
    // can finish.
    for (QObject* product : previous)
        product->deleteLater();
}

void SProducts::updateMaxPercent()
{
    // Starts from the first row and not from 0, so if every percent is negative the result is
    // negative too. An empty tab gives 0.
    int highest = _acChips->count() > 0 ? _acChips->at<Product>(0)->percent() : 0;
    for (int row = 1; row < _acChips->count(); ++row)
        highest = std::max(highest, _acChips->at<Product>(row)->percent());
    setObservable(this, _maxPercent, highest, &SProducts::maxPercentChanged);
}

void SProducts::buy(Product* product)
{
    if (!product)
        return;
    const ProfileHook<void(int)>& hook = TidewardenProfile::getInstance()->hooks().buy;
    // A buy hook set in the profile takes the place of the server request; the two are not both
    // run.
    if (hook) {
        hook(product->id());
        return;
    }
    Requests::buy(product->id());
}

void SProducts::onBuyAnswer(const SocketEvent& event)
{
    if (event.hasError() || !event.call)
        return;
    // The product id is taken from the first parameter of the call being answered; the result
    // holds only the purchase id.
    const int productId = JsonValues::toInt(event.call->params.at(0));
    if (productId < 0)
        return;
    Product* product = getProductById(productId);
    // The product may be gone if a new list came in between the request and its answer. Purchase
    // ids are kept for real-money products only.
    if (!product || product->currency() != Product::CURRENCY_REAL)
        return;
    product->setPurchaseId(event.result.toVariant());
}

void SProducts::onPurchased(const SocketEvent& event, const CCSlot& picture)
{
    if (event.hasError())
        return;
    const QJsonArray params = event.params.toArray();
    const int notificationId = JsonValues::toInt(params.at(0));
    // A refused notification ends here, before any text is looked up or picture created.
    if (!SNotifications::getInstance()->show(notificationId))
        return;
    const SLocals* locals = SLocals::getInstance();
    // The sixth parameter carries the product's description as JSON, from which the locals pick
    // the text for the _product placeholder.
    const QString description = locals->getFromJSON(JsonValues::toText(params.at(5))).toString();
    const QString text = SLocals::replacePlaceholders(locals->text(QStringLiteral("popUpPurchaseText")),
                                                      {{QStringLiteral("_product"), description}});
    SPopUps::getInstance()->dialog({.text = text,
                                    .title = locals->text(QStringLiteral("popUpPurchaseTitle")),
                                    .imageLeft = qobject_cast<QQuickItem*>(picture.create()),
                                    .notificationId = notificationId});
}

void SProducts::showShop(int tab, UserInfoGorm* user)
{
    // Tabs run from -1 to 2. A value such as 3 or -2 throws before the selected tab or the
    // recipients are touched.
    if (tab > TAB_GIFTS)
        throw std::logic_error("SProducts.showShop(); tabIndex > 2; tabIndex : " + std::to_string(tab));
    if (tab < TAB_KEEP)
        throw std::logic_error("SProducts.showShop(); tabIndex < -1; tabIndex : " + std::to_string(tab));
    if (tab != TAB_KEEP)
        setSelectedIndexTab(tab);
    QObject* shop = CC::GroupShop.create();
    // The strip is refilled before the push, so the shop comes up with the new recipients already
    // in place.
    fillRecipients(user);
    SPopUps::getInstance()->push(shop);
}

void SProducts::fillRecipients(UserInfoGorm* user)
{
    UserInfoGorm* own = SLobby::getInstance()->userInfo();
    ObjectListModel* previous = _acTopItems;
    _acTopItems = new ObjectListModel(this);
    TopItem* selected = nullptr;
    // The logged-in player passed as user counts as no user, and the strip then shows the friends.
    if (user && user != own) {
        selected = new TopItem(TopItem::EMPTY_PLACE, _acTopItems);
        selected->setUserInfo(user);
        selected->setVip(user->vip());
        _acTopItems->append(selected);
    } else {
        // The friends' own TopItem objects go into the strip, while the chosen player and the
        // empty places get items made for this model.
        for (QObject* item : SFriends::getInstance()->acItems()->items()) {
            UserInfoGorm* player = static_cast<TopItem*>(item)->userInfo();
            if (player && player != own)
                _acTopItems->append(item);
        }
    }
    // Fills the strip up to five cells: two friends get three empty places, one chosen player gets
    // four, and eight friends get none.
    while (_acTopItems->count() < USERS_GIFTS)
        _acTopItems->append(new TopItem(TopItem::EMPTY_PLACE, _acTopItems));
    emit acTopItemsChanged();
    // Follows the model's signal, so the selected item is already in the strip that listeners see.
    // Without a given player it is null, which clears the choice made in an earlier shop.
    setSelectedTopItem(selected);
    // The old model is deleted late because bindings may still be letting go of it.
    if (previous)
        previous->deleteLater();
}

void SProducts::setSelectedTopItem(TopItem* item)
{
    if (_selectedTopItem == item)
        return;
    _selectedTopItem = item;
    emit selectedTopItemChanged();
}

Product* SProducts::getProductById(int id) const
{
    // Searches the full list, so products that no tab shows are found as well; an unknown id gives
    // null.
    for (QObject* item : _acAll->items()) {
        if (auto* product = static_cast<Product*>(item); product->id() == id)
            return product;
    }
    return nullptr;
}

Product* SProducts::getProductByAndroidId(const QString& storeId) const
{
    // Products whose store purchase never started carry no store id; an empty id finds none.
    if (storeId.isEmpty())
        return nullptr;
    for (QObject* item : _acAll->items()) {
        if (auto* product = static_cast<Product*>(item); product->androidId() == storeId)
            return product;
    }
    return nullptr;
}
