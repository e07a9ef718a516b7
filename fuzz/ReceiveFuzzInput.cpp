/*
 * Splits a fuzzer's bytes into socket pieces or one typed message, plus a clock run. Nothing
 * random enters, so the same bytes and the same method list give the same input again.
 */
#include "ReceiveFuzzInput.h"

namespace {
constexpr char MESSAGE_END = 0x03;
constexpr int CLOCK_STEP_MS = 25;

QString listenedMethod(const QString& named, const QStringList& listened)
{
    if (listened.isEmpty() || listened.contains(named))
        return named;
    // Unseeded qHash picks the same method for a name in each run; the test above rules out a
    // modulus by 0.
    return listened.at(int(qHash(named) % quint64(listened.size())));
}

ReceiveFuzzInput::Kind kindOf(char letter)
{
    switch (letter) {
    case 'r': return ReceiveFuzzInput::Result;
    case 'e': return ReceiveFuzzInput::Error;
    default: return ReceiveFuzzInput::Push;
    }
}
}

ReceiveFuzzInput ReceiveFuzzInput::read(const QByteArray& bytes, const QStringList& listenedMethods)
{
    ReceiveFuzzInput input;
    if (bytes.size() < 2)
        return input;
    const auto form = quint8(bytes.at(0));
    input.clockMs = quint8(bytes.at(1)) * CLOCK_STEP_MS;
    const QByteArray rest = bytes.mid(2);
    if (form % 2 == 0) {
        const QByteArray stream = rest + MESSAGE_END;
        // Form 6 gives pieces of 4: 9 bytes and the end byte arrive as 4, 4 and 2. The + 1 keeps
        // form 0 from looping forever.
        const qsizetype piece = form / 2 + 1;
        for (qsizetype start = 0; start < stream.size(); start += piece)
            input.arrivals.append(stream.mid(start, piece));
        return input;
    }
    input.typed = true;
    if (rest.isEmpty())
        return input;
    input.kind = kindOf(rest.at(0));
    const qsizetype lineEnd = rest.indexOf('\n');
    const QByteArray name = rest.mid(1, lineEnd < 0 ? -1 : lineEnd - 1);
    input.method = listenedMethod(QString::fromUtf8(name), listenedMethods);
    input.value = lineEnd < 0 ? QByteArray() : rest.mid(lineEnd + 1);
    return input;
}
