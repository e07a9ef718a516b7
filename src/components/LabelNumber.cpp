/*
 * Turns a number given as text into an animated count. setText() picks the colour and duration,
 * count() records the starting point and starts one tween of progress, and setProgress() derives
 * the number, colour, blur and text from that single value. The blurred flag stays set until the
 * tween ends.
 */
#include "components/LabelNumber.h"

#include "components/filters/BlurFilter.h"
#include "global/Observable.h"
#include "platform/Tweens.h"

#include <cmath>

namespace {
int channelBetween(quint32 from, quint32 to, int shift, double progress)
{
    // Works on one 8-bit channel and returns it in place, ready to be ORed with the others. Green
    // from 0xCC (204) to 0xFF (255) at 0.5 is 229.5, rounded to 230 and shifted back by 8.
    const int a = int((from >> shift) & 0xFF);
    const int b = int((to >> shift) & 0xFF);
    return int(std::lround(a + (b - a) * progress)) << shift;
}
}

LabelNumber::LabelNumber(QQuickItem* parent) : QQuickItem(parent), _blur(new BlurFilter(0, 0, this))
{
}

void LabelNumber::setText(const QString& text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return;
    // The first valid number puts the starting 0 on show, so even a first "0", which starts no
    // count, gives the label a text.
    if (_text.isEmpty())
        show();
    if (value > _finalNum)
        count(value, UP_COLOR, UP_MS);
    else if (value < _finalNum)
        count(value, DOWN_COLOR, DOWN_MS);
    // Stored last, because the comparisons above need the previous target. An equal value starts
    // no new count.
    setObservable(this, _finalNum, value, &LabelNumber::finalNumChanged);
}

void LabelNumber::count(double to, quint32 color, int durationMs)
{
    Tweens::killTweensOf(this);
    // Starts from the number on show, so an interrupted count does not jump: with 100 set, 40 on
    // show and 80 given, it runs from 40 to 80 in the "down" colour.
    _fromNum = _num;
    _toNum = to;
    _fromCol = color;
    setCol(int(color));
    _blur->setBlurY(START_BLUR);
    setBlurred(true);
    // Written directly, since setProgress() would already recompute the number and colour.
    _progress = 0;
    Tweens::to(this, this, "progress", 1.0, durationMs, 0, QEasingCurve::OutQuad, [this] { setBlurred(false); });
}

void LabelNumber::setProgress(double progress)
{
    if (!setObservable(this, _progress, progress, &LabelNumber::progressChanged))
        return;
    setNum(std::round(_fromNum + (_toNum - _fromNum) * progress));
    setCol(channelBetween(_fromCol, END_COLOR, 16, progress) | channelBetween(_fromCol, END_COLOR, 8, progress)
           | channelBetween(_fromCol, END_COLOR, 0, progress));
    _blur->setBlurY(START_BLUR * (1 - progress));
    show();
}

void LabelNumber::show()
{
    setObservable(this, _text, QString::number(qint64(_num)), &LabelNumber::textChanged);
}

void LabelNumber::setNum(double num)
{
    setObservable(this, _num, num, &LabelNumber::numChanged);
}

void LabelNumber::setCol(int col)
{
    // QColor built from a QRgb ignores the alpha byte, so these 0xRRGGBB values come out opaque.
    if (setObservable(this, _col, col, &LabelNumber::colChanged))
        setColor(QColor(QRgb(quint32(col))));
}

void LabelNumber::setColor(const QColor& color)
{
    setObservable(this, _color, color, &LabelNumber::colorChanged);
}

void LabelNumber::setBlurred(bool blurred)
{
    setObservable(this, _blurred, blurred, &LabelNumber::blurredChanged);
}
