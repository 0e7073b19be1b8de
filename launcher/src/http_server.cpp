// The one translation unit that instantiates Beast: it compiles slowly.
#include "http_server.hpp"

#include "listen_options.hpp"
#include "platform/platform.hpp"
#include "static_site.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t HEADER_SIZE_LIMIT = 16 * 1024;
constexpr std::size_t BODY_SIZE_LIMIT = 64 * 1024;
constexpr std::size_t READ_CHUNK = 4096;
constexpr std::chrono::milliseconds QUIET_POLL{50};
constexpr std::chrono::seconds LINGER_LIMIT{1};
constexpr std::chrono::milliseconds ACCEPT_RETRY{50};

// What the connections share with the server: the tree, the open connections
// (so close() can drop them) and the request activity that waitForQuiet reads.
class Session;
struct Shared {
    std::span<const TreeFile> tree;
    std::mutex sessionsMutex;
    std::unordered_set<Session*> sessions;
    std::atomic<int> requestsInFlight{0};
    std::atomic<Clock::rep> lastActivity{0};

    void touch() noexcept { lastActivity = Clock::now().time_since_epoch().count(); }
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) {}

    ~Session() {
        endRequest();
        const std::lock_guard lock(shared_.sessionsMutex);
        shared_.sessions.erase(this);
    }

    void start() {
        {
            const std::lock_guard lock(shared_.sessionsMutex);
            shared_.sessions.insert(this);
        }
        shared_.touch();
        readHeader();
    }

    // Closes the connection: from its own loop, or from close() once no loop runs.
    void drop() noexcept {
        beast::error_code ignored;
        stream_.socket().close(ignored);
    }

private:
    // Between requests of a kept-alive connection nothing is timed; the header
    // limit starts with the first byte of the next request.
    void awaitNextRequest() {
        if (buffer_.size() > 0) return readHeader();
        stream_.expires_never();
        stream_.async_read_some(buffer_.prepare(READ_CHUNK),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->drop();
                                    self->buffer_.commit(n);
                                    self->readHeader();
                                });
    }

    void readHeader() {
        parser_.emplace();
        parser_->header_limit(HEADER_SIZE_LIMIT);
        parser_->body_limit(BODY_SIZE_LIMIT);
        stream_.expires_after(HEADER_READ_LIMIT);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    self->onHeader(ec);
                                });
    }

    void onHeader(beast::error_code ec) {
        if (ec) return refuse(ec);
        stream_.expires_never();
        shared_.touch();
        ++shared_.requestsInFlight;
        inFlight_ = true;
        if (parser_->is_done()) return answer();
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->refuse(ec);
            self->answer();
        });
    }

    // A request that cannot be read: a bad one gets a short error answer and
    // the connection ends; a timed-out or vanished one just ends.
    void refuse(beast::error_code ec) {
        const bool badRequest = ec.category() == beast::error_code(http::error::bad_target).category() &&
                                ec != http::error::end_of_stream && ec != http::error::partial_message;
        if (!badRequest) return drop();
        if (ec == http::error::header_limit) {
            static constexpr std::string_view TOO_LARGE = "431 Request Header Fields Too Large\n";
            return respond({http::status::request_header_fields_too_large, PLAIN_TEXT, TOO_LARGE});
        }
        if (ec == http::error::body_limit) {
            static constexpr std::string_view BODY_TOO_LARGE = "413 Request Entity Too Large\n";
            return respond({http::status::payload_too_large, PLAIN_TEXT, BODY_TOO_LARGE});
        }
        static constexpr std::string_view BAD_REQUEST = "400 Bad Request\n";
        respond({http::status::bad_request, PLAIN_TEXT, BAD_REQUEST});
    }

    void answer() {
        const auto& request = parser_->get();
        const bool head = request.method() == http::verb::head;
        if (!head && request.method() != http::verb::get) {
            static constexpr std::string_view NOT_ALLOWED = "405 method not allowed\n";
            return respond({http::status::method_not_allowed, PLAIN_TEXT, NOT_ALLOWED, {}, "GET, HEAD", false,
                            request.keep_alive(), request.version()});
        }
        const std::string_view target(request.target().data(), request.target().size());
        const SiteAnswer site = answerFor(shared_.tree, target);
        respond({static_cast<http::status>(site.status), site.contentType, site.body, site.location, {}, head,
                 request.keep_alive(), request.version()});
    }

    struct Reply {
        http::status status;
        std::string_view type;
        std::string_view body;
        std::string_view location = {};
        std::string_view allow = {};
        bool head = false;
        bool keepAlive = false;
        unsigned version = 11;
    };

    // The header is written by hand into a reused buffer and sent together
    // with the body, which stays where the compiled-in tree holds it.
    void respond(const Reply& reply) {
        const auto line = [this](std::string_view name, std::string_view value) {
            header_.append(name).append(": ").append(value).append("\r\n");
        };
        header_.assign(reply.version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ");
        header_.append(std::to_string(static_cast<unsigned>(reply.status))).append(" ");
        const auto reason = http::obsolete_reason(reply.status);
        header_.append(reason.data(), reason.size()).append("\r\n");
        if (!reply.type.empty()) line("Content-Type", reply.type);
        if (!reply.location.empty()) line("Location", reply.location);
        if (!reply.allow.empty()) line("Allow", reply.allow);
        line("Content-Length", std::to_string(reply.body.size()));
        if (reply.version != 10 && !reply.keepAlive) line("Connection", "close");
        if (reply.version == 10 && reply.keepAlive) line("Connection", "keep-alive");
        header_.append("\r\n");
        keepAlive_ = reply.keepAlive;
        const std::array<net::const_buffer, 2> buffers = {
            net::buffer(header_), net::buffer(reply.body.data(), reply.head ? 0 : reply.body.size())};
        net::async_write(stream_, buffers, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->onWritten(ec);
        });
    }

    // A request counts as in flight from its complete headers until its answer
    // is written or the connection is gone.
    void endRequest() noexcept {
        if (!inFlight_) return;
        inFlight_ = false;
        --shared_.requestsInFlight;
        shared_.touch();
    }

    void onWritten(beast::error_code ec) {
        endRequest();
        if (ec) return drop();
        if (!keepAlive_) return finish();
        awaitNextRequest();
    }

    // Ends the connection after its last answer. What the client still sends
    // is read and dropped for a moment first: closing with unread data would
    // reset the connection and could destroy the answer before it is read.
    void finish() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(LINGER_LIMIT);
        discardInput();
    }

    void discardInput() {
        stream_.async_read_some(buffer_.prepare(READ_CHUNK), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->drop();
            self->discardInput();
        });
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string header_;
    Shared& shared_;
    bool keepAlive_ = false;
    bool inFlight_ = false;
};

}  // namespace

// One event loop per serving thread, each connection on one of them, so a
// connection's handlers never run concurrently and no loop is shared between
// threads. The first loop also runs the acceptor.
struct HttpServer::Impl {
    using Loop = net::io_context;
    using KeepRunning = net::executor_work_guard<Loop::executor_type>;

    // Declared before the loops: the connections that they still hold
    // deregister here when they are destroyed.
    Shared shared;
    std::vector<std::unique_ptr<Loop>> loops;
    std::vector<KeepRunning> keepRunning;
    // The acceptor, and the timer that paces it after a failed accept; both
    // of the first loop.
    struct Listener {
        explicit Listener(Loop& loop) : acceptor(loop), pause(loop) {}
        tcp::acceptor acceptor;
        net::steady_timer pause;
    };
    std::optional<Listener> listener;
    std::vector<std::thread> threads;
    std::size_t nextLoop = 0;
    bool closed = false;

    Impl() {
        loops.push_back(std::make_unique<Loop>(1));
        listener.emplace(*loops.front());
    }

    // The first loop goes first: its pending accept holds a socket of another
    // loop, which must still exist then.
    ~Impl() {
        keepRunning.clear();
        listener.reset();
        for (auto& loop : loops) loop.reset();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void accept() {
        nextLoop = (nextLoop + 1) % loops.size();
        listener->acceptor.async_accept(*loops[nextLoop], [this](beast::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted || !listener->acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors or the like: try again shortly rather than spin.
                listener->pause.expires_after(ACCEPT_RETRY);
                listener->pause.async_wait([this](beast::error_code waitError) {
                    if (!waitError) accept();
                });
                return;
            }
            platform::keepSocketPrivate(static_cast<platform::NativeSocket>(socket.native_handle()));
            // Answers go out whole; waiting to coalesce them only adds latency.
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            // Started on the connection's own loop.
            net::post(socket.get_executor(), [s = std::make_shared<Session>(std::move(socket), shared)] {
                s->start();
            });
            accept();
        });
    }

    static void serve(Loop& loop) {
        for (;;) {
            try {
                loop.run();
                return;
            } catch (...) {
                // A failed connection must not end the server; keep running.
            }
        }
    }
};

HttpServer::HttpServer(std::span<const TreeFile> tree) : impl_(std::make_unique<Impl>()) { impl_->shared.tree = tree; }

HttpServer::~HttpServer() { close(); }

bool HttpServer::listen(std::string_view host, std::uint16_t port) {
    beast::error_code ec;
    const auto address = net::ip::make_address(std::string(host), ec);
    if (ec) return false;
    const tcp::endpoint endpoint(address, port);
    auto& acceptor = impl_->listener->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (ec) return false;
    const auto socket = static_cast<platform::NativeSocket>(acceptor.native_handle());
    platform::keepSocketPrivate(socket);
    acceptor.set_option(net::socket_base::reuse_address(LISTEN_OPTIONS.reuseAddress), ec);
    if (LISTEN_OPTIONS.exclusiveAddress) platform::setExclusiveAddressUse(socket);
    acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor.close(ec);
        return false;
    }
    return true;
}

std::uint16_t HttpServer::port() const {
    beast::error_code ec;
    const auto endpoint = impl_->listener->acceptor.local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void HttpServer::start(unsigned threads) {
    auto& loops = impl_->loops;
    while (loops.size() < threads) loops.push_back(std::make_unique<Impl::Loop>(1));
    for (auto& loop : loops) impl_->keepRunning.push_back(net::make_work_guard(*loop));
    impl_->accept();
    for (auto& loop : loops) impl_->threads.emplace_back([&loop = *loop] { Impl::serve(loop); });
}

void HttpServer::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    const auto begin = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        const auto last = std::max(begin, Clock::time_point(Clock::duration(impl_->shared.lastActivity.load())));
        if (now - begin >= limit) return;
        if (impl_->shared.requestsInFlight.load() == 0 && now - last >= quiet) return;
        std::this_thread::sleep_for(QUIET_POLL);
    }
}

void HttpServer::close() {
    if (impl_->closed) return;
    impl_->closed = true;
    for (auto& loop : impl_->loops) loop->stop();
    for (auto& thread : impl_->threads) thread.join();
    beast::error_code ignored;
    impl_->listener->acceptor.close(ignored);
    const std::lock_guard lock(impl_->shared.sessionsMutex);
    for (Session* session : impl_->shared.sessions) session->drop();
}
