// The server over real loopback sockets, on a free port of its own.
#include "http_server.hpp"
#include "listen_options.hpp"
#include "static_site.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Reads the whole file as bytes. A missing file gives an empty string, so the comparing test fails
// instead of crashing.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A plain blocking client socket, so tests control every byte on the wire.
class Client {
public:
    // Connects to the loopback address at once. A failed connect is only recorded, and connected()
    // reports it.
    explicit Client(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }

    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of SIGPIPE. On any
    // error the loop stops quietly, and the reply shows what happened.
    void send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Everything that arrives until the server closes or `limit` passes.
    std::string readUntilClosed(std::chrono::milliseconds limit = 3000ms) {
        const auto end = Clock::now() + limit;
        std::string received;
        // A timeout leaves closedByServer_ false; only a zero or failed recv sets it. Tests can
        // therefore tell a close from a silence.
        while (Clock::now() < end) {
            if (!waitReadable(end)) break;
            char chunk[8192];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) {
                closedByServer_ = true;
                break;
            }
            received.append(chunk, static_cast<std::size_t>(n));
        }
        return received;
    }

    // Reads until `bytes` bytes have arrived (a keep-alive answer of known length).
    std::string read(std::size_t bytes, std::chrono::milliseconds limit = 3000ms) {
        const auto end = Clock::now() + limit;
        std::string received;
        while (received.size() < bytes && waitReadable(end)) {
            char chunk[8192];
            // Never asks for more than is still expected, so a later pipelined answer stays in the
            // socket for the next read.
            const ssize_t n = ::recv(fd_, chunk, std::min(sizeof chunk, bytes - received.size()), 0);
            if (n <= 0) {
                closedByServer_ = true;
                break;
            }
            received.append(chunk, static_cast<std::size_t>(n));
        }
        return received;
    }

    bool closedByServer() const { return closedByServer_; }

private:
    // Polls with the milliseconds left. duration_cast truncates, so less than one millisecond left
    // counts as expired and no poll is made.
    bool waitReadable(Clock::time_point end) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        pollfd p{fd_, POLLIN, 0};
        return left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) > 0;
    }

    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
};

// Each test gets a fresh server on a port the system picks (port 0), started before the test body
// runs.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen("127.0.0.1", 0));
        server.start(2);
    }

    // Uses one connection per request and reads until the server closes. The request must
    // therefore ask for Connection: close, or fail in a way that ends the connection, or the read
    // waits out its limit.
    std::string exchange(std::string_view request) {
        Client client(server.port());
        client.send(request);
        return client.readUntilClosed();
    }

    // Serves the compiled tree. Tests compare its answers with the files under FIXTURE_TREE, so
    // both must hold the same bytes.
    HttpServer server{webTree()};
};

// Builds the exact bytes of a closing 200 answer. For HEAD it keeps the body's Content-Length and
// drops only the body.
std::string answer200(std::string_view type, const std::string& body, bool head = false) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + (head ? "" : body);
}

// Content-Length 19 is the length of "404 page not found\n".
const std::string NOT_FOUND =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 19\r\n"
    "Connection: close\r\n\r\n404 page not found\n";

// The answer to "HEAD /nothing" on a kept-alive connection.
const std::string NOT_FOUND_HEAD_KEPT_ALIVE =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 19\r\n\r\n";

// One case per serving rule. The index is served at "/" and redirected from "/index.html", and
// unknown extensions get octet-stream. Dot segments and a target of MAX_TARGET_LENGTH + 1
// characters find nothing. POST gets 405 with Allow. An HTTP/1.0 request without a Connection
// header is answered in 1.0 form with no Connection header.
TEST_F(ServerTest, AnswersByteExactByTheServingRules) {
    const std::string index = fileText(FIXTURE_TREE "/index.html");
    const std::string script = fileText(FIXTURE_TREE "/app.js");
    const std::pair<std::string, std::string> cases[] = {
        {"GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", answer200("text/html; charset=utf-8", index)},
        {"HEAD / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("text/html; charset=utf-8", index, true)},
        {"GET /app.js HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("text/javascript; charset=utf-8", script)},
        {"GET /styles.css HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("text/css; charset=utf-8", fileText(FIXTURE_TREE "/styles.css"))},
        {"GET /data.json HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("application/json", fileText(FIXTURE_TREE "/data.json"))},
        {"GET /assets/icon.svg HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("image/svg+xml", fileText(FIXTURE_TREE "/assets/icon.svg"))},
        {"GET /assets/bytes.bin HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         answer200("application/octet-stream", fileText(FIXTURE_TREE "/assets/bytes.bin"))},
        {"GET /index.html HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 301 Moved Permanently\r\nLocation: ./\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"GET /downloads/setup.exe HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", NOT_FOUND},
        {"GET /assets/../app.js HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", NOT_FOUND},
        {"GET /" + std::string(MAX_TARGET_LENGTH, 'a') + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         NOT_FOUND},
        {"HEAD /nothing HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 19\r\n"
         "Connection: close\r\n\r\n"},
        {"POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi",
         "HTTP/1.1 405 Method Not Allowed\r\nContent-Type: text/plain; charset=utf-8\r\nAllow: GET, HEAD\r\n"
         "Content-Length: 23\r\nConnection: close\r\n\r\n405 method not allowed\n"},
        {"GET / HTTP/1.0\r\n\r\n",
         "HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
             std::to_string(index.size()) + "\r\n\r\n" + index},
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(exchange(request), expected) << request;
}

// Three requests in one write must come back in order, none with a Connection header. The
// connection must then stay usable for a fourth request.
TEST_F(ServerTest, KeepsConnectionsAliveAndAnswersPipelinedRequestsInOrder) {
    const std::string script = fileText(FIXTURE_TREE "/app.js");
    Client client(server.port());
    client.send("GET /app.js HTTP/1.1\r\nHost: a\r\n\r\nHEAD /nothing HTTP/1.1\r\nHost: a\r\n\r\n"
                "GET /app.js HTTP/1.1\r\nHost: a\r\n\r\n");
    const std::string keptAlive = "HTTP/1.1 200 OK\r\nContent-Type: text/javascript; charset=utf-8\r\nContent-Length: " +
                                  std::to_string(script.size()) + "\r\n\r\n" + script;
    const std::string expected = keptAlive + NOT_FOUND_HEAD_KEPT_ALIVE + keptAlive;
    EXPECT_EQ(client.read(expected.size()), expected);
    client.send("GET /app.js HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(client.read(keptAlive.size()), keptAlive);
    // The reads stopped at their expected byte counts, so this shows that the server had not
    // closed.
    EXPECT_FALSE(client.closedByServer());
}

// Bad requests end their own connection with an error answer, and the
// server goes on serving others.
TEST_F(ServerTest, SurvivesMalformedAndOversizedRequests) {
    // The cases are: a request line that is not a request, non-text bytes, a non-numeric length, a
    // 20000-byte header, a declared body of 100000 bytes, and a 10000-character target that is
    // parsed but finds nothing.
    const std::pair<std::string, std::string_view> cases[] = {
        {"BLAH\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + "\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: nope\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"GET / HTTP/1.1\r\nHost: a\r\nX-Big: " + std::string(20000, 'x') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large\r\n"},
        {"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'x'),
         "HTTP/1.1 413 Payload Too Large\r\n"},
        {"GET /" + std::string(10000, 'a') + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\n"},
    };
    for (const auto& [request, statusLine] : cases) {
        Client client(server.port());
        client.send(request);
        const std::string reply = client.readUntilClosed();
        EXPECT_EQ(reply.substr(0, statusLine.size()), statusLine) << request.substr(0, 60);
        EXPECT_TRUE(client.closedByServer());
        // A fresh request after each bad one shows that the server still serves.
        EXPECT_EQ(exchange("GET /data.json HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"),
                  answer200("application/json", fileText(FIXTURE_TREE "/data.json")));
    }
}

// A connection has 5 seconds for a request's headers; one that has finished
// a request and waits idle for the next is not timed.
TEST_F(ServerTest, ClosesSlowHeadersButNotIdleConnections) {
    // slow never sends the blank line that ends its headers. idle completes a request and keeps
    // its connection open.
    Client slow(server.port());
    Client idle(server.port());
    const auto begin = Clock::now();
    slow.send("GET / HTTP/1.1\r\nHost: a\r\n");
    idle.send("HEAD /nothing HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(idle.read(NOT_FOUND_HEAD_KEPT_ALIVE.size()), NOT_FOUND_HEAD_KEPT_ALIVE);

    // The slow client gets no bytes at all, only a close. The close comes about HEADER_READ_LIMIT
    // after it began: at most 100 ms early and 1500 ms late.
    EXPECT_EQ(slow.readUntilClosed(8000ms), "");
    const auto waited = Clock::now() - begin;
    EXPECT_TRUE(slow.closedByServer());
    EXPECT_GE(waited, HEADER_READ_LIMIT - 100ms);
    EXPECT_LE(waited, HEADER_READ_LIMIT + 1500ms);

    // By now idle has sat longer than HEADER_READ_LIMIT since its last request. A full reply
    // proves that waiting between requests is not timed.
    std::this_thread::sleep_for(700ms);
    idle.send("GET /data.json HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(idle.readUntilClosed(), answer200("application/json", fileText(FIXTURE_TREE "/data.json")));
}

// close must drop both a kept-alive connection and one in the middle of its headers within 500 ms,
// and must stop accepting new connections.
TEST_F(ServerTest, CloseDropsOpenConnectionsAtOnce) {
    Client keptAlive(server.port());
    keptAlive.send("HEAD /nothing HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(keptAlive.read(NOT_FOUND_HEAD_KEPT_ALIVE.size()), NOT_FOUND_HEAD_KEPT_ALIVE);
    Client halfway(server.port());
    halfway.send("GET / HTTP/1.1\r\n");
    // Gives the server time to accept halfway before close.
    std::this_thread::sleep_for(100ms);

    const auto begin = Clock::now();
    server.close();
    EXPECT_EQ(keptAlive.readUntilClosed(1000ms), "");
    EXPECT_EQ(halfway.readUntilClosed(1000ms), "");
    EXPECT_TRUE(keptAlive.closedByServer());
    EXPECT_TRUE(halfway.closedByServer());
    EXPECT_LT(Clock::now() - begin, 500ms);
    EXPECT_FALSE(Client(server.port()).connected());
}

// While the first server listens, a second one is refused the port. Once the first closes, a third
// binds it, even though an earlier exchange left a closed connection on that port.
TEST_F(ServerTest, SecondListenerFindsThePortBusyUntilTheFirstCloses) {
    const std::uint16_t port = server.port();
    // Leave a connection behind so that the port has lingering connections.
    EXPECT_EQ(exchange("GET /nothing HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"), NOT_FOUND);
    HttpServer second(webTree());
    EXPECT_FALSE(second.listen("127.0.0.1", port));
    server.close();
    HttpServer third(webTree());
    EXPECT_TRUE(third.listen("127.0.0.1", port));
}

TEST(Listener, BindsLoopbackOnly) {
    HttpServer server(webTree());
    // A string that is not an address makes listen fail, and the same server can still listen
    // afterwards.
    EXPECT_FALSE(server.listen("not an address", 0));
    ASSERT_TRUE(server.listen("127.0.0.1", 0));
    server.start(1);
    // Reaching the port through another local address of the machine fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in other{};
    other.sin_family = AF_INET;
    other.sin_port = htons(server.port());
    other.sin_addr.s_addr = htonl(0x7f000002);  // 127.0.0.2: loopback, but not the bound address
    EXPECT_NE(::connect(fd, reinterpret_cast<const sockaddr*>(&other), sizeof other), 0);
    ::close(fd);
}

TEST(ListenOptions, WindowsTakesThePortExclusivelyWithoutReuse) {
    // listenOptionsFor(true) gives the Windows options: exclusive use and no reuse. The POSIX
    // options reuse the address and are not exclusive.
    constexpr ListenOptions windows = listenOptionsFor(true);
    EXPECT_FALSE(windows.reuseAddress);
    EXPECT_TRUE(windows.exclusiveAddress);
    constexpr ListenOptions posix = listenOptionsFor(false);
    EXPECT_TRUE(posix.reuseAddress);
    EXPECT_FALSE(posix.exclusiveAddress);
}

TEST_F(ServerTest, QuietWaitEndsAfterQuietOrAtTheLimit) {
    // Runs `during` on another thread, times waitForQuiet on this one, then sets stop and joins.
    // The flag is atomic because both threads use it.
    const auto measure = [&](auto&& during, std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
        std::atomic<bool> stop = false;
        std::thread traffic([&] { during(stop); });
        const auto begin = Clock::now();
        server.waitForQuiet(quiet, limit);
        const auto waited = Clock::now() - begin;
        stop = true;
        traffic.join();
        return waited;
    };
    const auto nothing = [](std::atomic<bool>&) {};
    // Sends a closing HEAD request roughly every 50 ms, for `span` or until stopped.
    const auto requestsFor = [&](std::chrono::milliseconds span) {
        return [this, span](std::atomic<bool>& stop) {
            const auto end = Clock::now() + span;
            while (!stop && Clock::now() < end) {
                exchange("HEAD / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
                std::this_thread::sleep_for(50ms);
            }
        };
    };

    // With no traffic, the wait ends after one quiet period of 300 ms.
    const auto alone = measure(nothing, 300ms, 5000ms);
    EXPECT_GE(alone, 300ms);
    EXPECT_LT(alone, 700ms);

    // Traffic lasts about 1000 ms and is followed by 300 ms of quiet, so the wait is near 1300 ms.
    const auto afterTraffic = measure(requestsFor(1000ms), 300ms, 5000ms);
    EXPECT_GE(afterTraffic, 1200ms);
    EXPECT_LT(afterTraffic, 2000ms);

    // Traffic outlasts the 1000 ms limit, so the limit ends the wait.
    const auto busy = measure(requestsFor(5000ms), 300ms, 1000ms);
    EXPECT_GE(busy, 1000ms);
    EXPECT_LT(busy, 1400ms);

    // A request whose body never arrives stops counting once its client is gone.
    const auto abandoned = measure(
        [this](std::atomic<bool>&) {
            // The client sends 5 of 100 promised body bytes, and its destructor closes the
            // connection after 100 ms. The wait then ends soon after, well under the 3000 ms
            // limit.
            Client client(server.port());
            client.send("POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nshort");
            std::this_thread::sleep_for(100ms);
        },
        300ms, 3000ms);
    EXPECT_LT(abandoned, 1000ms);
}

}  // namespace
