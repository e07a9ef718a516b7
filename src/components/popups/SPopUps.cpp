/*
 * Queues modal pop-ups and moves them on and off the screen one at a time. push() and the removing
 * calls only change the queue and start a timer; its timeout runs showNext(), which selects the
 * first live entry, and show() scales, places and focuses it. Leaving goes through takeOut(),
 * whose order of steps lets a pop-up's close() call back into remove() without harm. The dialog
 * builders fill in a GroupPopUp and send it down the same path.
 */
#include "components/popups/SPopUps.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/shop/SProducts.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "sockets/Requests.h"

#include <QJSEngine>
#include <QQuickItem>
#include <stdexcept>

namespace {
constexpr int MAX_REMOVALS = 10000;

bool profileIsMobile()
{
    return TidewardenProfile::getInstance()->isMobile();
}

QQuickItem* newPicture(const CCSlot& slot)
{
    return qobject_cast<QQuickItem*>(slot.create());
}

// A PopUp ends through its own drop(), which may put off its deletion; other objects get the plain
// treatment here.
void dropObject(QObject* popUp)
{
    if (auto* known = qobject_cast<PopUp*>(popUp)) {
        known->drop();
        return;
    }
    SSocketHTTP::getInstance()->removeListeners(popUp);
    popUp->deleteLater();
}
}

SPopUps* SPopUps::getInstance()
{
    static SPopUps* instance = new SPopUps();
    return instance;
}

SPopUps* SPopUps::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine could take ownership of the singleton and delete it while C++
    // still uses it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SPopUps::SPopUps() : _showNext(new Timer(this))
{
    _showNext->setSingleShot(true);
    connect(_showNext, &Timer::timeout, this, [this] { guarded("SPopUps.showNext", [this] { showNext(); }); });
}

QObject* SPopUps::push(QObject* popUp)
{
    if (!popUp || _queue.contains(popUp))
        return popUp;
    _queue.append(popUp);
    emit lengthChanged();
    // While something is selected no timer is needed, since removing that pop-up starts one. Push
    // A, then B: A comes up from the timer, and B waits until A is removed.
    if (!_selectedItem)
        scheduleShowNext(SHOW_NEXT_AFTER_PUSH_MS);
    return popUp;
}

void SPopUps::remove(QObject* popUp, bool close)
{
    if (takeOut(popUp, close))
        scheduleShowNext(SHOW_NEXT_AFTER_REMOVAL_MS);
}

void SPopUps::removeByClass(const CCSlot& popUpClass, bool close)
{
    bool removed = false;
    // queued() returns a copy, which matters because takeOut() and the close actions change _queue
    // during the loop.
    for (QObject* popUp : queued()) {
        if (popUpClass.isInstance(popUp))
            removed = takeOut(popUp, close) || removed;
    }
    if (removed)
        scheduleShowNext(SHOW_NEXT_AFTER_REMOVAL_MS);
}

void SPopUps::removeAll(bool close)
{
    // The head is read anew each round instead of walking a copy, so pop-ups pushed by close
    // actions are removed too. The limit ends a chain in which each close pushes another.
    for (int removals = 0; !_queue.isEmpty(); ++removals) {
        if (removals == MAX_REMOVALS)
            throw std::logic_error("SPopUps.removeAll, close actions keep pushing pop-ups");
        QPointer<QObject> head = _queue.first();
        // An entry turns null when its object was destroyed elsewhere; takeOut() refuses null, so
        // it has to be dropped here for the loop to advance.
        if (!head) {
            _queue.removeFirst();
            emit lengthChanged();
            continue;
        }
        takeOut(head, close);
        scheduleShowNext(SHOW_NEXT_AFTER_REMOVAL_MS);
    }
}

bool SPopUps::hasClass(const CCSlot& popUpClass) const
{
    for (const auto& popUp : _queue) {
        if (popUpClass.isInstance(popUp))
            return true;
    }
    return false;
}

QList<QObject*> SPopUps::queued() const
{
    QList<QObject*> result;
    for (const auto& popUp : _queue) {
        if (popUp)
            result.append(popUp);
    }
    return result;
}

void SPopUps::setSelectedItem(QObject* popUp)
{
    if (popUp == _selectedItem)
        return;
    if (_selectedItem)
        takeOut(_selectedItem, true);
    if (!popUp)
        return;
    // A new pop-up joins at the back although it is shown at once. With A shown and B waiting,
    // selecting C removes A and leaves B, C in the queue with C on screen; once C is removed, the
    // timer brings up B.
    if (!_queue.contains(popUp)) {
        _queue.append(popUp);
        emit lengthChanged();
    }
    show(popUp);
}

void SPopUps::scheduleShowNext(int delayMs)
{
    _showNext->start(delayMs);
}

// If a waiting pop-up was removed while the head is on screen, this finds that same head and
// setSelectedItem() returns without doing anything.
void SPopUps::showNext()
{
    const QList<QObject*> waiting = queued();
    if (!waiting.isEmpty())
        setSelectedItem(waiting.first());
}

double SPopUps::mobileFactor(const QObject* popUp) const
{
    if (CC::GroupRooms.isInstance(popUp))
        return MOBILE_FACTOR_ROOMS;
    if (CC::GroupVisitBonus.isInstance(popUp))
        return MOBILE_FACTOR_VISIT_BONUS;
    return 1;
}

void SPopUps::show(QObject* popUp)
{
    auto* shown = qobject_cast<PopUp*>(popUp);
    if (shown && shown->visible())
        SSounds::getInstance()->play(SSounds::popUp);
    // Selected before it goes on screen, so code run by putOnScreen() already sees it as the
    // selected item. An object that is not a PopUp is selected too, but gets no scale, place or
    // focus.
    setSelected(popUp);
    if (shown) {
        const double scale = SGlobal::getInstance()->scale() * (profileIsMobile() ? mobileFactor(popUp) : 1);
        shown->setScaleX(scale);
        shown->setScaleY(scale);
        shown->putOnScreen(true);
        // The view may report its size inside putOnScreen(), before the connection below exists,
        // hence one direct call; later size changes arrive through the connection.
        centerPopUp(shown);
        connect(shown, &PopUp::sizeChanged, this, [this, shown] { centerPopUp(shown); });
        // Focus comes after the view exists, because the layer answers focusChanged by giving that
        // view the active focus.
        shown->setFocus(true);
    }
    renewToasts();
}

void SPopUps::setSelected(QObject* popUp)
{
    if (_selectedItem == popUp)
        return;
    _selectedItem = popUp;
    emit selectedItemChanged();
}

void SPopUps::renewToasts()
{
    SPopUpsSmall::getInstance()->renew();
    SPopUpsSmall2::getInstance()->renew();
}

bool SPopUps::takeOut(QObject* popUp, bool close)
{
    if (!popUp || !_queue.contains(popUp))
        return false;
    auto* known = qobject_cast<PopUp*>(popUp);
    // The pop-up leaves the screen, the selection and the queue before its close() runs.
    // PopUp::close() calls remove() again, which then finds nothing queued and returns, so there
    // is no endless recursion.
    if (popUp == _selectedItem) {
        if (known)
            known->takeOffScreen();
        setSelected(nullptr);
    }
    _queue.removeAll(popUp);
    emit lengthChanged();
    if (known)
        disconnect(known, &PopUp::sizeChanged, this, nullptr);
    // Looked up by name so that queued objects that are not PopUps can have a close() as well; for
    // a PopUp the virtual call reaches the subclass.
    if (close && popUp->metaObject()->indexOfMethod("close()") >= 0)
        guarded("SPopUps.remove, close", [popUp] { QMetaObject::invokeMethod(popUp, "close"); });
    // Last, since it may schedule the deletion and close() still needs the object.
    dropObject(popUp);
    return true;
}

void SPopUps::centerPopUp(QObject* popUp)
{
    auto* target = qobject_cast<PopUp*>(popUp);
    // A pop-up this narrow is left where it is; a later sizeChanged brings another attempt.
    if (!target || target->width() <= NARROWEST_CENTRED)
        return;
    const SGlobal* global = SGlobal::getInstance();
    const bool mobile = profileIsMobile();
    const double s = global->scale() * (mobile ? mobileFactor(popUp) : 1);
    const double width = target->width();
    const double height = target->height();
    if (mobile) {
        const QSizeF screen = global->screenSize();
        // x and y are the top left corner while the size is unscaled, so half of the scaled size
        // is taken off the middle: on a screen 1000 wide, a pop-up of 400 at scale 1.27 gets x =
        // 500 - 254 = 246.
        target->setX(screen.width() / 2 - width / 2 * s);
        target->setY(screen.height() / 2 - height / 2 * s);
    } else {
        const double W = global->width();
        const double H = global->height();
        double x = W / 2 - width / 2 * s;
        // With H 800, height 300 and scale 1 this gives 400 - 150 + 80 = 330.
        double y = H / 2 - height / 2 * s + DESKTOP_DROP;
        if ((x + width) * s > W)
            x = global->x() + W / 2 - width / 2 * s;
        if ((y + height) * s > H)
            y = global->y() + H - height * s;
        // Checked after the other corrections, so the top margin wins for a tall pop-up.
        if (y < DESKTOP_TOP_MARGIN * s)
            y = DESKTOP_TOP_MARGIN * s;
        target->setX(x);
        target->setY(y);
    }
    // Runs last so that a class with its own placing can replace the result.
    if (popUp->metaObject()->indexOfMethod("overridePosition()") >= 0)
        QMetaObject::invokeMethod(popUp, "overridePosition");
}

// Empty title and OK label fall back to localized defaults; the other optional settings are passed
// on only when given, leaving the dialog's own values alone. Throws when dialogClass makes
// something other than a GroupPopUp, after deleting it.
GroupPopUp* SPopUps::dialog(const DialogOptions& options, const CCSlot& dialogClass)
{
    QObject* created = dialogClass.create();
    auto* popUp = qobject_cast<GroupPopUp*>(created);
    if (!popUp) {
        delete created;
        throw std::logic_error("SPopUps.dialog, the dialog class is not a GroupPopUp");
    }
    const SLocals* locals = SLocals::getInstance();
    popUp->setTitle(options.title.isEmpty() ? locals->text(QStringLiteral("popUpAlertTitle")) : options.title);
    popUp->setText(options.text);
    popUp->setLabelOk(options.labelOk.isEmpty() ? locals->text(QStringLiteral("buttonOk")) : options.labelOk);
    popUp->setNotificationId(options.notificationId);
    if (!options.labelCancel.isEmpty())
        popUp->setLabelCancel(options.labelCancel);
    if (options.onOk)
        popUp->setOnOk(options.onOk);
    if (options.onCancel)
        popUp->setOnCancel(options.onCancel);
    if (options.imageLeft)
        popUp->setImageLeft(options.imageLeft);
    if (options.closeTime > 0)
        popUp->setCloseTime(options.closeTime);
    if (options.fontSize > 0)
        popUp->setFontSize(options.fontSize);
    // Read before push(). When nothing is on screen, inFront changes nothing and the dialog waits
    // for the timer like the rest.
    const QObject* shown = _selectedItem;
    push(popUp);
    if (options.inFront && shown)
        setSelectedItem(popUp);
    return popUp;
}

GroupPopUp* SPopUps::error(const QString& text, QQuickItem* image)
{
    const SLocals* locals = SLocals::getInstance();
    return dialog({.text = text,
                   .title = locals->text(QStringLiteral("popUpErrorTitle")),
                   .labelOk = locals->text(QStringLiteral("buttonOk")),
                   .imageLeft = image ? image : newPicture(CC::McIconError),
                   .fontSize = ERROR_FONT_SIZE});
}

GroupPopUp* SPopUps::alertAndShop(Action onCancel)
{
    return shopAlert(QStringLiteral("popUpNotEnoughtMoney"), SProducts::TAB_CHIPS, CC::MCIconMoney, std::move(onCancel));
}

GroupPopUp* SPopUps::alertVIPAndShop(Action onCancel)
{
    return shopAlert(QStringLiteral("popUpNotVIP"), SProducts::TAB_VIP, CC::MCIconVIP, std::move(onCancel));
}

GroupPopUp* SPopUps::shopAlert(const QString& textKey, int shopTab, const CCSlot& picture, Action onCancel)
{
    const SLocals* locals = SLocals::getInstance();
    return dialog({.text = locals->text(textKey),
                   .title = locals->text(QStringLiteral("popUpAlertTitle")),
                   .labelOk = locals->text(QStringLiteral("buttonShop")),
                   .onOk = [shopTab] { SProducts::getInstance()->showShop(shopTab); },
                   .onCancel = [onCancel = std::move(onCancel)] {
                       if (onCancel)
                           onCancel();
                   },
                   .imageLeft = newPicture(picture)});
}

void SPopUps::pushGroupRooms()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    if (!socket->connectedAndAuth())
        return;
    if (STournament::getInstance()->entered())
        Requests::leaveTournament();
    push(CC::GroupRooms.create());
}

void SPopUps::storeCurrentPopUp()
{
    // Only the class is kept, as the pop-up itself is destroyed after leaving the queue. Calling
    // this with nothing selected clears an earlier store.
    _selectedItemStoredClass = _selectedItem ? _selectedItem->metaObject() : nullptr;
}

void SPopUps::restoreStoredPopUp()
{
    if (!_selectedItemStoredClass)
        return;
    // An exact comparison: a subclass of GroupRooms goes to the profile's hook. The store is
    // cleared before anything is restored, so each one is used at most once.
    const bool rooms = _selectedItemStoredClass == CC::GroupRooms.metaObject();
    _selectedItemStoredClass = nullptr;
    if (rooms)
        pushGroupRooms();
    else
        TidewardenProfile::getInstance()->hooks().restoreStoredPopUp();
}
