/*
 * HttpServer fills this by position, so the field order matters.
 */
#pragma once

#include <QByteArray>

struct HttpReply
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
};
