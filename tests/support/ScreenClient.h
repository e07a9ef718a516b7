#pragma once

#include <QSize>
#include <QString>

class FakeServer;

// The device's language of the screen tests: TW_SCREENSHOTS_LANGUAGE ("ru" for the Russian
// pictures), English without it.
QString screenLanguage();

// The renderer of the screen tests: the software one on the offscreen platform, which draws no
// shader effects otherwise; a real display's own, which draws them as a player's device does.
void useTheDisplaysRenderer();

// The set-up of the screen tests: the whole client started in a window of `window` pixels on the
// display's renderer, in the screen language, against the fake server's content and socket, and signed in as
// the guest `userId`. Records a test failure when a step does not happen.
void startSignedInClient(FakeServer& server, const QSize& window, double userId);
// Its two halves: the start, which returns while the progress screen still stands, and the sign-in,
// which returns once the progress screen has left.
void startClient(FakeServer& server, const QSize& window);
void signIn(FakeServer& server, double userId);
// The sign-in of the tests that step the clock: the progress screen's tween is stepped through
// before the sign-in is answered; returns once the connection is signed in.
void signInOnSteppedClock(FakeServer& server, double userId);
