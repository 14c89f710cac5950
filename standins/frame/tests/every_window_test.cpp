// Every window a user can reach: each device type installed in the build tree's registry gets a
// test of its own (named after its project), which asks the command-line frame for the DTM's
// function list, offline and again after an upload, and then draws each function that has a
// window with `dtmframe --device <type> render N FILE`, as a user reaches it: a function the
// offline list enables is drawn offline; any other is drawn after an upload, since a user
// connects before an online function can be chosen. Each drawing must end with status 0, print
// "render: FILE", write a PNG that reads back with a size, and put no line on the error stream.
//
// The frames run as child processes of the build tree, at most kChildren at a time; ctest runs
// the models in shards (GoogleTest's sharding), each shard an entry of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "standins/frame/frame_session.h"
#include "standins/frame/tests/function_control.h"
#include "standins/frame/tests/listed_functions.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace {

using testing_support::ChildProgram;
using testing_support::ProgramRun;

// The frames drawing at once: each spends most of its run waiting for its window to settle.
constexpr std::size_t kChildren = 3;

using frame_tests::ListedFunction;
using frame_tests::readFunctionList;

// What a run put on its error stream, without the leak checker's report of the suppressions
// it used (the font library's caches, testing/font_cache_leaks.supp).
std::vector<std::string> errorLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  bool suppressions = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.find_first_not_of('-') == std::string::npos) {
      suppressions = false;
      continue;
    }
    if (line == "Suppressions used:") suppressions = true;
    if (!suppressions && !line.empty()) lines.push_back(line);
  }
  return lines;
}

// Runs the programs, at most bound at a time; answers each one's run in their order. It waits
// for any child's end without taking it (WNOWAIT), and then takes the one that ended.
std::vector<ProgramRun> runAll(const std::string& folder,
                               const std::vector<std::vector<std::string>>& commands,
                               std::size_t bound) {
  std::vector<ProgramRun> runs(commands.size());
  std::vector<std::pair<std::size_t, std::unique_ptr<ChildProgram>>> running;
  std::size_t next = 0;
  while (next < commands.size() || !running.empty()) {
    while (next < commands.size() && running.size() < bound) {
      auto child =
          std::make_unique<ChildProgram>(folder, "run" + std::to_string(next), commands[next],
                                         testing_support::frameEnvironment());
      if (!child->started()) {
        runs[next] = {};
        ++next;
        continue;
      }
      running.emplace_back(next++, std::move(child));
    }
    if (running.empty()) break;
    siginfo_t info{};
    waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
    for (auto r = running.begin(); r != running.end();) {
      if (r->second->exited()) {
        runs[r->first] = r->second->wait();
        r = running.erase(r);
      } else {
        ++r;
      }
    }
  }
  return runs;
}

class ModelWindows : public ::testing::Test {
 public:
  explicit ModelWindows(FdtFrame::InstalledType type) : type_(std::move(type)) {}

  void TestBody() override {
    const std::string model = type_.model + " (" + type_.subDeviceType + ")";
    // The lists as a frame's menus show them, before and after the connection.
    const ProgramRun lists = testing_support::runProgram(
        files_.path(),
        testing_support::frameCommand(
            {"--device", type_.subDeviceType, "functions", "upload", "functions"}),
        testing_support::frameEnvironment());
    ASSERT_EQ(lists.status, 0) << model << ": the function lists\n" << lists.out << lists.err;
    EXPECT_EQ(errorLines(lists.err), std::vector<std::string>{}) << model;
    const std::string header = "functions document:";
    const std::size_t second = lists.out.rfind(header);
    ASSERT_NE(second, lists.out.find(header)) << model << ": two lists\n" << lists.out;
    const std::vector<ListedFunction> offline = readFunctionList(lists.out.substr(0, second));
    std::vector<ListedFunction> all = readFunctionList(lists.out.substr(second));
    for (const ListedFunction& f : offline)
      if (std::none_of(all.begin(), all.end(), [&](const auto& g) { return g.id == f.id; }))
        all.push_back(f);
    const auto enabledOffline = [&](int id) {
      return std::any_of(offline.begin(), offline.end(),
                         [&](const auto& f) { return f.id == id && f.enabled; });
    };

    struct Drawing {
      ListedFunction function;
      bool online = false;
      std::string picture;
    };
    std::vector<Drawing> drawings;
    std::vector<std::vector<std::string>> commands;
    for (const ListedFunction& f : all) {
      if (!f.window) continue;
      Drawing d{f, !enabledOffline(f.id), files_ / ("function" + std::to_string(f.id) + ".png")};
      std::vector<std::string> args{"--device", type_.subDeviceType};
      if (d.online) args.emplace_back("upload");
      args.insert(args.end(), {"render", std::to_string(f.id), d.picture});
      commands.push_back(testing_support::frameCommand(std::move(args)));
      drawings.push_back(std::move(d));
    }
    ASSERT_FALSE(drawings.empty()) << model << " offers no window\n" << lists.out;

    const std::vector<ProgramRun> runs = runAll(files_.path(), commands, kChildren);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
      const Drawing& d = drawings[i];
      const ProgramRun& run = runs[i];
      const std::string named = model + ", function " + std::to_string(d.function.id) + " \"" +
                                d.function.label + "\"" + (d.online ? " (online)" : " (offline)");
      std::cout << "render " << named << std::endl;
      EXPECT_EQ(run.status, 0) << named << " did not open\n" << run.out << run.err;
      EXPECT_NE(run.out.find("render: " + d.picture), std::string::npos) << named << "\n"
                                                                         << run.out;
      EXPECT_EQ(errorLines(run.err), std::vector<std::string>{}) << named;
      const plat::PictureRead png = FdtFrame::test_control::readPicture(d.picture);
      EXPECT_TRUE(png.ok() && png.image.width > 0 && png.image.height > 0)
          << named << ": no picture in " << d.picture << " (" << plat::faultText(png.fault) << ")";
    }
  }

 private:
  FdtFrame::InstalledType type_;
  testing_support::TempFolder files_;
};

// A test name of the type's project: letters, digits and underscores.
std::string testNameOf(const std::string& subDeviceType) {
  std::string name = subDeviceType.substr(0, subDeviceType.find('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  plat::useRegistryFile(testing_support::buildTree() + "/etc/registry.reg");
  const std::vector<FdtFrame::InstalledType> types = FdtFrame::installedDeviceTypes();
  for (const FdtFrame::InstalledType& type : types)
    ::testing::RegisterTest("EveryFunctionWindow", testNameOf(type.subDeviceType).c_str(), nullptr,
                            nullptr, __FILE__, __LINE__,
                            [type]() -> ::testing::Test* { return new ModelWindows(type); });
  if (types.empty())
    ::testing::RegisterTest("EveryFunctionWindow", "AnInstalledModel", nullptr, nullptr, __FILE__,
                            __LINE__, []() -> ::testing::Test* {
                              struct None : ::testing::Test {
                                void TestBody() override {
                                  ADD_FAILURE() << "the build tree's registry names no device "
                                                   "type of the family";
                                }
                              };
                              return new None;
                            });
  return RUN_ALL_TESTS();
}
