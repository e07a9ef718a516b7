#pragma once

#include "game/GiftNoticeSmall.h"

// The in-game notice of a gift received: a click answers with a gift to the sender.
class GroupGiftReceivedSmall : public GiftNoticeSmall
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupGiftReceivedSmallBase)
public:
    static inline const QString VIEW = QStringLiteral("game/GroupGiftReceivedSmall.qml");

    explicit GroupGiftReceivedSmall(QQuickItem* parent = nullptr);

    QString labelText() const override;
    Q_INVOKABLE void click();
    // The shop's gifts tab aimed at the sender.
    Q_INVOKABLE void makeGift();
};
