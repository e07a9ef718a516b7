/*
 * Keeps the player's quests in step with the server and tells the player of changes. Socket events
 * reach the handlers, which merge records into one shared list through addOrApply(), queue toasts
 * through announce() and, in most cases, finish with afterPush(). A tap on a toast or showAll()
 * leads to show(), which sorts the list and opens the quest window on it. The first sort of the
 * shared list also switches later additions from arrival order to sorted insertion.
 */
#include "quests/SQuests.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>
#include <QQuickItem>
#include <algorithm>

namespace {
// A quest without a link sorts as the word "null": after a link that starts with "h", and well
// after an empty link, which comes first.
QString sortText(const Quest* quest)
{
    return quest->hasInfo() ? quest->info() : QStringLiteral("null");
}
}

SQuests* SQuests::getInstance()
{
    static SQuests* instance = new SQuests();
    return instance;
}

SQuests* SQuests::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SQuests::SQuests() : _acQuests(new ObjectListModel(this))
{
    // Listening starts with the first getInstance() call, so that call has to come before the
    // server's quest messages.
    registerListeners();
}

void SQuests::registerListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::setQuests, this, [this](const SocketEvent& e) { onSetQuests(e); });
    socket->addListener(ServerMethods::startedQuests, this, [this](const SocketEvent& e) { onStartedQuests(e); });
    socket->addListener(ServerMethods::changedQuests, this, [this](const SocketEvent& e) { onChangedQuests(e); });
    socket->addListener(ServerMethods::canceledQuests, this, [this](const SocketEvent& e) { onCanceledQuests(e); });
    socket->addListener(ServerMethods::progressedQuests, this, [this](const SocketEvent& e) { onProgressedQuests(e); });
    socket->addListener(ServerMethods::endedQuests, this, [this](const SocketEvent& e) { onEndedQuests(e); });
    socket->addListener(ServerMethods::collectQuestPrize, this, [this](const SocketEvent& e) { onCollectQuestPrize(e); });
}

void SQuests::setIsNew(bool isNew)
{
    setObservable(this, _isNew, isNew, &SQuests::isNewChanged);
}

Quest* SQuests::getQuest(int id) const
{
    for (QObject* item : _acQuests->items()) {
        auto* quest = qobject_cast<Quest*>(item);
        if (quest && quest->id() == id)
            return quest;
    }
    return nullptr;
}

void SQuests::startQuest(int id)
{
    // Sends the request and leaves the list alone; quests change when server events arrive.
    Requests::startQuest(id);
}

void SQuests::collectQuestPrize(int id)
{
    Requests::collectQuestPrize(id);
}

void SQuests::onSetQuests(const SocketEvent& event)
{
    // This message carries the whole set, so the old quests go first. No toasts are queued for it.
    clearQuests();
    if (!addOrApplyAll(event.params.toArray()).isEmpty())
        setIsNew(true);
    afterPush();
}

void SQuests::onStartedQuests(const SocketEvent& event)
{
    QList<Quest*> batch;
    for (const QJsonValue& value : event.params.toArray()) {
        const QJsonObject record = value.toObject();
        const Quest* present = getQuest(JsonValues::toInt(record.value(QStringLiteral("id"))));
        // A quest whose prize is still waiting is neither overwritten nor announced again. If
        // every record is skipped this way, the new mark and the toasts are left out too.
        if (present && present->status() == Quest::PRIZE_NOT_COLLECTED)
            continue;
        batch.append(addOrApply(record));
    }
    if (!batch.isEmpty()) {
        setIsNew(true);
        announce(batch, Announcement::New);
    }
    afterPush();
}

void SQuests::onChangedQuests(const SocketEvent& event)
{
    // The quest window is closed before its list changes under it.
    closeWindow();
    const QList<Quest*> batch = addOrApplyAll(event.params.toArray());
    if (!batch.isEmpty()) {
        setIsNew(true);
        announce(batch, Announcement::New);
    }
    afterPush();
}

void SQuests::onCanceledQuests(const SocketEvent& event)
{
    closeWindow();
    for (const QJsonValue& value : event.params.toArray())
        removeQuest(JsonValues::toInt(value.toObject().value(QStringLiteral("id"))));
    afterPush();
}

void SQuests::onProgressedQuests(const SocketEvent& event)
{
    closeWindow();
    // A count of 3 out of 5 gives a progress toast labelled "3"; 5 out of 5 gives the completed
    // one, without a label.
    for (Quest* quest : addOrApplyAll(event.params.toArray()))
        announce({quest}, quest->count() >= quest->winCount() ? Announcement::Completed : Announcement::Progress);
    afterPush();
}

void SQuests::onEndedQuests(const SocketEvent& event)
{
    for (const QJsonValue& value : event.params.toArray()) {
        // The entries here are bare ids, not records as in the other lists.
        Quest* quest = getQuest(JsonValues::toInt(value));
        if (!quest)
            continue;
        // A quest without any progress disappears without a toast. For the others the toast is
        // made before the removal, as it takes its icon address from the quest.
        if (quest->count() > 0) {
            quest->setStatus(Quest::ENDED);
            announce({quest}, Announcement::TimeOver);
        }
        removeQuest(quest->id());
    }
    afterPush();
}

void SQuests::onCollectQuestPrize(const SocketEvent& event)
{
    // An object in the answer is the quest's new state. Without one the quest is finished with,
    // and its id is taken from the first parameter of the request that was answered.
    if (event.hasResult && event.result.isObject())
        addOrApply(event.result.toObject());
    else if (event.call)
        removeQuest(JsonValues::toInt(event.call->params.at(0)));
}

Quest* SQuests::addOrApply(const QJsonObject& record)
{
    // A known quest is updated in place, so pointers held to it stay good and its position does
    // not change.
    if (Quest* present = getQuest(JsonValues::toInt(record.value(QStringLiteral("id"))))) {
        if (present->apply(record))
            setIsNew(true);
        return present;
    }
    auto* quest = new Quest(this);
    // The record is applied before the insertion, because sortedIndexOf() compares the link and
    // the prize.
    if (quest->apply(record))
        setIsNew(true);
    if (_sorted)
        _acQuests->insert(sortedIndexOf(quest), quest);
    else
        _acQuests->append(quest);
    return quest;
}

QList<Quest*> SQuests::addOrApplyAll(const QJsonArray& records)
{
    QList<Quest*> batch;
    for (const QJsonValue& value : records)
        batch.append(addOrApply(value.toObject()));
    return batch;
}

void SQuests::removeQuest(int id)
{
    Quest* quest = getQuest(id);
    if (!quest)
        return;
    // Taken out of the model first, so that the model does not hold a quest that is about to be
    // deleted. The deletion itself waits for the event loop, which lets the current handler
    // finish.
    _acQuests->removeAt(_acQuests->indexOf(quest));
    quest->deleteLater();
}

void SQuests::clearQuests()
{
    // A copy of the pointers, since clear() empties the model before the quests are released.
    const QList<QObject*> quests = _acQuests->items();
    _acQuests->clear();
    for (QObject* quest : quests)
        quest->deleteLater();
}

void SQuests::afterPush()
{
    // With no quests left there is nothing new to look at. This step can clear the mark but does
    // not set it.
    if (_acQuests->count() == 0)
        setIsNew(false);
}

void SQuests::closeWindow()
{
    SPopUps::getInstance()->removeByClass(CC::GroupQuests);
}

void SQuests::announce(const QList<Quest*>& quests, Announcement announcement)
{
    // Progress and completion share one sound.
    const QString sound = announcement == Announcement::New        ? new_quest
                          : announcement == Announcement::TimeOver ? end_of_time_quest
                                                                   : progres_quest;
    for (const Quest* quest : quests) {
        const QString label = announcement == Announcement::Progress && quest->count() > 0 ? QString::number(quest->count())
                                                                                           : QString();
        // A picture is created for each toast in turn, because a toast owns its picture and
        // deletes it.
        toast(quest->iconUri(), label, sound, picture(announcement));
    }
}

void SQuests::toast(const QString& iconUri, const QString& label, const QString& sound, QQuickItem* picture)
{
    GroupPopUpSmall* small = SPopUpsSmall::getInstance()->small(iconUri, label, &SQuests::onToastClick, sound);
    // The toast was merely queued and is shown after the queue's delay, so its content can still
    // be added here.
    if (picture)
        small->setGroupContent(picture);
}

QQuickItem* SQuests::picture(Announcement announcement)
{
    // A null result, whether by choice for progress or from a failed cast, means a toast without
    // an extra picture.
    switch (announcement) {
    case Announcement::New:
        return qobject_cast<QQuickItem*>(CC::MCQuestNew.create());
    case Announcement::Completed:
        if (auto* check = qobject_cast<QQuickItem*>(CC::check.create())) {
            check->setScale(CHECK_SCALE);
            return check;
        }
        return nullptr;
    case Announcement::TimeOver:
        return qobject_cast<QQuickItem*>(CC::MCQuestEnd.create());
    case Announcement::Progress:
        break;
    }
    return nullptr;
}

void SQuests::onToastClick()
{
    // The tap has already closed the toast; outside the lobby, or with the shop selected, nothing
    // more happens.
    if (SGlobal::getInstance()->state() != SGlobal::LOBBY || CC::GroupShop.isInstance(SPopUps::getInstance()->selectedItem()))
        return;
    SQuests* quests = getInstance();
    quests->show(TYPE_SET, quests->acQuests());
}

void SQuests::showAll()
{
    // The mark is cleared even if the list is empty and no window opens.
    setIsNew(false);
    show(TYPE_SET, _acQuests);
}

QObject* SQuests::show(const QString& type, ObjectListModel* list)
{
    // An empty list returns null before the old window is touched; past this point that window is
    // removed, so two do not stand side by side.
    if (!list || list->count() == 0)
        return nullptr;
    SPopUps* popUps = SPopUps::getInstance();
    popUps->removeByClass(CC::GroupQuests);
    QObject* window = CC::GroupQuests.create();
    if (!window)
        return nullptr;
    // Sorted before the window receives the list, so it starts out in the final order.
    sort(list);
    window->setProperty("dataProvider", QVariant::fromValue(list));
    window->setProperty("questType", type);
    popUps->push(window);
    return window;
}

// By the link as text, ascending and case-sensitive, then by the chips prize, descending.
bool SQuests::sortsBefore(const Quest* a, const Quest* b)
{
    const int byInfo = QString::compare(sortText(a), sortText(b), Qt::CaseSensitive);
    if (byInfo != 0)
        return byInfo < 0;
    // With equal links, a prize of 500 comes before one of 200.
    return a->moneyPrize() > b->moneyPrize();
}

void SQuests::sort(ObjectListModel* list)
{
    QList<QObject*> items = list->items();
    // Quests equal in link and prize keep their present order. The list must hold Quest objects
    // alone, as the comparison reads both sides directly.
    std::stable_sort(items.begin(), items.end(), [](const QObject* a, const QObject* b) {
        return sortsBefore(qobject_cast<const Quest*>(a), qobject_cast<const Quest*>(b));
    });
    // An order that did not change is not written back to the model.
    if (items != list->items())
        list->setItems(items);
    // Sorting some other list must not set this, for it promises that the shared list is in order.
    if (list == _acQuests)
        _sorted = true;
}

int SQuests::sortedIndexOf(const Quest* quest) const
{
    const QList<QObject*>& items = _acQuests->items();
    // Needs a sorted list, which is why addOrApply() checks for one. The new quest goes behind its
    // equals, as in the stable sort: with one link and prizes of 500, 200 and 100, another 200
    // gets index 2.
    const auto at = std::upper_bound(items.begin(), items.end(), quest, [](const Quest* q, const QObject* item) {
        return sortsBefore(q, qobject_cast<const Quest*>(item));
    });
    return int(at - items.begin());
}
