#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "game/ChatLine.h"

// One line of the chat history: its time, its text or its smiley's picture, or the picture of a
// gift received; the player's own lines in their own colours. Its look is ItemRendererListChat.qml.
class ItemRendererListChat : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererListChatBase)
    Q_PROPERTY(ChatLine* line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(QString labelDate READ labelDate NOTIFY lineChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY lineChanged)
    Q_PROPERTY(QString smileIcon READ smileIcon NOTIFY lineChanged)
    Q_PROPERTY(QString giftIconURI READ giftIconURI NOTIFY lineChanged)
    Q_PROPERTY(QString dateColor READ dateColor NOTIFY lineChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY lineChanged)
public:
    static inline const QString OWN_DATE_COLOR = QStringLiteral("#E9B500");
    static inline const QString OWN_TEXT_COLOR = QStringLiteral("#666666");
    static inline const QString OTHER_COLOR = QStringLiteral("#0066CC");

    explicit ItemRendererListChat(QQuickItem* parent = nullptr);

    ChatLine* line() const { return _line; }
    void setLine(ChatLine* line);
    // hh:mm:ss of the line's local time.
    QString labelDate() const { return _labelDate; }
    // The text, "Gift received" for a gift, nothing for a smiley.
    QString labelText() const { return _labelText; }
    // The smiley's picture class when the whole text is a smiley code, else empty.
    QString smileIcon() const { return _smileIcon; }
    // The gift's picture on a gift line, else empty.
    QString giftIconURI() const { return _giftIconURI; }
    QString dateColor() const { return _own ? OWN_DATE_COLOR : OTHER_COLOR; }
    QString textColor() const { return _own ? OWN_TEXT_COLOR : OTHER_COLOR; }

signals:
    void lineChanged();

private:
    void fill();

    QPointer<ChatLine> _line;
    QString _labelDate;
    QString _labelText;
    QString _smileIcon;
    QString _giftIconURI;
    bool _own = false;
};
