/*
 * Checks the client's dictionary, the SLocals singleton, against a local FakeServer that hands out
 * locale lists and locale files over HTTP. A typical test serves a list and its files, loads the
 * list, chooses a locale and then looks at the texts, signals, stored id and requests that follow.
 * The dictionary, the LocalStore and the Clock outlive a single test: init() puts the default
 * texts back, but the loaded list and the selected locale carry over, so the order of the slots
 * matters. Retries are driven by the manual clock and happen when a test advances it, while
 * network answers arrive in real time and are awaited with signal spies.
 */
#include "FakeServer.h"
#include "global/LocalStore.h"
#include "locals/LocalsDefaults.h"
#include "locals/SLocals.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The list lies in the same folder as the locale files, so an entry such as xml="ru_RU.xml",
// resolved against the list's address, leads to a path under CONTENT_DIR.
const QString LIST_PATH = QStringLiteral("/tidewarden/assets/locale/locals.xml");
const QString CONTENT_DIR = QStringLiteral("/tidewarden/assets/locale/");

// What is left of a text to translate: placeholders, addresses and the names that stay as they are
// in every language removed.
QString wordsToTranslate(QString text)
{
    // An address is removed up to the next white space and a placeholder with all its underscores,
    // so "_win_count" goes as one piece. The word boundaries protect longer words: "VIP" is
    // removed, "VIPs" is not. "Buy VIP for _num" leaves "Buy" and "for", which still need a
    // translation.
    static const QRegularExpression untranslated(
        QStringLiteral(R"(https?://\S+|_\w+|\b(VIP|ELO|Facebook|Google Play|App Store)\b)"));
    // The parameter is a copy, so remove() can edit it in place without touching the caller's
    // text.
    return text.remove(untranslated);
}

// Two Latin letters in a row are needed, so a lone letter such as the K of "5K" does not count as
// a word.
bool hasLatinWord(const QString& text)
{
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    return latinWord.match(text).hasMatch();
}

SLocals* locals()
{
    return SLocals::getInstance();
}

// The manager is looked up in the dictionary's object tree, which lets tests watch its finished()
// signal and count its replies. The search is by type and returns the first match.
QNetworkAccessManager* network()
{
    return locals()->findChild<QNetworkAccessManager*>();
}

// The requests of the dictionary that have started and not yet been answered.
int openRequests()
{
    // A reply released with deleteLater() remains a child of the manager until its deferred
    // deletion runs. The deletions are carried out here so that the search below doesn't meet
    // replies that are already given up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (QNetworkReply* reply : network()->findChildren<QNetworkReply*>())
        open += reply->isFinished() ? 0 : 1;
    return open;
}

// The ids go into the XML unescaped, so they must not hold characters such as quotes or
// ampersands. For "en_US" the entry points to "en_US.xml", a relative name that the dictionary has
// to resolve against the list's own address.
QByteArray listOf(const QStringList& ids)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<locals>\n";
    for (const QString& id : ids)
        xml += "  <locale id=\"" + id.toUtf8() + "\" xml=\"" + id.toUtf8() + ".xml\"/>\n";
    return xml + "</locals>\n";
}

// Keys become element names and must therefore be valid as such, while texts are escaped: "a & b"
// is written as "a &amp; b". No texts at all still gives a well-formed file, which the retry test
// uses as a good answer that changes nothing.
QByteArray localeFile(const QList<QPair<QString, QString>>& texts)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<texts>";
    for (const auto& [key, text] : texts)
        xml += "<" + key.toUtf8() + ">" + text.toHtmlEscaped().toUtf8() + "</" + key.toUtf8() + ">";
    return xml + "</texts>\n";
}

// Searches the built-in texts and not the dictionary, whose texts may have been replaced by a
// loaded file. An unknown key gives a null string.
QString defaultText(const QString& key)
{
    for (const auto& [name, text] : LocalsDefaults::texts())
        if (name == key)
            return text;
    return {};
}

// One letter of the Cyrillic block is enough, so a mixed text such as "VIP-стол" counts as
// Russian.
bool isRussian(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return cyrillic.match(text).hasMatch();
}

// The optional second part keeps two-part names whole: "_count/_win_count" gives "_count" and
// "_win_count". A set is returned because a translation may place its placeholders in another
// order than the default text.
QSet<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("_[A-Za-z]+_?[a-z]*"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// Keeps the order of the file and any repeated keys. A file that cannot be opened and one with an
// XML error both give an empty list, so callers never see the first half of a broken file.
QList<QPair<QString, QString>> readLocaleFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> texts;
    QXmlStreamReader xml(&file);
    // Steps into the root element, whatever its name is; the loop then walks over its direct
    // children.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        // The name has to be taken first, because readElementText() moves the reader on to the end
        // of the element. That move is also what lets the loop find the next sibling. A nested
        // element counts as an error there and empties the result.
        const QString key = xml.name().toString();
        texts.append({key, xml.readElementText()});
    }
    return xml.hasError() ? QList<QPair<QString, QString>>() : texts;
}

// The path is looked up relative to this test's source, so the files under test are the ones in
// the content folder. The bytes are returned unparsed, ready to be served; a file that cannot be
// opened gives an empty array.
QByteArray contentFile(const QString& name)
{
    QFile file(QFINDTESTDATA("../content/tidewarden/assets/locale/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value is in milliseconds and needs 64 bits. A request without the parameter gives 0, which
// no expected time in these tests equals.
qint64 timeOf(const HttpRequest& request)
{
    return request.query.queryItemValue(QStringLiteral("time")).toLongLong();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with a matching _data
// function runs once for each row, with init() before each run, so rows start with the default
// texts too.
class TestLocals : public QObject
{
    Q_OBJECT

private:
    // Loads the list from the server and waits for it.
    bool loadList(FakeServer& server, const QByteArray& list, const QString& path = LIST_PATH)
    {
        // The answer must be in place and the spy connected before the load starts, or the request
        // or its signal could be missed. A list that fails to load emits no complete(), so the
        // wait then times out and the result is false.
        server.serve(path, list);
        QSignalSpy complete(locals(), &SLocals::complete);
        locals()->loadLocals(server.httpBase() + path);
        return complete.wait();
    }

    // Chooses a locale and waits for its texts.
    bool choose(const QString& id)
    {
        // With an empty list change() is emitted inside setSelectedId() itself. A plain wait()
        // would look for a further signal and time out, so the count is checked first.
        QSignalSpy change(locals(), &SLocals::change);
        locals()->setSelectedId(id);
        return change.count() == 1 || change.wait();
    }

    // Each file holds a single key whose text names the locale, so "Alert ru_RU" on the alert
    // title proves which file was loaded. The other keys keep the texts they had.
    void serveFiles(FakeServer& server, const QStringList& ids)
    {
        for (const QString& id : ids)
            server.serve(CONTENT_DIR + id + ".xml", localeFile({{QStringLiteral("popUpAlertTitle"), "Alert " + id}}));
    }

private slots:
    void initTestCase()
    {
        // Must come before the store is reached: test mode moves the standard paths to separate
        // folders, so that clearing the store doesn't wipe the settings of a real installation.
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::getInstance()->clearForTests();
        // From here on time stands still until a test advances it. Retries can then be checked to
        // the millisecond without waiting for them, and the time sent with a request is known
        // exactly.
        Clock::get()->useManual();
    }

    // Undoes the texts left by the test before, as the dictionary is a singleton. The list and the
    // selected locale are not reset, so a test that depends on them loads and chooses its own or
    // relies on the one before it.
    void init()
    {
        for (const auto& [key, text] : LocalsDefaults::texts())
            locals()->setText(key, text);
    }

    // Runs first: the dictionary has chosen nothing yet.
    void beforeAnyChoiceEveryTextComesBackUnchanged()
    {
        // The second text below names a locale but is not valid JSON. Once a locale is selected,
        // such a text is logged as an error; before any choice it must come back without a log
        // line.
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        QCOMPARE(locals()->selectedId(), QString());
        QVERIFY(!locals()->selected().isValid());
        // No list loaded yet is told apart from a loaded but empty one: here the value is invalid,
        // while an empty list gives a valid value with no entries.
        QVERIFY(!locals()->xmlListCollLocals().isValid());
        for (const QString& text : {QStringLiteral(R"({"en_US":"Hi","ru_RU":"Привет"})"), QStringLiteral("{broken en_US")})
            QCOMPARE(locals()->getFromJSON(text), QVariant(text));
        QCOMPARE(logged.count(), 0);
    }

    // The set has as many members as the list, which rules out a repeated key. The counts are
    // fixed numbers, so adding a key or changing a default between Russian and another language
    // means updating them here.
    void theDefaultsHoldEveryKeyOnce()
    {
        const QStringList keys = locals()->keys();
        QCOMPARE(keys.size(), 469);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 469);
        int russian = 0;
        for (const QString& key : keys)
            russian += isRussian(locals()->text(key)) ? 1 : 0;
        QCOMPARE(russian, 138);
    }

    // The rows pick out the cases that are easy to lose: two spellings of one key, a key with an
    // empty text, keys whose text is just their number or their own name, and the first and last
    // months, m0 and m11.
    void theDefaultTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("alert title") << "popUpAlertTitle" << "Alert";
        QTest::newRow("error title") << "popUpErrorTitle" << "Error";
        QTest::newRow("not enough chips") << "popUpNotEnoughtMoney" << "You haven't chips for this opperation. Buy more chips ?";
        QTest::newRow("not VIP") << "popUpNotVIP" << "You have to be a VIP. Buy VIP ?";
        QTest::newRow("leave table") << "popUpLeaveTable" << "Leave your table ?";
        QTest::newRow("leave table button") << "buttonLeaveTable" << "Покинуть стол";
        QTest::newRow("friends top") << "labelTopFriends" << "Friends";
        QTest::newRow("friends top, the other spelling") << "labelTopFrineds" << "Friends";
        QTest::newRow("today") << "todayAt" << "сегодня в";
        QTest::newRow("quest progress") << "labelQuestProgress" << "_count/_win_count - time left _time";
        QTest::newRow("continue single game")
            << "popUpLetsContinueSingleGame"
            << "Let's continue single game. New game win points is _winPoints _points, bet is _bet _betChips and prize is _prize _prizeChips";
        QTest::newRow("empty training text") << "popUpTraining1Text" << "";
        QTest::newRow("bubble 14") << "speechBubble14" << "14";
        QTest::newRow("bubble 16") << "speechBubble16" << "16";
        QTest::newRow("chip form 1") << "chip1" << "фишка";
        QTest::newRow("chip form 2") << "chip2" << "фишки";
        QTest::newRow("chip form 3") << "chip3" << "фишек";
        QTest::newRow("years form 3") << "year3" << "лет";
        QTest::newRow("free gifts form 2") << "freeGift2" << "бесплатных подарока";
        QTest::newRow("ok form 2") << "ok2" << "OK";
        QTest::newRow("January") << "m0" << "янв";
        QTest::newRow("May") << "m4" << "май";
        QTest::newRow("December") << "m11" << "дек";
        QTest::newRow("domino key shows its name") << "dominoLotPrice" << "dominoLotPrice";
    }

    void theDefaultTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QVERIFY(locals()->isKey(key));
        QCOMPARE(locals()->text(key), text);
        // QCOMPARE treats a null and an empty string as equal. This line tells a key with an empty
        // text, such as popUpTraining1Text, from an unknown name, for which text() returns null.
        QVERIFY(!locals()->text(key).isNull());
    }

    // "chip4" and "m12" lie just past the end of their numbered families, chip1 to chip3 and m0 to
    // m11, so a check by prefix alone would wrongly accept them.
    void aNameThatIsNoKeyHasNoText()
    {
        for (const QString& name : {QStringLiteral("noSuchKey"), QStringLiteral("chip4"), QStringLiteral("m12"), QString()}) {
            QVERIFY(!locals()->isKey(name));
            QVERIFY(locals()->text(name).isNull());
        }
        // Reading an unknown name is harmless, but writing one throws. Code that passes on names
        // from outside has to ask isKey() first.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, locals()->setText(QStringLiteral("noSuchKey"), QStringLiteral("x")));
    }

    // QML reads the texts as properties of this map and C++ reads them through text(), so the two
    // must agree for each key.
    void everyKeyIsAPropertyForQml()
    {
        QQmlPropertyMap* texts = locals()->texts();
        for (const QString& key : locals()->keys())
            QCOMPARE(texts->value(key).toString(), locals()->text(key));
    }

    // init() has just restored "Error", so the first setText() repeats the current text and must
    // stay silent. The signal carries the key as its argument, which tells a listener what to read
    // again.
    void aTextNotifiesOnlyWhenItChanges()
    {
        QSignalSpy changed(locals(), &SLocals::textChanged);
        locals()->setText(QStringLiteral("popUpErrorTitle"), QStringLiteral("Error"));
        QCOMPARE(changed.count(), 0);
        locals()->setText(QStringLiteral("popUpErrorTitle"), QStringLiteral("Erreur"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("popUpErrorTitle"));
        QCOMPARE(locals()->text(QStringLiteral("popUpErrorTitle")), QStringLiteral("Erreur"));
        locals()->setText(QStringLiteral("popUpErrorTitle"), QStringLiteral("Erreur"));
        QCOMPARE(changed.count(), 1);
    }

    // Shows that QML can follow a text but has no way to change the dictionary by assigning to it.
    void aQmlBindingFollowsItsKeyAndCannotWriteIt()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tidewarden\nQtObject {\n"
                          "  property string title: SLocals.texts.popUpErrorTitle\n"
                          "  function overwrite() { SLocals.texts.popUpErrorTitle = \"Hacked\" }\n}\n",
                          QUrl());
        // The created object belongs to the caller. It is declared after the engine and the
        // component, so it is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Error"));
        locals()->setText(QStringLiteral("popUpErrorTitle"), QStringLiteral("Ошибка"));
        // No event loop runs in between: the binding has to be updated by the time setText()
        // returns.
        QCOMPARE(object->property("title").toString(), QStringLiteral("Ошибка"));
        QMetaObject::invokeMethod(object.get(), "overwrite");
        QCOMPARE(locals()->text(QStringLiteral("popUpErrorTitle")), QStringLiteral("Ошибка"));
        // Checked besides text() because a write that reached the map alone would leave QML and
        // C++ with different texts.
        QCOMPARE(locals()->texts()->value(QStringLiteral("popUpErrorTitle")).toString(), QStringLiteral("Ошибка"));
    }

    // The order of preference is the stored id, then the device language, then en_EN. A stored id
    // is returned as it is, even an unknown one like xx_XX; it is setSelectedId() that later falls
    // back to an entry of the list.
    void theStartLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("stored wins over the device") << "ru_RU" << "en" << "ru_RU";
        QTest::newRow("stored id not checked here") << "xx_XX" << "ru" << "xx_XX";
        QTest::newRow("en") << "" << "en" << "en_US";
        QTest::newRow("ru") << "" << "ru" << "ru_RU";
        QTest::newRow("fr") << "" << "fr" << "fr_FR";
        QTest::newRow("de") << "" << "de" << "de_DE";
        QTest::newRow("it") << "" << "it" << "it_IT";
        QTest::newRow("es") << "" << "es" << "es_ES";
        QTest::newRow("pt") << "" << "pt" << "pt_PT";
        QTest::newRow("tr") << "" << "tr" << "tr_TR";
        // The fallback en_EN is not the en_US chosen for English. When the list holds no en_EN,
        // choosing it ends at the first entry of the list.
        QTest::newRow("Chinese") << "" << "zh" << "en_EN";
        QTest::newRow("no language") << "" << "" << "en_EN";
    }

    void theStartLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, chosen);
        QCOMPARE(SLocals::chooseStartLocale(stored, language), chosen);
    }

    // The usual rules for relative addresses apply with the list's address as the base. From
    // /tidewarden/assets/locale/locals.xml, "../ru_RU.xml" drops the locale folder and gives
    // /tidewarden/assets/ru_RU.xml.
    void theListResolvesEachFileAgainstItsOwnAddress_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("beside the list") << "ru_RU.xml" << "/tidewarden/assets/locale/ru_RU.xml";
        QTest::newRow("below the list") << "files/ru_RU.xml" << "/tidewarden/assets/locale/files/ru_RU.xml";
        QTest::newRow("above the list") << "../ru_RU.xml" << "/tidewarden/assets/ru_RU.xml";
        QTest::newRow("from the root") << "/elsewhere/ru_RU.xml" << "/elsewhere/ru_RU.xml";
        QTest::newRow("absolute") << "http://127.0.0.1:1/abs/ru_RU.xml" << "http://127.0.0.1:1/abs/ru_RU.xml";
    }

    void theListResolvesEachFileAgainstItsOwnAddress()
    {
        QFETCH(QString, xml);
        QFETCH(QString, resolved);
        FakeServer server;
        const QByteArray list = "<list><locale id=\"ru_RU\" xml=\"" + xml.toUtf8() + "\"/></list>";
        QVERIFY(loadList(server, list));
        // The server's address, with its port, is known only while the test runs, so the rows hold
        // bare paths and it is put in front here. The absolute row is compared unchanged; its
        // address is never requested, because no locale is chosen.
        const QString expected = resolved.startsWith(QLatin1String("http")) ? resolved : server.httpBase() + resolved;
        const QVariantList entries = locals()->xmlListCollLocals().toList();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].toMap().value(QStringLiteral("xml")).toString(), expected);
        // The same entries are offered as a variant list and as typed values, and both must hold
        // the resolved address.
        QCOMPARE(locals()->locales().first().xml, QUrl(expected));
    }

    void theListKeepsItsLocaleEntriesInOrder()
    {
        FakeServer server;
        // The root's name is of no importance, elements other than locale are passed over, and a
        // child inside a locale entry must not upset the reading of the entries around it.
        const QByteArray list = "<?xml version=\"1.0\"?><anyRoot>"
                                "<locale id=\"en_US\" xml=\"en_US.xml\" name=\"English\"/>"
                                "<note>not a locale</note>"
                                "<locale id=\"ru_RU\" xml=\"ru_RU.xml\"><extra/></locale>"
                                "</anyRoot>";
        QSignalSpy listChanged(locals(), &SLocals::xmlListCollLocalsChanged);
        QVERIFY(loadList(server, list));
        const QVariantList entries = locals()->xmlListCollLocals().toList();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("en_US"));
        QCOMPARE(entries[1].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("ru_RU"));
        QCOMPARE(listChanged.count(), 1);
        QVERIFY(loadList(server, list));
        // Loading an equal list again still emits complete(), which loadList() waits for, but
        // doesn't announce a change of the list.
        QCOMPARE(listChanged.count(), 1);
    }

    void aListLoadAsksWithTheCurrentTime()
    {
        FakeServer server;
        // A value beyond 32 bits, so a time cut short on its way into the address would show. The
        // clock doesn't move by itself, so the comparison can be exact.
        Clock::get()->setNow(1712345678901);
        QVERIFY(loadList(server, listOf({QStringLiteral("en_US")})));
        const QList<HttpRequest> requests = server.httpRequestsTo(LIST_PATH);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        QCOMPARE(timeOf(requests[0]), qint64(1712345678901));
    }

    // An id is matched exactly, with its case. When no entry has it, the first one is taken, so
    // de_DE, RU_ru and the empty id all end at en_US. The row with en_EN in second place shows
    // that an exact match wins over the first entry.
    void choosingALocale_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("chosen");
        const QStringList both{QStringLiteral("en_US"), QStringLiteral("ru_RU")};
        QTest::newRow("held by the list") << both << "ru_RU" << "ru_RU";
        QTest::newRow("the first entry") << both << "en_US" << "en_US";
        QTest::newRow("not held: the first entry") << both << "de_DE" << "en_US";
        QTest::newRow("case matters") << both << "RU_ru" << "en_US";
        QTest::newRow("en_EN not held") << both << "en_EN" << "en_US";
        QTest::newRow("en_EN held") << QStringList{QStringLiteral("ru_RU"), QStringLiteral("en_EN")} << "en_EN" << "en_EN";
        QTest::newRow("empty id") << both << "" << "en_US";
    }

    void choosingALocale()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, requested);
        QFETCH(QString, chosen);
        FakeServer server;
        serveFiles(server, list);
        QVERIFY(loadList(server, listOf(list)));
        // A known other value, so the later check proves that the choice was written and not left
        // over from an earlier row.
        LocalStore::getInstance()->setValue(QStringLiteral("localeId"), QStringLiteral("before"));
        QVERIFY(choose(requested));
        QCOMPARE(locals()->selectedId(), chosen);
        QCOMPARE(locals()->selected().toMap().value(QStringLiteral("id")).toString(), chosen);
        // What is stored is the locale really taken, not the one asked for: a request for de_DE
        // stores en_US.
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), chosen);
        QCOMPARE(server.httpRequestsTo(CONTENT_DIR + chosen + ".xml").size(), 1);
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), "Alert " + chosen);
    }

    void choosingTheSameLocaleAgainReloadsItWithoutNotifyingTheChoice()
    {
        FakeServer server;
        serveFiles(server, {QStringLiteral("en_US"), QStringLiteral("ru_RU")});
        QVERIFY(loadList(server, listOf({QStringLiteral("en_US"), QStringLiteral("ru_RU")})));
        QVERIFY(choose(QStringLiteral("ru_RU")));
        // Created after the first choice, so it counts from the state in which ru_RU is already
        // selected. Choosing it again fetches the file a second time and emits change(), but the
        // selection itself has not changed.
        QSignalSpy selectedChanged(locals(), &SLocals::selectedChanged);
        QVERIFY(choose(QStringLiteral("ru_RU")));
        QCOMPARE(selectedChanged.count(), 0);
        QCOMPARE(server.httpRequestsTo(CONTENT_DIR + "ru_RU.xml").size(), 2);
        QVERIFY(choose(QStringLiteral("en_US")));
        QCOMPARE(selectedChanged.count(), 1);
    }

    void aLocaleFileChangesOnlyTheKeysItHolds()
    {
        FakeServer server;
        // Names that are not keys are ignored, even one like selectedId that matches a property of
        // the dictionary. A CDATA section is taken as plain text with its tags and ampersand.
        server.serve(CONTENT_DIR + "ru_RU.xml",
                     "<texts><popUpAlertTitle>Внимание</popUpAlertTitle><noSuchKey>x</noSuchKey>"
                     "<selectedId>en_US</selectedId><buttonOk>Ok</buttonOk>"
                     "<popUpLeaveTable><![CDATA[Leave <b>now</b> & go?]]></popUpLeaveTable></texts>");
        // Another root name than in the first file; only the names below it count.
        server.serve(CONTENT_DIR + "en_US.xml", "<other><buttonOk>OK!</buttonOk></other>");
        QVERIFY(loadList(server, listOf({QStringLiteral("en_US"), QStringLiteral("ru_RU")})));
        QSignalSpy changed(locals(), &SLocals::textChanged);
        QVERIFY(choose(QStringLiteral("ru_RU")));
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), QStringLiteral("Внимание"));
        QCOMPARE(locals()->text(QStringLiteral("popUpLeaveTable")), QStringLiteral("Leave <b>now</b> & go?"));
        QCOMPARE(locals()->text(QStringLiteral("popUpErrorTitle")), QStringLiteral("Error"));
        QCOMPARE(locals()->selectedId(), QStringLiteral("ru_RU"));
        // The alert title and the leave-table text changed. buttonOk was set to the text it
        // already had, so it emits nothing, and the two unknown names emit nothing either.
        QCOMPARE(changed.count(), 2);

        QVERIFY(choose(QStringLiteral("en_US")));
        QCOMPARE(locals()->text(QStringLiteral("buttonOk")), QStringLiteral("OK!"));
        // Choosing another locale does not bring back the defaults first. A key that the new file
        // leaves out keeps the text of the file before, so a file has to hold each text that must
        // change with the language.
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), QStringLiteral("Внимание"));
    }

    void aMalformedLocaleFileChangesNothingAndIsFetchedAgain()
    {
        FakeServer server;
        // The first answer breaks off only after a complete element. A loader that set texts while
        // still parsing would already have shown "Broken", so the whole file must be read before
        // any text is applied.
        server.serveSequence(CONTENT_DIR + "ru_RU.xml",
                             {{200, "<texts><popUpAlertTitle>Broken</popUpAlertTitle><buttonOk>"},
                              {200, localeFile({{QStringLiteral("popUpAlertTitle"), QStringLiteral("Fixed")}})}});
        QVERIFY(loadList(server, listOf({QStringLiteral("ru_RU")})));
        QSignalSpy change(locals(), &SLocals::change);
        QSignalSpy finished(network(), &QNetworkAccessManager::finished);
        locals()->setSelectedId(QStringLiteral("ru_RU"));
        QVERIFY(finished.wait());
        QCOMPARE(change.count(), 0);
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), QStringLiteral("Alert"));
        Clock::get()->advance(SLocals::RETRY_MS);
        QVERIFY(change.wait());
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), QStringLiteral("Fixed"));
    }

    // Five kinds of failure, each for the list and for a locale file, make ten rows. The server
    // error comes with well-formed XML, so the status alone must count as a failure; the answers
    // with status 200 must fail by their content.
    void aFailedLoadIsRetriedFiveSecondsLater_data()
    {
        QTest::addColumn<bool>("ofList");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        for (bool ofList : {true, false}) {
            const char* what = ofList ? "list, " : "file, ";
            QTest::addRow("%sserver error", what) << ofList << 500 << QByteArray("<locals/>");
            QTest::addRow("%snot found", what) << ofList << 404 << QByteArray();
            QTest::addRow("%sempty body", what) << ofList << 200 << QByteArray();
            QTest::addRow("%snot XML", what) << ofList << 200 << QByteArray("plain words");
            QTest::addRow("%sunclosed XML", what) << ofList << 200 << QByteArray("<locals><locale id=\"ru_RU\"");
        }
    }

    void aFailedLoadIsRetriedFiveSecondsLater()
    {
        QFETCH(bool, ofList);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeServer server;
        const QString filePath = CONTENT_DIR + "ru_RU.xml";
        const QString path = ofList ? LIST_PATH : filePath;
        const QByteArray good = ofList ? listOf({QStringLiteral("ru_RU")}) : localeFile({});
        // A locale file can only be asked for once a list names it, so that case loads a good list
        // first. In the other case the list itself is the request that fails.
        if (ofList) {
            server.serve(filePath, localeFile({}));
        } else {
            QVERIFY(loadList(server, listOf({QStringLiteral("ru_RU")})));
        }
        server.serveSequence(path, {{status, body}, {200, good}});
        // complete() ends the loading of a list and change() that of a locale file, so the spy
        // depends on which of them is tested.
        QSignalSpy done(locals(), ofList ? &SLocals::complete : &SLocals::change);
        QSignalSpy finished(network(), &QNetworkAccessManager::finished);
        const qint64 start = Clock::get()->nowMs();
        if (ofList)
            locals()->loadLocals(server.httpBase() + LIST_PATH);
        else
            locals()->setSelectedId(QStringLiteral("ru_RU"));
        // The failed answer has to be in before the clock moves, since until then there is no
        // retry that could fall due.
        QVERIFY(finished.wait());
        QCOMPARE(done.count(), 0);

        // Pins the delay from both sides: one millisecond short of RETRY_MS nothing is under way,
        // and with the last one exactly one request is. It can be counted at once because the
        // retry starts within advance().
        Clock::get()->advance(SLocals::RETRY_MS - 1);
        QCOMPARE(openRequests(), 0);
        Clock::get()->advance(1);
        QCOMPARE(openRequests(), 1);
        QVERIFY(done.wait());
        const QList<HttpRequest> requests = server.httpRequestsTo(path);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(timeOf(requests[0]), start);
        // The retry must carry the time at which it is sent and not repeat the address of the
        // first attempt.
        QCOMPARE(timeOf(requests[1]), start + SLocals::RETRY_MS);
    }

    void aLoadThatCannotConnectIsRetried()
    {
        FakeServer server;
        server.serve(LIST_PATH, listOf({QStringLiteral("en_US")}));
        // The address stays known but nothing answers there. Such a request also ends with
        // finished(), so a refused connection takes the same path as a bad answer.
        server.stopHttpListening();
        QSignalSpy complete(locals(), &SLocals::complete);
        QSignalSpy finished(network(), &QNetworkAccessManager::finished);
        locals()->loadLocals(server.httpBase() + LIST_PATH);
        QVERIFY(finished.wait());
        QCOMPARE(complete.count(), 0);
        server.resumeHttpListening();
        Clock::get()->advance(SLocals::RETRY_MS);
        QVERIFY(complete.wait());
    }

    // Two loads fail side by side, yet each interval starts a single request, so a second failure
    // does not add a second chain of retries. The server sees the 2 first requests and 3 retries,
    // 5 in all.
    void failuresKeepAtMostOneRetryPendingWithoutEnd()
    {
        FakeServer server;
        server.serve(LIST_PATH, QByteArray(), 503);
        QSignalSpy finished(network(), &QNetworkAccessManager::finished);
        locals()->loadLocals(server.httpBase() + LIST_PATH);
        locals()->loadLocals(server.httpBase() + LIST_PATH);
        QTRY_COMPARE(finished.count(), 2);
        for (int round = 1; round <= 3; ++round) {
            Clock::get()->advance(SLocals::RETRY_MS);
            QCOMPARE(openRequests(), 1);
            QTRY_COMPARE(finished.count(), 2 + round);
        }
        QCOMPARE(server.httpRequestsTo(LIST_PATH).size(), 5);
        server.serve(LIST_PATH, listOf({QStringLiteral("en_US")}));
        QSignalSpy complete(locals(), &SLocals::complete);
        Clock::get()->advance(SLocals::RETRY_MS);
        QVERIFY(complete.wait());
        // After a success no retry may be left over, even when ten more intervals go by.
        Clock::get()->advance(10 * SLocals::RETRY_MS);
        QCOMPARE(openRequests(), 0);
    }

    // A list without entries is a valid answer, unlike an empty body, and is not retried.
    void anEmptyListKeepsTheDefaultsAndLetsStartUpGoOn()
    {
        FakeServer server;
        QVERIFY(loadList(server, "<locals/>"));
        QCOMPARE(locals()->xmlListCollLocals().toList().size(), 0);
        QVERIFY(locals()->xmlListCollLocals().isValid());
        LocalStore::getInstance()->setValue(QStringLiteral("localeId"), QStringLiteral("kept"));
        QSignalSpy change(locals(), &SLocals::change);
        QSignalSpy selectedChanged(locals(), &SLocals::selectedChanged);
        locals()->setSelectedId(SLocals::chooseStartLocale(QString(), QStringLiteral("ru")));
        // Counted without waiting: with nothing to fetch, change() must be emitted before
        // setSelectedId() returns, or whoever waits for it would hang. Nothing is selected,
        // requested or stored in this case.
        QCOMPARE(change.count(), 1);
        QCOMPARE(selectedChanged.count(), 0);
        QCOMPARE(openRequests(), 0);
        QCOMPARE(LocalStore::getInstance()->value(QStringLiteral("localeId")).toString(), QStringLiteral("kept"));
        QCOMPARE(locals()->text(QStringLiteral("popUpAlertTitle")), QStringLiteral("Alert"));
    }

    void theChoiceIsToldToTheServer()
    {
        FakeServer server;
        serveFiles(server, {QStringLiteral("en_US"), QStringLiteral("ru_RU")});
        QVERIFY(loadList(server, listOf({QStringLiteral("en_US"), QStringLiteral("ru_RU")})));
        SSocketHTTP::getInstance()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), server.tcpPort());
        QVERIFY(server.waitForClient());
        // The choices come after the sign-in message has arrived, so the connection is known to be
        // up when the language is sent.
        QVERIFY(server.waitForMethod(QStringLiteral("auth")));
        QVERIFY(choose(QStringLiteral("ru_RU")));
        // The list has no de_DE, so the server must be told en_US, the locale really taken.
        QVERIFY(choose(QStringLiteral("de_DE")));
        QTRY_COMPARE(server.receivedMessages(QStringLiteral("changeLanguage")).size(), 2);
        const QList<QJsonObject> sent = server.receivedMessages(QStringLiteral("changeLanguage"));
        QCOMPARE(sent[0].value(QStringLiteral("params")).toArray(), QJsonArray{QStringLiteral("ru_RU")});
        QCOMPARE(sent[1].value(QStringLiteral("params")).toArray(), QJsonArray{QStringLiteral("en_US")});
        // The connection belongs to a singleton that outlives this test's server, so it is closed
        // before the server goes away.
        SSocketHTTP::getInstance()->close();
    }

    void theServedLocaleFilesSwitchEveryRussianTextAndBack()
    {
        FakeServer server;
        for (const QString& name : {QStringLiteral("locals.xml"), QStringLiteral("en_US.xml"), QStringLiteral("ru_RU.xml")})
            server.serve(CONTENT_DIR + name, contentFile(name));
        QVERIFY(loadList(server, contentFile(QStringLiteral("locals.xml"))));
        // The first entry is what an unknown choice falls back to. A device set to Chinese gives
        // en_EN, which the list doesn't hold, so it must end at en_US.
        QCOMPARE(locals()->locales().first().id, QStringLiteral("en_US"));
        QVERIFY(choose(SLocals::chooseStartLocale(QString(), QStringLiteral("zh"))));
        QCOMPARE(locals()->selectedId(), QStringLiteral("en_US"));
        // Some of the defaults are Russian. One that the English file forgets would keep its
        // Russian text, and its key is then named in the failure.
        for (const QString& key : locals()->keys())
            QVERIFY2(!isRussian(locals()->text(key)), qPrintable(key));
        QCOMPARE(locals()->suffix(QStringLiteral("chip"), 5), QStringLiteral("chips"));

        QVERIFY(choose(QStringLiteral("ru_RU")));
        for (const auto& [key, text] : readLocaleFile(QFINDTESTDATA("../content/tidewarden/assets/locale/ru_RU.xml")))
            QCOMPARE(locals()->text(key), text);
    }

    // Keeps the built-in texts and the two served files in step when one of them is edited.
    void theLocaleFilesAgreeWithTheDefaults()
    {
        const auto russian = readLocaleFile(QFINDTESTDATA("../content/tidewarden/assets/locale/ru_RU.xml"));
        const auto english = readLocaleFile(QFINDTESTDATA("../content/tidewarden/assets/locale/en_US.xml"));
        QCOMPARE(russian.size(), LocalsDefaults::texts().size());
        for (const auto& [key, text] : russian) {
            QVERIFY2(locals()->isKey(key), qPrintable(key));
            // Placeholders are filled in by name, so a translation that renames or drops one would
            // show a raw name or lose a value. Their order may differ.
            QCOMPARE(placeholdersOf(text), placeholdersOf(defaultText(key)));
        }
        QSet<QString> translated;
        for (const auto& [key, text] : english) {
            QVERIFY2(locals()->isKey(key), qPrintable(key));
            QVERIFY2(!isRussian(text), qPrintable(key));
            QCOMPARE(placeholdersOf(text), placeholdersOf(defaultText(key)));
            translated.insert(key);
        }
        // The English file may leave out keys whose default text is not Russian, but it has to
        // replace each one that is.
        for (const auto& [key, text] : LocalsDefaults::texts())
            QVERIFY2(!isRussian(text) || translated.contains(key), qPrintable(key));
    }

    // The number's last digits choose the form: 1 at the end takes form 1, 2 to 4 take form 2 and
    // the rest form 3, except that 11 to 14 take form 3. So 21 gives chip1 while 111 gives chip3.
    void suffix_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0.0 << "chip3";
        QTest::newRow("1") << 1.0 << "chip1";
        QTest::newRow("2") << 2.0 << "chip2";
        QTest::newRow("4") << 4.0 << "chip2";
        QTest::newRow("5") << 5.0 << "chip3";
        QTest::newRow("11") << 11.0 << "chip3";
        QTest::newRow("12") << 12.0 << "chip3";
        QTest::newRow("14") << 14.0 << "chip3";
        QTest::newRow("19") << 19.0 << "chip3";
        QTest::newRow("20") << 20.0 << "chip3";
        QTest::newRow("21") << 21.0 << "chip1";
        QTest::newRow("22") << 22.0 << "chip2";
        QTest::newRow("25") << 25.0 << "chip3";
        QTest::newRow("100") << 100.0 << "chip3";
        QTest::newRow("101") << 101.0 << "chip1";
        QTest::newRow("104") << 104.0 << "chip2";
        QTest::newRow("111") << 111.0 << "chip3";
        QTest::newRow("114") << 114.0 << "chip3";
        QTest::newRow("1021") << 1021.0 << "chip1";
        // Too large for a 32-bit integer; its last two digits, 01, must still be found to give
        // form 1.
        QTest::newRow("three thousand million and one") << 3000000001.0 << "chip1";
        // A fraction takes form 2, and a negative number takes the form of its absolute value, so
        // -12 counts like 12.
        QTest::newRow("fraction") << 1.5 << "chip2";
        QTest::newRow("negative one") << -1.0 << "chip1";
        QTest::newRow("negative twelve") << -12.0 << "chip3";
    }

    // Checks the three-form rule with ru_RU, which the earlier test of the served files leaves
    // selected. Under en_US the number 21 would take the plural. The texts are the defaults again,
    // so the expected word is read by its key.
    void suffix()
    {
        QFETCH(double, n);
        QFETCH(QString, key);
        QCOMPARE(locals()->suffix(QStringLiteral("chip"), n), locals()->text(key));
    }

    // In English 1 and -1 alone take the singular. 21, 41 and 101, which take form 1 in Russian,
    // are plural here, and so are 0 and fractions.
    void englishSaysOneAloneInTheSingular_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1.0 << "1 chip";
        QTest::newRow("21") << 21.0 << "21 chips";
        QTest::newRow("41") << 41.0 << "41 chips";
        QTest::newRow("101") << 101.0 << "101 chips";
        QTest::newRow("3") << 3.0 << "3 chips";
        QTest::newRow("0") << 0.0 << "0 chips";
        QTest::newRow("negative one") << -1.0 << "-1 chip";
        QTest::newRow("a fraction") << 1.5 << "1.5 chips";
    }

    void englishSaysOneAloneInTheSingular()
    {
        QFETCH(double, n);
        QFETCH(QString, text);
        FakeServer server;
        for (const QString& name : {QStringLiteral("en_US.xml"), QStringLiteral("ru_RU.xml")})
            server.serve(CONTENT_DIR + name, contentFile(name));
        // The served files are used because the rule depends on the selected locale and the words
        // on its texts. The last step leaves ru_RU selected, on which the suffix tests further
        // down rely.
        QVERIFY(loadList(server, contentFile(QStringLiteral("locals.xml"))));
        QVERIFY(choose(QStringLiteral("en_US")));
        QCOMPARE(QString::number(n) + QLatin1Char(' ') + locals()->suffix(QStringLiteral("chip"), n), text);
        // Russian keeps its three forms.
        QVERIFY(choose(QStringLiteral("ru_RU")));
        QCOMPARE(locals()->suffix(QStringLiteral("chip"), 21), QStringLiteral("фишка"));
    }

    // The key is put together from the base and the number of the form: "day" with 3 reads day2. A
    // base without such a key gives a null string and does not throw.
    void suffixFollowsTheDictionaryAndItsBase()
    {
        locals()->setText(QStringLiteral("day2"), QStringLiteral("days"));
        QCOMPARE(locals()->suffix(QStringLiteral("day"), 3), QStringLiteral("days"));
        QCOMPARE(locals()->suffix(QStringLiteral("participant"), 1), QStringLiteral("участник"));
        QVERIFY(locals()->suffix(QStringLiteral("noSuchBase"), 1).isNull());
    }

    // Digits are cut off and not rounded, so 999999 gives 999K and not 1000K. One decimal is kept
    // while fewer than three digits stand before the point: 12345 gives 12.3K, 123456 gives 123K.
    // The flag governs K alone; M and B are used regardless. B is the largest unit, so it can have
    // four digits, and negative numbers stay as they are.
    void shortNumber_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<bool>("allowK");
        QTest::addColumn<QString>("text");
        QTest::newRow("999") << 999.0 << true << "999";
        QTest::newRow("0") << 0.0 << true << "0";
        QTest::newRow("1000 with K") << 1000.0 << true << "1K";
        QTest::newRow("1500 with K") << 1500.0 << true << "1.5K";
        QTest::newRow("12345 with K") << 12345.0 << true << "12.3K";
        QTest::newRow("123456 with K drops the point") << 123456.0 << true << "123K";
        QTest::newRow("250000 with K") << 250000.0 << true << "250K";
        QTest::newRow("999999 with K") << 999999.0 << true << "999K";
        QTest::newRow("50000 without K") << 50000.0 << false << "50000";
        QTest::newRow("999999 without K") << 999999.0 << false << "999999";
        QTest::newRow("1000000") << 1000000.0 << false << "1M";
        QTest::newRow("2500000 with K") << 2500000.0 << true << "2.5M";
        QTest::newRow("2500000 without K") << 2500000.0 << false << "2.5M";
        QTest::newRow("999999999") << 999999999.0 << false << "999M";
        QTest::newRow("three thousand million") << 3000000000.0 << true << "3B";
        QTest::newRow("1234567890123") << 1234567890123.0 << false << "1234B";
        QTest::newRow("negative") << -5000.0 << true << "-5000";
    }

    void shortNumber()
    {
        QFETCH(double, n);
        QFETCH(bool, allowK);
        QFETCH(QString, text);
        QCOMPARE(locals()->shortNumber(n, allowK), text);
    }

    // A text that names neither the chosen locale nor en_US comes back unread, even if it is valid
    // JSON like null. One that does is parsed: the chosen member is preferred, then the English
    // one, and without either the result is an invalid value. If parsing fails, the text comes
    // back unchanged with one error line in the log.
    void getFromJSON_data()
    {
        QTest::addColumn<QString>("str");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("errorLines");
        const QString both = QStringLiteral(R"({"en_US":"Hello","ru_RU":"Привет"})");
        QTest::newRow("the chosen locale") << both << QVariant(QStringLiteral("Привет")) << 0;
        QTest::newRow("English when the chosen one is missing") << R"({"en_US":"Hello"})" << QVariant(QStringLiteral("Hello")) << 0;
        QTest::newRow("plain text") << "Just text" << QVariant(QStringLiteral("Just text")) << 0;
        QTest::newRow("empty text") << "" << QVariant(QString()) << 0;
        QTest::newRow("holds the id but is no JSON") << "ru_RU: Привет" << QVariant(QStringLiteral("ru_RU: Привет")) << 1;
        QTest::newRow("names the id only in a value") << R"({"en":"ru_RU"})" << QVariant() << 0;
        QTest::newRow("no member for either") << R"({"de_DE":"Hallo","x":"en_US"})" << QVariant() << 0;
        QTest::newRow("JSON that names no locale") << "null" << QVariant(QStringLiteral("null")) << 0;
        QTest::newRow("a number member") << R"({"ru_RU":5})" << QVariant(QStringLiteral("5")) << 0;
        // A member that is no string is turned into text: a number into its digits, an array into
        // compact JSON.
        QTest::newRow("an array member as JSON")
            << R"({"ru_RU":["Скидка","50%"]})" << QVariant(QStringLiteral(R"(["Скидка","50%"])")) << 0;
        QTest::newRow("an empty member") << R"({"ru_RU":""})" << QVariant(QString()) << 0;
        QTest::newRow("a JSON text that holds the id") << R"("ru_RU")" << QVariant() << 0;
        QTest::newRow("two values") << R"({"ru_RU":"a"},{"ru_RU":"b"})" << QVariant(QStringLiteral(R"({"ru_RU":"a"},{"ru_RU":"b"})")) << 1;
    }

    void getFromJSON()
    {
        QFETCH(QString, str);
        QFETCH(QVariant, result);
        QFETCH(int, errorLines);
        FakeServer server;
        serveFiles(server, {QStringLiteral("en_US"), QStringLiteral("ru_RU")});
        QVERIFY(loadList(server, listOf({QStringLiteral("en_US"), QStringLiteral("ru_RU")})));
        QVERIFY(choose(QStringLiteral("ru_RU")));
        // Connected after the list and the locale are loaded, so that it counts the log lines of
        // the call under test alone.
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        const QVariant text = locals()->getFromJSON(str);
        // Validity is compared first because an invalid value also converts to an empty string.
        // Without this, a missing member and a member with an empty text would look alike.
        QCOMPARE(text.isValid(), result.isValid());
        if (result.isValid())
            QCOMPARE(text.toString(), result.toString());
        QCOMPARE(logged.count(), errorLines);
        if (errorLines > 0) {
            QCOMPARE(logged.at(0).at(0).toInt(), int(LogLevel::ERROR));
            QCOMPARE(logged.at(0).at(1).toString(), "SLocals.getFromJSON, Error JSON: " + str);
        }
    }

    // The cuts are made at the first and the last question mark, so "A?B?C?D" keeps "B?C" as its
    // middle. With a single mark the middle is empty. A mark at the very start does not end the
    // first part: "?B" comes back whole as the text before, while "B" is still the text after.
    void theQuestionMarkSplitters_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("after");
        QTest::newRow("A?B?C") << "A?B?C" << "A" << "B" << "C";
        QTest::newRow("A?B") << "A?B" << "A" << "" << "B";
        QTest::newRow("no question mark") << "ABC" << "ABC" << "" << "";
        QTest::newRow("?B") << "?B" << "?B" << "" << "B";
        QTest::newRow("A?") << "A?" << "A" << "" << "";
        QTest::newRow("A??C") << "A??C" << "A" << "" << "C";
        QTest::newRow("A?B?C?D") << "A?B?C?D" << "A" << "B?C" << "D";
        QTest::newRow("empty") << "" << "" << "" << "";
        QTest::newRow("absent") << QString() << "" << "" << "";
    }

    void theQuestionMarkSplitters()
    {
        QFETCH(QString, s);
        QFETCH(QString, before);
        QFETCH(QString, between);
        QFETCH(QString, after);
        QCOMPARE(locals()->getStringBeforeFirstQuestion(s), before);
        QCOMPARE(locals()->getStringAfterFirstAndBeforeLastQuestion(s), between);
        QCOMPARE(locals()->getStringAfterLastQuestion(s), after);
    }

    // The picture is the part after the last question mark. When there is none, or nothing follows
    // it, the whole text is returned unchanged, with a trailing mark still in place.
    void getPostImage_data()
    {
        QTest::addColumn<QString>("iconUri");
        QTest::addColumn<QString>("image");
        QTest::newRow("icon and picture") << "http://x/icon.png?http://x/post.png" << "http://x/post.png";
        QTest::newRow("no question mark") << "http://x/icon.png" << "http://x/icon.png";
        QTest::newRow("a trailing question mark") << "http://x/icon.png?" << "http://x/icon.png?";
        QTest::newRow("several parts") << "a.png?b=1?post.png" << "post.png";
        QTest::newRow("empty") << "" << "";
    }

    void getPostImage()
    {
        QFETCH(QString, iconUri);
        QFETCH(QString, image);
        QCOMPARE(locals()->getPostImage(iconUri), image);
    }

    // Pairs are applied in their given order, and each fills the first match in the text that
    // earlier pairs have not filled yet. Where one name begins with another, the order of the
    // pairs therefore decides the result.
    void replacePlaceholders_data()
    {
        using Pairs = QList<QPair<QString, QString>>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("result");
        QTest::newRow("each in turn") << "_name has _num _chips" << Pairs{{"_name", "Ann"}, {"_num", "5"}, {"_chips", "фишек"}}
                                      << "Ann has 5 фишек";
        QTest::newRow("only the first occurrence") << "_num and _num" << Pairs{{"_num", "1"}} << "1 and _num";
        QTest::newRow("a missing placeholder") << "no holes" << Pairs{{"_num", "1"}} << "no holes";
        QTest::newRow("the shorter first meets its own place")
            << "_bet _betChips" << Pairs{{"_bet", "10"}, {"_betChips", "фишек"}} << "10 фишек";
        // "_num" comes first and matches the start of "_numPoints", giving "7Points". After that
        // "_numPoints" is no longer found, and the real "_num" stays unfilled because its pair is
        // used up.
        QTest::newRow("the shorter first inside a longer one")
            << "_numPoints _num" << Pairs{{"_num", "7"}, {"_numPoints", "3"}} << "7Points _num";
        QTest::newRow("the longer first")
            << "_numParticipants _participants, _num" << Pairs{{"_numParticipants", "17"}, {"_participants", "участников"}, {"_num", "300"}}
            << "17 участников, 300";
        QTest::newRow("a value is never matched again")
            << "_name won _num _chips" << Pairs{{"_name", "_num _chips"}, {"_num", "5"}, {"_chips", "фишек"}}
            << "_num _chips won 5 фишек";
        // Filling "_gameName" leaves "_na" in front of the value "me", which together read
        // "_name". The next pair must not match there, since part of it is an inserted value.
        QTest::newRow("no match across a value")
            << "_na_gameName" << Pairs{{"_gameName", "me"}, {"_name", "X"}} << "_name";
        QTest::newRow("the quest row")
            << "_count/_win_count - time left _time" << Pairs{{"_count", "2"}, {"_win_count", "5"}, {"_time", "1 час"}}
            << "2/5 - time left 1 час";
    }

    void replacePlaceholders()
    {
        using Pairs = QList<QPair<QString, QString>>;
        QFETCH(QString, text);
        // The alias is needed for the macro: a type with a comma in it would be split into two
        // macro arguments.
        QFETCH(Pairs, pairs);
        QFETCH(QString, result);
        QCOMPARE(SLocals::replacePlaceholders(text, pairs), result);
    }

    // An empty placeholder would match at the start of any text, so it is refused as a mistake of
    // the caller.
    void replacePlaceholdersRefusesAnEmptyPlaceholder()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, SLocals::replacePlaceholders(QStringLiteral("x"), {{QString(), QStringLiteral("y")}}));
    }

    // "_bet" may be filled before "_betChips" because its own place comes first in the text, and
    // the same goes for "_prize" and "_prizeChips". The words follow the Russian forms: 20 takes
    // form 3, 3 takes form 2 and 41 takes form 1. This relies on ru_RU still being selected.
    void theSingleGameTextFillsInItsOwnOrder()
    {
        SLocals* dictionary = locals();
        const QString text = SLocals::replacePlaceholders(
            dictionary->text(QStringLiteral("popUpLetsContinueSingleGame")),
            {{"_bet", "20"}, {"_betChips", dictionary->suffix("chip", 20)}, {"_winPoints", "3"},
             {"_points", dictionary->suffix("point", 3)}, {"_prize", "41"}, {"_prizeChips", dictionary->suffix("chip", 41)}});
        QCOMPARE(text, QStringLiteral("Let's continue single game. New game win points is 3 очка, bet is 20 фишек and prize is 41 фишка"));
    }
    void theRussianDictionaryTranslatesEveryText()
    {
        // A map gives access by key and sorts the keys in the failure message. If a file repeats a
        // key, its last text counts.
        const auto toMap = [](const QList<QPair<QString, QString>>& texts) {
            QMap<QString, QString> byKey;
            for (const auto& [key, text] : texts)
                byKey.insert(key, text);
            return byKey;
        };
        const QMap<QString, QString> english = toMap(readLocaleFile(QFINDTESTDATA("../content/tidewarden/assets/locale/en_US.xml")));
        const QMap<QString, QString> russian = toMap(readLocaleFile(QFINDTESTDATA("../content/tidewarden/assets/locale/ru_RU.xml")));
        // A file that is missing or broken is read as empty, and the first loop would then have
        // nothing to check.
        QVERIFY(!english.isEmpty());
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // A text without words of its own, such as "_count/_num", may be the same in both
            // languages. A key absent from the Russian file is reported in either case.
            const bool toTranslate = hasLatinWord(wordsToTranslate(it.value()));
            if (!russian.contains(it.key()) || (toTranslate && russian.value(it.key()) == it.value()))
                untranslated << it.key();
        }
        // The second pass also finds texts that differ from the English ones but still hold a
        // Latin word, and keys that the English file lacks. A text left in English fails both
        // passes, so its key can be listed twice.
        for (auto it = russian.cbegin(); it != russian.cend(); ++it)
            if (hasLatinWord(wordsToTranslate(it.value())))
                untranslated << it.key();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char(' '))));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the code that moc
// generates for it has to be included below the class.
QTEST_MAIN(TestLocals)
#include "tst_locals.moc"
