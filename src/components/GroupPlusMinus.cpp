/*
 * Steps a selection through a list and blurs the label whenever the index changes. minus() and
 * plus() both go through setSelectedIndex(), which reports the new text and then runs blurLabel().
 * Index changes made before the component is complete are stored without a blur;
 * componentComplete() then runs it once.
 */
#include "components/GroupPlusMinus.h"

#include "components/filters/BlurFilter.h"
#include "global/Observable.h"
#include "platform/Tweens.h"


GroupPlusMinus::GroupPlusMinus(QQuickItem* parent) : QQuickItem(parent), _blur(new BlurFilter(0, 0, this))
{
}

void GroupPlusMinus::setDataProvider(const QVariantList& dataProvider)
{
    // The index is kept when the list changes: at index 3, a new list of two values makes the text
    // empty.
    if (setObservable(this, _dataProvider, dataProvider, &GroupPlusMinus::dataProviderChanged))
        emit selectedTextChanged();
}

void GroupPlusMinus::setSelectedIndex(int index)
{
    if (!setObservable(this, _selectedIndex, index, &GroupPlusMinus::selectedIndexChanged))
        return;
    emit selectedTextChanged();
    blurLabel();
}

void GroupPlusMinus::setBgVisible(bool visible)
{
    setObservable(this, _bgVisible, visible, &GroupPlusMinus::bgVisibleChanged);
}

QString GroupPlusMinus::selectedText() const
{
    return _selectedIndex >= 0 && _selectedIndex < _dataProvider.size() ? _dataProvider.at(_selectedIndex).toString()
                                                                         : QString();
}

void GroupPlusMinus::minus()
{
    if (_selectedIndex > 0)
        setSelectedIndex(_selectedIndex - 1);
}

void GroupPlusMinus::plus()
{
    // size() is signed, so an empty list compares 0 < -1 and the index stays.
    if (_selectedIndex < _dataProvider.size() - 1)
        setSelectedIndex(_selectedIndex + 1);
}

void GroupPlusMinus::componentComplete()
{
    QQuickItem::componentComplete();
    blurLabel();
}

void GroupPlusMinus::blurLabel()
{
    if (!isComponentComplete())
        return;
    // A quick second step must start afresh, or the earlier fade would run against the new one and
    // end it early.
    Tweens::killTweensOf(this);
    setBlurred(true);
    Tweens::to(this, _blur, "blurY", BLUR * scale(), BLUR_IN_MS, 0, QEasingCurve::InSine);
    // Delayed by the rise: up from 0 to 100 ms, down from 100 to 500 ms. At scale 0.5 the peak is
    // 10.
    Tweens::to(this, _blur, "blurY", 0.0, BLUR_OUT_MS, BLUR_IN_MS, QEasingCurve::OutQuad, [this] { setBlurred(false); });
}

void GroupPlusMinus::setBlurred(bool blurred)
{
    setObservable(this, _blurred, blurred, &GroupPlusMinus::blurredChanged);
}
