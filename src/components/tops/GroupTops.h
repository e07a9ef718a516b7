#pragma once

#include "components/ScreenGroup.h"

// The sliding tops panel.
class GroupTops : public ScreenGroup
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using ScreenGroup::ScreenGroup;
};
