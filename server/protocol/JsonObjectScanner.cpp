/*
 * Walks the stream byte by byte and keeps the unfinished object and its state between calls, so an
 * object may be split anywhere, even inside a string or after a backslash.
 */
#include "JsonObjectScanner.h"

QList<QByteArray> JsonObjectScanner::append(const QByteArray& bytes)
{
    QList<QByteArray> complete;
    for (const char byte : bytes) {
        if (_overflowed)
            break;
        scan(byte, complete);
    }
    return complete;
}

void JsonObjectScanner::scan(char byte, QList<QByteArray>& complete)
{
    // This also keeps a stray closing brace from taking the depth below 0.
    if (_depth == 0 && byte != '{')
        return;
    _current.append(byte);
    if (_current.size() > MAX_OBJECT_BYTES) {
        _overflowed = true;
        _current.clear();
        return;
    }
    if (_inString) {
        if (_escaped)
            _escaped = false;
        else if (byte == '\\')
            _escaped = true;
        else if (byte == '"')
            _inString = false;
        return;
    }
    if (byte == '"') {
        _inString = true;
    } else if (byte == '{' || byte == '[') {
        // In {"a":[1]} the depth runs 1, 2, 1, 0, and the object is complete at 0.
        ++_depth;
    } else if (byte == '}' || byte == ']') {
        --_depth;
        if (_depth == 0) {
            complete.append(_current);
            _current.clear();
        }
    }
}
