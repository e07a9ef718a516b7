#pragma once

#include <QJsonValue>
#include <QString>

class FakeServer;

// Waits until the client under test has handled everything the fake server sent it before: the
// server pushes a marker after it, and the client reads its socket in order. False when the marker
// does not come in time.
bool syncWithClient(FakeServer& server, int timeoutMs = 3000);
// A push from the fake server, handled by the client before this returns.
bool pushAndSync(FakeServer& server, const QString& method, const QJsonValue& params);
