#pragma once

#include "components/tops/TopCell.h"

// The cell of a player of a top: a click opens that player's profile. The tops of other
// families (ELO, givers, luckers) lay the same cell out their own way.
class ItemRendererTop : public TopCell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererTopBase)
public:
    using TopCell::TopCell;

protected:
    void click() override;
};
