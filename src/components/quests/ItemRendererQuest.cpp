/*
 * Turns one quest into the row's texts, bar share and effects, and carries out its clicks.
 * relabel() sets the name and VIP texts and hands on to progressStep(), which a repeating timer
 * also runs, so the time left moves on without any change in the quest. setQuest() leaves the
 * labelling to componentComplete() until the item is complete, because the blinking looks up child
 * items by object name. The clicks change the quest's status first and then tell SQuests.
 * Collecting a prize also removes the window, so the later wall post works from copied texts and
 * not from the row.
 */
#include "components/quests/ItemRendererQuest.h"

#include "components/CC.h"
#include "components/Filters.h"
#include "components/popups/SPopUps.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "ISoc.h"
#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "quests/Quest.h"
#include "quests/SQuests.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"

#include <algorithm>

namespace {
// Searches depth first: a child is tested before its descendants, and its whole branch before the
// next sibling, so of two items with the same name the first in that order is found. The root
// itself is not tested, and null means no match.
QQuickItem* findPart(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findPart(child, name))
            return found;
    }
    return nullptr;
}

QString withGameName(const QString& text)
{
    return SLocals::replacePlaceholders(text, {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}
}

// The timer runs from construction on, even with no quest set; progressStep() then returns at
// once. A change of locale renews the texts without blinking, since the quest itself has not
// moved.
ItemRendererQuest::ItemRendererQuest(QQuickItem* parent) : QQuickItem(parent), _timer(new Timer(this))
{
    _timer->setInterval(TICK_MS);
    connect(_timer, &Timer::timeout, this, [this] { guarded("ItemRendererQuest.onTick", [this] { progressStep(); }); });
    _timer->start();
    connect(SLocals::getInstance(), &SLocals::change, this, [this] { guarded("ItemRendererQuest.onLocale", [this] { relabel(false); }); });
}

void ItemRendererQuest::setQuest(Quest* quest)
{
    if (quest == _data)
        return;
    // Without this, a later status change of the former quest would still make this row signal
    // startVisibleChanged.
    if (_data)
        disconnect(_data, nullptr, this, nullptr);
    _data = quest;
    if (quest)
        connect(quest, &Quest::statusChanged, this, &ItemRendererQuest::startVisibleChanged);
    emit questChanged();
    emit startVisibleChanged();
    // Before completion the label work is left to componentComplete(), as the parts to blink may
    // not exist yet. A quest set later is labelled here and blinks at once if its target is
    // reached.
    if (_complete)
        relabel(true);
}

void ItemRendererQuest::componentComplete()
{
    QQuickItem::componentComplete();
    _complete = true;
    // The start button is a child from the view, so it can be looked up only once the item is
    // complete.
    flashStartButton();
    relabel(bool(_data));
}

// Blinking needs both the caller's wish and a reached target. With a target of 5, a count of 4
// shows the quest's name, while a count of 5 shows the reminder to collect and may blink. Without
// a quest the former texts stay.
void ItemRendererQuest::relabel(bool blink)
{
    if (!_data)
        return;
    const bool reached = _data->count() >= _data->winCount();
    _labelName = reached ? SLocals::getInstance()->text(QStringLiteral("popUpQuestsCollectQuestPrize")) : _data->name();
    if (_data->vipPrize() != 0)
        _labelVIP = SDate::getInstance()->getTotalTimeString(_data->vipDate());
    // Also stands in for labelChips, labelPrize and labelStart, which are put together at each
    // read and have no signal of their own.
    emit labelsChanged();
    progressStep();
    if (blink && reached)
        blinkParts();
}

// Works out the text and the bar together, because both are announced by the one signal
// progressChanged.
void ItemRendererQuest::progressStep()
{
    if (!_data)
        return;
    const int count = _data->count();
    const int winCount = _data->winCount();
    QString label;
    // The time left is part of the text only for a quest that has an end date and has not ended;
    // otherwise the text is plain, such as "3/10".
    if (_data->endDate() > 0 && _data->status() != Quest::ENDED) {
        const QString time = SDate::getInstance()->getTotalTimeString(_data->endDate(), true, true, true);
        label = SLocals::replacePlaceholders(SLocals::getInstance()->text(QStringLiteral("labelQuestProgress")),
                                             {{QStringLiteral("_count"), QString::number(count)},
                                              {QStringLiteral("_win_count"), QString::number(winCount)},
                                              {QStringLiteral("_time"), time}});
    } else {
        label = QString::number(count) + QLatin1Char('/') + QString::number(winCount);
    }
    // 3 of 10 gives 0.3, and 12 of 10 is cut to 1. A target or count of zero or less gives 0,
    // which also keeps the division from a zero target. The cast is needed, as dividing the
    // integers would give 0 for 3 of 10.
    const double progress = winCount > 0 && count > 0 ? std::min(1.0, double(count) / winCount) : 0;
    // Most useful for a quest without a time in its text: its ticks change nothing, so the view is
    // not made to update every second.
    if (label == _labelProgress && progress == _progress)
        return;
    _labelProgress = label;
    _progress = progress;
    emit progressChanged();
}

QString ItemRendererQuest::labelChips() const
{
    // Without a quest or a money prize the text is empty rather than "0".
    return _data && _data->moneyPrize() > 0 ? QString::number(_data->moneyPrize()) : QString();
}

QString ItemRendererQuest::labelPrize() const
{
    return SLocals::getInstance()->text(QStringLiteral("labelQuestPrize"));
}

QString ItemRendererQuest::labelStart() const
{
    return SLocals::getInstance()->text(QStringLiteral("startQuest"));
}

bool ItemRendererQuest::startVisible() const
{
    return _data && _data->status() == Quest::NOT_STARTED;
}

QQuickItem* ItemRendererQuest::part(const QString& name) const
{
    // The cast is there because findPart() hands out items that can be changed; the search itself
    // changes nothing.
    return findPart(const_cast<ItemRendererQuest*>(this), name);
}

void ItemRendererQuest::blinkParts()
{
    for (const QString& name : BLINKING_PARTS) {
        // A name the view does not have is passed over, so a view may leave out some of the parts.
        if (QQuickItem* target = part(name))
            Filters::flashAlpha(target, BLINKS, 0);
    }
}

void ItemRendererQuest::flashStartButton()
{
    // A started quest hides its button: flashing it would only have the window drawn for nothing.
    QQuickItem* button = part(QStringLiteral("buttonStart"));
    if (button && button->isVisible())
        Filters::flashSlow(button, Filters::exposure(Filters::FLASH_EXPOSURE), Filters::exposure(Filters::NORMAL_EXPOSURE),
                           START_FLASH_REPEAT);
}

// The status is set before clickRow() is called, so the row's click finds a started quest and
// opens its link, if it has one, instead of collecting a prize.
void ItemRendererQuest::clickStart()
{
    if (!_data)
        return;
    _data->setStatus(Quest::STARTED);
    SQuests::getInstance()->startQuest(_data->id());
    clickRow();
}

void ItemRendererQuest::clickRow()
{
    if (!_data)
        return;
    // Only a quest whose prize waits goes past this block, so a click on any other quest never
    // closes the window.
    if (_data->status() != Quest::PRIZE_NOT_COLLECTED) {
        if (!_data->info().isEmpty())
            SSocials::getInstance()->toURL(_data->info(), QStringLiteral("_blank"));
        return;
    }
    SSounds::getInstance()->play(SSounds::clickCancel);
    // The row goes with its window; what the post needs is taken along.
    const QString postText = _data->postText();
    const QString confirmation = _data->postConfirmation();
    const QString iconUri = _data->iconUri();
    const int id = _data->id();
    SPopUps::getInstance()->removeByClass(CC::GroupQuests);
    _data->setStatus(Quest::COMPLETED);
    SQuests::getInstance()->collectQuestPrize(id);
    // The prize is collected in a game too; only the wall post is left out.
    if (SGlobal::getInstance()->state() == SGlobal::GAME)
        return;
    // The timer is tied to SQuests and the lambda holds copies, so the post still comes when the
    // row is gone before the delay is over.
    Timer::singleShot(POST_DELAY_MS, SQuests::getInstance(), [postText, confirmation, iconUri] {
        guarded("ItemRendererQuest.postCollected", [&] {
            // Asked a second time because the player may have entered a game during the delay.
            if (SGlobal::getInstance()->state() != SGlobal::GAME)
                postCollected(postText, confirmation, iconUri);
        });
    });
}

// Static, so that it can run without a row. The game's name is put into the post's text and
// description, while the confirmation is passed on as it is.
void ItemRendererQuest::postCollected(const QString& postText, const QString& confirmation, const QString& iconUri)
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    SGlobal::getInstance()->goNormalScreen();
    SSocials::getInstance()->wallPost(withGameName(postText), SLocals::getInstance()->getPostImage(iconUri), confirmation,
                                      profile->appURL(), profile->gameName(),
                                      withGameName(SLocals::getInstance()->text(QStringLiteral("wallPostDescription"))));
}
