// Items the model binds from other models whose descriptions this model also gives: each bound
// procedure, run through this driver's table on the listed kernel, gives what the model's own
// description says of the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/vireo3x2/tests/vireo_r2_tables.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"
#include "drivers/vireo3xr2/content.h"

namespace {

using vireo3x2_tests::vireoTables;

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Items = std::vector<std::string>;

class Vireo3x2BoundItems : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  Vireo3x2BoundItems() {
    kernel->ComponentModel(model.get());
    for (const char* code : {"primary_variable_code", "secondary_variable_code",
                             "tertiary_variable_code", "fourth_variable_code"})
      kernel->value(code, 0);
  }
  Context context(std::string_view name) const {
    return Context{kernel.get(), model.get(), name, driver};
  }
  ComPtr<_CVariable> variable(std::string_view name) {
    auto v = create<_CVariable>();
    return dispatch(driver.dispatch.variables, context(name), v.get());
  }
  ComPtr<_CCommand> command(std::string_view name) {
    auto c = create<_CCommand>();
    return dispatch(driver.dispatch.commands, context(name), c.get());
  }
  static Items itemsOf(const ComPtr<_CDataItemList>& list) {
    Items out;
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CDefinition> d = list->Item(plat::Variant(i))->Definition();
      out.push_back(d ? d->Name() : "?");
    }
    return out;
  }
  // Value and kind of each response code, in the set's order.
  static std::vector<std::pair<std::int32_t, enumDDResponseCodeType>> codesOf(
      const ComPtr<_CCommand>& c) {
    std::vector<std::pair<std::int32_t, enumDDResponseCodeType>> out;
    ComPtr<_CResponseCodeSet> set = c->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i)
      out.emplace_back(set->Item(i)->Value(), set->Item(i)->Kind());
    return out;
  }
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    for (const auto& call : gui->callsOf("EvaluationError")) out.push_back(call.text);
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E50101A::kDriver);
  ComPtr<driver_framework_tests::ListedKernel> kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(driver);
};

TEST_F(Vireo3x2BoundItems, TheHistorySlotsAndMarkerAreAsDescribed) {
  for (const auto& [slot, marker] :
       {std::pair{"Status_event6", "Marker6"}, {"Status_event17", "Marker17"}}) {
    for (const auto& [value, label] :
         {std::pair{0, "Status"}, {9, "#9  Status"}, {10, "#10 Status"}, {20, ""}, {-1, ""}}) {
      kernel->value(marker, value);
      ComPtr<_CVariable> v = variable(slot);
      EXPECT_EQ(v->Label(), label) << slot << " " << value;
      EXPECT_EQ(v->Help(), "Describes a fault,warning or informational event.");
      EXPECT_EQ(v->TypeInfo()->Size(), 2);
      EXPECT_EQ(v->TypeInfo()->MaxEnumIndex(), 33);
      EXPECT_EQ(v->TypeInfo()->Enumerators(33)->Description(), "Unknown Status");
      EXPECT_FALSE(v->Handling(ddvhTWrite));
      EXPECT_TRUE(v->Class()->ClassInfo(ddvCLocal));
    }
  }
  ComPtr<_CVariable> marker = variable("Marker8");
  EXPECT_EQ(marker->Label(), "#");
  EXPECT_EQ(marker->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(marker->TypeInfo()->Size(), 1);
  EXPECT_TRUE(marker->Class()->ClassInfo(ddvCLocal));
  EXPECT_FALSE(marker->Handling(ddvhTWrite));
}

TEST_F(Vireo3x2BoundItems, TheSimpleCommandsAreAsDescribed) {
  ComPtr<_CCommand> password = command("set_EnteredPassword");
  EXPECT_EQ(password->Number(), 171);
  EXPECT_EQ(password->Operation(), ddcoTWrite);
  EXPECT_EQ(itemsOf(password->Transactions()->FindItem(0)->Request()), Items{"EnteredPassword"});
  EXPECT_EQ(itemsOf(password->Transactions()->FindItem(0)->Reply()),
            (Items{"response_code", "device_status", "EnteredPassword"}));
  EXPECT_EQ(codesOf(password),
            (std::vector<std::pair<std::int32_t, enumDDResponseCodeType>>{
                {0, ddrcTSUCCESS}, {3, ddrcTDATA_ENTRY_ERROR}, {5, ddrcTMISC_ERROR}}));
  EXPECT_EQ(password->ResponseCodes()->Item(3)->Description(),
            "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
            "empfang|kt|tadasiku tuusinnsaremasenndesita");
  for (const auto& [name, number, item] :
       {std::tuple{"read_TargetAmpl", 178, "TargetAmpl"}, {"read_CorvaneSSN", 161, "CorvaneSSN"}}) {
    ComPtr<_CCommand> c = command(name);
    EXPECT_EQ(c->Number(), number);
    EXPECT_EQ(c->Operation(), ddcoTRead);
    EXPECT_EQ(itemsOf(c->Transactions()->FindItem(0)->Reply()),
              (Items{"response_code", "device_status", item}));
    EXPECT_EQ(codesOf(c).size(), 1u) << name;
  }
}

// The primary variable's units and loop current through the common-practice source's sites.
TEST_F(Vireo3x2BoundItems, TheCommonPracticeCommandsAreAsDescribed) {
  ComPtr<_CCommand> units = command("write_pv_units");
  EXPECT_EQ(units->Number(), 44);
  EXPECT_EQ(itemsOf(units->Transactions()->FindItem(0)->Request()), Items{"level_units"});
  std::vector<std::int32_t> values;
  for (const auto& [value, kind] : codesOf(units)) values.push_back(value);
  EXPECT_EQ(values, (std::vector<std::int32_t>{0, 2, 5, 6, 7, 16}));
  ComPtr<_CCommand> gain = command("trim_pv_current_dac_gain");
  EXPECT_EQ(gain->Number(), 46);
  EXPECT_EQ(gain->Operation(), ddcoTCommand);
  EXPECT_EQ(itemsOf(gain->Transactions()->FindItem(0)->Reply()),
            (Items{"response_code", "device_status", "current"}));
  values.clear();
  for (const auto& [value, kind] : codesOf(gain)) values.push_back(value);
  EXPECT_EQ(values, (std::vector<std::int32_t>{0, 3, 4, 5, 6, 7, 9, 11, 16}));

  kernel->drop("dynamic_variables", "1");
  kernel->invalidate();
  command("write_pv_units");
  command("trim_pv_current_dac_gain");
  auto at = [](int line, int column) {
    return driver_framework_tests::reportAt(kCommonPracticeSource, line, column, kNothing);
  };
  EXPECT_EQ(reports(),
            (std::vector<std::string>{at(459, 48), at(459, 48), at(464, 78), at(464, 78),
                                      at(522, 48), at(522, 48), at(527, 78), at(527, 78)}));
}

// Methods bound under names of their own fill as the procedures they name: no rule takes
// anything from the name asked for.
TEST_F(Vireo3x2BoundItems, MethodsBoundUnderOtherNamesFillAsTheirProcedures) {
  auto method = [&](std::string_view name) {
    auto m = create<_CMethod>();
    m->Label("as it came");
    m->Help("help as it came");
    return dispatch(driver.dispatch.methods, context(name), m.get());
  };
  for (const char* name : {"sync1", "Ext_download_warning_msg", "copy_status_event_value"})
    EXPECT_EQ(method(name)->Label(), "") << name;
  ComPtr<_CMethod> online = method("set_online_flag");
  EXPECT_EQ(online->Label(), "as it came");
  EXPECT_EQ(online->Help(), "help as it came");
  auto theirs = create<_CMethod>();
  dispatch(std::span<const DriverFramework::Binding<_CMethod>>(vireoTables().methods),
           context("transmitter_loop_test"), theirs.get());
  ComPtr<_CMethod> loop = method("loop_test");
  EXPECT_EQ(loop->Label(), theirs->Label());
  EXPECT_EQ(loop->Help(), theirs->Help());
  EXPECT_NE(loop->Label(), "as it came");
}

// The model's own method attributes: the target calibration and its abort method clear every
// class bit and set the correction bit, the calibration with its help; the hook after a download
// has its label alone. Every method is always valid but the configuration flag's reset.
TEST_F(Vireo3x2BoundItems, OwnMethodAttributesSetTheirLabelClassAndHelp) {
  const struct Case {
    const char* name;
    const char* label;
    const char* help;
    bool correction;
  } cases[] = {
      {"AutoTargCalib_method", "Auto Target Calib",
       "Captures time-of-flight to target on steam probe types at room ambient.", true},
      {"abort_from_targ_cal", "Targ Cal Abort", "help as it came", true},
      {"__VXR__post_download", "check after download", "help as it came", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = create<_CMethod>();
    m->Help("help as it came");
    auto classes = m->Class();
    classes->ClassInfo(ddmCService, true);
    ComPtr<_CMethod> filled = dispatch(driver.dispatch.methods, context(c.name), m.get());
    EXPECT_EQ(filled->Label(), c.label);
    EXPECT_EQ(filled->Help(), c.help);
    EXPECT_EQ(filled->Class()->ClassInfo(ddmCCorrection), c.correction);
    EXPECT_EQ(filled->Class()->ClassInfo(ddmCService), !c.correction);
    auto valid = create<_CMethod>();
    EXPECT_TRUE(dispatch(driver.dispatch.methodValidity, context(c.name), valid.get())->Validity());
  }
}

}  // namespace
