#pragma once

#include <QSize>
#include <QString>

class FakeServer;

// The device's language of the screen tests: TW_SCREENSHOTS_LANGUAGE ("ru" for the Russian
// pictures), English without it.
QString screenLanguage();

// The set-up of the screen tests: the whole client started in a window of `window` pixels on the
// software renderer, in the screen language, against the fake server's content and socket, and signed in as
// the guest `userId`. Records a test failure when a step does not happen.
void startSignedInClient(FakeServer& server, const QSize& window, double userId);
