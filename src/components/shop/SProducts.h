#pragma once

#include <QJsonArray>
#include <QObject>
#include "userinfo/UserInfoGorm.h"
#include "connections/servers/Product.h"
#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CCSlot;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The product catalogue and the one way into the shop: the products the server offers, sorted
// into the lists of the shop's tabs with the chips bonus of every pack worked out; buying; the
// purchase confirmations; and the shop opened on a tab with its strip of gift recipients.
class SProducts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acAll READ acAll CONSTANT)
    Q_PROPERTY(ObjectListModel* acChips READ acChips CONSTANT)
    Q_PROPERTY(ObjectListModel* acVIP READ acVIP CONSTANT)
    Q_PROPERTY(ObjectListModel* acGift READ acGift CONSTANT)
    Q_PROPERTY(int maxPercent READ maxPercent NOTIFY maxPercentChanged)
    Q_PROPERTY(int selectedIndexTab READ selectedIndexTab WRITE setSelectedIndexTab NOTIFY selectedIndexTabChanged)
    Q_PROPERTY(ObjectListModel* acTopItems READ acTopItems NOTIFY acTopItemsChanged)
    Q_PROPERTY(TopItem* selectedTopItem READ selectedTopItem NOTIFY selectedTopItemChanged)
public:
    static constexpr int USERS_GIFTS = 5;
    static constexpr int TAB_KEEP = -1;
    static constexpr int TAB_CHIPS = 0;
    static constexpr int TAB_VIP = 1;
    static constexpr int TAB_GIFTS = 2;
    // Only the first entries of the list take part in the bonus rule, and the chips tab shows
    // at most as many packs.
    static constexpr int BONUS_SET_SIZE = 6;
    static constexpr int CHIPS_TAB_SIZE = 6;

    static SProducts* getInstance();
    static SProducts* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acAll() const { return _acAll; }
    ObjectListModel* acChips() const { return _acChips; }
    ObjectListModel* acVIP() const { return _acVIP; }
    ObjectListModel* acGift() const { return _acGift; }
    int maxPercent() const { return _maxPercent; }
    int selectedIndexTab() const { return _selectedIndexTab; }
    void setSelectedIndexTab(int tab);
    ObjectListModel* acTopItems() const { return _acTopItems; }
    TopItem* selectedTopItem() const { return _selectedTopItem; }

    void deserialize(const QJsonArray& entries);
    Q_INVOKABLE void buy(Product* product);
    // tab -1 keeps the tab chosen before; a given player other than the logged-in one becomes
    // the only gift recipient.
    Q_INVOKABLE void showShop(int tab = TAB_KEEP, UserInfoGorm* user = nullptr);
    Q_INVOKABLE Product* getProductById(int id) const;
    Product* getProductByAndroidId(const QString& storeId) const;

signals:
    void maxPercentChanged();
    void selectedIndexTabChanged();
    void acTopItemsChanged();
    void selectedTopItemChanged();

private:
    SProducts();
    void onBuyAnswer(const SocketEvent& event);
    void onPurchased(const SocketEvent& event, const CCSlot& picture);
    void fillRecipients(UserInfoGorm* user);
    void setSelectedTopItem(TopItem* item);
    void updateMaxPercent();

    ObjectListModel* _acAll;
    ObjectListModel* _acChips;
    ObjectListModel* _acVIP;
    ObjectListModel* _acGift;
    int _maxPercent = 0;
    int _selectedIndexTab = TAB_CHIPS;
    ObjectListModel* _acTopItems = nullptr;
    QPointer<TopItem> _selectedTopItem;
};
