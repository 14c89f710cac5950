// `dtmreg check LIBRARY`: a library is a server when it loads and exports both registration
// entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

using testing_support::TempFolder;

TEST(DtmregCheck, ConfirmsBothRegistrationEntriesOrSaysWhy) {
  TempFolder folder;
  const std::string text = folder.make("text.so", "not a library");
  const std::string registry = folder / "registry.reg";
  const std::string server =
      std::filesystem::canonical(testing_support::libraryPath("SampleServer"));
  const std::string plain =
      std::filesystem::canonical(testing_support::buildDir() + "/lib/libplat_errors.so");
  // The custom action needs the installer's functions, which only the installer's process has.
  const std::string action =
      std::filesystem::canonical(testing_support::libraryPath("InteropRegistrar"));
  const struct {
    std::vector<std::string> libraries;
    int status;
    std::string out, errPart;
  } cases[] = {
      {{server}, 0, server + ": a server with both registration entries\n", ""},
      {{plain}, 1, "", plain + " has no DllRegisterServer"},
      {{plain}, 1, "", plain + " has no DllUnregisterServer"},
      {{action}, 1, "", "cannot load " + action},
      {{folder / "missing.so"}, 1, "", "cannot load " + (folder / "missing.so")},
      {{text}, 1, "", "cannot load " + text},
      {{server, plain},
       1,
       server + ": a server with both registration entries\n",
       plain + " has no DllRegisterServer"},
      {{}, 2, "", "usage:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.libraries));
    std::vector<std::string> args{testing_support::buildDir() + "/bin/dtmreg", "--registry",
                                  registry, "check"};
    args.insert(args.end(), c.libraries.begin(), c.libraries.end());
    const auto run = testing_support::runProgram(folder.path(), args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(registry)) << "a check reads and writes no registry";
}
