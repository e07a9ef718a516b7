#pragma once

#include "components/tops/TopCell.h"

// The cell of a promoted game: a click opens its link in a new browser window.
class ItemRendererTopPromo : public TopCell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererTopPromoBase)
public:
    using TopCell::TopCell;

protected:
    void click() override;
};
