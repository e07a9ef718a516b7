#include "TimeScale.h"

#include <QtGlobal>

int TimeScale::factor()
{
    static const int scale = qMax(1, qEnvironmentVariableIntValue(VARIABLE));
    return scale;
}

int TimeScale::ms(int ms)
{
    return ms * factor();
}
