// The function list of every model as the build tree's frame shows it, offline and after an
// upload: the list a model ships with, entry by entry (identifier, label, name, printable,
// enabled, hidden). A change of a model's SDK configuration or registry functions changes its
// row here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "standins/frame/tests/listed_functions.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace {

// An entry between the fixed head and tail of a list: its identifier and label (its name too),
// never printable or hidden, enabled offline as given and always online.
struct ModelFunction {
  int id;
  std::string_view label;
  bool offline;
};

struct ModelList {
  std::string_view project;
  std::vector<ModelFunction> functions;
};

const ModelFunction kEchoCurve{20000, "Echo Curve", false};
const ModelFunction kEchoRejection{5000, "Echo rejection", false};
const std::vector<ModelFunction> kEveryModelsSdkFunctions = {
    {20010, "Device Window (offline)", true},  {20011, "Device Window (online)", false},
    {20200, "Trend recorder", false},          {20201, "Trend viewer", true},
    {20300, "Save Parameters to File", false}, {20301, "Save Offline Parameters to File", true}};

std::vector<ModelFunction> withEverySdkFunction(std::vector<ModelFunction> own,
                                                std::vector<ModelFunction> after = {}) {
  own.insert(own.end(), kEveryModelsSdkFunctions.begin(), kEveryModelsSdkFunctions.end());
  own.insert(own.end(), after.begin(), after.end());
  return own;
}

const ModelList kModelLists[] = {
    {"VXRHCRV56E50202", withEverySdkFunction({kEchoCurve})},
    {"VXRHCRV00005600E20301", withEverySdkFunction({kEchoRejection, kEchoCurve})},
    {"VXRHCRV56E10201", withEverySdkFunction({})},
    {"VXRHCRV56E10101", withEverySdkFunction({})},
    {"VXRHCRV56E40101",
     withEverySdkFunction({kEchoRejection, kEchoCurve}, {{20400, "Tank view", false}})},
    {"VXRHCRV56E20101", withEverySdkFunction({kEchoRejection, kEchoCurve})},
    {"VXRHCRV56E50101A", withEverySdkFunction({})},
};

std::string line(int id, std::string_view label, std::string_view name, bool printable,
                 bool enabled) {
  return std::to_string(id) + " " + std::string(label) + "|" + std::string(name) +
         (printable ? " printable" : "") + (enabled ? " enabled" : "");
}

std::vector<std::string> lines(const std::vector<frame_tests::ListedFunction>& list) {
  std::vector<std::string> out;
  for (const auto& f : list)
    out.push_back(line(f.id, f.label, f.name, f.printable, f.enabled) +
                  (f.hidden ? " hidden" : ""));
  return out;
}

// The list a model shows: the standard functions, the registry's, the model's, the separator
// and About; online also the online group.
std::vector<std::string> expected(const ModelList& model, bool online) {
  std::vector<std::string> out = {line(1, "Offline Parameters", "Offline Parameters", true, true)};
  for (auto [id, name] : {std::pair{2, "Diag/Service"}, std::pair{16, "Observe"},
                          std::pair{64, "Online Parameterize"}})
    out.push_back(line(id, name, name, online, online));
  for (auto [id, label] : {std::pair{8192, "Observe bars"}, std::pair{16384, "Simulation"},
                           std::pair{32768, "Trend page"}})
    out.push_back(line(id, label, label, false, online));
  for (const ModelFunction& f : model.functions)
    out.push_back(line(f.id, f.label, f.label, false, online || f.offline));
  out.push_back(line(0, "", "", false, true));
  out.push_back(line(4096, "About", "About", false, true));
  if (online) {
    out.push_back(line(0, "Online Functions", "Online Functions", false, false));
    out.push_back(line(-2, "Refresh Online Data", "Refresh", false, true));
  }
  return out;
}

TEST(ModelFunctionLists, EveryModelListsTheFunctionsItShipsWith) {
  testing_support::TempFolder folder;
  for (const ModelList& model : kModelLists) {
    SCOPED_TRACE(std::string(model.project));
    const testing_support::ProgramRun run = testing_support::runProgram(
        folder.path(),
        testing_support::frameCommand(
            {"--device", std::string(model.project), "functions", "upload", "functions"}),
        testing_support::frameEnvironment());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string header = "functions document:";
    const std::size_t second = run.out.rfind(header);
    ASSERT_NE(second, run.out.find(header)) << run.out;
    EXPECT_EQ(lines(frame_tests::readFunctionList(run.out.substr(0, second))),
              expected(model, false));
    EXPECT_EQ(lines(frame_tests::readFunctionList(run.out.substr(second))), expected(model, true));
  }
}

}  // namespace
