/*
 * Serves one loopback client from a thread that sleeps in poll(). send() and the destructor change
 * the shared state under _lock, then write a byte to the _wake pipe so that the thread looks at it
 * again. After the constructor only the thread touches the client socket, until the destructor has
 * joined it.
 */
#include "StreamWriter.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

StreamWriter::StreamWriter()
{
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, so the system picks a free one at bind, and getsockname() reads it back
    // for port().
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(_listener, 1) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe(_wake) != 0)
        throw std::runtime_error("StreamWriter.StreamWriter, no loopback listener");
    _port = ntohs(address.sin_port);
    // Started last, because run() uses the listener and the pipe at once.
    _thread = std::thread([this] { run(); });
}

StreamWriter::~StreamWriter()
{
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    const char wake = 0;
    (void)::write(_wake[1], &wake, 1);
    // The descriptors may be closed only after the join, since run() polls them until it returns.
    _thread.join();
    for (int fd : {_client, _listener, _wake[0], _wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void StreamWriter::send(const QByteArray& bytes)
{
    {
        std::lock_guard guard(_lock);
        _pending += bytes;
    }
    const char wake = 0;
    (void)::write(_wake[1], &wake, 1);
}

void StreamWriter::run()
{
    pollfd accepting[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    while (_client < 0) {
        ::poll(accepting, 2, -1);
        if (accepting[0].revents & POLLIN)
            _client = ::accept(_listener, nullptr, nullptr);
        std::lock_guard guard(_lock);
        // Lets the destructor end a writer to which no client ever connected.
        if (_stopping)
            return;
    }
    ::fcntl(_client, F_SETFL, ::fcntl(_client, F_GETFL) | O_NONBLOCK);
    for (;;) {
        bool hasPending = false;
        {
            std::lock_guard guard(_lock);
            if (_stopping)
                return;
            hasPending = !_pending.isEmpty();
        }
        // POLLOUT is asked for only while bytes are pending. An idle socket is nearly always
        // writable, so asking for it each time would keep this loop spinning.
        pollfd events[2] = {{_client, short(POLLIN | (hasPending ? POLLOUT : 0)), 0}, {_wake[0], POLLIN, 0}};
        ::poll(events, 2, -1);
        if (events[1].revents & POLLIN) {
            // One read may take the bytes of several wakes. Nothing is lost, as _pending holds
            // what all those sends added.
            char wakes[64];
            (void)::read(_wake[0], wakes, sizeof(wakes));
        }
        if (events[0].revents & POLLIN)
            drain();
        if ((events[0].revents & POLLOUT) && !writePending())
            return;
    }
}

bool StreamWriter::writePending()
{
    std::lock_guard guard(_lock);
    const ssize_t written = ::send(_client, _pending.constData(), size_t(_pending.size()), MSG_NOSIGNAL);
    if (written < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK;
    // The socket may take only a part: of 1000 bytes with 600 written, 400 stay for the next pass.
    _pending.remove(0, qsizetype(written));
    return true;
}

void StreamWriter::drain()
{
    char dropped[65536];
    // Ends when nothing is left to read, which relies on run() having made the socket
    // non-blocking.
    while (::recv(_client, dropped, sizeof(dropped), 0) > 0) {
    }
}
