/*
 * Builds the one toast queue placed by popUpSmallX and popUpSmallY, and makes, fills and queues
 * its toasts.
 */
#include "popupsSmall/SPopUpsSmall.h"

#include "TidewardenProfile.h"
#include "global/SGlobal.h"

#include <QJSEngine>

SPopUpsSmall* SPopUpsSmall::getInstance()
{
    static SPopUpsSmall* instance = new SPopUpsSmall();
    return instance;
}

SPopUpsSmall* SPopUpsSmall::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the singleton and delete it along with itself, while
    // C++ code still uses the pointer.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SPopUpsSmall::SPopUpsSmall() : ToastQueue(&TidewardenProfile::popUpSmallX, &TidewardenProfile::popUpSmallY)
{
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &SPopUpsSmall::updatePosition);
}

GroupPopUpSmall* SPopUpsSmall::small(const QVariant& imageUri, const QString& label, Action onClick,
                                     const QString& sound)
{
    return push(newToast(imageUri, label, std::move(onClick), sound));
}
