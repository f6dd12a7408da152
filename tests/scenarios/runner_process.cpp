/*
 * Starts the scenario runner as a child process and collects its output, its error text and the
 * way it ended. The argument and environment arrays are built before the fork; the child then only
 * sets its signals, limit, streams and directory and executes the program. The parent reads both
 * pipes side by side until both end or the deadline passes, and reaps the child in either case. A
 * small search function picks single lines out of the collected output.
 */
#include "tests/scenarios/runner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace runner_test {

namespace {

// Counted from the moment launch.meanwhile has returned, so time spent there is not included.
constexpr auto kDeadline = std::chrono::seconds(60);

// The environment of the child: headless, with a private runtime directory.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& directory) {
    // The runtime directory must be accessible to its owner alone, hence the permissions. An
    // existing directory is accepted, so a test can run the runner more than once.
    const std::filesystem::path runtime = directory / "xdg";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.string()};
    // Only these variables pass from the test to the child, and unset ones are left out.
    for (const char* keep : {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(keep)) env.push_back(std::string(keep) + "=" + value);
    return env;
}

// Builds the null-terminated array that execve takes. The pointers lead into the strings, so texts
// must outlive the result and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Never returns: execve replaces the process, or _exit reports 125 for the limit, 126 for streams
// or directory, 127 for the program. _exit also keeps the test's buffers and exit handlers, copied
// by the fork, from running twice.
[[noreturn]] void BecomeRunner(const Launch& launch, int out, int err, std::vector<char*>& argv,
                               std::vector<char*>& envp) {
    // The child starts with the default actions for every signal, whatever
    // the test was started with, so only the program itself can keep a
    // failing write from ending it.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    if (launch.fileSizeLimit) {
        // Reading the limit first keeps the hard limit as it was; only the soft one changes.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *launch.fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    }
    const int in = open("/dev/null", O_RDONLY);
    // dup2 clears close-on-exec on the copies, so 0, 1 and 2 survive execve while the original
    // pipe ends close.
    if (in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (chdir(launch.directory.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

}  // namespace

Outcome RunRunner(const Launch& launch) {
    std::vector<std::string> args = {ACCELMON_SCENARIO_RUNNER};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<std::string> env = ChildEnvironment(launch.directory);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);

    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) BecomeRunner(launch, outPipe[1], errPipe[1], argv, envp);
    // While the parent held a write end, its reads would never see the end of the stream.
    close(outPipe[1]);
    close(errPipe[1]);

    Outcome outcome;
    // Nothing is read meanwhile, so a child that writes more than a pipe holds waits until this
    // returns.
    if (launch.meanwhile) launch.meanwhile();
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    int open = 2;
    while (open > 0) {
        // Worked out anew each round, so a child that keeps writing cannot push the deadline back.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.hung = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[65536];
            const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll ignores negative descriptors, so the finished pipe no longer wakes the
                // loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

// Returns the first matching line without its newline, or an empty string. For "a=1\nb=2" and
// "b=", at moves from 0 to 4; the last line has no newline, so eol falls back to the size, 7, and
// the result is "b=2".
std::string LineStartingWith(const std::string& out, const std::string& start) {
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t eol = std::min(out.find('\n', at), out.size());
        if (out.compare(at, start.size(), start) == 0) return out.substr(at, eol - at);
        at = eol + 1;
    }
    return {};
}

}  // namespace runner_test
