/*
 * Keeps one map of texts by key, starting from the compiled-in defaults and overwritten by the
 * chosen locale's file. The list has to arrive before setSelectedId can choose from it; complete()
 * tells that it has. A choice is stored and announced at once, while its texts arrive later and
 * end in change(), so selectedId can name a locale whose texts are not in the map yet. Both loads
 * go through fetch, and each has its own timer that repeats it after a failure. The text tools
 * further down read the same map and selected id.
 */
#include "locals/SLocals.h"

#include "global/LocalStore.h"
#include "global/Observable.h"
#include "locals/LocalsDefaults.h"
#include "locals/LocalsTexts.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/Requests.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <cmath>
#include <stdexcept>

namespace {

const QString LOCALE_ID_KEY = QStringLiteral("localeId");

QString decimalText(double n)
{
    // Gives the fewest digits that read back as the same double, without an exponent: 1000000
    // stays "1000000".
    return QString::number(n, 'f', QLocale::FloatingPointShortest);
}

QString shortQuotient(double quotient)
{
    // Cuts instead of rounding: 1.2345 becomes "1.23", and 999.999 becomes "999." and then "999".
    QString text = decimalText(quotient).left(4);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Reads the rest of the document, so that a fault after the last element still counts.
bool isWellFormedToTheEnd(QXmlStreamReader& xml)
{
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

SLocals* SLocals::getInstance()
{
    static SLocals* instance = new SLocals();
    return instance;
}

SLocals* SLocals::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SLocals::SLocals()
    : _texts(new LocalsTexts(this)),
      _network(new QNetworkAccessManager(this)),
      _listRetry(new Timer(this)),
      _localeRetry(new Timer(this))
{
    // One insert for all the defaults: the map rebuilds itself on every insert.
    QVariantHash defaults;
    for (const auto& [key, text] : LocalsDefaults::texts()) {
        // The hash has no order, so the list keeps the keys in the order of the defaults.
        _keys.append(key);
        defaults.insert(key, text);
    }
    _texts->insert(defaults);
    for (Timer* retry : {_listRetry, _localeRetry}) {
        retry->setSingleShot(true);
        retry->setInterval(RETRY_MS);
    }
    // The address is read when the timer fires, so a retry asks for the one loaded last.
    connect(_listRetry, &Timer::timeout, this, [this] { loadLocals(_listUrl.toString()); });
    connect(_localeRetry, &Timer::timeout, this, [this] { loadLocale(_localeUrl); });
}

bool SLocals::isKey(const QString& name) const
{
    return _texts->contains(name);
}

QString SLocals::text(const QString& key) const
{
    return isKey(key) ? _texts->value(key).toString() : QString();
}

void SLocals::setText(const QString& key, const QString& text)
{
    // The set of keys is fixed by the constructor. An unknown name is a caller's mistake here,
    // which is why applyLocale filters the names of a file first.
    if (!isKey(key))
        throw std::logic_error(("SLocals.setText, no such key : " + key).toStdString());
    if (_texts->value(key).toString() == text)
        return;
    // An insert from C++ does not pass through updateValue, so the refusal of QML writes does not
    // stop it.
    _texts->insert(key, text);
    emit textChanged(key);
}

QQmlPropertyMap* SLocals::texts() const
{
    return _texts;
}

QVariant SLocals::textsValue() const
{
    return QVariant::fromValue<QObject*>(_texts);
}

void SLocals::loadLocals(const QString& url)
{
    // Kept for the retry, and as the base against which parseList resolves the locales' addresses.
    _listUrl = QUrl(url);
    fetch(_listUrl, _listRetry, "SLocals.onListReply", &SLocals::onListReply);
}

void SLocals::loadLocale(const QUrl& url)
{
    _localeUrl = url;
    fetch(_localeUrl, _localeRetry, "SLocals.onLocaleReply", &SLocals::onLocaleReply);
}

void SLocals::fetch(const QUrl& url, Timer* retry, const char* where, void (SLocals::*onReply)(QNetworkReply*))
{
    // A fresh load takes the place of a retry still waiting; the time in the query defeats caches
    // between the client and the static-content server.
    retry->stop();
    // The time goes into a copy, so the stored address stays without it and repeated retries do
    // not pile up "time" items.
    QUrl timed = url;
    QUrlQuery query(timed);
    query.addQueryItem(QStringLiteral("time"), QString::number(Clock::get()->nowMs()));
    timed.setQuery(query);
    QNetworkReply* reply = _network->get(QNetworkRequest(timed));
    connect(reply, &QNetworkReply::finished, this, [this, reply, where, onReply] {
        // An exception from parsing or from a slot run by the emitted signals is reported under
        // `where` and does not travel up into Qt's event handling.
        guarded(where, [&] { (this->*onReply)(reply); });
    });
}

void SLocals::onListReply(QNetworkReply* reply)
{
    // Deletion waits for the event loop, so the reply can still be read below, and asking for it
    // first covers each way out, exceptions included.
    reply->deleteLater();
    const std::optional<QByteArray> body = bodyOf(reply);
    const std::optional<QList<Locale>> locales = body ? parseList(*body, _listUrl) : std::nullopt;
    // A failed or malformed list leaves the earlier one in place and is asked for again after
    // RETRY_MS. A well-formed list without locales counts as a success and is not retried.
    if (!locales) {
        _listRetry->start();
        return;
    }
    applyList(*locales);
}

void SLocals::onLocaleReply(QNetworkReply* reply)
{
    reply->deleteLater();
    const std::optional<QByteArray> body = bodyOf(reply);
    const auto texts = body ? parseLocale(*body) : std::nullopt;
    // parseLocale gives the whole file or nothing, so a file broken halfway changes no text.
    if (!texts) {
        _localeRetry->start();
        return;
    }
    applyLocale(*texts);
}

std::optional<QByteArray> SLocals::bodyOf(QNetworkReply* reply)
{
    // Files other than HTTP ones (a local list while developing) carry no status.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool statusOk = !status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299);
    if (reply->error() != QNetworkReply::NoError || !statusOk)
        return std::nullopt;
    return reply->readAll();
}

std::optional<QList<SLocals::Locale>> SLocals::parseList(const QByteArray& body, const QUrl& listUrl)
{
    QList<Locale> locales;
    QXmlStreamReader xml(body);
    // Enters the root element, whatever its name; an empty body ends here.
    if (!xml.readNextStartElement())
        return std::nullopt;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("locale")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            locales.append({attributes.value(QLatin1String("id")).toString(),
                            listUrl.resolved(QUrl(attributes.value(QLatin1String("xml")).toString()))});
        }
        // Moves to the end of this element. Without it the next readNextStartElement would meet
        // this element's own end tag, return false and end the loop after one locale.
        xml.skipCurrentElement();
    }
    // The loop stops in the same way at the root's end tag and at a fault in the XML, so the two
    // are told apart here.
    if (!isWellFormedToTheEnd(xml))
        return std::nullopt;
    return locales;
}

std::optional<QList<QPair<QString, QString>>> SLocals::parseLocale(const QByteArray& body)
{
    QList<QPair<QString, QString>> texts;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement())
        return std::nullopt;
    while (xml.readNextStartElement()) {
        const QString key = xml.name().toString();
        // Text inside nested markup is joined in, where the default mode would raise an error. The
        // reader then stands on the element's end tag, so no skip is needed.
        texts.append({key, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    if (!isWellFormedToTheEnd(xml))
        return std::nullopt;
    return texts;
}

void SLocals::applyList(const QList<Locale>& locales)
{
    setObservable(this, _locales, locales, &SLocals::xmlListCollLocalsChanged);
    // Emitted after each list that was read, even one equal to the last.
    emit complete();
}

void SLocals::applyLocale(const QList<QPair<QString, QString>>& texts)
{
    // "selectedId" is no key, so a file cannot change the choice.
    for (const auto& [key, text] : texts) {
        // Names that are no key are passed over, since setText would throw and leave the rest of
        // the file unapplied. A key that the file lacks keeps the text it had, be it a default or
        // one from the locale before.
        if (isKey(key))
            setText(key, text);
    }
    // Comes after the last text, so a listener finds the new locale applied in full.
    emit change();
}

QVariant SLocals::xmlListCollLocals() const
{
    // An invalid value, undefined in QML, tells "not loaded yet" from a loaded list that is empty.
    if (!_locales)
        return {};
    QVariantList list;
    for (const Locale& locale : *_locales)
        list.append(QVariantMap{{QStringLiteral("id"), locale.id}, {QStringLiteral("xml"), locale.xml.toString()}});
    return list;
}

QVariant SLocals::selected() const
{
    if (!_selected)
        return {};
    return QVariantMap{{QStringLiteral("id"), _selected->id}, {QStringLiteral("xml"), _selected->xml.toString()}};
}

void SLocals::setSelectedId(const QString& id)
{
    const QList<Locale> list = locales();
    if (list.isEmpty()) {
        // Nothing can be chosen: the defaults stay, and whoever waits for the texts goes on.
        SLogs::getInstance()->log(QStringLiteral("SLocals.selectedId, no locale to choose : ") + id, LogLevel::WARN);
        emit change();
        return;
    }
    const auto found = std::find_if(list.begin(), list.end(), [&](const Locale& locale) { return locale.id == id; });
    // An unknown id falls back to the first entry, so "en_EN" from chooseStartLocale means the
    // head of the list unless the list contains that id.
    const Locale chosen = found != list.end() ? *found : list.first();
    setObservable(this, _selected, chosen, &SLocals::selectedChanged);
    // Stores the id that was found, so an unknown one is not written back to the store. Choosing
    // the same locale again still reloads its file and calls changeLanguage.
    LocalStore::getInstance()->setValue(LOCALE_ID_KEY, chosen.id);
    loadLocale(chosen.xml);
    Requests::changeLanguage(chosen.id);
}

QString SLocals::chooseStartLocale(const QString& storedId, const QString& deviceLanguage)
{
    static const QHash<QString, QString> byLanguage = {
        {QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("ru"), QStringLiteral("ru_RU")},
        {QStringLiteral("fr"), QStringLiteral("fr_FR")}, {QStringLiteral("de"), QStringLiteral("de_DE")},
        {QStringLiteral("it"), QStringLiteral("it_IT")}, {QStringLiteral("es"), QStringLiteral("es_ES")},
        {QStringLiteral("pt"), QStringLiteral("pt_PT")}, {QStringLiteral("tr"), QStringLiteral("tr_TR")},
    };
    // The stored id is not compared with the list here; setSelectedId does that once the list is
    // known.
    if (!storedId.isEmpty())
        return storedId;
    return byLanguage.value(deviceLanguage, QStringLiteral("en_EN"));
}

QString SLocals::suffix(const QString& base, double n) const
{
    // Russian takes the form after two to four for fractions too ("1,5 фишки"); a negative count
    // takes the form of its size.
    const double size = std::fabs(n);
    if (size != std::floor(size))
        return text(base + QLatin1Char('2'));
    // English has a singular for one alone: 21 chips, 41 minutes.
    if (selectedId().startsWith(QLatin1String("en")))
        return text(base + QLatin1Char(size == 1 ? '1' : '3'));
    const double lastTwo = std::fmod(size, 100);
    const double last = std::fmod(size, 10);
    QChar form = QLatin1Char('3');
    // Remainders 5 to 19 keep form 3, so 12 and 112 do not follow their last digit. Outside them
    // it decides: 21 takes form 1, 22 takes form 2, and 20 or 100 stays with form 3. For the base
    // "day", 5 thus reads the key "day3".
    if (lastTwo < 5 || lastTwo > 19) {
        if (last == 1)
            form = QLatin1Char('1');
        else if (last >= 2 && last <= 4)
            form = QLatin1Char('2');
    }
    return text(base + form);
}

QString SLocals::shortNumber(double n, bool allowK) const
{
    // Negative numbers end here whatever their size: -5000 gives "-5000".
    if (n <= 999)
        return decimalText(n);
    // 1500 gives "1.5K" with allowK and "1500" without; 999999 gives "999K", and from a million on
    // 1234567 gives "1.23M".
    if (n <= 999999)
        return allowK ? shortQuotient(n / 1000) + QLatin1Char('K') : decimalText(n);
    if (n <= 999999999)
        return shortQuotient(n / 1000000) + QLatin1Char('M');
    return shortQuotient(n / 1000000000) + QLatin1Char('B');
}

QVariant SLocals::getFromJSON(const QString& str) const
{
    QString locale;
    // A plain search for the id comes before any parsing, so a text that names neither locale is
    // returned unchanged and no error is logged.
    if (str.contains(selectedId()))
        locale = selectedId();
    else if (str.contains(QLatin1String("en_US")))
        locale = QStringLiteral("en_US");
    if (locale.isEmpty())
        return str;
    // Wrapped in an array so that any JSON value parses, not only objects and arrays.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + str.toUtf8() + "]", &error);
    // The added brackets would also let "1,2" through as two values, hence the test for exactly
    // one.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        SLogs::getInstance()->log(QStringLiteral("SLocals.getFromJSON, Error JSON: ") + str, LogLevel::ERROR);
        return str;
    }
    const QJsonValue value = document.array().first();
    const bool isFalse = value.isNull() || (value.isBool() && !value.toBool())
                         || (value.isDouble() && value.toDouble() == 0) || (value.isString() && value.toString().isEmpty());
    if (isFalse)
        return str;
    // The search above may have matched inside a value, so the id is now looked for as a key of
    // the object.
    if (!value.isObject() || !value.toObject().contains(locale))
        return {};
    return textOfJson(value.toObject().value(locale));
}

QString SLocals::textOfJson(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return decimalText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return QStringLiteral("null");
}

QString SLocals::getStringBeforeFirstQuestion(const QString& s) const
{
    const qsizetype first = s.indexOf(QLatin1Char('?'));
    // A question mark at the very start leaves the text whole: "a?b" gives "a", but "?b" gives
    // "?b".
    return first > 0 ? s.left(first) : s;
}

QString SLocals::getStringAfterFirstAndBeforeLastQuestion(const QString& s) const
{
    const qsizetype first = s.indexOf(QLatin1Char('?'));
    const qsizetype last = s.lastIndexOf(QLatin1Char('?'));
    // "a?b?c?d" gives "b?c"; with a single question mark both positions are equal and the result
    // is empty.
    return first >= 0 && last > first ? s.mid(first + 1, last - first - 1) : QString();
}

QString SLocals::getStringAfterLastQuestion(const QString& s) const
{
    const qsizetype last = s.lastIndexOf(QLatin1Char('?'));
    return last >= 0 ? s.mid(last + 1) : QString();
}

QString SLocals::getPostImage(const QString& iconUri) const
{
    const QString image = getStringAfterLastQuestion(iconUri);
    // The whole address serves as the image when it has no question mark or ends with one.
    return image.isEmpty() ? iconUri : image;
}

QString SLocals::replacePlaceholders(const QString& text, const QList<QPair<QString, QString>>& pairs)
{
    // The text is held as a row of pieces, and those that came from a value are marked so that
    // later searches pass over them.
    struct Piece
    {
        QString text;
        bool isValue;
    };
    QList<Piece> pieces{{text, false}};
    for (const auto& [placeholder, value] : pairs) {
        // An empty placeholder would be found at position 0 of the first piece and put its value
        // there.
        if (placeholder.isEmpty())
            throw std::logic_error("SLocals.replacePlaceholders, empty placeholder");
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const qsizetype at = pieces[i].isValue ? -1 : pieces[i].text.indexOf(placeholder);
            if (at < 0)
                continue;
            const QString piece = pieces[i].text;
            // Splits the piece around the match: "Win _n now" with "_n" set to "5" becomes "Win ",
            // the value "5" and " now". Only the first and last remain open to later placeholders.
            pieces[i].text = piece.left(at);
            pieces.insert(i + 1, {value, true});
            pieces.insert(i + 2, {piece.mid(at + placeholder.size()), false});
            // Ends the search for this pair, which limits it to one replacement.
            break;
        }
    }
    QString result;
    for (const Piece& piece : pieces)
        result += piece.text;
    return result;
}
