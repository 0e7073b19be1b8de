#pragma once
// What the launcher needs of the operating system. Each function has a Windows
// side (platform_windows.cpp) and a POSIX side (platform_posix.cpp).
#include <cstdint>

namespace platform {

#ifdef _WIN32
using NativeSocket = std::uintptr_t;
#else
using NativeSocket = int;
#endif

enum class Opened { appWindow, defaultBrowser, nothing };

// Opens the app window in the first installed app-mode browser that starts,
// else hands the app address to the default browser. With `wait`, returns only
// once a started app-mode browser has ended; the default browser is never
// waited for.
Opened openApp(bool wait);

// Keeps a socket out of the browser process that the launcher starts, so the
// port is free again once the launcher has ended.
void keepSocketPrivate(NativeSocket socket) noexcept;

// Takes a listening socket's port for this process alone (before binding).
void setExclusiveAddressUse(NativeSocket socket) noexcept;

}  // namespace platform
