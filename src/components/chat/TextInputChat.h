#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The chat's input line: at most MAX_CHARS characters, its prompts written into the text itself
// (and never sent), and the sending of a line to the opponent. Its look is a plain single-line
// input in TextInputChat.qml.
class TextInputChat : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextInputChatBase)
    QML_UNCREATABLE("Made with the tops panel.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString formattedText READ formattedText NOTIFY textChanged)
    Q_PROPERTY(int maxChars READ maxChars CONSTANT)
public:
    static constexpr int MAX_CHARS = 256;

    explicit TextInputChat(QObject* parent = nullptr);

    QString text() const { return _text; }
    // A change by code; a longer text is cut at MAX_CHARS.
    void setText(const QString& text);
    // The text without white space before and after it.
    QString formattedText() const { return _text.trimmed(); }
    int maxChars() const { return MAX_CHARS; }

    // An edit by the player, which turns the chat on.
    Q_INVOKABLE void edit(const QString& text);
    // Enter: the trimmed text is sent.
    Q_INVOKABLE void enter();
    // The player focuses the input: a prompt makes way for typing.
    Q_INVOKABLE void focusIn();

    // Sends a line to the opponent and empties the input; nothing without an opponent, for a
    // blank line or for a prompt. Whether it went to the connection.
    bool send(const QString& line);
    // The prompt of the chat's state ("Disabled!" while it is off, else "Print here"), or an
    // empty input with no opponent.
    void showPrompt();
    void showPromptOf(bool chatOff);
    static bool isPrompt(const QString& text);

signals:
    void textChanged();

private:
    QString _text;
};
