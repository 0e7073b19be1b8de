// The Windows side of the platform interface.
#include "platform.hpp"

#include "browser_windows.hpp"
#include "open_app.hpp"

#include <winsock2.h>
#include <windows.h>

#include <cstddef>
#include <vector>

namespace {

// Owns a handle and closes it on destruction unless it is null or INVALID_HANDLE_VALUE. Copying is
// deleted so that the handle is closed only once.
class Handle {
public:
    explicit Handle(HANDLE handle) noexcept : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const noexcept { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const noexcept { return handle_; }

private:
    HANDLE handle_;
};

// The one handle that the child may inherit: the null device, as its standard
// streams. Without such a list it would inherit every inheritable handle.
class InheritList {
public:
    // The first call only reports the size the list needs for one attribute; the second call
    // builds the list in buffer_. If that fails, initialized_ and ready_ stay false and start runs
    // the child without the list.
    explicit InheritList(HANDLE handle) : handles_{handle} {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        buffer_.resize(size);
        if (!::InitializeProcThreadAttributeList(list(), 1, 0, &size)) return;
        initialized_ = true;
        // The attribute refers to handles_, a member, so the handle value stays in place as long
        // as the list that CreateProcessW reads.
        ready_ = ::UpdateProcThreadAttribute(list(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_, sizeof handles_,
                                             nullptr, nullptr);
    }
    ~InheritList() {
        if (initialized_) ::DeleteProcThreadAttributeList(list());
    }
    InheritList(const InheritList&) = delete;
    InheritList& operator=(const InheritList&) = delete;
    bool ready() const noexcept { return ready_; }
    LPPROC_THREAD_ATTRIBUTE_LIST list() noexcept { return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data()); }

private:
    HANDLE handles_[1];
    std::vector<std::byte> buffer_;
    bool initialized_ = false;
    bool ready_ = false;
};

// The first call returns the size including the terminator, or 0 when the variable is unset. The
// second returns the length without the terminator, so the resize drops the trailing NUL. An empty
// variable also ends as an empty string.
std::wstring envText(const wchar_t* name) {
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

// Any existing entry that is not a directory counts; unlike the POSIX side, nothing checks that
// the file can be run.
bool isRegularFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Creates each prefix that ends at a backslash, then the whole path. It skips a prefix that would
// be empty, a bare drive such as "C:", or one ending in a doubled backslash. For "C:\a\b" it tries
// "C:\a" and then "C:\a\b". Errors, such as a folder that already exists, are ignored.
void makeFolders(const std::wstring& path) {
    for (std::size_t end = path.find(L'\\'); end != std::wstring::npos; end = path.find(L'\\', end + 1)) {
        if (end == 0 || path[end - 1] == L':' || path[end - 1] == L'\\') continue;
        ::CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    }
    ::CreateDirectoryW(path.c_str(), nullptr);
}

bool start(const WindowsCommand& command, bool waitForEnd) {
    // The NUL handle is made inheritable because the child receives it as all three of its
    // standard streams.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const Handle nul(::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inheritable, OPEN_EXISTING, 0, nullptr));
    InheritList inherit(nul.get());
    // Redirection and the inherit list are used only when both the device and the list are ready.
    // Otherwise the child starts with inheritance off and its default streams.
    const bool withNul = nul.valid() && inherit.ready();

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    if (withNul) {
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = nul.get();
        startup.StartupInfo.hStdOutput = nul.get();
        startup.StartupInfo.hStdError = nul.get();
        startup.lpAttributeList = inherit.list();
    }

    // A found browser is started by its full path; a bare name ("rundll32")
    // is looked up on the search path.
    const bool bareName = command.program.find(L'\\') == std::wstring::npos;
    // Kept in a mutable string because CreateProcessW may write into its command-line buffer.
    std::wstring line = windowsCommandLine(command);
    PROCESS_INFORMATION started{};
    // With a null application name, CreateProcessW takes the program from the first token of the
    // line and searches for it.
    if (!::CreateProcessW(bareName ? nullptr : command.program.c_str(), line.data(), nullptr, nullptr,
                          withNul ? TRUE : FALSE, withNul ? EXTENDED_STARTUPINFO_PRESENT : 0, nullptr, nullptr,
                          &startup.StartupInfo, &started)) {
        return false;
    }
    // Both returned handles are closed on every return; only the process handle is waited on.
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);
    if (waitForEnd) ::WaitForSingleObject(process.get(), INFINITE);
    return true;
}

}  // namespace

namespace platform {

// Reads the three folder variables that the candidate browser paths are built from; an unset one
// is empty.
Opened openApp(bool wait) {
    const WindowsEnv env{envText(L"ProgramFiles(x86)"), envText(L"ProgramFiles"), envText(L"LOCALAPPDATA")};
    return openFirstThatStarts(windowsBrowserCmd(env, {isRegularFile, makeFolders}), wait, start);
}

// Clears the inherit flag so that a started browser does not receive this socket.
void keepSocketPrivate(NativeSocket socket) noexcept {
    ::SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
}

// Asks for sole use of the address, so that another socket cannot bind the same port while this
// one is open. The call's result is not checked.
void setExclusiveAddressUse(NativeSocket socket) noexcept {
    const BOOL on = TRUE;
    ::setsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on),
                 sizeof on);
}

}  // namespace platform
