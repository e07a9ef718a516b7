#pragma once

// Writes an observable field and fires its NOTIFY signal only when the value really changes.
// Returns whether it changed, so callers can chain work that depends on a change.
template <class Owner, class T, class V, class Signal>
bool setObservable(Owner* owner, T& field, V&& value, Signal signal)
{
    if (field == value)
        return false;
    field = std::forward<V>(value);
    (owner->*signal)();
    return true;
}
