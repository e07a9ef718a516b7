/*
 * Sizes the lobby menu and routes its clicks. On each entry into a window the hooks present in the
 * profile are gathered, and their number picks one row of the size table, which is then published
 * through properties. The clicks keep no state here and go on to the pop-ups, the lobby, the
 * profile's hooks or the login.
 */
#include "components/lobby/GroupLobbyMenu.h"

#include "ISoc.h"
#include "SocState.h"
#include "components/popups/SPopUps.h"
#include "game/GroupMain.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/SLobby.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

namespace {
struct Sizes
{
    int heightMainItem;
    int heightItem;
    int fontSize;
};

// By the number of optional hooks, 0 to 4: the fewer items, the taller and larger they are.
constexpr Sizes SIZES_BY_HOOKS[] = {{55, 30, 30}, {55, 30, 30}, {55, 30, 24}, {45, 30, 24}, {45, 30, 20}};

bool connectedAndAuth()
{
    return SSocketHTTP::getInstance()->connectedAndAuth();
}
}

GroupLobbyMenu::GroupLobbyMenu(QQuickItem* parent) : QQuickItem(parent)
{
    // loginOffered is computed from the social state and stored nowhere, so each change of that
    // state is passed on as its own signal.
    connect(SSocials::getInstance(), &ISoc::stateChanged, this, &GroupLobbyMenu::loginOfferedChanged);
}

bool GroupLobbyMenu::loginOffered() const
{
    // Relies on the order of the states: from LOGGED upwards the button is hidden.
    return SSocials::getInstance()->state() < SocState::LOGGED;
}

void GroupLobbyMenu::setButtonPlay(QQuickItem* button)
{
    if (_buttonPlay == button)
        return;
    _buttonPlay = button;
    emit buttonPlayChanged();
}

void GroupLobbyMenu::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        size();
}

// The name hides QQuickItem::size(), so a plain size() in this class runs the sizing and returns
// nothing.
void GroupLobbyMenu::size()
{
    QStringList hooks;
    for (const ProfileHook<void()>* hook : TidewardenProfile::getInstance()->hooks().menuEntries()) {
        if (hook->present())
            hooks.append(QString::fromLatin1(hook->name()));
    }
    // The count is the index, so a fifth menu entry would need a sixth row. Three hooks give 45
    // for the main item, 30 for the others and font size 24.
    const Sizes& sizes = SIZES_BY_HOOKS[hooks.size()];
    // The names are compared too: one hook replaced by another leaves the count equal, yet hooks
    // is announced through the same signal.
    if (hooks != _hooks || _length != hooks.size()) {
        _hooks = hooks;
        _length = int(hooks.size());
        emit lengthChanged();
    }
    setSizes(sizes.heightMainItem, sizes.heightItem, sizes.fontSize);
}

void GroupLobbyMenu::setSizes(int heightMainItem, int heightItem, int fontSize)
{
    setObservable(this, _heightMainItem, heightMainItem, &GroupLobbyMenu::heightMainItemChanged);
    setObservable(this, _heightItem, heightItem, &GroupLobbyMenu::heightItemChanged);
    setObservable(this, _fontSize, fontSize, &GroupLobbyMenu::fontSizeChanged);
}

void GroupLobbyMenu::clickPlay()
{
    SPopUps::getInstance()->pushGroupRooms();
}

void GroupLobbyMenu::clickTournaments()
{
    if (connectedAndAuth())
        SLobby::getInstance()->showTournament();
}

void GroupLobbyMenu::clickHook(const QString& hook)
{
    // A name for which the profile returns no entry makes the click do nothing.
    if (const ProfileHook<void()>* entry = TidewardenProfile::getInstance()->hooks().menuEntry(hook))
        (*entry)();
}

void GroupLobbyMenu::clickThisUserInfo()
{
    SSounds::getInstance()->play(SSounds::click);
    SGlobal::getInstance()->showUserInfo(SLobby::getInstance()->userInfo());
}

void GroupLobbyMenu::clickLoginFB()
{
    GroupMain::loginFB();
}
