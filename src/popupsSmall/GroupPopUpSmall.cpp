/*
 * Takes a toast from its icon to its end. The queue puts it on screen, and shown() settles a
 * picture or an empty address at once, while a non-empty address waits for the view to report
 * through iconStatus(). Both ways lead to onIconReady(), which plays the sound and starts the
 * life. The timer and a tap both end in close(), which goes back to the queues.
 */
#include "popupsSmall/GroupPopUpSmall.h"

#include "components/CC.h"
#include "components/Filters.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

#include <cmath>

GroupPopUpSmall::GroupPopUpSmall()
{
    setWidth(DESIGN_SIDE);
    setHeight(DESIGN_SIDE);
}

void GroupPopUpSmall::setImageUri(const QVariant& uri)
{
    if (_imageUri == uri)
        return;
    // The QObject parent tells whether the old picture still belongs to the toast; one that was
    // given another parent is left alive.
    if (QQuickItem* old = imagePicture(); old && old->parent() == this)
        delete old;
    _imageUri = uri;
    takePicture(imagePicture());
    emit imageUriChanged();
}

QString GroupPopUpSmall::imageUrl() const
{
    return _imageUri.typeId() == QMetaType::QString ? _imageUri.toString() : QString();
}

QQuickItem* GroupPopUpSmall::imagePicture() const
{
    return qobject_cast<QQuickItem*>(_imageUri.value<QObject*>());
}

void GroupPopUpSmall::setLabel(const QString& label)
{
    setObservable(this, _label, label, &GroupPopUpSmall::labelChanged);
}

void GroupPopUpSmall::setSound(const QString& sound)
{
    setObservable(this, _sound, sound, &GroupPopUpSmall::soundChanged);
}

void GroupPopUpSmall::setGroupContent(QQuickItem* picture)
{
    if (_groupContent == picture)
        return;
    if (_groupContent && _groupContent->parent() == this)
        delete _groupContent.data();
    _groupContent = picture;
    takePicture(picture);
}

void GroupPopUpSmall::takePicture(QQuickItem* picture)
{
    if (picture)
        picture->setParent(this);
    placePictures();
}

void GroupPopUpSmall::viewCreated(QQuickItem* view)
{
    _view = view;
    placePictures();
}

void GroupPopUpSmall::placePictures()
{
    // Both setters and viewCreated() lead here, so picture and view may come in either order.
    if (!_view)
        return;
    QQuickItem* icon = imagePicture();
    if (auto* place = _view->findChild<QQuickItem*>(QStringLiteral("image")); icon && place) {
        icon->setParentItem(place);
        icon->setSize(place->size());
    }
    if (auto* place = _view->findChild<QQuickItem*>(QStringLiteral("group")); _groupContent && place)
        _groupContent->setParentItem(place);
}

void GroupPopUpSmall::shown()
{
    if (_iconLoaded)
        return;
    // The picture is asked for first, because imageUrl() is empty for a picture too and would
    // count as a failure.
    if (imagePicture())
        onIconReady(false);
    else if (imageUrl().isEmpty())
        onIconReady(true);
}

void GroupPopUpSmall::hidden()
{
    _view = nullptr;
}

void GroupPopUpSmall::iconStatus(int status)
{
    if (_iconLoaded || !onScreen())
        return;
    if (status == ImageReady)
        onIconReady(false);
    else if (status == ImageError)
        onIconReady(true);
}

void GroupPopUpSmall::onIconReady(bool failed)
{
    // Both flags are set before the one signal they share, so that a listener reads a matching
    // pair.
    _iconLoaded = true;
    _iconFailed = failed;
    emit iconLoadedChanged();
    if (!_sound.isEmpty())
        SSounds::getInstance()->play(_sound);
    // A life of 2.5 s gives a timer of 2500 ms; 0 or less starts none.
    if (_timeToClose > 0)
        _life = Timer::singleShot(int(std::lround(_timeToClose * 1000)), this, [this] { close(); });
    QQuickItem* icon = _view ? _view->findChild<QQuickItem*>(QStringLiteral("image")) : nullptr;
    if (icon && !failed)
        Filters::colorize(icon, ATTENTION_PULSES, QColor::fromRgb(ATTENTION_COLOR));
}

void GroupPopUpSmall::cancelLife()
{
    if (!_life)
        return;
    _life->stop();
    // close() may be running from this timer's own callback, so the timer must outlive the call.
    _life->deleteLater();
    _life = nullptr;
}

void GroupPopUpSmall::tap()
{
    SPopUps* popUps = SPopUps::getInstance();
    // Done before the action runs, so that a pop-up the action opens is not removed here.
    if (SGlobal::getInstance()->state() == SGlobal::LOBBY && !CC::GroupShop.isInstance(popUps->selectedItem())) {
        popUps->storeCurrentPopUp();
        popUps->removeByClass(CC::GroupRooms);
        popUps->removeByClass(CC::GroupTournament);
        TidewardenProfile::getInstance()->hooks().closePopUpsWhenClickOnSmallPopUp();
    }
    // Copied first, since close() leads to the queue's drop(); the toast's members are not used
    // after it.
    const Action click = _onClick;
    close();
    if (click)
        guarded("GroupPopUpSmall.onClick", click);
}

void GroupPopUpSmall::close()
{
    cancelLife();
    // The toast does not know which queue holds it, so it asks both; the other one merely takes it
    // off the screen.
    SPopUpsSmall::getInstance()->remove(this);
    SPopUpsSmall2::getInstance()->remove(this);
}
