#pragma once

#include "components/ScreenGroup.h"

// The cross-promotion group.
class GroupCrossPromo : public ScreenGroup
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using ScreenGroup::ScreenGroup;
};
