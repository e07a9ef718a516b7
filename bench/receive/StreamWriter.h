#pragma once

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <thread>

// The server's end of a real loopback TCP connection, on a thread of its own so that sending
// costs the measured thread nothing: it accepts one client, writes what it is given and reads and
// drops everything the client sends.
class StreamWriter
{
public:
    StreamWriter();
    ~StreamWriter();

    quint16 port() const { return _port; }
    void send(const QByteArray& bytes);

private:
    void run();
    bool writePending();
    void drain();

    int _listener = -1;
    int _client = -1;
    int _wake[2] = {-1, -1};
    quint16 _port = 0;
    std::mutex _lock;
    QByteArray _pending;
    bool _stopping = false;
    std::thread _thread;
};
