#pragma once

#include <QSize>

class FakeServer;

// The set-up of the screen tests: the whole client started in a window of `window` pixels on the
// software renderer, in English, against the fake server's content and socket, and signed in as
// the guest `userId`. Records a test failure when a step does not happen.
void startSignedInClient(FakeServer& server, const QSize& window, double userId);
