/*
 * Exposes one promo to QML as three independent, writable texts, each with its own change signal.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A promoted game: its caption, icon address and link.
class Promo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Promos are made by the promos service.")
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString iconUri READ iconUri WRITE setIconUri NOTIFY iconUriChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    // The default empty object makes a promo without data: its three keys are then looked up and
    // found undefined, and the texts can follow through the setters.
    explicit Promo(const QJsonObject& o = {}, QObject* parent = nullptr);

    QString caption() const { return _caption; }
    void setCaption(const QString& caption);
    QString iconUri() const { return _iconUri; }
    void setIconUri(const QString& uri);
    QString url() const { return _url; }
    void setUrl(const QString& url);

signals:
    void captionChanged();
    void iconUriChanged();
    void urlChanged();

private:
    QString _caption;
    QString _iconUri;
    QString _url;
};
