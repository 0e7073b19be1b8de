// The launcher: serves the compiled-in web tree on the app address for as long
// as the app window's browser lives, then ends. A second copy finds the port
// busy, opens one more window on the running copy and ends at once.
#include "app_address.hpp"
#include "http_server.hpp"
#include "platform/platform.hpp"
#include "web_tree.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string_view>
#include <thread>

namespace {

constexpr std::chrono::milliseconds WINDOW_DELAY{250};
constexpr unsigned SERVING_THREADS = 2;
// After handing the address to the default browser there is no process to
// wait for: serve until the page has had time to load, then end.
constexpr std::chrono::seconds FALLBACK_QUIET{15};
constexpr std::chrono::seconds FALLBACK_LIMIT{120};
constexpr std::string_view NO_BROWSER_FLAG = "--no-browser";

void waitForStopSignal() {
    boost::asio::io_context signals;
    boost::asio::signal_set stop(signals, SIGINT, SIGTERM);
    stop.async_wait([](const boost::system::error_code&, int) {});
    signals.run();
}

int serveWithoutBrowser(HttpServer& server) {
    server.start(SERVING_THREADS);
    std::cout << "Serving " << APP_URL << " (Ctrl+C to stop)" << std::endl;
    waitForStopSignal();
    server.close();
    return 0;
}

int run(bool noBrowser) {
    HttpServer server(webTree());
    if (!server.listen(LOOPBACK_HOST, APP_PORT)) {
        if (noBrowser) {
            std::cerr << "The port " << APP_PORT << " is busy." << std::endl;
            return 1;
        }
        platform::openApp(false);
        return 0;
    }
    if (noBrowser) return serveWithoutBrowser(server);

    server.start(SERVING_THREADS);
    std::this_thread::sleep_for(WINDOW_DELAY);
    if (platform::openApp(true) == platform::Opened::defaultBrowser) server.waitForQuiet(FALLBACK_QUIET, FALLBACK_LIMIT);
    server.close();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool noBrowser = argc > 1 && argv[1] == NO_BROWSER_FLAG;
    try {
        return run(noBrowser);
    } catch (...) {
        // Nothing is shown or logged; the platform failed us, so just end.
        return 1;
    }
}
