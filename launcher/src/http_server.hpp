#pragma once
// The HTTP/1.1 server of the compiled-in tree on a loopback listener: GET and
// HEAD, keep-alive and pipelining, 5 seconds for a request's headers and no
// other time limit.
#include "web_tree.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

inline constexpr std::chrono::seconds HEADER_READ_LIMIT{5};

class HttpServer {
public:
    explicit HttpServer(std::span<const TreeFile> tree);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Opens the listener; false when the address cannot be taken, as when
    // another program holds the port. Port 0 picks a free one.
    bool listen(std::string_view host, std::uint16_t port);
    std::uint16_t port() const;

    // Serves on `threads` background threads until close().
    void start(unsigned threads);

    // Blocks until `quiet` has passed with no request arriving or being
    // answered, or until `limit` has passed, whichever comes first.
    void waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

    // Closes the listener and every open connection at once, without waiting
    // for requests in flight. Idempotent.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
