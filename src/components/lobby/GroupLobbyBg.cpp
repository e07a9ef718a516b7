/*
 * Shows a backdrop picture and drops the logo into it. Completion and entry into a window both
 * lead to onAddedToStage(), which swaps in the profile's pictures once and starts the first drop.
 * The logo holder is a child of the picture, so it is looked up anew each time instead of being
 * stored.
 */
#include "components/lobby/GroupLobbyBg.h"

#include "components/filters/BlurFilter.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "TidewardenProfile.h"

GroupLobbyBg::GroupLobbyBg(QQuickItem* parent) : QQuickItem(parent), _logoBlur(new BlurFilter(0, 0, this))
{
}

void GroupLobbyBg::componentComplete()
{
    QQuickItem::componentComplete();
    if (childItems().isEmpty())
        setBackdrop(ArtLibrary::getInstance()->create(DEFAULT_BACKDROP));
    // An item already in a window at completion had its scene change ignored by itemChange(), so
    // the work is done here.
    if (window())
        onAddedToStage();
}

void GroupLobbyBg::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete())
        onAddedToStage();
}

void GroupLobbyBg::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fitBackdrop();
}

void GroupLobbyBg::onAddedToStage()
{
    // With no backdrop yet the flag stays unset, and a later entry into a window tries again.
    if (_profilePicturesTaken || !backdrop())
        return;
    _profilePicturesTaken = true;
    // The backdrop comes before the logo: a logo put into the old picture's holder would be
    // deleted with that picture.
    takeProfileBackdrop();
    takeProfileLogo();
    moveLogo();
}

void GroupLobbyBg::takeProfileBackdrop()
{
    MovieClip* picture = TidewardenProfile::getInstance()->hooks().lobbyBg();
    if (!picture)
        return;
    for (QQuickItem* child : childItems())
        delete child;
    setBackdrop(picture);
}

void GroupLobbyBg::takeProfileLogo()
{
    auto* holder = qobject_cast<MovieClip*>(logoHolder());
    if (!holder)
        return;
    MovieClip* logo = TidewardenProfile::getInstance()->hooks().mcLogo();
    if (!logo)
        return;
    holder->removeChildren();
    holder->addChild(logo);
}

void GroupLobbyBg::setBackdrop(MovieClip* picture)
{
    if (!picture)
        return;
    picture->setObjectName(BACKDROP_NAME);
    picture->setParentItem(this);
    picture->setParent(this);
    fitBackdrop();
    // A new picture brings another holder, so whoever reads logoHolder must read it again.
    emit logoHolderChanged();
}

void GroupLobbyBg::fitBackdrop()
{
    MovieClip* picture = backdrop();
    // An empty size, as before the first layout, is not passed on to the picture.
    if (!picture || width() <= 0 || height() <= 0)
        return;
    picture->setSize(size());
}

MovieClip* GroupLobbyBg::backdrop() const
{
    const QList<QQuickItem*> children = childItems();
    return children.isEmpty() ? nullptr : qobject_cast<MovieClip*>(children.first());
}

QQuickItem* GroupLobbyBg::logoHolder() const
{
    MovieClip* picture = backdrop();
    return picture ? picture->getChildByName(LOGO_HOLDER_NAME) : nullptr;
}

void GroupLobbyBg::moveLogo()
{
    QQuickItem* holder = logoHolder();
    if (!holder)
        return;
    // Tweens of an earlier drop would go on moving the holder against the start values set below.
    Tweens::killTweensOf(holder);
    holder->setY(LOGO_START_Y);
    _logoBlur->setBlurY(LOGO_START_BLUR);
    const QEasingCurve bounce(QEasingCurve::OutBounce);
    // The three tweens share duration and curve, so fall, fade and blur end together after 2000
    // ms.
    Tweens::to(holder, holder, "y", LOGO_END_Y, LOGO_DROP_MS, 0, bounce);
    Tweens::to(holder, holder, "opacity", 1.0, LOGO_DROP_MS, 0, bounce);
    Tweens::to(holder, _logoBlur, "blurY", 0.0, LOGO_DROP_MS, 0, bounce);
}
