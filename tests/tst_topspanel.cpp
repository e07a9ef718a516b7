// The sliding tops panel: the cell chosen for each row, the paging of the strip, the controls,
// the invitable friends that its cells and invite button take in turn, and the profile's hooks
// that slide it, all on a stepped clock.

#include "LobbyWire.h"
#include "SocState.h"
#include "components/CC.h"
#include "components/invitefriends/GPopUpLoginToFB.h"
#include "components/popups/SPopUps.h"
#include "components/tops/ButtonTopInviteSkin.h"
#include "components/tops/GroupTops.h"
#include "components/tops/ItemRendererTopInvite.h"
#include "components/tops/TopCellChooser.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "game/SChat.h"
#include "global/SGlobal.h"
#include "lobby/GroupLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "tidewarden.h"
#include "userinfo/UserInfo.h"
#include "userinfo/UserInfoGorm.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {
constexpr int TOURNAMENT_TOP_ID = 7;

STops* tops()
{
    return STops::getInstance();
}

// Usable only after buildScreens() in initTestCase. It is one panel for all tests, so its position
// and scroll carry over unless a test or init sets them.
GroupTops* panel()
{
    return tidewarden::getInstance()->groupMain()->groupTops();
}

int loginPrompts()
{
    int count = 0;
    // qobject_cast gives null for pop-ups of another class, so each login prompt adds 1 and the
    // others add 0.
    for (QObject* popUp : SPopUps::getInstance()->queued())
        count += qobject_cast<GPopUpLoginToFB*>(popUp) != nullptr;
    return count;
}

// A row as the tops fill it: a player with a score, a player with none, an empty slot, a promo.
void fill(TopItem& row, const QString& kind)
{
    // A kind that matches neither branch, such as "empty", leaves the row as constructed.
    if (kind == QLatin1String("player") || kind == QLatin1String("player without score")) {
        // The row becomes the parent of the record and deletes it, so callers have nothing to
        // free.
        row.setUserInfo(new UserInfoGorm(12, QStringLiteral("Ann"), QString(), QString(), &row));
        row.setMoney(kind == QLatin1String("player") ? 500 : 0);
    } else if (kind == QLatin1String("promo")) {
        row.setCaption(QStringLiteral("Sea Wars"));
    }
}
}

// Time passes only when a test calls _wire.advance, so slides, rotations and the auto-hide can be
// checked to the millisecond. The tops, pop-ups, chat and panel are shared between tests: init
// restores the common starting point, and tests that select another top remove it themselves.
class TestTopsPanel : public QObject
{
    Q_OBJECT

    LobbyWire _wire;
    QQmlEngine* _engine = nullptr;

    // Takes just the body of the QML, since the imports are put in front here. The caller owns the
    // item; if creation fails, the QML errors are logged and the result is null.
    std::unique_ptr<QQuickItem> createItem(const QByteArray& qml)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item)
            qWarning() << component.errorString();
        return item;
    }
    // The top is pushed into the list before it is selected, so a test can choose one that no
    // server message has announced.
    static void select(int topId)
    {
        tops()->setSelectedTop(tops()->push(topId));
    }
    // The panel has come to rest where its last slide took it.
    void settle() { _wire.advance(tidewarden::SLIDE_TOPS_MS); }

private slots:
    void initTestCase()
    {
        // Screens are built before the wire starts, and initialize() comes after both. The panel
        // helper depends on the screens.
        tidewarden::getInstance()->buildScreens();
        _wire.start();
        tidewarden::getInstance()->initialize();
        _engine = new QQmlEngine(this);
        // Lets the engine look for modules in the compiled-in resources, which createItem needs
        // for its Tidewarden import.
        _engine->addImportPath(QStringLiteral("qrc:/"));
    }

    void init()
    {
        // Several tests leave the network in WAIT, the state of a guest, so it is set back before
        // anything else.
        _wire.social->setState(SocState::INITIALIZED);
        _wire.social->invitations.clear();
        _wire.social->setInvitableFriends({});
        select(STops::FRIENDS_TOP_ID);
        tidewarden::getInstance()->hideTops();
        // Any auto-hide still to come has passed.
        _wire.advance(tidewarden::AUTO_HIDE_TOPS_MS);
        // Comes after the clock has moved, so pop-ups that appear during that time are cleared as
        // well.
        _wire.emptyPopUps();
    }

    void theCellFollowsTheTopAndTheRow_data()
    {
        QTest::addColumn<int>("topId");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("cell");

        QTest::newRow("friends, a player") << STops::FRIENDS_TOP_ID << "player" << "ItemRendererTop";
        // In the friends top a player without a score is treated like an empty slot and gives way
        // to an invitation; the luckers and ELO rows below show such a player in their own cell.
        QTest::newRow("friends, a player without score") << STops::FRIENDS_TOP_ID << "player without score" << "ItemRendererTopInvite";
        QTest::newRow("friends, an empty slot") << STops::FRIENDS_TOP_ID << "empty" << "ItemRendererTopInvite";
        QTest::newRow("a tournament, a player") << TOURNAMENT_TOP_ID << "player" << "ItemRendererTop";
        QTest::newRow("a tournament, an empty slot") << TOURNAMENT_TOP_ID << "empty" << "ItemRendererTopInvite";
        QTest::newRow("all players, a player") << 0 << "player" << "ItemRendererTop";
        QTest::newRow("luckers, a player") << -3 << "player" << "ItemRendererTopLucker";
        QTest::newRow("tournament luckers, a player without score") << STops::TOURNAMENT_LUCKERS_TOP_ID << "player without score"
                                                                    << "ItemRendererTopLucker";
        QTest::newRow("luckers, an empty slot") << -3 << "empty" << "ItemRendererTopInvite";
        QTest::newRow("givers, a player") << -5 << "player" << "ItemRendererTopGiver";
        QTest::newRow("recipients, a player") << -6 << "player" << "ItemRendererTopGiver";
        QTest::newRow("ELO, a player without score") << -7 << "player without score" << "ItemRendererTopELO";
        QTest::newRow("ELO, an empty slot") << -7 << "empty" << "ItemRendererTopInvite";
        QTest::newRow("promos, a promo") << STops::PROMOS_TOP_ID << "promo" << "ItemRendererTopPromo";
        // The promo cell depends on a caption: without one, a row with a player gets the ordinary
        // cell even in the promos top.
        QTest::newRow("promos, a player without caption") << STops::PROMOS_TOP_ID << "player" << "ItemRendererTop";
        QTest::newRow("promos, an empty slot") << STops::PROMOS_TOP_ID << "empty" << "ItemRendererTopInvite";
        // A caption counts only in the promos top; elsewhere this row has no player and so becomes
        // an invitation.
        QTest::newRow("friends, a promo") << STops::FRIENDS_TOP_ID << "promo" << "ItemRendererTopInvite";
    }

    void theCellFollowsTheTopAndTheRow()
    {
        QFETCH(int, topId);
        QFETCH(QString, row);
        QFETCH(QString, cell);
        // The function receives only the row and takes the top from the current selection, so the
        // top must be selected first.
        select(topId);
        TopItem item;
        fill(item, row);
        QCOMPARE(GroupTops::topItemRendererFunction(&item), cell);
        // Takes the pushed top out again; the next init selects the friends top anew.
        tops()->remove(topId);
    }

    // Rows are refilled in place: the chooser of a row follows its content and the selected top.
    void theChooserChoosesAgainWhenTheRowChanges()
    {
        // Declared before the chooser so that it is destroyed after it, and the chooser never
        // points at a dead row.
        TopItem item;
        TopCellChooser chooser;
        chooser.setItem(&item);
        QCOMPARE(chooser.className(), GroupTops::TOP_INVITE);
        // Nothing is called on the chooser from here on: filling the row, selecting another top
        // and resetting the row must each reach it by themselves.
        fill(item, QStringLiteral("player"));
        QCOMPARE(chooser.className(), GroupTops::TOP);
        select(-7);
        QCOMPARE(chooser.className(), GroupTops::TOP_ELO);
        select(STops::FRIENDS_TOP_ID);
        item.reset();
        QCOMPARE(chooser.className(), GroupTops::TOP_INVITE);
        tops()->remove(-7);
    }

    void theStripPagesByAWholePage_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("to");

        // A page is 574, which is 7 times 82, and the targets are all multiples of 82.
        QTest::newRow("right from the start") << 0.0 << 1 << 574.0;
        QTest::newRow("right from the second page") << 574.0 << 1 << 1148.0;
        // 1722 + 574 would be 2296, so the target stops at the far end, 1886.
        QTest::newRow("right up to the last page") << 1722.0 << 1 << 1886.0;
        QTest::newRow("right at the last page") << 1886.0 << 1 << 1886.0;
        // 300 + 574 is 874, but the strip comes to rest at 820, 10 times 82, so a scroll caught
        // between two stops ends on one.
        QTest::newRow("right from a scroll under way") << 300.0 << 1 << 820.0;
        QTest::newRow("left from the last page") << 1886.0 << -1 << 1312.0;
        QTest::newRow("left to the start") << 574.0 << -1 << 0.0;
        // 100 - 574 is negative and is held at 0.
        QTest::newRow("left short of a page") << 100.0 << -1 << 0.0;
        QTest::newRow("left at the start") << 0.0 << -1 << 0.0;
    }

    // The scroll runs to the target in a second while the blur fades away.
    void theStripPagesByAWholePage()
    {
        QFETCH(double, from);
        QFETCH(int, direction);
        QFETCH(double, to);
        // The starting offset is set directly, as the shared panel still has the offset of the
        // previous row.
        panel()->setScrollX(from);
        direction > 0 ? panel()->onClickButtonRight() : panel()->onClickButtonLeft();
        QCOMPARE(panel()->blur(), 30.0);
        // One millisecond short of the second the blur must still show; the next step ends the
        // blur and the scroll together.
        _wire.advance(999);
        QVERIFY(panel()->blur() > 0);
        _wire.advance(1);
        QCOMPARE(panel()->scrollX(), to);
        QCOMPARE(panel()->blur(), 0.0);
        // The effect on the list has its own value, which must reach zero along with the panel's.
        QCOMPARE(panel()->listTopBlur()->blurX(), 0.0);
    }

    void theRightButtonNeedsASelectedTop()
    {
        // With a top selected the same click would scroll from 0 to 574, so staying at 0 is due to
        // the missing selection.
        tops()->setSelectedTop(nullptr);
        panel()->setScrollX(0);
        panel()->onClickButtonRight();
        _wire.advance(1000);
        QCOMPARE(panel()->scrollX(), 0.0);
    }

    // Two uses of the panel 6 s apart keep it up until 10 s after the second.
    void thePanelStaysUpTenSecondsAfterItsLastUse()
    {
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
        panel()->onPointerMove();
        QVERIFY(panel()->buttonCloseVisible());
        QVERIFY(panel()->visible());
        settle();
        QCOMPARE(panel()->y(), GroupTops::Y_RAISED);
        // The slide has already used part of the 6 s, so it is subtracted and the click lands
        // exactly 6 s after the pointer move. This needs SLIDE_TOPS_MS to stay below 6000.
        _wire.advance(6000 - tidewarden::SLIDE_TOPS_MS);
        panel()->onClickButtonLeft();
        // The hide time of the first use falls within this stretch and must not lower the panel;
        // the click has started the wait again.
        _wire.advance(tidewarden::AUTO_HIDE_TOPS_MS - 1);
        QCOMPARE(panel()->y(), GroupTops::Y_RAISED);
        QVERIFY(panel()->buttonCloseVisible());
        _wire.advance(1);
        // The close button goes as soon as the time is up, while the panel reaches its lowered
        // position only after the slide.
        QVERIFY(!panel()->buttonCloseVisible());
        settle();
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
    }

    // The close button lowers it at once; the auto-hide still comes, to no effect.
    void theCloseButtonLowersThePanel()
    {
        panel()->onPointerMove();
        settle();
        panel()->onClickButtonClose();
        QVERIFY(!panel()->buttonCloseVisible());
        settle();
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
        // Lets the whole auto-hide time of the earlier pointer move go by, so a late hide would
        // show if it moved the panel or brought the button back.
        _wire.advance(tidewarden::AUTO_HIDE_TOPS_MS);
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
        QVERIFY(!panel()->buttonCloseVisible());
    }

    // The friends top of a guest asks for the social login, once while it is queued, and the
    // panel stays down.
    void theFriendsTopOfAGuestAsksForTheLoginInstead()
    {
        _wire.social->setState(SocState::WAIT);
        panel()->onPointerMove();
        // The second move finds the prompt still queued and must not add another.
        panel()->onPointerMove();
        settle();
        QCOMPARE(loginPrompts(), 1);
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
        QVERIFY(!panel()->buttonCloseVisible());
        // Still a guest, but the tournament top needs no login, so the same pointer move now
        // raises the panel.
        select(TOURNAMENT_TOP_ID);
        panel()->onPointerMove();
        settle();
        QCOMPARE(panel()->y(), GroupTops::Y_RAISED);
        tops()->remove(TOURNAMENT_TOP_ID);
    }

    void aTouchOfTheGuestsFriendsStripAsksForTheLoginOnce()
    {
        _wire.social->setState(SocState::WAIT);
        panel()->onChangeListTop(2);
        panel()->onChangeListTop(2);
        panel()->onChangeListTop(3);
        QCOMPARE(loginPrompts(), 1);
        // With the queue emptied, a repeated prompt could no longer be hidden by one already
        // waiting; the touch of row 3 must still bring none.
        _wire.emptyPopUps();
        panel()->onChangeListTop(3);
        QCOMPARE(loginPrompts(), 0);
        _wire.social->setState(SocState::INITIALIZED);
        panel()->onChangeListTop(4);
        QCOMPARE(loginPrompts(), 0);
    }

    // Choosing another top hides the chat of a duel; the chosen tab changes nothing; the toggle
    // beside the tabs brings the chat back.
    void aTabHidesTheChatAndTheToggleBringsItBack()
    {
        select(TOURNAMENT_TOP_ID);
        SChat::getInstance()->setVisible(true);
        // The tab handler takes a position in the list of tops, not a top id, so the position is
        // looked up.
        const int tournament = tops()->acTops()->indexOf(tops()->getTop(TOURNAMENT_TOP_ID));
        // This tab is already selected, so the chat must stay; only the real change to the friends
        // top further down hides it.
        panel()->onChangeListTops(tournament);
        QVERIFY(SChat::getInstance()->visible());
        panel()->onChangeListTops(tops()->acTops()->indexOf(tops()->getTop(STops::FRIENDS_TOP_ID)));
        QCOMPARE(tops()->selectedTop()->id(), STops::FRIENDS_TOP_ID);
        QVERIFY(!SChat::getInstance()->visible());
        panel()->onClickButtonChat();
        QVERIFY(SChat::getInstance()->visible());
        panel()->onClickButtonChat();
        QVERIFY(!SChat::getInstance()->visible());
        tops()->remove(TOURNAMENT_TOP_ID);
    }

    void theInviteButtonInvitesEveryone()
    {
        _wire.social->setInvitableFriends({QStringLiteral("Ann")});
        panel()->onClickButtonInvite();
        QCOMPARE(_wire.social->invitations.size(), 1);
        // One invitation goes out addressed to "all", not one per friend on the list.
        QCOMPARE(_wire.social->invitations.first().uid, QStringLiteral("all"));
        QCOMPARE(_wire.social->invitations.first().title, SLocals::getInstance()->text(QStringLiteral("socialInviteFriendsText")));
        // Outside INITIALIZED the button sends nothing, so the count stays at 1.
        _wire.social->setState(SocState::WAIT);
        panel()->onClickButtonInvite();
        QCOMPARE(_wire.social->invitations.size(), 1);
    }

    // Cells and the invite button take their friends in turn from one list.
    void theTakersShareOneListOfFriends()
    {
        // Set before the cells are made, because each cell takes a friend on creation and the
        // button takes one in onInitialize(). In that order they get A, B and C.
        _wire.social->setInvitableFriends({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        auto first = createItem("ItemRendererTopInviteBase {}");
        auto second = createItem("ItemRendererTopInviteBase {}");
        QVERIFY(first && second);
        ButtonTopInviteSkin button;
        button.onInitialize();
        auto* firstCell = qobject_cast<ItemRendererTopInvite*>(first.get());
        auto* secondCell = qobject_cast<ItemRendererTopInvite*>(second.get());
        QCOMPARE(firstCell->userInfo()->name(), QStringLiteral("A"));
        QCOMPARE(secondCell->userInfo()->name(), QStringLiteral("B"));
        QCOMPARE(button.userInfo()->name(), QStringLiteral("C"));
        // The list has run out after C, so the button's next turn wraps round to A; the cells have
        // not reached their own tick and stay as they are.
        _wire.advance(ButtonTopInviteSkin::ROTATION_MS);
        QCOMPARE(button.userInfo()->name(), QStringLiteral("A"));
        QCOMPARE(firstCell->userInfo()->name(), QStringLiteral("A"));
        // Only the rest of the cells' period is added, bringing the total to exactly one
        // ItemRendererTopInvite::ROTATION_MS. The button took A last, so the cells go on with B
        // and C.
        _wire.advance(ItemRendererTopInvite::ROTATION_MS - ButtonTopInviteSkin::ROTATION_MS);
        QCOMPARE(firstCell->userInfo()->name(), QStringLiteral("B"));
        QCOMPARE(secondCell->userInfo()->name(), QStringLiteral("C"));
        QCOMPARE(button.userInfo()->name(), QStringLiteral("A"));
    }

    // Made before the list is known, a cell shows nobody, then a friend at each update of the
    // list and at each tick.
    void aCellWaitsForTheListOfFriends()
    {
        auto item = createItem("ItemRendererTopInviteBase {}");
        auto* cell = qobject_cast<ItemRendererTopInvite*>(item.get());
        QCOMPARE(cell->userInfo(), nullptr);
        _wire.social->setInvitableFriends({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // Filling the list does not tell a cell that already exists; the announcement does. Each
        // announcement moves it one friend on, even when the list is the same.
        _wire.social->announceInvitableFriends();
        QCOMPARE(cell->userInfo()->name(), QStringLiteral("A"));
        _wire.social->announceInvitableFriends();
        QCOMPARE(cell->userInfo()->name(), QStringLiteral("B"));
        _wire.advance(ItemRendererTopInvite::ROTATION_MS);
        QCOMPARE(cell->userInfo()->name(), QStringLiteral("C"));
    }

    void aCellTakenOffTheSceneStopsRotating()
    {
        _wire.social->setInvitableFriends({QStringLiteral("A"), QStringLiteral("B")});
        // Outlives the item, which is declared later and so destroyed first. setParentItem only
        // places the cell in the scene; the unique_ptr still owns it.
        QQuickWindow window;
        auto item = createItem("ItemRendererTopInviteBase {}");
        auto* cell = qobject_cast<ItemRendererTopInvite*>(item.get());
        cell->setParentItem(window.contentItem());
        QVERIFY(cell->isRotating());
        cell->setParentItem(nullptr);
        QVERIFY(!cell->isRotating());
        // A full period passes with B next in line, so still showing A proves that no tick came.
        _wire.advance(ItemRendererTopInvite::ROTATION_MS);
        QCOMPARE(cell->userInfo()->name(), QStringLiteral("A"));
    }

    void aClickOnAnEmptyCellInvitesTheFriendShown_data()
    {
        QTest::addColumn<QStringList>("friends");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("invited");
        QTest::newRow("a friend shown") << QStringList{"Ann"} << true << QStringList{"soc-Ann"};
        // A list with one entry means that an invitation is still sent though no friend is shown;
        // the empty list in the next row means that none is sent.
        QTest::newRow("nobody shown") << QStringList{} << true << QStringList{""};
        QTest::newRow("the social layer not started") << QStringList{"Ann"} << false << QStringList{};
    }

    // The shop, when the cell is its empty recipient, closes first.
    void aClickOnAnEmptyCellInvitesTheFriendShown()
    {
        QFETCH(QStringList, friends);
        QFETCH(bool, started);
        QFETCH(QStringList, invited);
        _wire.social->setInvitableFriends(friends);
        _wire.social->setState(started ? SocState::INITIALIZED : SocState::WAIT);
        // The shop is open in every row and must be gone after the click, also in the row where no
        // invitation goes out.
        SPopUps::getInstance()->push(CC::GroupShop.create());
        auto item = createItem("ItemRendererTopInviteBase {}");
        qobject_cast<ItemRendererTopInvite*>(item.get())->onClick();
        QVERIFY(!SPopUps::getInstance()->hasClass(CC::GroupShop));
        QStringList uids;
        for (const FakeSocialNetwork::Invitation& invitation : _wire.social->invitations)
            uids << invitation.uid;
        QCOMPARE(uids, invited);
    }
};

// Provides main() for this test program; the .moc include below it carries the meta-object code of
// the class defined in this .cpp.
QTEST_MAIN(TestTopsPanel)
#include "tst_topspanel.moc"
