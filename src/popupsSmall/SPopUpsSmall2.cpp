/*
 * Builds the one toast queue placed by popUpSmall2X and popUpSmall2Y, whose toasts take a life
 * chosen by the caller.
 */
#include "popupsSmall/SPopUpsSmall2.h"

#include "TidewardenProfile.h"

#include <QJSEngine>

SPopUpsSmall2* SPopUpsSmall2::getInstance()
{
    static SPopUpsSmall2* instance = new SPopUpsSmall2();
    return instance;
}

SPopUpsSmall2* SPopUpsSmall2::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SPopUpsSmall2::SPopUpsSmall2() : ToastQueue(&TidewardenProfile::popUpSmall2X, &TidewardenProfile::popUpSmall2Y)
{
}

GroupPopUpSmall* SPopUpsSmall2::small(const QVariant& imageUri, const QString& label, Action onClick,
                                      const QString& sound, double timeToClose)
{
    GroupPopUpSmall* toast = newToast(imageUri, label, std::move(onClick), sound);
    // The life must be set before the icon is ready, as onIconReady() reads it once to start the
    // timer.
    toast->setTimeToClose(timeToClose);
    return push(toast);
}
