#include <gtest/gtest.h>

#include "platform/sys/child_program.h"
#include "testing/temp_folder.h"

using plat::runChildProgram;
using plat::splitCommandLine;

// The arguments reach the program as given (no shell reads them) and both of its output
// streams come back together with its exit status.
TEST(ChildProgram, ArgumentsReachTheProgramAndItsOutputComesBack) {
  const plat::ChildRun run =
      runChildProgram({"/bin/sh", "-c", "printf '%s|' \"$@\"; echo to-error >&2; exit 3", "sh",
                       "a b", "$HOME", "; rm -rf x", ""},
                      10000);
  EXPECT_TRUE(run.started);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.output, "a b|$HOME|; rm -rf x||to-error\n");
}

TEST(ChildProgram, AProgramThatCannotStartOrOutlivesItsTimeIsReported) {
  const plat::ChildRun missing = runChildProgram({"/nonexistent/program"}, 1000);
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.output.find("/nonexistent/program"), std::string::npos) << missing.output;

  // A time of 0 ends the program at once, without waiting for it.
  const plat::ChildRun killed = runChildProgram({"/bin/sh", "-c", "while :; do :; done"}, 0);
  EXPECT_TRUE(killed.started);
  EXPECT_TRUE(killed.timedOut);
  EXPECT_EQ(killed.exitCode, -1);

  EXPECT_FALSE(runChildProgram({}, 1000).started);
}

TEST(ChildProgram, CommandLineTextsSplitIntoArguments) {
  const struct {
    const char* text;
    std::vector<std::string> args;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {" /lv setup.log /qr", {"/lv", "setup.log", "/qr"}},
      {"SILENT_INSTALL_PATH=\"C:\\Program Files\\X\" /I \"P\"",
       {"SILENT_INSTALL_PATH=C:\\Program Files\\X", "/I", "P"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" x", {"", "x"}},
      {"\"unclosed quote", {"unclosed quote"}},
      {"x\ty", {"x", "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.text), c.args) << c.text;
}
