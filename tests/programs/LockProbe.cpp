// Preloaded into a program, it reports every mutex that is destroyed while some thread still holds it: the thread
// that unlocks it later writes into memory that may already belong to something else. Such a fault corrupts the heap
// far from its cause, inside libraries that no sanitizer sees into, so it is caught here at the moment it happens.
//
// A race of this kind seldom lands: the holder usually lets go long before anyone destroys. LOCK_PROBE_WIDEN gives a
// number of microseconds that each broadcast on a condition variable waits first, and so holds the lock around it
// longer, as a thread that the system puts aside at the wrong moment would. It only makes a real fault show sooner.
//
// Each report is a line "mutex destroyed while locked" and the call stack, appended to the file that
// LOCK_PROBE_LOG names, or else written to standard error.

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

using Destroy = int (*)(pthread_mutex_t*);
using Broadcast = int (*)(pthread_cond_t*);

/// Stacks beyond the first few add nothing but length to the log.
constexpr int stacksWritten = 20;
std::atomic<int> reports{0};

int LogFile() {
    static const int file = [] {
        const char* name = std::getenv("LOCK_PROBE_LOG");
        return name != nullptr ? open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : STDERR_FILENO;
    }();
    return file;
}

void Report(const pthread_mutex_t* mutex) {
    const int count = ++reports;
    std::array<char, 96> line{};
    const int length = std::snprintf(line.data(), line.size(), "mutex destroyed while locked: %p (report %d)\n",
                                     static_cast<const void*>(mutex), count);
    const int file = LogFile();
    if (file < 0) return;
    if (write(file, line.data(), static_cast<size_t>(length)) < 0) return;
    if (count > stacksWritten) return;
    std::array<void*, 32> stack{};
    backtrace_symbols_fd(stack.data(), backtrace(stack.data(), static_cast<int>(stack.size())), file);
}

}  // namespace

extern "C" int pthread_cond_broadcast(pthread_cond_t* condition) {
    static const auto next = reinterpret_cast<Broadcast>(dlsym(RTLD_NEXT, "pthread_cond_broadcast"));
    static const useconds_t widen = [] {
        const char* microseconds = std::getenv("LOCK_PROBE_WIDEN");
        return microseconds != nullptr ? static_cast<useconds_t>(std::strtoul(microseconds, nullptr, 10)) : 0;
    }();
    if (widen > 0) usleep(widen);
    return next(condition);
}

extern "C" int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    static const auto next = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "pthread_mutex_destroy"));
    // A mutex that can be taken is held by nobody; one that cannot is held by a thread that will unlock it later.
    // The caller's own hold counts too: it must let go before it destroys.
    const int taken = pthread_mutex_trylock(mutex);
    if (taken == 0) pthread_mutex_unlock(mutex);
    if (taken == EBUSY) Report(mutex);
    return next(mutex);
}
