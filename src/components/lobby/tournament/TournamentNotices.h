#pragma once

#include <QString>

class TopItem;
class UserInfoGorm;

// What the tournament's result and leader pop-ups share: the leaders of the tournament's top,
// the wall post, the sounds and the way back to the tournament window.
namespace TournamentNotices {
// The slot of a place from 1 to 3 of the current tournament's top while it holds a player with
// a score above 0, else none.
TopItem* leader(int place);
UserInfoGorm* leaderPlayer(int place);
// A post on the player's wall with the profile's link, name and description; the pop-up queue
// is emptied first, as leaving full screen empties it.
void post(const QString& message, const QString& picture);
// Whether the tournament window may open again: none is queued, there is a tournament and the
// player is in the lobby.
bool mayReopen();
void playClick();
void playCancel();
// A dictionary text.
QString text(const char* key);
// The name of the tournament as the server sends it, in the current locale.
QString localName(const QString& name);
QString plural(const char* base, double n);
}
