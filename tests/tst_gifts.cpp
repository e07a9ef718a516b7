#include "EnglishTexts.h"
#include "FakeServer.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupGiftPurchased.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SGifts.h"
#include "components/shop/SProducts.h"
#include "components/userinfo/GroupUserInfo.h"
#include "connections/servers/TopItem.h"
#include "SocUnavailable.h"
#include "game/GroupGame.h"
#include "game/GroupGiftPurchasedSmall.h"
#include "game/GroupGiftReceivedSmall.h"
#include "game/GroupMain.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QtTest>

namespace {
const QString SHELL = QStringLiteral(R"({"en_US":"Shell","en_EN":"Shell"})");
const QString ICON = QStringLiteral("http://127.0.0.1/gifts/shell.png?http://127.0.0.1/gifts/shell_200.png");

QJsonArray received(int id, const QString& name = QStringLiteral("Ann"))
{
    return {id, 21, 555, name, "http://127.0.0.1/ann.png", 1234567, 100, SHELL, ICON};
}

QJsonArray presented(int id, const QString& name = QStringLiteral("Bob"))
{
    return {id, 21, 1234567, 100, 1, SHELL, ICON, 777, name, "http://127.0.0.1/bob.png"};
}
}

// Gifts told outside a game by their pop-ups and during a game by the game screen's notices,
// with their acknowledgements on the wire and their wall posts.
class TestGifts : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    int _marker = 0;
    int _seen = 0;
    int _nextId = 9000;
    QQuickItem* _area = nullptr;

    void sync()
    {
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    void pushAndSync(const QString& method, const QJsonValue& params)
    {
        _server.push(method, params);
        sync();
    }

    int acknowledgements(int id) const
    {
        int count = 0;
        for (const QJsonObject& message : _server.receivedMessages(QStringLiteral("notificationReceived")))
            count += message.value("params").toArray().at(0).toInt() == id ? 1 : 0;
        return count;
    }

    // Everything the client sent has reached the server.
    void flush()
    {
        SSocketHTTP::getInstance()->call(QStringLiteral("testFlush"), QJsonArray{++_marker});
        QVERIFY(QTest::qWaitFor([&] {
            const QList<QJsonObject> flushes = _server.receivedMessages(QStringLiteral("testFlush"));
            return !flushes.isEmpty() && flushes.last().value("params").toArray().at(0).toInt() == _marker;
        }, 3000));
    }

    template <class T>
    QList<T*> queuedOf()
    {
        QList<T*> result;
        for (QObject* popUp : SPopUps::getInstance()->queued()) {
            if (auto* typed = qobject_cast<T*>(popUp))
                result.append(typed);
        }
        return result;
    }

    // The clock moves in steps short enough for the socket's watchdog, which each message of
    // the server restarts.
    void advance(qint64 ms)
    {
        for (qint64 left = ms; left > 0; left -= STEP_MS) {
            Clock::get()->advance(std::min(left, STEP_MS));
            sync();
        }
    }
    static constexpr qint64 STEP_MS = 5000;

    GroupGame* screen() { return tidewarden::getInstance()->groupMain()->groupGame(); }

    void emptyPopUps()
    {
        SPopUps::getInstance()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

private slots:
    void initTestCase()
    {
        TidewardenProfile::getInstance()->setSocClass([] { return static_cast<ISoc*>(SocUnavailable::getInstance()); });
        QVERIFY(chooseEnglish(_server));
        Clock::get()->useManual();
        tidewarden::getInstance()->buildScreens();
        CC::GroupUserInfo.setClass<GroupUserInfo>();
        SProducts::getInstance();
        SGifts::getInstance();
        _area = new QQuickItem();
        screen()->setGroupPopUpsSmall(_area);
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
        socket->addListener(QStringLiteral("testMarker"), this,
                            [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
    }

    void init()
    {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        emptyPopUps();
        screen()->emptyPopUpsSmall();
        SocUnavailable::getInstance()->forgetWallPost();
    }

    void aGiftOutsideAGameOpensItsPopUpAndIsAcknowledgedOnArrival_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("uid");
        QTest::addColumn<QString>("photo");
        QTest::newRow("received") << "giftReceived" << "Ann" << 555.0 << "http://127.0.0.1/ann.png";
        QTest::newRow("presented") << "giftPresented" << "Bob" << 777.0 << "http://127.0.0.1/bob.png";
    }

    void aGiftOutsideAGameOpensItsPopUpAndIsAcknowledgedOnArrival()
    {
        QFETCH(QString, method);
        const int id = ++_nextId;
        pushAndSync(method, method == "giftReceived" ? received(id) : presented(id));
        const QList<GiftPopUp*> popUps = queuedOf<GiftPopUp>();
        QCOMPARE(popUps.size(), 1);
        GiftPopUp* popUp = popUps.first();
        QCOMPARE(bool(qobject_cast<GroupGiftReceived*>(popUp)), method == "giftReceived");
        QCOMPARE(popUp->notificationId(), id);
        QTEST(popUp->userInfo()->name(), "name");
        QTEST(popUp->userInfo()->uid(), "uid");
        QTEST(popUp->userInfo()->photo(), "photo");
        QCOMPARE(popUp->productDescription(), QStringLiteral("Shell"));
        QCOMPARE(popUp->iconURI(), ICON);
        QVERIFY(_area->childItems().isEmpty());
        flush();
        QCOMPARE(acknowledgements(id), 1);
        popUp->close();
        flush();
        QCOMPARE(acknowledgements(id), 1);
    }

    void anIdShownBeforeOpensNothing()
    {
        const int id = ++_nextId;
        pushAndSync(QStringLiteral("giftReceived"), received(id));
        emptyPopUps();
        pushAndSync(QStringLiteral("giftReceived"), received(id));
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
        QVERIFY(_area->childItems().isEmpty());
        flush();
        QCOMPARE(acknowledgements(id), 1);
    }

    void theTextsReplaceEachPlaceholderOnceInOnePass_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("post");
        QTest::newRow("received") << "giftReceived" << "You received Shell from Jo _gift _name"
                                  << "Jo _gift _name send me a Shell";
        QTest::newRow("presented") << "giftPresented" << "You sent Shell to Jo _gift _name"
                                   << "I sent a Shell to Jo _gift _name";
    }

    // A name holding a placeholder word is the player's own text, and stays as it is.
    void theTextsReplaceEachPlaceholderOnceInOnePass()
    {
        QFETCH(QString, method);
        const QString name = QStringLiteral("Jo _gift _name");
        const int id = ++_nextId;
        pushAndSync(method, method == "giftReceived" ? received(id, name) : presented(id, name));
        GiftPopUp* popUp = queuedOf<GiftPopUp>().value(0);
        QVERIFY(popUp);
        QTEST(popUp->labelText(), "label");
        QTEST(popUp->postText(), "post");
    }

    void thePostGoesToTheWall_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("staysQueued");
        // Without a window the normal screen cannot be asked for, so the queue stays as it was.
        QTest::newRow("received stays") << "giftReceived" << true;
        QTest::newRow("presented closes") << "giftPresented" << false;
    }

    void thePostGoesToTheWall()
    {
        QFETCH(QString, method);
        const int id = ++_nextId;
        pushAndSync(method, method == "giftReceived" ? received(id) : presented(id));
        QPointer<GiftPopUp> popUp = queuedOf<GiftPopUp>().value(0);
        Clock::get()->advance(0);
        QCOMPARE(SPopUps::getInstance()->selectedItem(), popUp.data());
        popUp->keyEnter();
        const auto& post = SocUnavailable::getInstance()->lastWallPost();
        QVERIFY(post.has_value());
        QCOMPARE(post->message, popUp->postText());
        QCOMPARE(post->image, QStringLiteral("http://127.0.0.1/gifts/shell_200.png"));
        QCOMPARE(post->confirmMessage, SLocals::getInstance()->text(QStringLiteral("socialPostConfirm")));
        QCOMPARE(post->link, TidewardenProfile::getInstance()->appURL());
        QCOMPARE(post->name, QStringLiteral("Tidewarden"));
        QCOMPARE(post->description, QStringLiteral("Play Tidewarden and get the best score!"));
        QVERIFY(!popUp->postEnabled());
        QTEST(queuedOf<GiftPopUp>().contains(popUp.data()), "staysQueued");
    }

    void aSentPopUpWithoutAPictureClosesWithoutAPost()
    {
        const int id = ++_nextId;
        QJsonArray params = presented(id);
        params[6] = QString();
        pushAndSync(QStringLiteral("giftPresented"), params);
        GiftPopUp* popUp = queuedOf<GiftPopUp>().value(0);
        popUp->clickPost();
        QVERIFY(!SocUnavailable::getInstance()->lastWallPost().has_value());
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
    }

    void theSendersAvatarLeadsToAGiftInReturn()
    {
        const int id = ++_nextId;
        pushAndSync(QStringLiteral("giftReceived"), received(id));
        queuedOf<GiftPopUp>().value(0)->clickAvatar();
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
        QCOMPARE(queuedOf<GroupShop>().size(), 1);
        SProducts* products = SProducts::getInstance();
        QCOMPARE(products->selectedIndexTab(), int(SProducts::TAB_GIFTS));
        QCOMPARE(products->acTopItems()->count(), SProducts::USERS_GIFTS);
        TopItem* first = products->acTopItems()->at<TopItem>(0);
        QCOMPARE(products->selectedTopItem(), first);
        QCOMPARE(first->userInfo()->uid(), 555.0);
        for (int slot = 1; slot < SProducts::USERS_GIFTS; ++slot)
            QCOMPARE(products->acTopItems()->at<TopItem>(slot)->userInfo(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first->userInfo());
    }

    void theRecipientsAvatarOpensItsProfile()
    {
        const int id = ++_nextId;
        pushAndSync(QStringLiteral("giftPresented"), presented(id));
        queuedOf<GiftPopUp>().value(0)->clickAvatar();
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
        QCOMPARE(queuedOf<GroupUserInfo>().size(), 1);
    }

    void aPopUpOfNoNotificationAcknowledgesNothing()
    {
        // What the earlier tests acknowledged has all arrived before the count.
        flush();
        auto* popUp = new GroupGiftReceived();
        SPopUps::getInstance()->push(popUp);
        const qsizetype before = _server.receivedMessages(QStringLiteral("notificationReceived")).size();
        popUp->close();
        flush();
        QCOMPARE(_server.receivedMessages(QStringLiteral("notificationReceived")).size(), before);
    }

    void aGiftDuringAGameRaisesANoticeInstead_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("className");
        QTest::addColumn<double>("uid");
        QTest::newRow("received") << "giftReceived" << "GroupGiftReceivedSmall" << 555.0;
        QTest::newRow("presented") << "giftPresented" << "GroupGiftPurchasedSmall" << 777.0;
    }

    void aGiftDuringAGameRaisesANoticeInstead()
    {
        QFETCH(QString, method);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        const int id = ++_nextId;
        pushAndSync(method, method == "giftReceived" ? received(id) : presented(id));
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
        GiftNoticeSmall* notice = screen()->giftNotice();
        QVERIFY(notice);
        QTEST(QString::fromLatin1(notice->metaObject()->className()), "className");
        QTEST(notice->userInfo()->uid(), "uid");
        QCOMPARE(notice->productDescription(), QStringLiteral("Shell"));
        QCOMPARE(notice->iconURI(), ICON);
        flush();
        QCOMPARE(acknowledgements(id), 1);
        advance(GiftNoticeSmall::CLOSE_AFTER_MS - 1);
        QVERIFY(screen()->giftNotice());
        advance(1);
        QVERIFY(!screen()->giftNotice());
    }

    void aNoticeTakesTheGiftPopUpsAway()
    {
        pushAndSync(QStringLiteral("giftPresented"), presented(++_nextId));
        QCOMPARE(queuedOf<GiftPopUp>().size(), 1);
        SGlobal::getInstance()->setState(SGlobal::GAME);
        pushAndSync(QStringLiteral("giftReceived"), received(++_nextId));
        QVERIFY(queuedOf<GiftPopUp>().isEmpty());
        QVERIFY(screen()->giftNotice());
    }

    // The replaced notice's close would otherwise empty the area under the newer one.
    void aSecondGiftReplacesTheFirstAndKeepsItsOwnTime()
    {
        SGlobal::getInstance()->setState(SGlobal::GAME);
        pushAndSync(QStringLiteral("giftReceived"), received(++_nextId));
        QPointer<GiftNoticeSmall> first = screen()->giftNotice();
        advance(10000);
        pushAndSync(QStringLiteral("giftPresented"), presented(++_nextId));
        GiftNoticeSmall* second = screen()->giftNotice();
        QVERIFY(second && second != first);
        QCOMPARE(_area->childItems().size(), 1);
        QVERIFY(!first || !first->isCloseScheduled());
        advance(5000);
        QCOMPARE(screen()->giftNotice(), second);
        advance(10000);
        QVERIFY(!screen()->giftNotice());
    }

    void clickingAReceivedNoticeAnswersWithAGift()
    {
        SGlobal::getInstance()->setState(SGlobal::GAME);
        pushAndSync(QStringLiteral("giftReceived"), received(++_nextId));
        auto* notice = qobject_cast<GroupGiftReceivedSmall*>(screen()->giftNotice());
        QVERIFY(notice);
        notice->click();
        QVERIFY(!screen()->giftNotice());
        QCOMPARE(queuedOf<GroupShop>().size(), 1);
        QCOMPARE(SProducts::getInstance()->selectedIndexTab(), int(SProducts::TAB_GIFTS));
        QCOMPARE(SProducts::getInstance()->selectedTopItem()->userInfo()->uid(), 555.0);
    }

    void showingTheGameScreenAgainTakesTheNoticeAway()
    {
        SGlobal::getInstance()->setState(SGlobal::GAME);
        pushAndSync(QStringLiteral("giftReceived"), received(++_nextId));
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(screen()->giftNotice());
        // The next game's screen shows once the game has begun.
        SGlobal::getInstance()->setState(SGlobal::GAME);
        pushAndSync(QStringLiteral("startGame"), QJsonArray{QJsonObject{{"id", 40}, {"players", QJsonArray{}}}});
        QVERIFY(!screen()->giftNotice());
    }
};

QTEST_MAIN(TestGifts)
#include "tst_gifts.moc"
