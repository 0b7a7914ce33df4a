/*
 * Answers HTTP requests on a loopback port from one background thread, for benches that need tiles
 * without a network. The constructor opens the listener, learns its port and only then starts the
 * thread, which accepts, answers and closes one connection after another. The delay, the request
 * count and the stop flag are atomics, since the bench's threads and the serving thread share
 * them. The destructor raises the flag and joins the thread before closing the listener.
 */
#include "LoopbackTileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

LoopbackTileServer::LoopbackTileServer(std::vector<QByteArray> tiles) : tiles_(std::move(tiles))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Without a picture there is nothing to pick from, and the modulo in Answer would divide by
    // zero. Returning here leaves the port 0 and starts no thread.
    if (listener_ < 0 || tiles_.empty())
        return;
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname then reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackTileServer::~LoopbackTileServer()
{
    // An idle thread sees the flag within the 50 ms poll; one that is answering finishes that
    // reply first.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
}

QByteArray LoopbackTileServer::Base() const
{
    return "http://127.0.0.1:" + QByteArray::number(port_);
}

void LoopbackTileServer::Serve()
{
    // The fetcher asks one tile at a time, so one connection at a time serves it.
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Answer(connection);
        ::close(connection);
    }
}

void LoopbackTileServer::Answer(int connection)
{
    std::string head;
    char chunk[4096];
    // Reads up to the blank line that ends the headers. A client silent for two seconds or a head
    // of 64 KB ends the reading.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0)
            return;
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0)
            return;
        head.append(chunk, size_t(got));
    }
    ++requests_;
    // For "GET /15/3/4.png HTTP/1.1" the path starts at 4 and the next space is at 15, which gives
    // the 11 characters "/15/3/4.png".
    const size_t pathStart = head.find(' ') + 1;
    const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    // Hashing the path gives a tile the same picture each time it is asked for, in whatever order
    // requests come.
    const QByteArray& tile = tiles_[std::hash<std::string>()(path) % tiles_.size()];
    if (const int delay = delayMs_.load(); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                             QByteArray::number(tile.size()) + "\r\nConnection: close\r\n\r\n" + tile;
    qsizetype sent = 0;
    while (sent < reply.size()) {
        // One send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client
        // that has gone into an error return instead of a SIGPIPE that would end the process.
        const ssize_t put = ::send(connection, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
        if (put <= 0)
            return;
        sent += put;
    }
}
