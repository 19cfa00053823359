#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine::platformtest {

/// A minimal HTTP/1.1 server on 127.0.0.1 and a port the kernel picks, answering one
/// connection at a time from a table of paths. Unknown paths get 404.
class TestHttpServer {
public:
    /// How one path is answered.
    struct Route {
        int status = 200;    ///< Status code sent back.
        std::string body;    ///< Body sent back, with its Content-Length.
        bool stall = false;  ///< Send the headers and half the body, then hang until the client hangs up.
    };

    TestHttpServer();
    ~TestHttpServer();

    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Answers requests for path (which starts with '/') with route.
    void Serve(const std::string& path, Route route);
    /// The full URL of a path on this server.
    std::string Url(std::string_view path) const;

private:
    void Run();
    void Answer(int client);
    void Stall(int client);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::mutex routesMutex;
    std::map<std::string, Route, std::less<>> routes;
    std::thread thread;
};

}  // namespace engine::platformtest
