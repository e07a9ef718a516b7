/*
 * Keeps a row's cell class up to date. The constructor, a new row, a change in the row and a
 * change of the selected top all lead to choose(), which recomputes the class from scratch.
 */
#include "components/tops/TopCellChooser.h"

#include "components/tops/GroupTops.h"
#include "connections/servers/STops.h"
#include "global/Observable.h"

TopCellChooser::TopCellChooser(QObject* parent) : QObject(parent)
{
    connect(STops::getInstance(), &STops::selectedTopChanged, this, &TopCellChooser::choose);
    choose();
}

void TopCellChooser::setItem(TopItem* item)
{
    if (_item == item)
        return;
    // Without this, a row given up earlier would go on triggering choose().
    if (_item)
        disconnect(_item, nullptr, this, nullptr);
    _item = item;
    if (_item) {
        connect(_item, &TopItem::userInfoChanged, this, &TopCellChooser::choose);
        connect(_item, &TopItem::moneyChanged, this, &TopCellChooser::choose);
        connect(_item, &TopItem::captionChanged, this, &TopCellChooser::choose);
    }
    emit itemChanged();
    choose();
}

void TopCellChooser::choose()
{
    setObservable(this, _className, GroupTops::topItemRendererFunction(_item), &TopCellChooser::classNameChanged);
}
