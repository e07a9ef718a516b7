/*
 * Holds the row a cell draws and passes clicks to the subclass.
 */
#include "components/tops/TopCell.h"

#include "logs/Guard.h"

void TopCell::setItem(TopItem* item)
{
    if (_item == item)
        return;
    _item = item;
    emit itemChanged();
}

void TopCell::onClick()
{
    guarded("TopCell.onClick", [this] { click(); });
}
