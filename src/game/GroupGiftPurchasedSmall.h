#pragma once

#include "game/GiftNoticeSmall.h"

// The in-game notice that a gift the player sent has been handed over; it takes no clicks.
class GroupGiftPurchasedSmall : public GiftNoticeSmall
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupGiftPurchasedSmallBase)
public:
    static inline const QString VIEW = QStringLiteral("game/GroupGiftPurchasedSmall.qml");

    explicit GroupGiftPurchasedSmall(QQuickItem* parent = nullptr);

    QString labelText() const override;
};
