#pragma once

#include <QString>
#include <functional>

// Runs a handler so that no exception leaves it: the failure is logged at ERROR (through the
// sink that the log service installs, and to the debug output) and the caller goes on.
void guarded(const char* where, const std::function<void()>& handler);
// The same, for a place named by a text and a detail ("SSocketHTTP.dispatch", the method): the
// name is put together only when there is a failure to report.
void guarded(const char* where, QStringView detail, const std::function<void()>& handler);

using ErrorSink = std::function<void(const QString& line)>;
void setErrorSink(ErrorSink sink);
