// Runs part of a test in a child process: to take away root's power over
// file permissions (a test run as root cannot otherwise meet a folder it may
// not write), or to change limits of the process that must not outlive the
// case. The child runs body on a copy of the test's memory and hands back
// what it found.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// The user and group that the child of a root test becomes.
constexpr uid_t UnprivilegedId = 65534;

// Returns what body returned: "" when all its checks held, else what went
// wrong; "child ..." when the child did not get that far. With unprivileged
// set, a child of root first becomes UnprivilegedId.
inline std::string RunInChild(const std::function<std::string()>& body, int unprivileged) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "child: no pipe";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return "child: no fork";
  if (pid == 0) {
    close(pipeFds[0]);
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(UnprivilegedId) != 0 ||
         setuid(UnprivilegedId) != 0)) {
      _exit(3);
    }
    const std::string found = body();
    const ssize_t written = write(pipeFds[1], found.data(), found.size());
    _exit(written == static_cast<ssize_t>(found.size()) ? 0 : 4);
  }
  close(pipeFds[1]);
  std::string found;
  char chunk[256];
  for (ssize_t n = read(pipeFds[0], chunk, sizeof chunk); n > 0;
       n = read(pipeFds[0], chunk, sizeof chunk)) {
    found.append(chunk, n);
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "child: killed by a signal";
  if (WEXITSTATUS(status) != 0) return "child: exit " + std::to_string(WEXITSTATUS(status));
  return found;
}
