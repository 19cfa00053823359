/*
 * Serves canned HTTP answers to a client under test from one background thread. The constructor
 * binds and listens before it starts the thread, so a URL can be used as soon as the object
 * exists. Run() accepts a client, Answer() reads its request, looks up the path and replies, and
 * the connection is closed before the next one is accepted. The test thread and the server thread
 * share the route table, guarded by a mutex, and an atomic stop flag that the loops poll.
 */
#include "tests/engine/platform/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::platformtest {
namespace {

// Upper bound for a stalled answer, so that a client without a time-out of its own cannot hang the
// test run.
constexpr auto stallLimit = std::chrono::seconds(30);

void SendAll(int socket, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the process.
        ssize_t sent = send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        data.remove_prefix(static_cast<size_t>(sent));
    }
}

// Reads up to the blank line that ends the headers; the receive time-out keeps a silent client
// from holding the server forever.
std::string ReadRequestHead(int client) {
    timeval timeout{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16 * 1024) {
        ssize_t count = recv(client, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        head.append(buffer, static_cast<size_t>(count));
    }
    return head;
}

// Takes the text between the first two spaces: "GET /a HTTP/1.1" gives "/a". With fewer than two
// spaces the result is empty.
std::string RequestPath(const std::string& head) {
    size_t start = head.find(' ');
    size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below then reads back which one it
    // chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error("TestHttpServer: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&TestHttpServer::Run, this);
}

TestHttpServer::~TestHttpServer() {
    // The order matters: the flag ends the loop, join waits until the thread has left it, and only
    // then is the socket it polls closed.
    stopping = true;
    thread.join();
    close(listener);
}

void TestHttpServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(routesMutex);
    routes[path] = std::move(route);
}

std::string TestHttpServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void TestHttpServer::Run() {
    pollfd waiting{listener, POLLIN, 0};
    while (!stopping) {
        // The 20 ms time-out bounds how long an idle server takes to notice the stop flag.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        close(client);
    }
}

void TestHttpServer::Answer(int client) {
    std::string path = RequestPath(ReadRequestHead(client));
    Route route{404, "not found", false};
    {
        // The route is copied under the lock and sent after it is released, so a slow or stalled
        // client does not block Serve().
        std::lock_guard lock(routesMutex);
        if (auto found = routes.find(path); found != routes.end()) route = found->second;
    }
    std::string head = fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                                   route.status, route.body.size());
    SendAll(client, head);
    if (!route.stall) {
        SendAll(client, route.body);
        return;
    }
    // The headers promise the full length, so the client keeps waiting: of a 5-byte body it gets 2
    // bytes.
    SendAll(client, std::string_view(route.body).substr(0, route.body.size() / 2));
    Stall(client);
}

// Hangs until the client hangs up, the server shuts down or the limit passes.
void TestHttpServer::Stall(int client) {
    auto giveUp = std::chrono::steady_clock::now() + stallLimit;
    pollfd watching{client, POLLRDHUP, 0};
    while (!stopping && std::chrono::steady_clock::now() < giveUp) {
        if (poll(&watching, 1, 10) > 0 && (watching.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return;
    }
}

}  // namespace engine::platformtest
