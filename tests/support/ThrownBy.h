#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

// The text of the programming error a call throws, or the empty text when it throws none.
inline QString thrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::logic_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}
