#pragma once

#include "global/Observable.h"

#include <cmath>

// setObservable for a double field that may hold not-a-number: writing not-a-number over
// not-a-number is no change, although the two never compare equal.
template <class Owner, class Signal>
bool setObservableNumber(Owner* owner, double& field, double value, Signal signal)
{
    if (std::isnan(field) && std::isnan(value))
        return false;
    return setObservable(owner, field, value, signal);
}
