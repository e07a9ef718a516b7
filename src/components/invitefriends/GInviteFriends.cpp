/*
 * Runs the pop-up's search box, select-all tick and buttons, while the friends themselves live in
 * the shared SFriendsToInvite model. The search box's hint is stored as its text, with _hintShown
 * telling it from typed input. Opening the pop-up resets the box and the tick, then updates the
 * model.
 */
#include "components/invitefriends/GInviteFriends.h"

#include "components/Filters.h"
#include "components/invitefriends/SFriendsToInvite.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"

GInviteFriends::GInviteFriends()
{
    // The label getters look their text up on each read, so this signal is enough to show them in
    // the new locale.
    connect(SLocals::getInstance(), &SLocals::change, this, &GInviteFriends::textsChanged);
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    showHint();
}

void GInviteFriends::setSelectedId(const QString& id)
{
    setObservable(this, _selectedId, id, &GInviteFriends::selectedIdChanged);
}

void GInviteFriends::setSearch(const QString& text, int color, bool hint)
{
    setObservable(this, _searchText, text, &GInviteFriends::searchTextChanged);
    setObservable(this, _searchColor, color, &GInviteFriends::searchColorChanged);
    setObservable(this, _hintShown, hint, &GInviteFriends::hintShownChanged);
}

void GInviteFriends::showHint()
{
    setSearch(SLocals::getInstance()->text(QStringLiteral("popUpInviteFriendsSearch")), HINT_COLOR, true);
}

void GInviteFriends::shown()
{
    showHint();
    setObservable(this, _selectAll, true, &GInviteFriends::selectAllChanged);
    SFriendsToInvite::gi()->update();
}

void GInviteFriends::searchFocused()
{
    // Only the hint is cleared; a search already typed survives a new focus.
    if (_hintShown)
        setSearch(QString(), TYPED_COLOR, false);
}

void GInviteFriends::searchEdited(const QString& text)
{
    // The hint itself can come back as an edit; it must not become a search, or the list would be
    // filtered by the hint's words.
    if (_hintShown && text == _searchText)
        return;
    setSearch(text, _searchColor, false);
    // The model gets the text before it filters, so that the filter works with the new search.
    SFriendsToInvite* model = SFriendsToInvite::gi();
    model->setText(text);
    model->applyFilter();
}

void GInviteFriends::setSelectAll(bool selected)
{
    setObservable(this, _selectAll, selected, &GInviteFriends::selectAllChanged);
    // The model is told even if the tick already had this value, which puts friends ticked one by
    // one back in line with it.
    SFriendsToInvite::gi()->setSelected(selected);
}

void GInviteFriends::invite()
{
    const QString ids = SFriendsToInvite::gi()->getIDsString();
    // With nobody to invite the pop-up stays open, so the player can still tick someone.
    if (ids.isEmpty())
        return;
    SSocials::inviteFriends(ids, true);
    close();
}

void GInviteFriends::cancel()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}

void GInviteFriends::viewCreated(QQuickItem* view)
{
    // The button is found by its objectName in the QML view; if that name changes, the flashing
    // silently stops.
    if (auto* button = view->findChild<QQuickItem*>(QStringLiteral("buttonInvite")))
        Filters::flashSlow(button, Filters::exposure(FLASH_FROM), Filters::exposure(FLASH_TO), FLASH_REPEAT);
}

QString GInviteFriends::labelCaption() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpInviteFriendsTitle"));
}

QString GInviteFriends::labelSelectAll() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpInviteFriendsSelectAll"));
}

QString GInviteFriends::labelInvite() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpInviteFriendsButtonInvite"));
}
