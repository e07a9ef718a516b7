#pragma once

#include "popupsSmall/ToastQueue.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The toast queue of the lower left corner: quest and achievement notices. Its toast is placed
// again whenever the global state changes.
class SPopUpsSmall : public ToastQueue
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SPopUpsSmall* getInstance();
    static SPopUpsSmall* create(QQmlEngine*, QJSEngine*);

    // A new toast with its life of 10 s, queued.
    GroupPopUpSmall* small(const QVariant& imageUri = {}, const QString& label = {}, Action onClick = {},
                           const QString& sound = {});

private:
    SPopUpsSmall();
};
