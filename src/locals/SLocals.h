#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class LocalsTexts;
class QJSEngine;
class QNetworkAccessManager;
class QNetworkReply;
class QQmlEngine;
class QQmlPropertyMap;
class Timer;

// The dictionary: every text the player sees, by key, with the list of locales, the chosen
// locale's texts loaded from XML files, and the text tools that every screen shares.
class SLocals : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The keys come from the locale files, so QML reads the map as a plain object of texts by key
    // (SLocals.texts.popUpErrorTitle): each key still notifies its own bindings.
    Q_PROPERTY(QVariant texts READ textsValue CONSTANT)
    Q_PROPERTY(QVariant xmlListCollLocals READ xmlListCollLocals NOTIFY xmlListCollLocalsChanged)
    Q_PROPERTY(QVariant selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedChanged)
public:
    static constexpr int RETRY_MS = 5000;

    // One entry of the list of locales; `xml` is already resolved against the list's address.
    struct Locale
    {
        QString id;
        QUrl xml;
        bool operator==(const Locale&) const = default;
    };

    static SLocals* getInstance();
    static SLocals* create(QQmlEngine*, QJSEngine*);

    // Texts by key name.
    Q_INVOKABLE bool isKey(const QString& name) const;
    // The key's current text; a null QString when the name is no key.
    Q_INVOKABLE QString text(const QString& key) const;
    void setText(const QString& key, const QString& text);
    QStringList keys() const { return _keys; }
    QQmlPropertyMap* texts() const;
    QVariant textsValue() const;

    // Locales.
    void loadLocals(const QString& url);
    QList<Locale> locales() const { return _locales.value_or(QList<Locale>()); }
    QVariant xmlListCollLocals() const;
    QVariant selected() const;
    QString selectedId() const { return _selected ? _selected->id : QString(); }
    void setSelectedId(const QString& id);
    // The stored choice; else the device's two-letter language; else "en_EN".
    static QString chooseStartLocale(const QString& storedId, const QString& deviceLanguage);

    // Text tools.
    Q_INVOKABLE QString suffix(const QString& base, double n) const;
    // `short` in the texts' own terms; the keyword keeps that name from C++ and QML.
    Q_INVOKABLE QString shortNumber(double n, bool allowK = false) const;
    // The current locale's text of a multi-language text; an invalid QVariant for "no text".
    Q_INVOKABLE QVariant getFromJSON(const QString& str) const;
    Q_INVOKABLE QString getStringBeforeFirstQuestion(const QString& s) const;
    Q_INVOKABLE QString getStringAfterFirstAndBeforeLastQuestion(const QString& s) const;
    Q_INVOKABLE QString getStringAfterLastQuestion(const QString& s) const;
    Q_INVOKABLE QString getPostImage(const QString& iconUri) const;
    // Replaces each placeholder once, at its first occurrence, in the given order. A value never
    // takes part in a later match, so a name such as "_chips" stays a name.
    static QString replacePlaceholders(const QString& text, const QList<QPair<QString, QString>>& pairs);

signals:
    void complete();
    void change();
    void textChanged(const QString& key);
    void xmlListCollLocalsChanged();
    void selectedChanged();

private:
    SLocals();
    void loadLocale(const QUrl& url);
    void fetch(const QUrl& url, Timer* retry, const char* where, void (SLocals::*onReply)(QNetworkReply*));
    void onListReply(QNetworkReply* reply);
    void onLocaleReply(QNetworkReply* reply);
    void applyList(const QList<Locale>& locales);
    void applyLocale(const QList<QPair<QString, QString>>& texts);
    static std::optional<QByteArray> bodyOf(QNetworkReply* reply);
    static std::optional<QList<Locale>> parseList(const QByteArray& body, const QUrl& listUrl);
    static std::optional<QList<QPair<QString, QString>>> parseLocale(const QByteArray& body);
    static QString textOfJson(const QJsonValue& value);

    LocalsTexts* _texts;
    QStringList _keys;
    QNetworkAccessManager* _network;
    Timer* _listRetry;
    Timer* _localeRetry;
    QUrl _listUrl;
    QUrl _localeUrl;
    std::optional<QList<Locale>> _locales;
    std::optional<Locale> _selected;
};
