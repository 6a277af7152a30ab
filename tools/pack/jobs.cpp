/*
 * Runs other programs and spreads jobs over threads; both turn failure into an exception that
 * carries the collected messages.
 */
#include "jobs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Pack {

std::string RunProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    // Closed on exec, so programs started meanwhile by other threads do not inherit the pipe. The
    // copies made below for the child's output lose that flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the loop below would not see the end of the output.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Everything is read before waiting, since a child blocked on a full pipe would not exit.
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(count));
    close(ends[0]);

    // Checked only now, when both ends of the pipe are closed, so that throwing leaks neither.
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed: " + output);
    return output;
}

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    // A set, so the same error from many jobs is told once, and the order does not depend on the
    // threads. A failed job does not stop the others.
    std::set<std::string> errors;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                errors.insert(error.what());
            }
        }
    };

    std::vector<std::thread> threads;
    // The calling thread works too: 10 jobs on 8 cores start 7 threads. One job, or an unknown
    // core count of 0, starts none.
    while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();

    std::string message;
    for (const std::string& error : errors) message += (message.empty() ? "" : "\n") + error;
    if (!errors.empty()) throw std::runtime_error(message);
}

} // namespace Pack
