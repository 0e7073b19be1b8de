#pragma once
// Socket options of the listener. On Windows, address reuse would let a second
// copy bind the same port and never see it busy; there the port is taken
// exclusively instead. Elsewhere reuse only lets a restart bind past
// connections still lingering from the previous run.

struct ListenOptions {
    bool reuseAddress;
    bool exclusiveAddress;
};

constexpr ListenOptions listenOptionsFor(bool windows) noexcept {
    return windows ? ListenOptions{false, true} : ListenOptions{true, false};
}

#ifdef _WIN32
inline constexpr ListenOptions LISTEN_OPTIONS = listenOptionsFor(true);
#else
inline constexpr ListenOptions LISTEN_OPTIONS = listenOptionsFor(false);
#endif
