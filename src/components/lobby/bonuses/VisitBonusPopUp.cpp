/*
 * Turns the plain day table into rows the view can draw and puts the texts together from the
 * dictionary. The setters store their value and name the signal for its change; the constructor
 * passes these signals and the language change on to the derived properties. Rows and labels are
 * not cached but worked out at each read, so a view is up to date once the right signal has told
 * it to read again.
 */
#include "components/lobby/bonuses/VisitBonusPopUp.h"

#include "global/Observable.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"

VisitBonusPopUp::VisitBonusPopUp(QObject* parent) : PopUp(parent)
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    // friendsChanged is also the notify signal of the title, the text, the invite line and the
    // button label, so this one connection refreshes all the labels after a change of language.
    connect(SLocals::getInstance(), &SLocals::change, this, &VisitBonusPopUp::friendsChanged);
    connect(SLocals::getInstance(), &SLocals::change, this, &VisitBonusPopUp::rowsChanged);
    // rows() depends on the table and the day as well as the language; without these connections a
    // view would keep drawing the old rows.
    connect(this, &VisitBonusPopUp::dataProviderChanged, this, &VisitBonusPopUp::rowsChanged);
    connect(this, &VisitBonusPopUp::dayChanged, this, &VisitBonusPopUp::rowsChanged);
}

void VisitBonusPopUp::setDataProvider(const QVariantList& rows)
{
    setObservable(this, _dataProvider, rows, &VisitBonusPopUp::dataProviderChanged);
}

void VisitBonusPopUp::setDay(int day)
{
    setObservable(this, _day, day, &VisitBonusPopUp::dayChanged);
}

void VisitBonusPopUp::setFriendCount(int count)
{
    setObservable(this, _friendCount, count, &VisitBonusPopUp::friendsChanged);
}

void VisitBonusPopUp::setFriendMoney(int money)
{
    setObservable(this, _friendMoney, money, &VisitBonusPopUp::friendsChanged);
}

QString VisitBonusPopUp::labelFriends() const
{
    const SLocals* locals = SLocals::getInstance();
    // The two nouns are inflected separately, each by its own number: with 1 friend and 300 chips,
    // "friend" follows 1 and "chip" follows 300.
    return SLocals::replacePlaceholders(locals->text(QStringLiteral("popUpVisitBonusTextFriends")),
                                        {{QStringLiteral("_numFriends"), QString::number(_friendCount)},
                                         {QStringLiteral("_friends"), locals->suffix(QStringLiteral("friend"), _friendCount)},
                                         {QStringLiteral("_numChips"), QString::number(_friendMoney)},
                                         {QStringLiteral("_chips"), locals->suffix(QStringLiteral("chip"), _friendMoney)}});
}

QString VisitBonusPopUp::rendererOf(int rowDay) const
{
    const bool reached = rowDay <= _day;
    // The last row is recognised by its day number, not its position, so the days must count up
    // from 1 to the table size. With 5 rows and day 3 reached, row 3 is selected, row 4 is plain
    // and row 5 is the unselected last one; at day 5 it becomes the selected last one.
    if (rowDay >= _dataProvider.size())
        return reached ? RENDERER_ITEM_LAST_SELECTED : RENDERER_ITEM_LAST;
    return reached ? RENDERER_ITEM_SELECTED : RENDERER_ITEM;
}

QString VisitBonusPopUp::dayLabel(int rowDay) const
{
    const SLocals* locals = SLocals::getInstance();
    return SLocals::replacePlaceholders(locals->text(QStringLiteral("labelNumDays")),
                                        {{QStringLiteral("_num"), QString::number(rowDay)},
                                         {QStringLiteral("_days"), locals->suffix(QStringLiteral("day"), rowDay)}});
}

QVariantList VisitBonusPopUp::rows() const
{
    QVariantList rows;
    for (const QVariant& row : _dataProvider) {
        // toMap() gives a separate map, so the additions below leave _dataProvider as it was set.
        // A row without a "day" counts as day 0.
        QVariantMap drawn = row.toMap();
        const int rowDay = drawn.value(QStringLiteral("day")).toInt();
        drawn.insert(QStringLiteral("renderer"), rendererOf(rowDay));
        drawn.insert(QStringLiteral("dayText"), dayLabel(rowDay));
        rows.append(drawn);
    }
    return rows;
}

QString VisitBonusPopUp::labelTitle() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpVisitBonusTitle"));
}

QString VisitBonusPopUp::labelText() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpVisitBonusText"));
}

QString VisitBonusPopUp::labelInviteFriends() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpVisitBonusTextInviteFriends"));
}

void VisitBonusPopUp::cancel()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}
