/*
 * Both setters write through setObservable, so a binding hears a signal only when the text
 * differs.
 */
#include "game/VerticalLabels.h"

#include "global/Observable.h"

void VerticalLabels::setText(const QString& text)
{
    setObservable(this, _text, text, &VerticalLabels::textChanged);
}

void VerticalLabels::setTextTop(const QString& text)
{
    setObservable(this, _textTop, text, &VerticalLabels::textTopChanged);
}
