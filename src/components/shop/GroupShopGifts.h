#pragma once

#include "components/StripPaging.h"
#include "connections/servers/Product.h"
#include "connections/servers/TopItem.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>


// The gifts tab of the shop: a gift of the catalogue and a recipient of the strip, the strip
// paged by whole cells, and the gift sent as a free gift while the player has any left, else
// bought for chips.
class GroupShopGifts : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupShopGiftsBase)
    QML_UNCREATABLE("The shop makes its gifts tab.")
    Q_PROPERTY(Product* selectedGift READ selectedGift NOTIFY selectedGiftChanged)
    Q_PROPERTY(TopItem* selectedTopItem READ selectedTopItem NOTIFY selectedTopItemChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY scrollXChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QQuickItem* buttonGift READ buttonGift WRITE setButtonGift NOTIFY buttonGiftChanged)
public:
    static constexpr double CELL_WIDTH = 82;
    static constexpr int CELLS_PER_PAGE = 5;
    static constexpr int PAGE_MS = StripPaging::PAGE_MS;
    static constexpr double PAGE_BLUR = StripPaging::PAGE_BLUR;
    static inline const QString RENDERER_GIFT = QStringLiteral("ItemRendererTopGift");
    static inline const QString RENDERER_INVITE = QStringLiteral("ItemRendererTopInvite");

    explicit GroupShopGifts(QObject* parent = nullptr);

    Product* selectedGift() const { return _selectedGift; }
    TopItem* selectedTopItem() const { return _selectedTopItem; }
    double scrollX() const { return _scrollX; }
    void setScrollX(double x);
    double blur() const { return _blur; }
    void setBlur(double blur);
    bool canSend() const;
    QQuickItem* buttonGift() const { return _buttonGift; }
    void setButtonGift(QQuickItem* button);

    Q_INVOKABLE void selectGift(Product* gift);
    Q_INVOKABLE void selectTopItem(TopItem* item);
    Q_INVOKABLE void pageLeft();
    Q_INVOKABLE void pageRight();
    Q_INVOKABLE void clickGift();
    // The cell of a strip entry: a player other than the logged-in one, or the invite cell.
    Q_INVOKABLE QString topItemRendererFunction(TopItem* item) const;
    // Where a page to the left or right lands, from a scroll position, with n entries.
    static double pageTarget(double from, int direction, int entries);

signals:
    void selectedGiftChanged();
    void selectedTopItemChanged();
    void scrollXChanged();
    void blurChanged();
    void canSendChanged();
    void buttonGiftChanged();

private:
    void page(int direction);
    void selectionChanged();

    QPointer<Product> _selectedGift;
    QPointer<TopItem> _selectedTopItem;
    double _scrollX = 0;
    double _blur = 0;
    QPointer<QQuickItem> _buttonGift;
};
