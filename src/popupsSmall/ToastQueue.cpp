/*
 * Runs a line of toasts through one timer. push() starts the timer when nothing is selected, and
 * its timeout has showNext() select the first toast that still exists. The shown toast stays in
 * the queue, and counts in its length, until takeOut() removes it; remove() then starts the timer
 * for the next one.
 */
#include "popupsSmall/ToastQueue.h"

#include "components/CC.h"
#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "TidewardenProfile.h"

#include <stdexcept>

ToastQueue::ToastQueue(PlaceGetter x, PlaceGetter y) : _x(x), _y(y), _showNext(new Timer(this))
{
    _showNext->setSingleShot(true);
    connect(_showNext, &Timer::timeout, this, [this] { guarded("ToastQueue.showNext", [this] { showNext(); }); });
}

GroupPopUpSmall* ToastQueue::newToast(const QVariant& imageUri, const QString& label, Action onClick,
                                      const QString& sound)
{
    QObject* created = CC::GroupPopUpSmall.create();
    auto* toast = qobject_cast<GroupPopUpSmall*>(created);
    if (!toast) {
        delete created;
        throw std::logic_error("ToastQueue.small, the toast class is not a GroupPopUpSmall");
    }
    toast->setImageUri(imageUri);
    if (onClick)
        toast->setOnClick(std::move(onClick));
    if (!sound.isEmpty())
        toast->setSound(sound);
    if (!label.isEmpty())
        toast->setLabel(label);
    return toast;
}

GroupPopUpSmall* ToastQueue::push(GroupPopUpSmall* toast)
{
    // A toast already queued is handed back without a second place in the line.
    if (!toast || _queue.contains(toast))
        return toast;
    _queue.append(toast);
    emit lengthChanged();
    // While a toast is shown no timer is needed: its removal starts one.
    if (!_selectedItem)
        scheduleShowNext();
    return toast;
}

void ToastQueue::remove(GroupPopUpSmall* toast, bool close)
{
    if (!toast)
        return;
    if (takeOut(toast, close))
        scheduleShowNext();
    else
        toast->takeOffScreen();
}

void ToastQueue::removeAll()
{
    _showNext->stop();
    while (!_queue.isEmpty()) {
        // A toast destroyed elsewhere leaves a null entry, which takeOut() would refuse, so it is
        // removed directly; otherwise the loop would not end.
        if (GroupPopUpSmall* head = _queue.first())
            takeOut(head, false);
        else
            _queue.removeFirst();
    }
    emit lengthChanged();
}

void ToastQueue::renew()
{
    if (_selectedItem)
        _selectedItem->raise();
}

void ToastQueue::updatePosition()
{
    if (!_selectedItem)
        return;
    const SGlobal* global = SGlobal::getInstance();
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    // The getter gives design units: with the stage at 100, a place of 10 and a scale of 1.5, the
    // toast goes to 115.
    _selectedItem->setX(global->x() + (profile->*_x)() * global->scale());
    _selectedItem->setY(global->y() + (profile->*_y)() * global->scale());
}

void ToastQueue::setSelectedItem(GroupPopUpSmall* toast)
{
    if (toast == _selectedItem)
        return;
    // The toast on screen is closed to make room, also when the new value is null.
    if (_selectedItem)
        takeOut(_selectedItem, true);
    if (!toast)
        return;
    if (!_queue.contains(toast)) {
        _queue.append(toast);
        emit lengthChanged();
    }
    show(toast);
}

QList<GroupPopUpSmall*> ToastQueue::queued() const
{
    QList<GroupPopUpSmall*> result;
    for (const auto& toast : _queue) {
        if (toast)
            result.append(toast);
    }
    return result;
}

void ToastQueue::scheduleShowNext()
{
    _showNext->start(SHOW_NEXT_DELAY_MS);
}

void ToastQueue::showNext()
{
    const QList<GroupPopUpSmall*> waiting = queued();
    // If the head is the toast already shown, as after the removal of a waiting one, this changes
    // nothing.
    if (!waiting.isEmpty())
        setSelectedItem(waiting.first());
}

void ToastQueue::show(GroupPopUpSmall* toast)
{
    const double scale = SGlobal::getInstance()->scale();
    toast->setScaleX(scale);
    toast->setScaleY(scale);
    // Selection comes first, because updatePosition() places the selected toast.
    setSelected(toast);
    toast->putOnScreen(false);
    updatePosition();
}

void ToastQueue::setSelected(GroupPopUpSmall* toast)
{
    if (_selectedItem == toast)
        return;
    _selectedItem = toast;
    emit selectedItemChanged();
}

bool ToastQueue::takeOut(GroupPopUpSmall* toast, bool close)
{
    if (!toast || !_queue.contains(toast))
        return false;
    if (toast == _selectedItem) {
        toast->takeOffScreen();
        setSelected(nullptr);
    }
    // The toast leaves the queue before close() runs, since close() calls remove() again; were it
    // still listed, that inner call would drop it a second time.
    _queue.removeAll(toast);
    emit lengthChanged();
    if (close)
        guarded("ToastQueue.remove, close", [toast] { toast->close(); });
    toast->drop();
    return true;
}
