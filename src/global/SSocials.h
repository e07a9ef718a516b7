#pragma once

#include <QString>

class ISoc;

// The one way to the social-network adapter that the profile names.
class SSocials
{
public:
    static ISoc* getInstance();

    // Invites friends (a social id, a comma-separated list or "all") with the game's invitation
    // texts; a layer that has not been started is started instead, and its login follows.
    static void inviteFriends(const QString& uid, bool skipCustomDialog = false);
    // Starts the layer when it has not been started (it logs in by itself then), or logs in
    // when it waits for a login; otherwise nothing.
    static void loginFB();
};
