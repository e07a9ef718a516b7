/*
 * Runs a dialog from its setters to its end. shown() starts the optional countdown, and OK, Cancel
 * and the countdown all finish in close(), which runs the close action, confirms the notification
 * and leaves the queue. Pictures and view may arrive in either order, so setImage() and
 * viewCreated() both call placeImages().
 */
#include "components/popups/GroupPopUp.h"

#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "notifications/SNotifications.h"
#include "platform/Clock.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

#include <cmath>

GroupPopUp::GroupPopUp()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

void GroupPopUp::setTitle(const QString& title)
{
    setObservable(this, _title, title, &GroupPopUp::titleChanged);
}

void GroupPopUp::setText(const QString& text)
{
    setObservable(this, _text, text, &GroupPopUp::textChanged);
}

void GroupPopUp::setLabelOk(const QString& label)
{
    setObservable(this, _labelOk, label, &GroupPopUp::labelOkChanged);
}

void GroupPopUp::setLabelCancel(const QString& label)
{
    setObservable(this, _labelCancel, label, &GroupPopUp::labelCancelChanged);
}

void GroupPopUp::setShowClose(bool show)
{
    setObservable(this, _showClose, show, &GroupPopUp::showCloseChanged);
}

void GroupPopUp::setImageTop(QQuickItem* picture)
{
    setImage(_imageTop, picture);
}

void GroupPopUp::setImageLeft(QQuickItem* picture)
{
    setImage(_imageLeft, picture);
}

void GroupPopUp::setImageRight(QQuickItem* picture)
{
    setImage(_imageRight, picture);
}

void GroupPopUp::setImageBottom(QQuickItem* picture)
{
    setImage(_imageBottom, picture);
}

void GroupPopUp::setImage(QPointer<QQuickItem>& field, QQuickItem* picture)
{
    if (field == picture)
        return;
    // A former picture is deleted only while this dialog is still its QObject parent; one handed
    // to another parent stays alive.
    if (field && field->parent() == this)
        delete field.data();
    field = picture;
    // This sets ownership. The visual parent, which puts the picture on screen, is separate in Qt
    // Quick and is set by placeImages().
    if (picture)
        picture->setParent(this);
    placeImages();
    emit imagesChanged();
}

void GroupPopUp::setIconURL(const QString& url)
{
    setObservable(this, _iconURL, url, &GroupPopUp::iconURLChanged);
}

void GroupPopUp::setFontSize(int size)
{
    setObservable(this, _fontSize, size, &GroupPopUp::fontSizeChanged);
}

void GroupPopUp::setTextAlign(const QString& align)
{
    setObservable(this, _textAlign, align, &GroupPopUp::textAlignChanged);
}

void GroupPopUp::setColor(int color)
{
    setObservable(this, _color, color, &GroupPopUp::colorChanged);
}

void GroupPopUp::setCloseTime(double seconds)
{
    setObservable(this, _closeTime, seconds, &GroupPopUp::closeTimeChanged);
}

void GroupPopUp::viewCreated(QQuickItem* view)
{
    _view = view;
    placeImages();
}

void GroupPopUp::placeImages()
{
    if (!_view)
        return;
    const std::pair<QQuickItem*, const char*> sides[] = {
        {_imageTop, "groupTop"}, {_imageLeft, "groupLeft"}, {_imageRight, "groupRight"}, {_imageBottom, "groupBottom"}};
    for (const auto& [picture, areaName] : sides) {
        if (!picture)
            continue;
        if (auto* area = _view->findChild<QQuickItem*>(QString::fromLatin1(areaName)))
            picture->setParentItem(area);
    }
}

void GroupPopUp::cancelAutoClose()
{
    if (!_autoClose)
        return;
    _autoClose->stop();
    // Not deleted at once, because close() may be running inside this timer's own callback.
    _autoClose->deleteLater();
    _autoClose = nullptr;
}

void GroupPopUp::shown()
{
    // Showing the dialog again starts the count afresh. A closeTime of 2.5 becomes 2500 ms; 0 or
    // less starts no timer.
    cancelAutoClose();
    if (_closeTime > 0)
        _autoClose = Timer::singleShot(int(std::lround(_closeTime * 1000)), this, [this] { close(); });
}

void GroupPopUp::hidden()
{
    // A picture set from now on waits for the next viewCreated(). The countdown is not stopped
    // here.
    _view = nullptr;
}

bool GroupPopUp::closesItselfLater() const
{
    return _autoClose && _autoClose->isActive();
}

void GroupPopUp::runOnce(Action& action, const char* where)
{
    // The field is emptied before the call, so an action that itself calls ok() or close() is not
    // run twice, and a new action it sets is not wiped. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    Action taken = std::move(action);
    action = nullptr;
    if (taken)
        guarded(where, taken);
}

void GroupPopUp::ok()
{
    // The action runs while the dialog is still in the queue; close() takes it out afterwards.
    runOnce(_onOk, "GroupPopUp.ok");
    SSounds::getInstance()->play(SSounds::click);
    close();
}

void GroupPopUp::cancel()
{
    runOnce(_onCancel, "GroupPopUp.cancel");
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}

void GroupPopUp::tapContent()
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    const bool mobile = profile->isMobile();
    // With a Cancel label there are two possible answers, so a tap picks neither.
    if (mobile && !_labelOk.isEmpty() && _labelCancel.isEmpty())
        ok();
}

void GroupPopUp::close()
{
    cancelAutoClose();
    runOnce(_onClose, "GroupPopUp.close");
    if (_notificationId >= 0)
        SNotifications::getInstance()->confirm(_notificationId);
    // The object is still used after remove(). deleteLater() lets the ok(), cancel() or timer
    // callback that called close() return before the dialog is destroyed.
    SPopUps::getInstance()->remove(this);
    if (isDropped())
        deleteLater();
}
