// Runs a program as a child process, as a user or a script starts it: its arguments, the
// inherited environment with the given "NAME=value" entries in place of those of the same
// name, and its standard output and error captured through two files of a folder.
#pragma once

#include <fcntl.h>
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

inline ProgramRun runProgram(const std::string& folder, std::vector<std::string> args,
                             const std::vector<std::string>& environment = {}) {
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
  const std::string out = folder + "/program.out", err = folder + "/program.err";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ProgramRun r;
  const int spawned = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (spawned != 0) return r;
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = TempFolder::read(out);
  r.err = TempFolder::read(err);
  return r;
}

}  // namespace testing_support
