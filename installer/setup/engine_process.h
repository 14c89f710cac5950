// The installer engine's program (msiexec.exe) as a child of Setup, waited for beside the
// message loop: the loop goes on serving Setup's windows while the engine installs.
//
// Contract:
// - Start runs the program with the arguments of a command-line text (RunProcess's rules,
//   installer_engine.h), standard input closed and standard output and error into one pipe;
//   false when it cannot be started. The child starts with no signal blocked; it inherits
//   Setup's ignored SIGPIPE, so an engine whose Setup is gone runs on to its own end instead of
//   being ended by its next line.
// - A watcher thread sends the window every line the program writes, without its line end and
//   cut into pieces of at most kEngineLineMax bytes, as WM_SETUP_ENGINE_OUTPUT (0 / the line's
//   address, valid while the message is handled), and once the program has ended posts
//   WM_SETUP_ENGINE_END (its exit status, 128 + the signal for one a signal ended, 1 when its
//   end cannot be learnt / 0). Output
//   still readable when the program ends is sent first; a descendant that keeps the pipe open
//   does not hold the end back.
// - Signal sends a signal to the program while it runs (never to another process that took its
//   number later); false when it has ended. Join waits for the watcher (after the end message,
//   or to stop waiting at all) and raises what escaped it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win/types.h"
#include "platform/win/worker_thread.h"

namespace Setup {

inline constexpr std::size_t kEngineLineMax = 4096;

class EngineProcess {
 public:
  EngineProcess() = default;
  ~EngineProcess();
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  bool Start(const std::string& program, std::string_view commandLine, plat::HWND window);
  bool Running() const { return watcher_ != nullptr && !ended_; }
  bool Signal(int signal);
  void Join();

 private:
  void watch(plat::HWND window);

  int pid_ = -1;
  int pidfd_ = -1;
  int output_ = -1;
  std::atomic<bool> ended_{false};
  std::unique_ptr<plat::WorkerThread> watcher_;
};

}  // namespace Setup
