#pragma once

#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/ToastQueue.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The toast queue of the lower right corner: duel challenges that arrive while a modal pop-up
// is open.
class SPopUpsSmall2 : public ToastQueue
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SPopUpsSmall2* getInstance();
    static SPopUpsSmall2* create(QQmlEngine*, QJSEngine*);

    // A new toast with the given life in seconds (0: until tapped or dropped), queued.
    GroupPopUpSmall* small(const QVariant& imageUri = {}, const QString& label = {}, Action onClick = {},
                           const QString& sound = {},
                           double timeToClose = GroupPopUpSmall::DEFAULT_TIME_TO_CLOSE);

private:
    SPopUpsSmall2();
};
