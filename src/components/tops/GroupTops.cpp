/*
 * Handles the controls of the tops panel and keeps the scroll, blur and selection that its look is
 * bound to. The selected top itself lives in STops: a tab click sets it there, and its change
 * signal comes back to clear the selected cell. Most handlers also call the profile's showTops
 * hook and play a click, and they run inside guarded(). The cell class of a row depends on both
 * the selected top and the row's content.
 */
#include "components/tops/GroupTops.h"

#include "ISoc.h"
#include "SocState.h"
#include "TidewardenProfile.h"
#include "components/CC.h"
#include "components/StripPager.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "game/SChat.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "logs/Guard.h"
#include "sounds/SSounds.h"

namespace {
constexpr int LUCKERS_TOP_ID = -3;
constexpr int GIVERS_TOP_ID = -5;
constexpr int RECIPIENTS_TOP_ID = -6;
constexpr int ELO_TOP_ID = -7;

int selectedTopId()
{
    const Top* top = STops::getInstance()->selectedTop();
    // 0 stands for no selected top.
    return top ? top->id() : 0;
}

bool socialLayerStarted()
{
    // Relies on the order of the SocState values: INITIALIZING and whatever comes after it count
    // as started.
    return SSocials::getInstance()->state() >= SocState::INITIALIZING;
}
}

GroupTops::GroupTops(QObject* parent)
    : ScreenGroup(parent), _groupChat(new GroupChat(this)), _buttonInviteSkin(new ButtonTopInviteSkin(this)),
      _listTopBlur(new BlurFilter(0, 0, this))
{
    // An index belongs to the rows of one top. Clearing it also makes a click on the same index in
    // the next top count as a change in onChangeListTop().
    connect(STops::getInstance(), &STops::selectedTopChanged, this, [this] {
        setObservable(this, _listTopSelectedIndex, -1, &GroupTops::listTopSelectedIndexChanged);
    });
}

void GroupTops::setButtonCloseVisible(bool visible)
{
    setObservable(this, _buttonCloseVisible, visible, &GroupTops::buttonCloseVisibleChanged);
}

void GroupTops::setScrollX(double x)
{
    setObservable(this, _scrollX, x, &GroupTops::scrollXChanged);
}

void GroupTops::setBlur(double blur)
{
    // The filter is touched only when the value really changes, and only its horizontal blur
    // follows.
    if (setObservable(this, _blur, blur, &GroupTops::blurChanged))
        _listTopBlur->setBlurX(blur);
}

QString GroupTops::topItemRendererFunction(const TopItem* item)
{
    // False for a null item as well as for a row without a player, so the tests on it below also
    // guard against null.
    const bool player = item && item->userInfo();
    switch (selectedTopId()) {
    case LUCKERS_TOP_ID:
    case STops::TOURNAMENT_LUCKERS_TOP_ID:
        if (player)
            return TOP_LUCKER;
        break;
    case GIVERS_TOP_ID:
    case RECIPIENTS_TOP_ID:
        if (player)
            return TOP_GIVER;
        break;
    case ELO_TOP_ID:
        if (player)
            return TOP_ELO;
        break;
    case STops::PROMOS_TOP_ID:
        if (item && !item->caption().isEmpty())
            return TOP_PROMO;
        break;
    default:
        break;
    }
    // Rows that their own family did not claim end here. A player with money above 0 gets the
    // plain cell; a player with 0, an empty row or a null item gets the invite cell.
    return player && item->money() > 0 ? TOP : TOP_INVITE;
}

void GroupTops::resetHideTopsCounter()
{
    TidewardenProfile::getInstance()->hooks().showTops();
}

void GroupTops::playClick()
{
    SSounds::getInstance()->play(SSounds::click);
}

void GroupTops::onClickButtonLeft()
{
    guarded("GroupTops.onClickButtonLeft", [this] {
        playClick();
        resetHideTopsCounter();
        page(-1);
    });
}

void GroupTops::onClickButtonRight()
{
    guarded("GroupTops.onClickButtonRight", [this] {
        playClick();
        resetHideTopsCounter();
        // With no top selected there are no rows to move on to, though the click still sounds and
        // the panel is still kept up.
        if (STops::getInstance()->selectedTop())
            page(1);
    });
}

void GroupTops::page(int direction)
{
    const Top* top = STops::getInstance()->selectedTop();
    const int rows = top ? top->acItems()->count() : 0;
    // A page is 7 cells of 82 pixels, 574 in all. Without a top the target is worked out for 0
    // rows.
    StripPager::scrollStrip(this, StripPager::pageTarget(_scrollX, direction, rows, CELL_PITCH, CELLS_PER_PAGE));
}

void GroupTops::onChangeListTops(int index)
{
    guarded("GroupTops.onChangeListTops", [this, index] {
        STops* tops = STops::getInstance();
        auto* top = tops->acTops()->at<Top>(index);
        // Choosing the current tab again does nothing: no click, no call to keep the panel up, and
        // the chat stays as it is.
        if (!top || top == tops->selectedTop())
            return;
        tops->setSelectedTop(top);
        resetHideTopsCounter();
        playClick();
        // A newly chosen tab puts the chat away; onClickButtonChat() brings it back.
        SChat::getInstance()->setVisible(false);
    });
}

void GroupTops::onChangeListTop(int index)
{
    guarded("GroupTops.onChangeListTop", [this, index] {
        // Stops when the index is unchanged, so a selection reported twice gives one click and one
        // login check.
        if (!setObservable(this, _listTopSelectedIndex, index, &GroupTops::listTopSelectedIndexChanged))
            return;
        resetHideTopsCounter();
        // A negative index means the selection was cleared, which makes no sound.
        if (index >= 0)
            playClick();
        SPopUps* popUps = SPopUps::getInstance();
        // A change of selection in the friends top asks for a login while the social layer has not
        // started, provided the login pop-up's slot is filled and no such pop-up is open already.
        if (selectedTopId() == STops::FRIENDS_TOP_ID && !socialLayerStarted() && CC::GPopUpLoginToFB
            && !popUps->hasClass(CC::GPopUpLoginToFB))
            popUps->push(CC::GPopUpLoginToFB.create());
    });
}

void GroupTops::onClickButtonInvite()
{
    guarded("GroupTops.onClickButtonInvite", [this] {
        resetHideTopsCounter();
        playClick();
        SSocials::inviteFriends(QStringLiteral("all"));
    });
}

void GroupTops::onClickButtonClose()
{
    guarded("GroupTops.onClickButtonClose", [] { TidewardenProfile::getInstance()->hooks().hideTops(); });
}

void GroupTops::onClickButtonChat()
{
    guarded("GroupTops.onClickButtonChat", [this] {
        resetHideTopsCounter();
        playClick();
        SChat* chat = SChat::getInstance();
        chat->setVisible(!chat->visible());
    });
}

void GroupTops::onPointerMove()
{
    guarded("GroupTops.onPointerMove", [this] { emit pointerMoved(); });
}
