// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The forked child of TestFolder.h, on a system that can fork.
#include "TestFolder.h"

#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace darken {

namespace {

bool dropRoot()
{
    constexpr uid_t kNobody = 65534;
    // The user id goes last: once setuid has given up root, the process may no longer change its
    // groups.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

} // namespace

std::string inChild(const std::function<std::string()>& body, bool unprivileged)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result;
        if (unprivileged && geteuid() == 0 && !dropRoot()) {
            result = kCannotDropRoot;
        } else {
            try {
                result = body();
            } catch (const std::exception& e) {
                result = std::string("unexpected exception: ") + e.what();
            }
        }
        const ssize_t ignored = write(pipeFds[1], result.data(), result.size());
        (void)ignored;
        // _exit skips exit handlers and static destructors, which the child copied from the test
        // runner and must not run.
        _exit(0);
    }
    // While the parent held its own write end open, the read loop would never see the end of the
    // data.
    close(pipeFds[1]);
    std::string result;
    char buf[4096];
    ssize_t n;
    // Drained before waitpid: a child whose result overfills the pipe blocks in write until the
    // parent reads.
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
        result.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child died with status " + std::to_string(status);
    return result;
}

} // namespace darken
