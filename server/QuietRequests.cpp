#include "QuietRequests.h"

#include "Connection.h"
#include "Dispatcher.h"

#include <QDebug>
#include <QJsonArray>

QuietRequests::QuietRequests(Dispatcher& dispatcher)
{
    for (const char* method :
         {"updateSocialInfo", "setSubscribeMode"})
        dispatcher.on(method, [](Connection&, const QJsonObject&) {});
    dispatcher.on("log", &QuietRequests::log);
}

namespace {

bool breaksTheLine(QChar character)
{
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

}

// The params are the level, the client's date and the text.
void QuietRequests::log(Connection& from, const QJsonObject& request)
{
    const QJsonArray params = request.value("params").toArray();
    qInfo().noquote() << from.describe() << "log" << params.at(0).toInt() << printable(params.at(1).toString())
                      << printable(params.at(2).toString());
}

// The text on one line, with control and layout characters escaped so that it cannot forge or
// disguise lines of the server's own log.
QString QuietRequests::printable(const QString& text)
{
    QString line;
    for (const QChar character : text.left(MAX_LOG_TEXT)) {
        if (character == '\\')
            line += "\\\\";
        else if (breaksTheLine(character))
            line += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QChar('0'));
        else
            line += character;
    }
    if (text.size() > MAX_LOG_TEXT)
        line += "...";
    return line;
}
