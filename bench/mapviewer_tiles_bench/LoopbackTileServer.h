#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// A plain HTTP tile server on 127.0.0.1 for the benches, inside the process:
// every GET is answered 200 with one of the given pictures, picked by the path,
// after an optional delay, and the connection is closed. It never reaches
// beyond the loopback address.
class LoopbackTileServer {
public:
    explicit LoopbackTileServer(std::vector<QByteArray> tiles);
    ~LoopbackTileServer();
    LoopbackTileServer(const LoopbackTileServer&) = delete;
    LoopbackTileServer& operator=(const LoopbackTileServer&) = delete;

    // 0 when the server could not listen.
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>".
    QByteArray Base() const;
    int Requests() const { return requests_.load(); }
    // How long each reply waits before it is sent.
    void SetDelay(std::chrono::milliseconds delay) { delayMs_ = int(delay.count()); }

private:
    void Serve();
    void Answer(int connection);

    std::vector<QByteArray> tiles_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> delayMs_{0};
    std::thread thread_;
};
