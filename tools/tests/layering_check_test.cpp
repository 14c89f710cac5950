#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/layering/layering_check.h"

namespace {
namespace fs = std::filesystem;

// A source tree of the test's own, removed at the end.
class PlantedTree {
 public:
  explicit PlantedTree(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string pattern = (fs::temp_directory_path() / "layering-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const auto& [path, text] : files) {
      fs::create_directories((root_ / path).parent_path());
      std::ofstream(root_ / path) << text;
    }
  }
  ~PlantedTree() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  PlantedTree(const PlantedTree&) = delete;
  PlantedTree& operator=(const PlantedTree&) = delete;
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

std::string includes(std::string_view path) {
  return "// planted\n#include \"" + std::string(path) + "\"\n";
}

// Headers the planted includes name; each file of a case is added to these.
const std::vector<std::pair<std::string, std::string>> kBase = {
    {"platform/errors/errors.h", "#pragma once\n"},
    {"platform/objects/unknown.h", "#pragma once\n"},
    {"platform/dispatch/dispatch.h", "#pragma once\n"},
    {"platform/automation/variant.h", "#pragma once\n"},
    {"platform/sys/tests/temp_folder.h", "#pragma once\n"},
    {"runtime/loomcast/loomcast.h", "#pragma once\n"},
    {"runtime/loomcast/byte_stream.h", "#pragma once\n"},
    {"runtime/asynchronizer/asynchronizer.h", "#pragma once\n"},
    {"runtime/loomcast/tests/temp_files.h", "#pragma once\n"},
    {"ddtypes/ddtypes.h", "#pragma once\n"},
    {"ddtypes/src/internal.h", "#pragma once\n"},
    {"stdlib/infra/tools.h", "#pragma once\n"},
    {"testing/temp_registry.h", "#pragma once\n"},
};

struct TreeCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> findings;
};

TEST(LayeringCheck, NamesFileLineAndRuleOfEachBrokenInclude) {
  const std::vector<TreeCase> cases = {
      {"upward from the platform",
       {{"platform/errors/errors.cpp", includes("stdlib/infra/tools.h")}},
       {"platform/errors/errors.cpp:2: \"stdlib/infra/tools.h\": plat_errors may not include "
        "VXRHCRVH__000Vav (only what it uses, below it in the layering)"}},
      {"upward inside the platform",
       {{"platform/automation/text.cpp", includes("platform/dispatch/dispatch.h")}},
       {"platform/automation/text.cpp:2: \"platform/dispatch/dispatch.h\": plat_automation may not "
        "include plat_dispatch (only what it uses, below it in the layering)"}},
      {"sideways between runtime servers",
       {{"runtime/loomcast/loop.cpp", includes("runtime/asynchronizer/asynchronizer.h")}},
       {"runtime/loomcast/loop.cpp:2: \"runtime/asynchronizer/asynchronizer.h\": LoomcastLib may "
        "not include VXRAsynchronizer (only what it uses, below it in the layering)"}},
      {"production code takes a fixture",
       {{"stdlib/infra/settings.cpp", includes("testing/temp_registry.h")}},
       {"stdlib/infra/settings.cpp:2: \"testing/temp_registry.h\": production code never "
        "includes testing/"}},
      {"production code takes its own test helper",
       {{"runtime/loomcast/scan.cpp", includes("runtime/loomcast/tests/temp_files.h")}},
       {"runtime/loomcast/scan.cpp:2: \"runtime/loomcast/tests/temp_files.h\": production code "
        "never includes test code"}},
      {"a test takes another folder's test helper",
       {{"runtime/loomcast/tests/scan_test.cpp", includes("platform/sys/tests/temp_folder.h")}},
       {"runtime/loomcast/tests/scan_test.cpp:2: \"platform/sys/tests/temp_folder.h\": test code "
        "includes only its own folder's test helpers; shared ones live in testing/"}},
      {"a private header of another deliverable",
       {{"stdlib/infra/tools.cpp", includes("ddtypes/src/internal.h")}},
       {"stdlib/infra/tools.cpp:2: \"ddtypes/src/internal.h\": private header of VXRHartTypes "
        "(src/ and internal.h stay inside their unit)"}},
      {"a test reaches into another deliverable",
       {{"stdlib/infra/tests/tools_test.cpp", includes("ddtypes/src/internal.h")}},
       {"stdlib/infra/tests/tools_test.cpp:2: \"ddtypes/src/internal.h\": private header of "
        "VXRHartTypes (src/ and internal.h stay inside their unit)"}},
      {"a header outside the public face",
       {{"ddtypes/src/streams.cpp", includes("runtime/loomcast/byte_stream.h")}},
       {"ddtypes/src/streams.cpp:2: \"runtime/loomcast/byte_stream.h\": not in the public face "
        "of LoomcastLib (runtime/loomcast/loomcast.h runtime/loomcast/constants.h)"}},
      {"an include that names no file",
       {{"stdlib/infra/tools.cpp", includes("tools.h")}},
       {"stdlib/infra/tools.cpp:2: \"tools.h\": names no file of the tree (quoted includes name "
        "files from the root)"}},
      {"two production files of one stem",
       {{"ddtypes/src/loomcast.h", "#pragma once\n"}},
       {"ddtypes/src/loomcast.h: its name \"loomcast\" is also used by "
        "runtime/loomcast/loomcast.h (name files after what they hold)",
        "runtime/loomcast/loomcast.h: its name \"loomcast\" is also used by "
        "ddtypes/src/loomcast.h (name files after what they hold)"}},
      {"a cycle between two parts of one deliverable",
       {{"stdlib/builtins/printf.h", includes("stdlib/infra/tools.h")},
        {"stdlib/infra/tools.cpp", "// planted\n\n" + includes("stdlib/builtins/printf.h")}},
       {"stdlib/builtins/printf.h:2: \"stdlib/infra/tools.h\": folder cycle stdlib/builtins -> "
        "stdlib/infra -> stdlib/builtins",
        "stdlib/infra/tools.cpp:4: \"stdlib/builtins/printf.h\": folder cycle stdlib/infra -> "
        "stdlib/builtins -> stdlib/infra"}},
      {"a cycle between two parts through a nested folder",
       {{"stdlib/builtins/printf.h", "#pragma once\n"},
        {"stdlib/infra/tools.cpp", "// planted\n\n" + includes("stdlib/builtins/printf.h")},
        {"stdlib/builtins/library/internal.h", includes("stdlib/infra/tools.h")}},
       {"stdlib/builtins/library/internal.h:2: \"stdlib/infra/tools.h\": folder cycle "
        "stdlib/builtins -> stdlib/infra -> stdlib/builtins",
        "stdlib/infra/tools.cpp:4: \"stdlib/builtins/printf.h\": folder cycle stdlib/infra -> "
        "stdlib/builtins -> stdlib/infra"}},
      {"a cycle between the folders of one part",
       {{"stdlib/builtins/printf.h", includes("stdlib/builtins/library/internal.h")},
        {"stdlib/builtins/library/internal.h", includes("stdlib/builtins/printf.h")}},
       {"stdlib/builtins/library/internal.h:2: \"stdlib/builtins/printf.h\": folder cycle "
        "stdlib/builtins/library -> stdlib/builtins -> stdlib/builtins/library",
        "stdlib/builtins/printf.h:2: \"stdlib/builtins/library/internal.h\": folder cycle "
        "stdlib/builtins -> stdlib/builtins/library -> stdlib/builtins"}},
      {"a top-level folder that builds code but has no place",
       {{"gadgets/CMakeLists.txt", ""}, {"gadgets/gadget.cpp", includes("stdlib/infra/tools.h")}},
       {"gadgets/: builds code but has no place in the layering table"}},
  };
  for (const TreeCase& c : cases) {
    std::vector<std::pair<std::string, std::string>> files = kBase;
    files.insert(files.end(), c.files.begin(), c.files.end());
    PlantedTree tree(files);
    EXPECT_THAT(layering::checkTree(tree.root()), testing::ElementsAreArray(c.findings)) << c.name;
  }
}

// Each driver model stands on the drivers' framework, the shared content and at most the one
// model it is a revision of: an include of any other model, its content or its test helpers, is
// refused where it is written.
TEST(LayeringCheck, ModelsIncludeOnlyTheFrameworkTheSharedContentAndTheirBase) {
  const std::vector<std::pair<std::string, std::string>> drivers = {
      {"drivers/common/tables.h", "#pragma once\n"},
      {"drivers/common/tests/kernel_model.h", "#pragma once\n"},
      {"drivers/shared/shared_content.h", includes("drivers/common/tables.h")},
      {"drivers/vireo3xr2/content.h", "#pragma once\n"},
      {"drivers/kestrelr2/kestrel_content.h", "#pragma once\n"},
      {"drivers/kestrelr2/tests/kestrel_kernel.h", "#pragma once\n"},
      {"drivers/heron/heron_content.h", "#pragma once\n"},
  };
  const std::vector<TreeCase> cases = {
      {"a model takes another model's content",
       {{"drivers/heron/heron_menus.cpp", includes("drivers/vireo3xr2/content.h")}},
       {"drivers/heron/heron_menus.cpp:2: \"drivers/vireo3xr2/content.h\": dtm_heron may not "
        "include dtm_vireo3xr2 (only what it uses, below it in the layering)"}},
      {"a revision takes a model it is no revision of",
       {{"drivers/kestrel/kestrel1_methods.cpp", includes("drivers/heron/heron_content.h")}},
       {"drivers/kestrel/kestrel1_methods.cpp:2: \"drivers/heron/heron_content.h\": dtm_kestrel "
        "may not include dtm_heron (only what it uses, below it in the layering)"}},
      {"a model takes its earlier revision's content",
       {{"drivers/kestrelr2/kestrel_menus.cpp", includes("drivers/kestrel/kestrel1_content.h")},
        {"drivers/kestrel/kestrel1_content.h", "#pragma once\n"}},
       {"drivers/kestrelr2/kestrel_menus.cpp:2: \"drivers/kestrel/kestrel1_content.h\": "
        "dtm_kestrelr2 may not include dtm_kestrel (only what it uses, below it in the "
        "layering)"}},
      {"the shared content takes a model's content",
       {{"drivers/shared/heron_shared_items.cpp", includes("drivers/heron/heron_content.h")}},
       {"drivers/shared/heron_shared_items.cpp:2: \"drivers/heron/heron_content.h\": "
        "dtm_shared_content may not include dtm_heron (only what it uses, below it in the "
        "layering)"}},
      {"a model's test takes another model's test helper",
       {{"drivers/heron/tests/heron_tables_test.cpp",
         includes("drivers/kestrelr2/tests/kestrel_kernel.h")}},
       {"drivers/heron/tests/heron_tables_test.cpp:2: \"drivers/kestrelr2/tests/kestrel_kernel.h\": "
        "test code includes only its own folder's test helpers; shared ones live in testing/"}},
      {"a revision takes the framework, the shared content and its base",
       {{"drivers/kestrel/kestrel1_variables.cpp",
         includes("drivers/common/tables.h") + includes("drivers/shared/shared_content.h") +
             includes("drivers/kestrelr2/kestrel_content.h")},
        {"drivers/kestrel/tests/kestrel1_tables_test.cpp",
         includes("drivers/common/tests/kernel_model.h") +
             includes("drivers/kestrelr2/tests/kestrel_kernel.h")}},
       {}},
  };
  for (const TreeCase& c : cases) {
    std::vector<std::pair<std::string, std::string>> files = kBase;
    files.insert(files.end(), drivers.begin(), drivers.end());
    files.insert(files.end(), c.files.begin(), c.files.end());
    PlantedTree tree(files);
    EXPECT_THAT(layering::checkTree(tree.root()), testing::ElementsAreArray(c.findings)) << c.name;
  }
}

// A folder that holds a header of the unit below its own is still one part: a cycle through
// that header ties the parts together, though each include is allowed.
TEST(LayeringCheck, FolderHoldingALowerUnitsHeaderIsOnePart) {
  const std::vector<layering::Unit> units = {
      {"objects", ""}, {"values", "objects"}, {"servers", "values"}};
  const std::vector<layering::Place> places = {
      {"lib/servers/unknown.h", "objects"}, {"lib/values/", "values"}, {"lib/servers/", "servers"}};
  const layering::Rules rules{units, places, {}, {}};
  PlantedTree tree({{"lib/servers/unknown.h", "#pragma once\n"},
                    {"lib/values/variant.h", includes("lib/servers/unknown.h")},
                    {"lib/servers/server.cpp", includes("lib/values/variant.h")}});
  EXPECT_THAT(layering::checkTree(tree.root(), rules),
              testing::ElementsAre("lib/servers/server.cpp:2: \"lib/values/variant.h\": folder "
                                   "cycle lib/servers -> lib/values -> lib/servers",
                                   "lib/values/variant.h:2: \"lib/servers/unknown.h\": folder "
                                   "cycle lib/values -> lib/servers -> lib/values"));
}

TEST(LayeringCheck, AcceptsWhatTheLayeringAllows) {
  const std::vector<std::pair<std::string, std::string>> allowed = {
      // Values hold objects through the header-only root of the object model.
      {"platform/automation/variant.cpp", includes("platform/objects/unknown.h")},
      // The late-binding library sits above the automation values.
      {"platform/dispatch/dispatch.cpp", includes("platform/automation/variant.h")},
      {"ddtypes/src/streams.cpp", includes("runtime/loomcast/loomcast.h")},
      {"ddtypes/src/common.cpp", includes("ddtypes/src/internal.h")},
      {"stdlib/infra/tools.cpp", includes("ddtypes/ddtypes.h")},
      // Tests take their own folder's private headers and helpers, and the fixtures.
      {"ddtypes/tests/types_test.cpp", includes("ddtypes/src/internal.h")},
      {"runtime/loomcast/tests/scan_test.cpp", includes("runtime/loomcast/tests/temp_files.h")},
      {"runtime/loomcast/bench/stream_bench.cpp", includes("runtime/loomcast/byte_stream.h")},
      {"platform/errors/tests/errors_test.cpp", includes("testing/temp_registry.h")},
      // Fixtures are white-box: they may take any production header.
      {"testing/doubles/tracer.cpp", includes("ddtypes/src/internal.h")},
      // Conventional per-folder files share their names.
      {"ddtypes/src/server.cpp", ""},
      {"runtime/asynchronizer/server.cpp", ""},
      {"ddtypes/CMakeLists.txt", ""},
      {"runtime/loomcast/CMakeLists.txt", ""},
      // Test files may share names with production files.
      {"stdlib/infra/tests/tools.h", "#pragma once\n"},
      // Folders the layering does not place are not read.
      {"build/dev/generated.cpp", includes("testing/temp_registry.h")},
  };
  std::vector<std::pair<std::string, std::string>> files = kBase;
  files.insert(files.end(), allowed.begin(), allowed.end());
  PlantedTree tree(files);
  EXPECT_THAT(layering::checkTree(tree.root()), testing::IsEmpty());
}

TEST(LayeringCheck, TableMustListUnitsBottomUpWithoutCycles) {
  struct TableCase {
    const char* name;
    std::vector<layering::Unit> units;
    std::vector<layering::Place> places;
    bool wellOrdered;
  };
  const std::vector<TableCase> cases = {
      {"bottom up", {{"low", ""}, {"high", "low"}}, {{"low/", "low"}, {"high/", "high"}}, true},
      {"a cycle", {{"low", "high"}, {"high", "low"}}, {}, false},
      {"a unit that uses itself", {{"low", "low"}}, {}, false},
      {"a use of an unknown unit", {{"low", "lower"}}, {}, false},
      {"a place of an unknown unit", {{"low", ""}}, {{"high/", "high"}}, false},
  };
  for (const TableCase& c : cases) {
    const layering::Rules rules{c.units, c.places, {}, {}};
    EXPECT_EQ(layering::wellOrdered(rules), c.wellOrdered) << c.name;
  }
}

// The program as ctest runs it: findings on standard output, a failing exit status.
TEST(LayeringCheck, ProgramFailsWithOneLinePerFinding) {
  std::vector<std::pair<std::string, std::string>> files = kBase;
  files.emplace_back("platform/errors/errors.cpp", includes("stdlib/infra/tools.h"));
  PlantedTree broken(files);
  PlantedTree clean(kBase);

  auto run = [](const fs::path& root) {
    const std::string command = std::string(CHECK_LAYERING_PROGRAM) + " '" + root.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
      output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return std::pair(WEXITSTATUS(status), output);
  };
  EXPECT_EQ(run(broken.root()),
            std::pair(1, std::string("platform/errors/errors.cpp:2: \"stdlib/infra/tools.h\": "
                                     "plat_errors may not include VXRHCRVH__000Vav (only what it "
                                     "uses, below it in the layering)\n")));
  EXPECT_EQ(run(clean.root()), std::pair(0, std::string()));
}

}  // namespace
