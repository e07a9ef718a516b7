/*
 * Starts a slow flash of the target picture whenever the item enters a window. itemChange() only
 * starts a zero-delay timer, and its timeout calls pulse(), which reads the button's state at that
 * moment.
 */
#include "components/AttentionPulse.h"

#include "components/Filters.h"
#include "global/Observable.h"
#include "platform/Clock.h"

AttentionPulse::AttentionPulse(QQuickItem* parent) : QQuickItem(parent), _addedToStage(new Timer(this))
{
    _addedToStage->setSingleShot(true);
    _addedToStage->setInterval(0);
    connect(_addedToStage, &Timer::timeout, this, [this] {
        // The item may have left its window again between the start of the timer and its timeout.
        if (window())
            pulse();
    });
}

void AttentionPulse::setButton(QQuickItem* button)
{
    setObservable(this, _button, QPointer<QQuickItem>(button), &AttentionPulse::buttonChanged);
}

void AttentionPulse::setTarget(QQuickItem* target)
{
    setObservable(this, _target, QPointer<QQuickItem>(target), &AttentionPulse::targetChanged);
}

void AttentionPulse::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Leaving a window reports the same change with a null window, which must not start a pulse.
    if (change == ItemSceneChange && data.window)
        _addedToStage->start();
}

void AttentionPulse::pulse()
{
    if (!_button || _button->objectName() != FLASH_NAME || !_button->isEnabled())
        return;
    Filters::flashSlow(_target, Filters::exposure(Filters::FLASH_EXPOSURE), Filters::exposure(Filters::NORMAL_EXPOSURE),
                       REPEAT);
}
