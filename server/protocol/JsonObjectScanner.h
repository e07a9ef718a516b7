#pragma once

#include <QByteArray>
#include <QList>

// Splits a stream of concatenated JSON objects (no separator between them) into the text of each
// top-level object, counting braces outside strings. Bytes between objects are skipped.
class JsonObjectScanner
{
public:
    static constexpr qsizetype MAX_OBJECT_BYTES = 4 * 1024 * 1024;

    // The objects that these bytes complete, in order.
    QList<QByteArray> append(const QByteArray& bytes);
    // An object grew beyond MAX_OBJECT_BYTES; the stream cannot be trusted any more.
    bool overflowed() const { return _overflowed; }

private:
    void scan(char byte, QList<QByteArray>& complete);

    QByteArray _current;
    int _depth = 0;
    bool _inString = false;
    bool _escaped = false;
    bool _overflowed = false;
};
