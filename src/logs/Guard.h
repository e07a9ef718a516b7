#pragma once

#include <QString>
#include <functional>

// Runs a handler so that no exception leaves it: the failure is logged at ERROR (through the
// sink that the log service installs, and to the debug output) and the caller goes on.
void guarded(const char* where, const std::function<void()>& handler);

using ErrorSink = std::function<void(const QString& line)>;
void setErrorSink(ErrorSink sink);
