/*
 * Drives the quest pop-up: its title follows the quest type and the language, and it closes itself
 * when its list runs empty. The list is watched only between setDataProvider() and close(), and
 * the ways of closing differ in whether the stored pop-up comes back.
 */
#include "components/quests/GroupQuests.h"

#include "components/popups/SPopUps.h"
#include "global/ObjectListModel.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"

#include <QHash>

GroupQuests::GroupQuests()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    connect(SLocals::getInstance(), &SLocals::change, this, &GroupQuests::lookUpTitle);
}

QString GroupQuests::titleKeyOf(const QString& type)
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("set"), QStringLiteral("popUpQuestsTitle")},
        {QStringLiteral("new"), QStringLiteral("popUpNewQuestsTitle")},
        {QStringLiteral("changed"), QStringLiteral("popUpChangedQuestsTitle")},
        {QStringLiteral("canceled"), QStringLiteral("popUpCanceledQuestsTitle")},
        {QStringLiteral("progressed"), QStringLiteral("popUpProgressedQuestsTitle")},
        {QStringLiteral("failed"), QStringLiteral("popUpQuestFailedTitle")},
    };
    return keys.value(type);
}

void GroupQuests::setQuestType(const QString& type)
{
    _questType = type;
    lookUpTitle();
}

void GroupQuests::lookUpTitle()
{
    // An unknown type has no key and leaves the last title standing; "failed", for instance, gives
    // popUpQuestFailedTitle.
    const QString key = titleKeyOf(_questType);
    if (key.isEmpty())
        return;
    const QString title = SLocals::getInstance()->text(key);
    if (title == _title)
        return;
    _title = title;
    emit titleChanged();
}

void GroupQuests::shown()
{
    lookUpTitle();
}

void GroupQuests::setDataProvider(ObjectListModel* list)
{
    if (list == _dataProvider)
        return;
    // Must come before the assignment, because stopListening() disconnects whatever list
    // _dataProvider points to.
    stopListening();
    _dataProvider = list;
    if (list) {
        connect(list, &QAbstractItemModel::rowsRemoved, this, &GroupQuests::onListChanged);
        connect(list, &QAbstractItemModel::modelReset, this, &GroupQuests::onListChanged);
    }
    emit dataProviderChanged();
}

// Runs after rows have gone or the model was reset, so a list that is empty when it is set does
// not close the pop-up by itself.
void GroupQuests::onListChanged()
{
    if (_dataProvider && _dataProvider->count() == 0)
        close();
}

void GroupQuests::stopListening()
{
    if (_dataProvider)
        disconnect(_dataProvider, nullptr, this, nullptr);
}

void GroupQuests::clickClose()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
    // Follows close(), which has by then cleared the selection if this pop-up held it, so a
    // restored one can be scheduled straight away.
    SPopUps::getInstance()->restoreStoredPopUp();
}

void GroupQuests::keyEscape()
{
    clickClose();
}

// Unlike keyEscape(), this leaves the stored class untouched.
void GroupQuests::keyEnter()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}

void GroupQuests::close()
{
    // Stops first, so that a list emptied during the closing cannot call close() again.
    stopListening();
    PopUp::close();
}
