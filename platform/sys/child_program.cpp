#include "platform/sys/child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace plat {

namespace {

constexpr std::size_t kOutputLimit = 1u << 20;

int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// A descriptor that becomes readable when the child ends; -1 where the system has none.
int processDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

}  // namespace

ChildRun runChildProgram(const std::vector<std::string>& args, int timeoutMs) {
  ChildRun run;
  if (args.empty() || args[0].empty()) {
    run.output = "no program named";
    return run;
  }
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    run.output = std::string("cannot make a pipe: ") + std::strerror(errno);
    return run;
  }
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 2);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    run.output = "cannot start " + args[0] + ": " + std::strerror(rc);
    return run;
  }
  run.started = true;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  const int processFd = processDescriptor(pid);
  bool outputOpen = true, ended = false;
  int status = 0;
  char buf[4096];
  while (outputOpen || !ended) {
    if (!ended && ::waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      continue;
    }
    const int wait = remainingMs(deadline);
    if (wait == 0) {
      // Past the time allowed: a child still running is killed below; one that ended but
      // left its output open to a program of its own is not waited for further.
      run.timedOut = !ended;
      break;
    }
    pollfd fds[2];
    nfds_t n = 0;
    if (outputOpen) fds[n++] = {pipeFds[0], POLLIN, 0};
    if (!ended && processFd >= 0) fds[n++] = {processFd, POLLIN, 0};
    if (n == 0) {
      // The output is closed and the system cannot tell the end: look again shortly.
      ::poll(nullptr, 0, std::min(wait, 10));
      continue;
    }
    const int ready = ::poll(fds, n, wait);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (outputOpen && fds[0].revents) {
      const ssize_t got = ::read(pipeFds[0], buf, sizeof buf);
      if (got > 0) {
        const std::size_t room = kOutputLimit - std::min(kOutputLimit, run.output.size());
        run.output.append(buf, std::min(room, static_cast<std::size_t>(got)));
      } else if (got == 0 || errno != EINTR) {
        outputOpen = false;
      }
    }
  }
  if (!ended) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.timedOut = true;
    run.exitCode = -1;
  } else if (WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  }
  if (processFd >= 0) ::close(processFd);
  ::close(pipeFds[0]);
  return run;
}

std::vector<std::string> splitCommandLine(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  bool inArgument = false, quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inArgument) out.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else {
      current.push_back(c);
      inArgument = true;
    }
  }
  if (inArgument) out.push_back(std::move(current));
  return out;
}

}  // namespace plat
