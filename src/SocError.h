/*
 * Carries a social-layer failure that can be thrown or stored in an event, keeping the text as a
 * QString beside the one for what().
 */
#pragma once

#include <QString>
#include <stdexcept>

// An error of the social layer: a message and a code.
class SocError : public std::runtime_error
{
public:
    static constexpr int NOT_INITIALIZED = 1;
    static constexpr int ALREADY_INITIALIZED = 2;
    static constexpr int WRONG_PARAM = 3;
    static constexpr int CANCEL = 4;
    static constexpr int FAIL = 5;
    static constexpr int NEEDS_LOGIN = 6;

    // The default code 0 equals none of the constants above.
    explicit SocError(const QString& message = {}, int code = 0)
        : std::runtime_error(message.toStdString()), _message(message), _code(code)
    {
    }

    QString message() const { return _message; }
    int code() const { return _code; }

private:
    QString _message;
    int _code;
};
