#pragma once

// Ids of the server's notifications. A client shows each id once per run and only acknowledges
// an id it has seen before, so the ids of a restarted server must not repeat those of the last
// one: they count up from a random start.
class NotificationIds
{
public:
    NotificationIds();
    int next();

private:
    int _last;
};
