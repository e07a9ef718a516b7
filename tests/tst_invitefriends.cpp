/*
 * Runs the invite-friends and login pop-ups from their opening to the requests they send, with a
 * scripted social SDK in place of a network. The script from network() supplies the friends; the
 * social layer loads them into its own list, SFriendsToInvite filters and ticks them, and the
 * pop-up's invite() ends in a "dialog" request that the SDK records. The singletons keep their
 * state from one test to the next, so the order of the slots matters: the first needs a social
 * layer that has not started, and the later ones use the friends it loaded. A test that changes
 * the script or causes requests puts things back before it ends.
 */
#include "EnglishTexts.h"
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "ISoc.h"
#include "SocState.h"
#include "components/CC.h"
#include "components/invitefriends/GInviteFriends.h"
#include "components/invitefriends/GPopUpLoginToFB.h"
#include "components/invitefriends/SFriendsToInvite.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/GroupLobby.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/LocalSocialSdk.h"
#include "platform/art/ArtLibrary.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {
LocalSocialSdk* sdk()
{
    return LocalSocialSdk::getInstance();
}

SFriendsToInvite* model()
{
    return SFriendsToInvite::gi();
}

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

// Lists the names in list order, or with ticked set only those of the selected records. Comparing
// the result with a QStringList therefore checks the order as well as the content.
QStringList names(const ObjectListModel* list, bool ticked = false)
{
    QStringList shown;
    for (QObject* item : list->items()) {
        // The cast is unchecked, so the list handed in must hold nothing but UserInfo records.
        const auto* record = static_cast<UserInfo*>(item);
        if (!ticked || record->selected())
            shown << record->name();
    }
    return shown;
}

// Mira's network: four friends to invite.
LocalSocialSdk::Script network()
{
    // The profile and the friends are handed over as the network would answer, the friends as JSON
    // text: {"data":[{"id":"inv-a","name":"Anna"}, ...]}. The tests depend on the four names and
    // their order: two begin with B for the filter, and "Ann (Sea)" has a bracket for the text
    // that is no valid pattern.
    LocalSocialSdk::Script script;
    script.supported = true;
    script.openLogin = true;
    script.token = "tok-1";
    script.profile = QJsonObject{{"id", "777"}, {"name", "Mira"}};
    QJsonArray data;
    for (const auto& [id, name] : {std::pair{"inv-a", "Anna"}, {"inv-b", "Boris"}, {"inv-c", "Bella"}, {"inv-d", "Ann (Sea)"}})
        data.append(QJsonObject{{"id", id}, {"name", name}});
    script.invitableFriends = QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact));
    return script;
}
}

// The invite-friends and social-login pop-ups over the real social layer and its stand-in, in a
// window of their own. With TW_SCREENSHOTS set, both pop-ups are saved as pictures.
class TestInviteFriends : public QObject
{
    Q_OBJECT

private:
    // Serves the dictionary files of the pictures' locale.
    FakeServer _content;
    // A child of the test object, so it is deleted in the QObject destructor, after the members.
    // The window and the QML items in it are gone by then and never outlive their engine.
    QQmlEngine* _engine = nullptr;
    std::unique_ptr<QQuickWindow> _window;

    // Opens the pop-up through the profile's hook, as the game does, on an emptied queue so that
    // the selected item can only be the new one. If it is not selected at once, the event loop
    // runs for up to two seconds; after that the result is null, which callers have to check.
    GInviteFriends* openInvite()
    {
        popUps()->removeAll();
        TidewardenProfile::getInstance()->hooks().showInviteFriend("m", "t", "all");
        auto* popUp = qobject_cast<GInviteFriends*>(popUps()->selectedItem());
        if (!popUp)
            QTest::qWaitFor([&] { return (popUp = qobject_cast<GInviteFriends*>(popUps()->selectedItem())) != nullptr; }, 2000);
        return popUp;
    }

    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }

    // Asks for the friends again and waits for exactly four, the number in network(). With another
    // script in place the wait runs out and the result is false. It also returns false at once
    // when the social layer refuses the update.
    bool friendsLoaded()
    {
        if (!SSocials::getInstance()->updateFriends())
            return false;
        return QTest::qWaitFor([] { return SSocials::getInstance()->arInvitableFriendsUserInfo()->count() == 4; }, 2000);
    }

private slots:
    void initTestCase()
    {
        // The order counts from here on: the locale is chosen and the class registry filled before
        // any pop-up is made, and the script is set before anything can ask the SDK for data.
        useTheDisplaysRenderer();
        QVERIFY(chooseLocale(_content, screenLanguage() == QLatin1String("ru") ? QStringLiteral("ru_RU") : QStringLiteral("en_US")));
        GroupLobby::InitCC();
        // The application object gives the profile this game's hooks.
        tidewarden::getInstance();
        TidewardenProfile* profile = TidewardenProfile::getInstance();
        // The profile hands the social layer the record class to build friends from and the
        // player's own record, so both have to be in place before the first login.
        profile->parameters().insert("CUserInfo", QVariant::fromValue(&UserInfoGorm::staticMetaObject));
        profile->parameters().insert("userInfo", QVariant::fromValue<QObject*>(SLobby::getInstance()->userInfo()));
        sdk()->setScript(network());
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
        _window = std::make_unique<QQuickWindow>();
        _window->resize(960, 640);
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\nRectangle { width: 960; height: 640; color: \"#68C8E5\"\n"
                          "PopUpLayer { anchors.fill: parent } }",
                          QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // Two parents with two jobs: the QObject parent makes the window delete the root, the
        // parent item makes the window draw it. With the first alone nothing would show.
        root->setParent(_window.get());
        root->setParentItem(_window->contentItem());
        // Creating the QML root must have made its PopUpLayer the current one, since viewOf() goes
        // through PopUpLayer::current() without a check.
        QVERIFY(PopUpLayer::current());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        SGlobal::getInstance()->setStage(_window.get());
        SGlobal::getInstance()->setScreenSize(QSizeF(960, 640));
    }

    // Inviting before the social layer has started starts it instead: its login follows, and
    // nobody is invited.
    void inviteStartsTheSocialLayerFirst()
    {
        // Holds only while no earlier test has touched the social layer, which is why this test
        // comes first.
        QCOMPARE(SSocials::getInstance()->state(), int(SocState::WAIT));
        auto* popUp = new GInviteFriends();
        popUps()->push(popUp);
        // Zed is put into the list by hand so that there is somebody to invite. The missing dialog
        // further down then shows that the invitation was held back, not that it had no
        // recipients.
        SSocials::getInstance()->arInvitableFriendsUserInfo()->append(new UserInfoGorm(0, "Zed", {}, {}, this));
        SSocials::getInstance()->arInvitableFriendsUserInfo()->at<UserInfo>(0)->setSocId("inv-z");
        model()->update();
        popUp->invite();
        QCOMPARE(sdk()->requests("init").size(), 1);
        QVERIFY(sdk()->requests("dialog").isEmpty());
        // The pop-up leaves the queue although nothing was sent; the player has to open it again
        // once the login is through.
        QVERIFY(!popUps()->queued().contains(popUp));
        QTRY_COMPARE(SSocials::getInstance()->state(), int(SocState::UPDATED_USER_INFO));
        // Leaves the four scripted friends loaded for the tests that follow. Zed has to be gone by
        // then, as the count must be exactly four.
        QVERIFY(friendsLoaded());
    }

    void theHookOpensThePopUpOnlyWithFriends()
    {
        popUps()->removeAll();
        GInviteFriends* popUp = openInvite();
        QVERIFY(popUp);
        QCOMPARE(popUp->selectedId(), QStringLiteral("all"));
        QCOMPARE(names(model()->acVisible()), (QStringList{"Anna", "Boris", "Bella", "Ann (Sea)"}));
        popUps()->removeAll();
        // Takes the usual script and empties only its friends, so login and profile still work and
        // the empty list is the single difference.
        sdk()->setScript([] {
            LocalSocialSdk::Script none = network();
            none.invitableFriends = "{\"data\":[]}";
            return none;
        }());
        QVERIFY(SSocials::getInstance()->updateFriends());
        QTRY_COMPARE(SSocials::getInstance()->arInvitableFriendsUserInfo()->count(), 0);
        // The hook is called directly because openInvite() would wait two seconds for a pop-up
        // that must not come. It still reports true with no friends; only the queue shows that
        // nothing was opened.
        QVERIFY(TidewardenProfile::getInstance()->hooks().showInviteFriend("m", "t", "all"));
        QCOMPARE(popUps()->length(), 0);
        // The script and the list are shared, so the four friends are loaded again for the next
        // test.
        sdk()->setScript(network());
        QVERIFY(friendsLoaded());
    }

    // The name filter: lower case on both sides, the text read as a pattern, and a text that is
    // no valid pattern looked for as it is.
    void theFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("b") << "b" << QStringList{"Boris", "Bella"};
        QTest::newRow("capital B with spaces") << "  B " << QStringList{"Boris", "Bella"};
        // Matches b, any character, l at the start of the lower-case name: "bella" fits, while
        // "boris" has an r in the third place.
        QTest::newRow("a pattern") << "^b.l" << QStringList{"Bella"};
        // The open bracket is never closed, so this is no valid pattern. Taken literally it is
        // found in "ann (sea)".
        QTest::newRow("no pattern: plain text") << "(se" << QStringList{"Ann (Sea)"};
        QTest::newRow("nothing") << "" << QStringList{"Anna", "Boris", "Bella", "Ann (Sea)"};
        QTest::newRow("nobody") << "q" << QStringList{};
    }

    void theFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        GInviteFriends* popUp = openInvite();
        QVERIFY(popUp);
        // Focus comes before typing, as with a real field; it takes away the hint that stands in
        // the empty search box.
        popUp->searchFocused();
        popUp->searchEdited(typed);
        // The model keeps the trimmed text but not a lower-case one: "  B " is stored as "B", and
        // case is ignored only in the matching.
        QCOMPARE(model()->text(), typed.trimmed());
        QCOMPARE(names(model()->acVisible()), shown);
    }

    // Select all acts on the shown friends only; Invite sends the shown and ticked ones.
    void selectAllAndInvite()
    {
        GInviteFriends* popUp = openInvite();
        QVERIFY(popUp);
        popUp->searchEdited("b");
        popUp->setSelectAll(false);
        // ac() is the whole list and not the filtered one. Boris and Bella were shown and lost
        // their ticks; Anna and Ann (Sea) were hidden by "b" and kept theirs.
        QCOMPARE(names(model()->ac(), true), (QStringList{"Anna", "Ann (Sea)"}));
        popUp->invite();
        // The shown friends are unticked and the ticked ones hidden, so nobody is left to invite:
        // no request goes out and the pop-up stays open.
        QVERIFY(sdk()->requests("dialog").isEmpty());
        QCOMPARE(popUps()->selectedItem(), popUp);

        // Without the filter all four are shown again, and the two that kept their ticks become
        // the recipients, joined by a comma in list order.
        popUp->searchEdited("");
        popUp->invite();
        const QJsonObject dialog = sdk()->requests("dialog").value(0);
        QCOMPARE(dialog.value("recipients").toString(), QStringLiteral("inv-a,inv-d"));
        // The texts cross over: the request's message comes from the key ending in Title and its
        // title from the key ending in Text. Both are cut to 40 characters, the message after its
        // placeholder has been filled in.
        QCOMPARE(dialog.value("message").toString(), SLocals::replacePlaceholders(SLocals::getInstance()->text("socialInviteFriendsTitle"),
                                                                                  {{"_gameName", "Tidewarden"}}).left(40));
        QCOMPARE(dialog.value("title").toString(), SLocals::getInstance()->text("socialInviteFriendsText").left(40));
        QVERIFY(!popUps()->queued().contains(popUp));
        // Recorded requests pile up over the whole run, and later tests expect an empty record or
        // exactly one dialog.
        sdk()->clearRequests();
    }

    void reopeningTicksEveryFriendAndShowsTheHint()
    {
        GInviteFriends* popUp = openInvite();
        QVERIFY(popUp);
        popUp->searchFocused();
        QVERIFY(!popUp->hintShown());
        QCOMPARE(popUp->searchColor(), 0x526C00);
        // Leaves a filter and a cleared tick behind on purpose: Anna is the only one shown and
        // gets unticked. The reopened pop-up must show neither trace.
        popUp->searchEdited("anna");
        popUp->setSelectAll(false);
        popUp->cancel();
        QVERIFY(sdk()->requests("dialog").isEmpty());

        popUp = openInvite();
        QVERIFY(popUp);
        QVERIFY(popUp->hintShown());
        QCOMPARE(popUp->searchText(), SLocals::getInstance()->text("popUpInviteFriendsSearch"));
        QVERIFY(popUp->selectAll());
        // All four names prove two resets at once, that of the filter, which had left only Anna,
        // and that of her tick.
        QCOMPARE(names(model()->acVisible(), true), (QStringList{"Anna", "Boris", "Bella", "Ann (Sea)"}));
        popUps()->removeAll();
    }

    void theInvitePopUpOnScreen()
    {
        GInviteFriends* popUp = openInvite();
        QVERIFY(popUp);
        // The layer may make the view only after the push, so the view is waited for before its
        // parts are looked up by object name.
        QTRY_VERIFY(viewOf(popUp));
        QQuickItem* view = viewOf(popUp);
        for (const char* name : {"textInput", "checkBox", "list", "buttonInvite", "buttonClose"})
            QVERIFY2(view->findChild<QQuickItem*>(name), name);
        auto* list = view->findChild<QQuickItem*>("list");
        QTRY_COMPARE(list->property("count").toInt(), 4);
        // Unticks Boris, the second in the list, so that the picture shows a cleared box next to
        // ticked ones. The wait gives the window time to draw the change.
        model()->gi()->ac()->at<UserInfo>(1)->setSelected(false);
        QTest::qWait(50);
        QVERIFY(saveScreenshot(_window.get(), "invite-friends"));
        // Enter invites, Escape closes without inviting.
        QTest::keyClick(_window.get(), Qt::Key_Escape);
        QVERIFY(!popUps()->queued().contains(popUp));
        QVERIFY(sdk()->requests("dialog").isEmpty());
        // A second pop-up is needed because Escape has closed the first; opening it also ticks
        // Boris again.
        popUp = openInvite();
        QTRY_VERIFY(viewOf(popUp));
        QTest::keyClick(_window.get(), Qt::Key_Return);
        // Exactly one, as the record was empty before the key was pressed.
        QCOMPARE(sdk()->requests("dialog").size(), 1);
        sdk()->clearRequests();
    }

    void theLoginPopUp()
    {
        popUps()->removeAll();
        auto* popUp = new GPopUpLoginToFB();
        popUps()->push(popUp);
        QTRY_VERIFY(viewOf(popUp));
        QCOMPARE(popUp->fontSize(), 18);
        QCOMPARE(popUp->textAlign(), QStringLiteral("left"));
        QCOMPARE(popUp->color(), 0xFFFFFF);
        QTest::qWait(50);
        QVERIFY(saveScreenshot(_window.get(), "login-to-facebook"));
        // Logging in can show up as either request, depending on whether the SDK has been started,
        // so both are counted. The same sum after Escape proves that closing starts neither.
        const int logins = int(sdk()->requests("authenticate").size() + sdk()->requests("init").size());
        QTest::keyClick(_window.get(), Qt::Key_Escape);
        QVERIFY(!popUps()->queued().contains(popUp));
        QCOMPARE(int(sdk()->requests("authenticate").size() + sdk()->requests("init").size()), logins);

        // Logged out of the network, Enter logs in again and closes the pop-up.
        sdk()->logOut();
        // Logging out falls back to INITIALIZED and not to WAIT: the SDK stays started, so Enter
        // needs an "authenticate" request and no further "init".
        QCOMPARE(SSocials::getInstance()->state(), int(SocState::INITIALIZED));
        popUp = new GPopUpLoginToFB();
        popUps()->push(popUp);
        QTRY_VERIFY(viewOf(popUp));
        const int authentications = int(sdk()->requests("authenticate").size());
        QTest::keyClick(_window.get(), Qt::Key_Return);
        QVERIFY(!popUps()->queued().contains(popUp));
        QCOMPARE(sdk()->requests("authenticate").size(), authentications + 1);
        // The login goes on after the pop-up has closed; waiting for its last state keeps it from
        // running on past the end of the test.
        QTRY_COMPARE(SSocials::getInstance()->state(), int(SocState::UPDATED_USER_INFO));
    }
};

// The test class is declared in a .cpp, so its meta-object code has to be included right below.
// Without it the program would not link.
QTEST_MAIN(TestInviteFriends)
#include "tst_invitefriends.moc"
