#include "installer/setup/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "installer/setup/installer_engine.h"
#include "installer/setup/setup_state.h"
#include "platform/win/win.h"

namespace Setup {

namespace {

// How often the end is looked for where the system has no process descriptors.
constexpr int kEndLookMs = 500;

// The output of the program, cut into lines for the window.
class LineSender {
 public:
  explicit LineSender(plat::HWND window) : window_(window) {}
  void take(const char* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (data[i] == '\n') {
        send();
        continue;
      }
      pending_ += data[i];
      if (pending_.size() == kEngineLineMax) send();
    }
  }
  // The rest of a last line without its line end.
  void flush() {
    if (!pending_.empty()) send();
  }

 private:
  void send() {
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    plat::SendMessage(window_, WM_SETUP_ENGINE_OUTPUT, 0,
                      reinterpret_cast<plat::LPARAM>(&pending_));
    pending_.clear();
  }
  plat::HWND window_;
  std::string pending_;
};

// Reads what the pipe holds now; false at its end (every writer gone) or on an error.
bool readAvailable(int fd, LineSender& lines) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      lines.take(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

EngineProcess::~EngineProcess() {
  if (watcher_) plat::ignoreErrors([&] { Join(); });
  if (pidfd_ >= 0) ::close(pidfd_);
  if (output_ >= 0) ::close(output_);
}

bool EngineProcess::Start(const std::string& program, std::string_view commandLine,
                          plat::HWND window) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const std::optional<int> pid = StartProcess(program, commandLine, fds[1]);
  ::close(fds[1]);
  if (!pid) {
    ::close(fds[0]);
    return false;
  }
  pid_ = *pid;
  output_ = fds[0];
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
  pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  ended_ = false;
  watcher_ = std::make_unique<plat::WorkerThread>([this, window] { watch(window); });
  return true;
}

bool EngineProcess::Signal(int signal) {
  if (!watcher_ || ended_) return false;
  if (pidfd_ >= 0) return ::syscall(SYS_pidfd_send_signal, pidfd_, signal, nullptr, 0) == 0;
  return ::kill(pid_, signal) == 0;
}

void EngineProcess::Join() {
  if (!watcher_) return;
  const std::unique_ptr<plat::WorkerThread> watcher = std::move(watcher_);
  watcher->join();
}

void EngineProcess::watch(plat::HWND window) {
  LineSender lines(window);
  bool outputOpen = true;
  int status = 0;
  bool known = true;
  for (;;) {
    pollfd p[2];
    nfds_t n = 0;
    if (outputOpen) p[n++] = pollfd{output_, POLLIN, 0};
    if (pidfd_ >= 0) p[n++] = pollfd{pidfd_, POLLIN, 0};
    ::poll(p, n, pidfd_ >= 0 ? -1 : kEndLookMs);
    if (outputOpen) outputOpen = readAvailable(output_, lines);
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) break;
    if (r < 0 && errno != EINTR) {
      known = false;  // its end cannot be learnt: no success
      break;
    }
  }
  // What the program wrote before its end, but not what a descendant may still write.
  if (outputOpen) readAvailable(output_, lines);
  lines.flush();
  ended_ = true;
  const int code = known ? exitCodeOf(status) : 1;
  plat::PostMessage(window, WM_SETUP_ENGINE_END, static_cast<plat::WPARAM>(code));
}

}  // namespace Setup
