/*
 * Hides and restores the pointer through Qt's override-cursor stack; the shared flag keeps pushes
 * and pops balanced when calls repeat.
 */
#include "platform/Mouse.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool& hidden()
{
    static bool value = false;
    return value;
}
}

void Mouse::show()
{
    if (!hidden())
        return;
    hidden() = false;
    QGuiApplication::restoreOverrideCursor();
}

void Mouse::hide()
{
    if (hidden())
        return;
    hidden() = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

bool Mouse::isHidden()
{
    return hidden();
}
