/*
 * Builds the stack of pictures once, in the constructor, and runs the animated layer only while
 * the item is visible in a window. Changes of window and of visibility both reach playWhileShown()
 * through itemChange(). The socket messages end in update(), which leaves the pictures alone.
 */
#include "game/GroupGameBg.h"

#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

// Members initialise in the order the class declares them, so that order, not this list, decides
// which picture is added first and lies lowest.
GroupGameBg::GroupGameBg(QQuickItem* parent)
    : QQuickItem(parent),
      _mcBg(addPicture(QStringLiteral("MCGameBg"), QStringLiteral("mcBg"))),
      _shipsBack(addPicture(QStringLiteral("shipsBack"), QStringLiteral("shipsBack"))),
      _mcMask(addPicture(QStringLiteral("MCGameBgMask"), QStringLiteral("mcMask"))),
      _mcTurnBorder0(addPicture(QStringLiteral("MCTurnBorder"), QStringLiteral("mcTurnBorder0"))),
      _mcTurnBorder1(addPicture(QStringLiteral("MCTurnBorder"), QStringLiteral("mcTurnBorder1")))
{
    if (_mcBg)
        setImplicitSize(_mcBg->implicitWidth(), _mcBg->implicitHeight());
    playWhileShown(false);
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {ServerMethods::startGame, ServerMethods::startSingleGame, ServerMethods::auth})
        socket->addListener(method, this, [this](const SocketEvent&) { update(); });
}

MovieClip* GroupGameBg::addPicture(const QString& className, const QString& name)
{
    MovieClip* picture = ArtLibrary::getInstance()->create(className, this);
    if (picture)
        picture->setObjectName(name);
    return picture;
}

void GroupGameBg::update()
{
}

void GroupGameBg::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // On a scene change data.window is the window being entered, or null when the item leaves one.
    if (change == ItemSceneChange)
        playWhileShown(data.window != nullptr);
    else if (change == ItemVisibleHasChanged)
        playWhileShown(window() != nullptr);
}

void GroupGameBg::playWhileShown(bool onStage)
{
    if (!_shipsBack)
        return;
    if (isVisible() && onStage)
        _shipsBack->play();
    else
        _shipsBack->stop();
}
