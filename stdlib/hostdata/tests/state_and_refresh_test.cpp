// Data-set and storage state, the host command and the data-set refresh method.
#include <algorithm>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/hostdata/host_command.h"
#include "stdlib/hostdata/tests/host_fixture.h"
#include "stdlib/infra/dd_constants.h"

namespace hostdata_tests {
namespace {

namespace Catalogue = VXRHCRVH__000Vav::HostCatalogue;
namespace State = VXRHCRVH__000Vav::modFDTDataModel;
using ::testing::ElementsAre;

using DataSetStateTest = ::testing::Test;

TEST_F(DataSetStateTest, ADeviceWriteModifiesItsOwnModelOnlyAndAHostWriteNone) {
  HostModel offline(0), online(1);
  offline.initializeDB();
  online.initializeDB();
  EXPECT_EQ(State::GetDataSetState(offline.model.get()), 0);
  EXPECT_EQ(State::GetStorageState(offline.model.get()), 0);

  online.kernel->WriteVariable(def("__VXR__OnlineMode").get(), plat::Variant(std::int16_t{1}));
  EXPECT_EQ(State::GetDataSetState(online.model.get()), 0);

  online.kernel->WriteVariable(def("tag").get(), plat::Variant("LT-200"));
  EXPECT_EQ(State::GetDataSetState(online.model.get()), 1);
  EXPECT_EQ(State::GetDataSetState(offline.model.get()), 0);
}

TEST_F(DataSetStateTest, StorageStateStoresOnlyOneOrZeroAndDataSetStateAnyValue) {
  HostModel m;
  m.initializeDB();
  const struct {
    std::int32_t given;
    std::int32_t storage;
  } cases[] = {{2, 0}, {1, 1}, {-1, 0}, {0, 0}};
  for (const auto& c : cases) {
    State::SetStorageState(m.model.get(), c.given);
    EXPECT_EQ(State::GetStorageState(m.model.get()), c.storage) << c.given;
  }
  State::SetDataSetState(m.model.get(), 7);
  EXPECT_EQ(State::GetDataSetState(m.model.get()), 7);
}

using HostCommandTest = ::testing::Test;

TEST_F(HostCommandTest, ResetsTheConfigurationFlagWithCommand38) {
  HostModel m;
  m.initializeDB();
  auto command = create<_CCommand>();
  command->Definition(def(Catalogue::kHostCommand, ddoKCommandDef).get());
  State::ResetConfigurationChangeFlagAttrs(m.kernel.get(), m.model.get(), Catalogue::kHostCommand,
                                           command.get());
  EXPECT_EQ(command->Number(), 38);
  EXPECT_EQ(command->Operation(), ddcoTCommand);
  ASSERT_EQ(command->Transactions()->Count(), 1);
  ComPtr<_CTransaction> t = command->Transactions()->Item(1);
  EXPECT_EQ(t->TNo(), 0);
  EXPECT_EQ(t->Request()->Count(), 0);
  std::vector<std::string> reply;
  for (std::int32_t i = 1; i <= t->Reply()->Count(); ++i) {
    ComPtr<_CDataItem> item = t->Reply()->Item(plat::Variant(i));
    EXPECT_EQ(item->Kind(), dddiTDefinition);
    EXPECT_EQ(item->Mask(), 0);
    reply.push_back(item->Definition()->Name());
  }
  EXPECT_THAT(reply, ElementsAre("response_code", "device_status"));

  const std::map<std::int16_t, std::pair<enumDDResponseCodeType, std::int32_t>> codes = {
      {0, {ddrcTSUCCESS, 4000}},
      {6, {ddrcTMISC_WARNING, 4001}},
      {7, {ddrcTMISC_WARNING, 4002}},
      {16, {ddrcTMISC_WARNING, 4003}}};
  ComPtr<_CResponseCodeSet> set = command->ResponseCodes();
  EXPECT_EQ(set->Count(), 4);
  for (const auto& [value, expected] : codes) {
    ComPtr<_CResponseCode> code = set->FindItem(value);
    ASSERT_TRUE(code) << value;
    EXPECT_EQ(code->Kind(), expected.first) << value;
    EXPECT_EQ(code->Description(), VXRHCRVH__000Vav::DDConstants::GetResString(expected.second));
    EXPECT_EQ(code->Help(), "");
  }
}

class RefreshMethodTest : public ::testing::Test {
 protected:
  // Makes some variables available and to be written (their attributes computed, as those of
  // a data set in use are), then runs the method through the kernel.
  std::vector<std::string> refresh(HostModel& m) {
    m.initializeDB();
    for (std::string_view name : {"tag", "mode", "local_counter", "__VXR__OnlineMode"}) {
      m.kernel->GetVariable(def(name).get());
      m.db->WriteValue(def(name).get(), plat::Variant(std::int16_t{1}));
      m.db->SetVariableAvailable(def(name).get(), true);
      m.db->SetVariableToBeWritten(def(name).get(), true);
      writtenBefore_[std::string(name)] = toBeWritten(m, name);
    }
    const std::size_t mark = m.gui->calls().size();
    m.kernel->ExecuteMethod(def(Catalogue::kRefreshMethod, ddoKMethodDef).get(), nullptr, false);
    std::vector<std::string> out;
    for (std::size_t i = mark; i < m.gui->calls().size(); ++i) {
      const testing_support::GuiCall& c = m.gui->calls()[i];
      out.push_back(c.member == "ShowObject" ? "ShowObject " + c.text : c.member);
    }
    return out;
  }
  static bool available(HostModel& m, std::string_view name) {
    return m.db->ReadObject(def(name).get())->MakeVariable()->Available();
  }
  static bool toBeWritten(HostModel& m, std::string_view name) {
    return m.db->ReadObject(def(name).get())->MakeVariable()->ToBeWritten();
  }
  std::map<std::string, bool> writtenBefore_;
};

TEST_F(RefreshMethodTest, DoesNothingInTheOfflineDataSet) {
  HostModel m(0);
  for (const std::string& c : refresh(m)) {
    EXPECT_NE(c, "StopCurrentEditing");
    EXPECT_NE(c, "RefreshView");
    EXPECT_FALSE(c.starts_with("ShowObject")) << c;
  }
  EXPECT_TRUE(available(m, "tag"));
  EXPECT_TRUE(toBeWritten(m, "tag"));
}

TEST_F(RefreshMethodTest, MarksOnlineDeviceVariablesMissingAndShowsEveryVariableOnce) {
  HostModel m(1);
  const std::size_t variables = [&] {
    m.initializeDB();
    return static_cast<std::size_t>(m.library->GetObjectsByKind(ddoKVariableDef)->Count());
  }();
  HostModel fresh(1);
  const std::vector<std::string> calls = refresh(fresh);
  // The editing stops before the first variable is shown, the view redraws after the last.
  auto stop = std::find(calls.begin(), calls.end(), "StopCurrentEditing");
  auto firstShown = std::find_if(calls.begin(), calls.end(),
                                 [](const std::string& c) { return c.starts_with("ShowObject"); });
  auto redraw = std::find(calls.begin(), calls.end(), "RefreshView");
  ASSERT_NE(stop, calls.end());
  ASSERT_NE(redraw, calls.end());
  EXPECT_LT(stop, firstShown);
  EXPECT_TRUE(std::none_of(redraw, calls.end(),
                           [](const std::string& c) { return c.starts_with("ShowObject"); }));
  for (std::string_view name : {"tag", "mode"}) {
    EXPECT_TRUE(writtenBefore_[std::string(name)]) << name;
    EXPECT_FALSE(available(fresh, name)) << name;
    EXPECT_FALSE(toBeWritten(fresh, name)) << name;
  }
  for (std::string_view name : {"local_counter", "__VXR__OnlineMode"}) {
    EXPECT_TRUE(available(fresh, name)) << name;
    EXPECT_EQ(toBeWritten(fresh, name), writtenBefore_[std::string(name)]) << name;
  }
  std::map<std::string, int> shown;
  for (const std::string& c : calls)
    if (c.starts_with("ShowObject ")) ++shown[c.substr(11)];
  EXPECT_EQ(shown.size(), variables);
  for (const auto& [name, times] : shown) EXPECT_EQ(times, 1) << name;
}

}  // namespace
}  // namespace hostdata_tests
