/*
 * Starts other programs and waits for them, and reads or adjusts the limits and memory of this
 * process. Wait, TryWait and Kill all go through Collect, which stores the exit code once; from
 * then on the process id is left alone, because the system may give it to another process. The
 * functions about limits work on the soft limit, which counts now, and the hard limit, up to which
 * it may be raised.
 */
#include "platform/Process.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cinttypes>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Cp1252.h"
#include "platform/Path.h"
#include "platform/Posix.h"

namespace platform {
namespace {

// The convention of the shells: a child ended by SIGKILL, signal 9, reports 128 + 9 = 137.
constexpr int kSignalExitBase = 128;

// What a child starts with: default signal handling, and no descriptor of ours beyond the standard streams.
struct SpawnSettings {
    SpawnSettings(const std::string& nativeFolder, bool detached) {
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        // A child would otherwise inherit the signals that the calling thread blocks, and also,
        // without the default set below, those that this process ignores.
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        // The mask and the default set take effect only through their flags.
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | (detached ? POSIX_SPAWN_SETSID : 0));

        // The actions run in the order they are added, before the program is started. A relative
        // program path with a slash is therefore looked up from the new folder.
        posix_spawn_file_actions_init(&actions);
        if (!nativeFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, nativeFolder.c_str());
        if (detached) {
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
        }
        // Closes everything from descriptor 3 up, including what was opened without close-on-exec.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }

    SpawnSettings(const SpawnSettings&) = delete;

    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
};

}  // namespace

Process::Process(std::string_view program, const std::vector<std::string>& arguments, const ProcessOptions& options)
    : program_(ModuleFileName(program)) {
    std::vector<std::string> words{NativePath(program_)};
    for (const std::string& argument : arguments)
        words.push_back(Cp1252::ToUtf8(argument));
    // Filled only when `words` is complete: another push_back could move the strings and leave
    // these pointers dangling.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const SpawnSettings settings(NativePath(options.folder), options.detached);
    // posix_spawnp returns its error number instead of setting errno. Throwing from here runs no
    // destructor, so nobody waits for a child that never started.
    if (const int error = posix_spawnp(&id_, argv[0], &settings.actions, &settings.attributes, argv.data(), environ))
        ThrowErrno(error, program_);
}

// A result of 0 means that the child still runs; one that has already ended is collected by that
// very call. The thread takes a copy of the id because the object is gone by the time it waits.
Process::~Process() {
    // Somebody has to collect the exit code, or the child lingers as a zombie.
    if (!exitCode_ && waitpid(id_, nullptr, WNOHANG) == 0)
        std::thread([id = id_] { Uninterrupted([&] { return waitpid(id, nullptr, 0); }); }).detach();
}

// Without WNOHANG, Collect either stores the exit code or throws, so there is a value to return.
int Process::Wait() {
    Collect(0);
    return *exitCode_;
}

std::optional<int> Process::TryWait() {
    Collect(WNOHANG);
    return exitCode_;
}

// Once the code is collected the id may belong to a stranger, hence the test. A child that has
// ended but is not yet collected still holds its id, so the signal can't hit another process.
void Process::Kill() {
    if (!exitCode_)
        kill(id_, SIGKILL);
    Wait();
}

void Process::Collect(int flags) {
    if (exitCode_)
        return;
    int status = 0;
    const pid_t ended = Uninterrupted([&] { return waitpid(id_, &status, flags); });
    if (ended < 0)
        ThrowErrno(errno, program_);
    // 0 means still running, under WNOHANG, and leaves the code empty. Stops are not asked for, so
    // a child that did not exit was ended by a signal.
    if (ended > 0)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

int32_t StartDetached(std::string_view program, const std::vector<std::string>& arguments) {
    // The temporary Process is destroyed once its id is read, and its destructor leaves the
    // waiting to a thread.
    return Process(program, arguments, {.detached = true}).Id();
}

std::string ExecutablePath() {
    std::error_code unused;
    return Cp1252::FromUtf8(std::filesystem::read_symlink("/proc/self/exe", unused).native());
}

std::optional<uint64_t> AddressSpaceHardLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_max == RLIM_INFINITY)
        return std::nullopt;
    return limit.rlim_max;
}

// Raising the soft limit up to the hard one needs no privilege. A failure is ignored, and the old
// limit stays.
void LiftAddressSpaceLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_AS, &limit);
    }
}

void RaiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int DescriptorHardLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max == RLIM_INFINITY)
        return INT32_MAX;
    // Compared in the wider type before the cast: 4,294,967,296 would otherwise be cut to 0.
    return static_cast<int>(std::min<rlim_t>(limit.rlim_max, INT32_MAX));
}

void LimitAllocationArenas(int arenas) {
    ::mallopt(M_ARENA_MAX, arenas);
}

void LimitThreadStacks(size_t bytes) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // A size that the library refuses, such as one below its minimum, leaves the default as it
    // was.
    if (pthread_attr_setstacksize(&attributes, bytes) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

void ReturnFreedMemory() {
    ::malloc_trim(0);
}

std::optional<uint64_t> ResidentMemory(int32_t process) {
    // The second figure of statm is the resident size, in pages.
    uint64_t size = 0, resident = 0;
    // The "e" opens it close-on-exec, so a program started meanwhile by another thread does not
    // inherit it.
    FILE* status = std::fopen(("/proc/" + std::to_string(process) + "/statm").c_str(), "re");
    if (status == nullptr)
        return std::nullopt;
    const bool read = std::fscanf(status, "%" SCNu64 " %" SCNu64, &size, &resident) == 2;
    std::fclose(status);
    if (!read)
        return std::nullopt;
    // With pages of 4,096 bytes, 2,560 pages make 10,485,760 bytes.
    return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

namespace {

// The size of this process's address space. Asked when the process may be short of descriptors or of memory, so read
// through a descriptor kept from the first time it could be had, with no allocation.
std::optional<uint64_t> AddressSpaceUsed() {
    static std::atomic<int> kept = -1;
    int descriptor = kept.load();
    if (descriptor < 0) {
        descriptor = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return std::nullopt;
        // Two threads may both have opened the file. The one that comes second closes its own and
        // uses the first one's, which the failed exchange has put into `none`.
        if (int none = -1; !kept.compare_exchange_strong(none, descriptor)) {
            ::close(descriptor);
            descriptor = none;
        }
    }
    char text[128];
    // Reading at offset 0 leaves the shared file position alone, so threads don't disturb each
    // other and each call gets current figures.
    const ssize_t read = Uninterrupted([&] { return ::pread(descriptor, text, sizeof text - 1, 0); });
    if (read <= 0)
        return std::nullopt;
    // The first figure of statm is the size of the address space, in pages.
    uint64_t pages = 0;
    const auto [end, error] = std::from_chars(text, text + read, pages);
    if (error != std::errc() || end == text)
        return std::nullopt;
    return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

std::optional<uint64_t> AddressSpaceLeft() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // What cannot be measured is no room: a process too short of descriptors or memory to tell has none to give.
    const std::optional<uint64_t> used = AddressSpaceUsed();
    if (!used)
        return 0;
    // The limit may have been lowered below what is already in use; the unsigned difference would
    // then wrap to a huge number.
    return *used < limit.rlim_cur ? limit.rlim_cur - *used : 0;
}

int32_t CurrentProcessId() {
    return getpid();
}

std::string MachineName() {
    // One zeroed byte more than gethostname is told of, so even a name that fills the buffer is
    // terminated.
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    return Cp1252::FromUtf8(name);
}

void PrintErrorLine(std::string_view text) {
    const std::string line = Cp1252::ToUtf8(text) + '\n';
    // Written in one call together with its line end, so that lines from several threads don't mix
    // within this process.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ExitImmediately(int exitCode) {
    // _exit does not flush the C library's buffers, so pending standard output would be lost
    // without this.
    std::fflush(stdout);
    _exit(exitCode);
}

}  // namespace platform
