// Runs a program as a child process, as a user or a script starts it: its arguments, the
// inherited environment with the given "NAME=value" entries in place of those of the same
// name, and its standard output and error captured through two files of a folder.
//
// - runProgram waits for the program's end and answers its status and output.
// - ChildProgram starts a program that runs on beside the test (a window the test drives):
//   exited() tells, without waiting, whether it has ended; wait() waits for its end and
//   answers as runProgram does. A program still running when the object goes is ended
//   (SIGTERM) and waited for, so no test leaves one behind. Its output files are named after
//   the name given, so programs run meanwhile in the same folder keep theirs apart.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/temp_folder.h"

extern char** environ;

namespace testing_support {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not start or did not exit
  std::string out, err;
};

class ChildProgram {
 public:
  // workingFolder: the program's current directory (empty: the test's).
  ChildProgram(const std::string& folder, std::string_view name, std::vector<std::string> args,
               const std::vector<std::string>& environment = {},
               const std::string& workingFolder = {})
      : out_(folder + "/" + std::string(name) + ".out"),
        err_(folder + "/" + std::string(name) + ".err") {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e) {
      const std::string_view entry(*e);
      bool replaced = false;
      for (const std::string& own : environment)
        replaced =
            replaced || entry.substr(0, entry.find('=') + 1) == own.substr(0, own.find('=') + 1);
      if (!replaced) env.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&fa, workingFolder.c_str());
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
  }
  ~ChildProgram() {
    if (pid_ <= 0 || reaped_) return;
    ::kill(pid_, SIGTERM);
    wait();
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool exited() {
    if (pid_ <= 0 || reaped_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    keep(status);
    return true;
  }
  ProgramRun wait() {
    if (pid_ > 0 && !reaped_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      keep(status);
    }
    ProgramRun r;
    r.status = status_;
    r.out = TempFolder::read(out_);
    r.err = TempFolder::read(err_);
    return r;
  }

 private:
  void keep(int status) {
    reaped_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string out_, err_;
  pid_t pid_ = 0;
  bool reaped_ = false;
  int status_ = -1;
};

inline ProgramRun runProgram(const std::string& folder, std::vector<std::string> args,
                             const std::vector<std::string>& environment = {},
                             const std::string& workingFolder = {}) {
  ChildProgram program(folder, "program", std::move(args), environment, workingFolder);
  if (!program.started()) return {};
  return program.wait();
}

}  // namespace testing_support
