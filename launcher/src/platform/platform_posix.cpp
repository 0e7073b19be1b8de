// The POSIX side of the platform interface.
#include "platform.hpp"

#include "browser_posix.hpp"
#include "open_app.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to every spawn so that the child starts with the launcher's own environment.
extern char** environ;

namespace {

constexpr mode_t FOLDER_MODE = 0755;

// An unset variable and an empty one both give an empty string, so the browser lookup treats them
// alike.
std::string envText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// True only for a regular file (stat follows a symlink to its target) that this process may
// execute. A directory with its execute bit set fails the S_ISREG test.
bool isProgram(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Creates every prefix that ends before a slash, then the whole path. The search starts at index 1
// so that a leading root slash yields no empty prefix. For "/a/b/c" it tries "/a", "/a/b" and
// "/a/b/c". Failures, such as a folder that already exists, are ignored.
void makeFolders(const std::string& path) {
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        ::mkdir(path.substr(0, end).c_str(), FOLDER_MODE);
    }
    ::mkdir(path.c_str(), FOLDER_MODE);
}

// Standard streams of the child go to /dev/null; everything else it inherits.
class SpawnActions {
public:
    SpawnActions() {
        ::posix_spawn_file_actions_init(&actions_);
        // In the child, each standard descriptor is reopened on /dev/null: read-only for stdin,
        // write-only for stdout and stderr.
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            ::posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        }
    }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// Copies the program and arguments because the spawn calls take mutable char pointers. argv[0] is
// the program as given, and the list ends with nullptr. Returns true once a child exists. With
// waitForEnd it also blocks until the child ends, but the child's exit status is not examined.
bool start(const PosixCommand& command, bool waitForEnd) {
    std::vector<char*> argv;
    std::string program = command.program;
    std::vector<std::string> args = command.args;
    argv.push_back(program.data());
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const SpawnActions actions;
    pid_t child = 0;
    // A bare name is looked up on PATH; a found browser is started by its path.
    const bool bareName = program.find('/') == std::string::npos;
    const int failed = bareName ? ::posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ)
                                : ::posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    // posix_spawn reports a program that cannot be executed as a failure here.
    if (failed != 0) return false;
    if (waitForEnd) {
        int status = 0;
        // waitpid is retried only when a signal interrupted it; any other error ends the wait.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return true;
}

}  // namespace

namespace platform {

// Reads the three variables the POSIX lookup needs, builds the ordered command list, and lets
// openFirstThatStarts try each command with start.
Opened openApp(bool wait) {
    const PosixEnv env{envText("PATH"), envText("XDG_DATA_HOME"), envText("HOME")};
    return openFirstThatStarts(posixBrowserCmd(env, {isProgram, makeFolders}), wait, start);
}

// Sets close-on-exec so that a spawned browser does not inherit this socket. If the flags cannot
// be read, they are left as they are.
void keepSocketPrivate(NativeSocket socket) noexcept {
    const int flags = ::fcntl(socket, F_GETFD);
    if (flags >= 0) ::fcntl(socket, F_SETFD, flags | FD_CLOEXEC);
}

// Has no effect on this side.
void setExclusiveAddressUse(NativeSocket) noexcept {}

}  // namespace platform
