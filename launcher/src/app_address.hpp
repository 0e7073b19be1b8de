#pragma once
// The fixed loopback address of the app. Host and port make the page's origin,
// and with it where the browser keeps the shop's data: never change them.
#include <cstdint>
#include <string_view>

inline constexpr std::string_view LOOPBACK_HOST = "127.0.0.1";
inline constexpr std::uint16_t APP_PORT = 19739;
inline constexpr std::string_view APP_URL = "http://127.0.0.1:19739/";
