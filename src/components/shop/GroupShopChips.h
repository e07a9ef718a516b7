#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The chips tab: the chip packs, and the profile's decorative crew beside them when it has one.
class GroupShopChips : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupShopChipsBase)
    Q_PROPERTY(QQuickItem* groupGirls READ groupGirls WRITE setGroupGirls NOTIFY groupGirlsChanged)
public:
    explicit GroupShopChips(QQuickItem* parent = nullptr);

    QQuickItem* groupGirls() const { return _groupGirls; }
    void setGroupGirls(QQuickItem* holder);
    // A row of the list was chosen.
    Q_INVOKABLE void selectItem();

signals:
    void groupGirlsChanged();

protected:
    void componentComplete() override;

private:
    QPointer<QQuickItem> _groupGirls;
};
