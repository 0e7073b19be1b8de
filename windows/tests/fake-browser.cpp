// Stands in for msedge.exe under Wine: records its arguments as the Windows
// parser splits them, fetches the app's "/" at start and again after
// $FAKE_STAY_MS milliseconds, and records both status lines, then ends.
#include <winsock2.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The first call measures the text including its terminator, so the string is sized one less. A
// failed measure (0) gives an empty string.
std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Connection: close makes the server end the reply, so the recv loop stops when it returns 0. The
// first line is returned, for example "HTTP/1.1 200 OK", or "no answer" if the connection or reply
// failed.
std::string statusLine() {
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(19739);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1:19739\r\nConnection: close\r\n\r\n";
        // Minus one leaves the array's terminating NUL off the wire.
        send(s, request, sizeof request - 1, 0);
        char chunk[4096];
        int n = 0;
        while ((n = recv(s, chunk, sizeof chunk, 0)) > 0) reply.append(chunk, n);
    }
    closesocket(s);
    return reply.empty() ? "no answer" : reply.substr(0, reply.find("\r\n"));
}

}  // namespace

int main() {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    const char* logPath = std::getenv("FAKE_LOG");
    const char* stay = std::getenv("FAKE_STAY_MS");
    // Append mode lets several starts write to the same log. Without a usable log, nothing is
    // recorded and the exit code is 1.
    FILE* log = logPath ? std::fopen(logPath, "ab") : nullptr;
    if (!log) return 1;

    int count = 0;
    // Windows quoting rules split the command line here. Index 0, the program itself, is skipped,
    // and LocalFree releases the array this call allocates.
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) std::fprintf(log, "arg %s\n", utf8(args[i]).c_str());
    LocalFree(args);
    std::fprintf(log, "first %s\n", statusLine().c_str());
    // Flushed so the first lines are on disk while the process sleeps.
    std::fflush(log);
    // An unset or non-numeric value gives 0, so both fetches run back to back.
    Sleep(stay ? std::atoi(stay) : 0);
    std::fprintf(log, "last %s\n", statusLine().c_str());
    std::fclose(log);
    return 0;
}
