#pragma once

#include "components/lobby/bonuses/VisitBonusPopUp.h"

// The visit bonus that the host page's offer wall can earn: OK engages the offer wall and closes
// only when that succeeds; there is no notification to acknowledge.
class GroupHaveVisitBonus : public VisitBonusPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("view", "components/lobby/bonuses/GroupHaveVisitBonus.qml")
public:
    GroupHaveVisitBonus();

    Q_INVOKABLE void ok() override;
    QString labelButton() const override;
};
