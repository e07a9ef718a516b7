#pragma once

// The system pointer over the application's window: the battle hides it while the player aims,
// the lobby shows it again.
class Mouse
{
public:
    static void show();
    static void hide();
    static bool isHidden();
};
