// The model's own variables filled through its dispatch table on a kernel of the tests' own
// (heron_kernel.h): formats that follow the unit chosen, with the reads each rule makes counted,
// ranges of the trend copies, enumerations that follow other variables, and the variables whose
// attributes are another model's.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/heron/heron_driver.h"
#include "drivers/heron/tests/heron_kernel.h"
#include "drivers/shared/shared_content.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using heron_tests::HeronKernel;
using plat::ComPtr;

class HeronVariables : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  HeronVariables() {
    kernel->ComponentModel(model.get());
    // Metres, litres and litres per second unless a case says otherwise.
    kernel->value("level_units", 45);
    kernel->value("volume_units", 41);
    kernel->value("flow_units", 24);
  }
  ComPtr<_CVariable> fill(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dispatch(driver.dispatch.variables, Context{kernel.get(), model.get(), name, driver},
                    v.get());
  }
  // The reads of a variable since the last call.
  std::size_t readsSince(std::string_view name) {
    const std::size_t now = kernel->readsOf(name);
    const std::size_t before = seen[std::string(name)];
    seen[std::string(name)] = now;
    return now - before;
  }
  static std::vector<std::string> enumeratorTexts(const ComPtr<_CVariable>& v) {
    std::vector<std::string> out;
    ComPtr<_CType> t = v->TypeInfo();
    for (std::int32_t i = 0; i <= t->MaxEnumIndex(); ++i)
      if (ComPtr<_CEnumerator> e = t->Enumerators(i)) out.push_back(e->Description());
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E40101::kDriver);
  ComPtr<HeronKernel> kernel = plat::makeObject<HeronKernel>(driver);
  std::map<std::string, std::size_t> seen;
};

// The display format by the unit chosen, with the reads of the unit each fill makes.
TEST_F(HeronVariables, DisplayFormatsFollowTheUnitChosenReadOncePerCode) {
  struct Case {
    const char* unitVariable;
    std::int32_t code;
    const char* variable;
    const char* display;
    std::size_t reads;
  };
  const Case cases[] = {
      {"level_units", 45, "level_value", ".3f", 3},
      {"level_units", 47, "level_value", ".1f", 2},
      {"level_units", 48, "level_value", ".1f", 2},
      {"level_units", 44, "level_value", ".2f", 3},
      {"level_units", 99, "level_value", ".3f", 3},
      {"level_units", 44, "distance_value", ".2f", 3},
      {"level_units", 47, "head_value", ".1f", 2},
      {"level_units", 45, "level_value_Trend", ".3f", 3},
      {"flow_units", 130, "flow_value", ".3f", 5},
      {"flow_units", 26, "flow_value", ".1f", 2},
      {"flow_units", 24, "flow_value", ".1f", 2},
      {"flow_units", 16, "flow_value", ".2f", 5},
      {"flow_units", 130, "flow_value_Trend", ".3f", 5},
      {"volume_units", 113, "volume_value", ".0f", 3},
      {"volume_units", 40, "volume_value", ".1f", 3},
      {"totalizerR_places", 0, "totalizerR_value", "0.0f", 1},
      {"totalizerR_places", 7, "totalizerR_value", "0.0f", 1},
      {"totalizerR_places", 3, "totalizerR_value", ".3f", 1},
      {"totalizerR_places", 3, "totalizerR_value2", ".3f", 1},
      {"totalizerNR_places", 6, "totalizerNR_value", ".6f", 1},
      {"totalizerNR_places", 1, "totalizerNR_value2", ".1f", 1},
  };
  for (const Case& c : cases) {
    kernel->value(c.unitVariable, c.code);
    kernel->value("RangeCopy", 10);
    kernel->value("flow_set4mA", 1);
    kernel->value("flow_set20mA", 2);
    readsSince(c.unitVariable);
    auto v = fill(c.variable);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.display) << c.variable << " " << c.code;
    EXPECT_EQ(v->TypeInfo()->EditFormat(), "%G") << c.variable;
    EXPECT_EQ(readsSince(c.unitVariable), c.reads) << c.variable << " " << c.code;
  }
}

// The header shows the measurement header_read_index names, in the format of that unit; a unit
// it does not know keeps "%G", an index it does not know gives ".1f" and no label.
TEST_F(HeronVariables, TheHeaderValueFollowsItsIndexAndThatUnit) {
  struct Case {
    std::int32_t index;
    const char* unitVariable;
    std::int32_t code;
    const char* label;
    const char* display;
  };
  const Case cases[] = {
      {0, "level_units", 45, "Level", ".3f"},    {0, "level_units", 47, "Level", ".1f"},
      {0, "level_units", 48, "Level", ".1f"},    {0, "level_units", 44, "Level", ".2f"},
      {0, "level_units", 99, "Level", "%G"},     {1, "flow_units", 130, "Flow", ".3f"},
      {1, "flow_units", 26, "Flow", ".1f"},      {1, "flow_units", 99, "Flow", "%G"},
      {2, "volume_units", 113, "Volume", ".0f"}, {2, "volume_units", 41, "Volume", ".1f"},
      {3, "level_units", 45, "", ".1f"},
  };
  for (const Case& c : cases) {
    kernel->value("header_read_index", c.index);
    kernel->value(c.unitVariable, c.code);
    readsSince("header_read_index");
    readsSince(c.unitVariable);
    auto v = create<_CVariable>();
    v->Label("held");
    fill("header_meas_value", v);
    EXPECT_EQ(v->Label(), c.label) << c.index << " " << c.code;
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.display) << c.index << " " << c.code;
    EXPECT_EQ(readsSince("header_read_index"), 2u);
    EXPECT_EQ(readsSince(c.unitVariable), c.index <= 2 ? 1u : 0u);
    ComPtr<_CDefinitionList> actions = v->PostReadActions();
    ASSERT_EQ(actions->Count(), 2);
    EXPECT_EQ(actions->Item(plat::Variant(1))->Name(), "set_header_read_index");
    EXPECT_EQ(actions->Item(plat::Variant(2))->Name(), "Trigger_Header_LED");
  }
}

TEST_F(HeronVariables, TrendCopiesRangeBetweenTheSetPointsOrUpToTheRange) {
  kernel->value("vol_set4mA", 100);
  kernel->value("vol_set20mA", 10);
  readsSince("vol_set4mA");
  readsSince("vol_set20mA");
  auto volume = fill("volume_value_Trend");
  EXPECT_EQ(volume->TypeInfo()->MinValues(0).toI4(), 10);
  EXPECT_EQ(volume->TypeInfo()->MaxValues(0).toI4(), 100);
  EXPECT_EQ(readsSince("vol_set4mA") + readsSince("vol_set20mA"), 6u);

  kernel->value("flow_set4mA", 3);
  kernel->value("flow_set20mA", 30);
  auto flow = fill("flow_value_Trend");
  EXPECT_EQ(flow->TypeInfo()->MinValues(0).toI4(), 3);
  EXPECT_EQ(flow->TypeInfo()->MaxValues(0).toI4(), 30);

  kernel->value("RangeCopy", 25);
  for (const char* name : {"level_value_Trend", "distance_value_Trend"}) {
    readsSince("RangeCopy");
    auto v = fill(name);
    EXPECT_EQ(v->TypeInfo()->MinValues(0).toI4(), 0) << name;
    EXPECT_EQ(v->TypeInfo()->MaxValues(0).toI4(), 25) << name;
    EXPECT_EQ(readsSince("RangeCopy"), 1u) << name;
  }
  // The measured values themselves have no range bounds.
  EXPECT_TRUE(fill("volume_value")->TypeInfo()->MinValues(0).isNull());
}

// The four codes offer the measurements the measure type serves; another type offers none.
TEST_F(HeronVariables, TheDynamicVariablesCodesFollowTheMeasureType) {
  const std::vector<std::string> flowAndLevel = {"Level",
                                                 "Flow",
                                                 "Volume (Sys Conflict)",
                                                 "Head",
                                                 "Distance",
                                                 "NR Totalizer Flow",
                                                 "R Totalizer Flow",
                                                 "Transducer Temp",
                                                 "Custom Unit"};
  const std::vector<std::string> volumeAndLevel = {"Level",
                                                   "Flow (Sys Conflict)",
                                                   "Volume",
                                                   "Head (Sys Conflict)",
                                                   "Distance",
                                                   "NR Totalizer Flow (Sys Conflict)",
                                                   "R Totalizer Flow (Sys Conflict)",
                                                   "Transducer Temp",
                                                   "Custom Unit"};
  struct Case {
    std::int32_t type;
    std::vector<std::string> codes;
  };
  const Case cases[] = {{1, flowAndLevel}, {2, volumeAndLevel}, {3, {}}, {1, flowAndLevel}};
  for (const Case& c : cases) {
    kernel->value("measure_type", c.type);
    for (const char* name : {"primary_variable_code", "secondary_variable_code",
                             "tertiary_variable_code", "fourth_variable_code"}) {
      auto v = create<_CVariable>();
      v->Handling(ddvhTWrite, false);  // the handling stays as it is
      readsSince("measure_type");
      fill(name, v);
      fill(name, v);  // a second fill never doubles
      const bool primary = std::string(name) == "primary_variable_code";
      const std::vector<std::string> expected =
          primary && !c.codes.empty()
              ? std::vector<std::string>(c.codes.begin(), c.codes.begin() + 3)
              : c.codes;
      EXPECT_EQ(enumeratorTexts(v), expected) << name << " " << c.type;
      EXPECT_EQ(readsSince("measure_type"), 2u) << name;
      EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
      EXPECT_TRUE(v->Handling(ddvhTRead)) << name;
      ComPtr<_CDefinitionList> edit = v->PostEditActions();
      EXPECT_EQ(edit ? edit->Count() : 0, primary ? 0 : 1) << name;
      if (!primary) EXPECT_EQ(edit->Item(plat::Variant(1))->Name(), "post_edit_dummy");
    }
  }
}

TEST_F(HeronVariables, LoopAndPercentAndTheTexts) {
  auto current = fill("current");
  EXPECT_TRUE(current->Handling(ddvhTWrite));
  EXPECT_TRUE(current->Handling(ddvhTRead));
  EXPECT_EQ(current->TypeInfo()->EditFormat(), "5.2f");
  EXPECT_EQ(current->TypeInfo()->DisplayFormat(), "5.2f");
  EXPECT_EQ(current->ConstantUnit(), "mA|kt|.b.mA.e.");
  auto percent = fill("percent_range");
  EXPECT_FALSE(percent->Handling(ddvhTWrite));
  EXPECT_EQ(percent->TypeInfo()->EditFormat(), "%G");
  EXPECT_EQ(percent->ConstantUnit(), "% ");
  EXPECT_TRUE(fill("totalizerNR_time")->Help().find("occurred.  Note") != std::string::npos);
  auto header = fill("header_unit");
  EXPECT_EQ(header->TypeInfo()->MaxEnumIndex(), 241);
  EXPECT_EQ(enumeratorTexts(header).size(), 19u);
  EXPECT_EQ(enumeratorTexts(fill("level_units")),
            (std::vector<std::string>{"ft|de|ft|kt|.b.ft.e.", "m|de|m|kt|.b.m.e.",
                                      "in|fr|p|de|Zoll|kt|.b.in.e.", "cm|kt|.b.cm.e."}));
}

// A float filled twice gets a new type object each time; an enumeration keeps its type and holds
// each enumerator once.
TEST_F(HeronVariables, AFloatGetsANewTypeAndAnEnumerationKeepsItsOwn) {
  auto v = create<_CVariable>();
  fill("level_value", v);
  ComPtr<_CType> first = v->TypeInfo();
  fill("level_value", v);
  EXPECT_NE(v->TypeInfo().get(), first.get());
  auto units = create<_CVariable>();
  fill("flow_units", units);
  ComPtr<_CType> kept = units->TypeInfo();
  fill("flow_units", units);
  EXPECT_EQ(units->TypeInfo().get(), kept.get());
  EXPECT_EQ(enumeratorTexts(units).size(), 10u);
}

// Both units of the history's first row fill as the Vireo's run-time unit does.
TEST_F(HeronVariables, TheFirstRowsUnitsFillAsTheVireosRunTimeUnit) {
  const auto* runtime = findBinding(SharedContent::kVireo3xR2Variables, "Runtime_units");
  ASSERT_TRUE(runtime);
  auto expected = create<_CVariable>();
  runtime->procedure(Context{kernel.get(), model.get(), "Runtime_units", driver, runtime->record},
                     expected.get());
  for (const char* name : {"Occurred_units", "Duration_units"}) {
    auto v = fill(name);
    EXPECT_EQ(v->Label(), expected->Label()) << name;
    EXPECT_EQ(v->Help(), expected->Help()) << name;
    EXPECT_EQ(enumeratorTexts(v), enumeratorTexts(expected)) << name;
  }
}

// The level distances take both formats by the level unit, each evaluation with reads of its
// own; the vessel's length its display format only; the maximum flow both by the flow unit.
TEST_F(HeronVariables, ConfigurationFormatsFollowTheUnitForEachFormat) {
  struct Case {
    const char* unitVariable;
    std::int32_t code;
    const char* variable;
    const char* display;
    const char* edit;
    std::size_t reads;
  };
  const Case cases[] = {
      {"level_units", 45, "Range", ".3f", ".3f", 6},
      {"level_units", 47, "Range", ".1f", ".1f", 4},
      {"level_units", 48, "Range", ".1f", ".1f", 4},
      {"level_units", 44, "Range", ".2f", ".2f", 6},
      {"level_units", 99, "Range", ".3f", ".3f", 6},
      {"level_units", 44, "blocking_dist", ".2f", ".2f", 6},
      {"level_units", 47, "SZHeight", ".1f", ".1f", 4},
      {"level_units", 47, "length", ".1f", "%G", 2},
      {"level_units", 45, "length", ".3f", "%G", 3},
      {"flow_units", 26, "max_flow", ".1f", ".1f", 4},
      {"flow_units", 16, "max_flow", ".2f", ".2f", 10},
      {"flow_units", 130, "max_flow", ".3f", ".3f", 10},
  };
  for (const Case& c : cases) {
    kernel->value(c.unitVariable, c.code);
    readsSince(c.unitVariable);
    auto v = fill(c.variable);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.display) << c.variable << " " << c.code;
    EXPECT_EQ(v->TypeInfo()->EditFormat(), c.edit) << c.variable << " " << c.code;
    EXPECT_EQ(readsSince(c.unitVariable), c.reads) << c.variable << " " << c.code;
  }
}

TEST_F(HeronVariables, ConfigurationHandlingAndTables) {
  for (const char* name : {"Trim4mA", "Trim20mA", "max_flow", "RangeCopy"}) {
    auto v = fill(name);
    EXPECT_TRUE(v->Handling(ddvhTRead)) << name;
    EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
  }
  for (const char* name : {"damping", "Range", "vessel_type", "measure_type", "factor_K",
                           "temp_comp_mode", "vol_set4mA", "speed_of_sound"}) {
    auto v = fill(name);
    EXPECT_TRUE(v->Handling(ddvhTRead) && v->Handling(ddvhTWrite)) << name;
  }
  auto vessel = create<_CVariable>();
  fill("vessel_type", vessel);
  fill("vessel_type", vessel);
  EXPECT_EQ(enumeratorTexts(vessel).size(), 10u);
  EXPECT_EQ(vessel->TypeInfo()->Enumerators(1)->Description(), "Vertical/Conical");
  EXPECT_EQ(vessel->TypeInfo()->Enumerators(1)->Help(), "Vertical Conical");
  auto k = fill("factor_K");
  EXPECT_EQ(k->TypeInfo()->DisplayFormat(), ".6f");
  EXPECT_EQ(k->TypeInfo()->EditFormat(), "%G");
  EXPECT_EQ(fill("damping")->TypeInfo()->EditFormat(), "4.0f");
  EXPECT_NE(fill("low_flow_cutoff")->Help().find("head is  below"), std::string::npos);
}

TEST_F(HeronVariables, EchoVariablesKindsHandlingAndActions) {
  struct Case {
    const char* name;
    enumDDVariableType kind;
    std::int16_t size;
    bool write;
  };
  const Case cases[] = {
      {"echo1_strength", ddvTUnsigned, 1, false},
      {"echo9_strength", ddvTUnsigned, 1, false},
      {"echo_list_length", ddvTUnsigned, 1, false},
      {"num_echos", ddvTUnsigned, 1, false},
      {"echo_strength", ddvTUnsigned, 1, false},
      {"echo_missing", ddvTUnsigned, 2, false},
      {"echo_loss_delay", ddvTInt, 2, true},
      {"Peak_Threshold", ddvTUnsigned, 1, true},
      {"echo_list_mode_helper", ddvTUnsigned, 1, true},
  };
  for (const Case& c : cases) {
    auto v = fill(c.name);
    EXPECT_EQ(v->TypeInfo()->Kind(), c.kind) << c.name;
    EXPECT_EQ(v->TypeInfo()->Size(), c.size) << c.name;
    EXPECT_TRUE(v->Handling(ddvhTRead)) << c.name;
    EXPECT_EQ(v->Handling(ddvhTWrite), c.write) << c.name;
  }
  EXPECT_EQ(fill("echo9_strength")->Label(), "Echo 9 Strength");
  auto tvg = fill("TVG");
  EXPECT_EQ(enumeratorTexts(tvg), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_FALSE(tvg->TypeInfo()->Enumerators(0));

  for (std::int32_t code : {47, 44, 45}) {
    kernel->value("level_units", code);
    auto location = create<_CVariable>();
    location->Label("held");
    location->Help("held");
    fill("new_saved_location", location);
    EXPECT_FALSE(location->Handling(ddvhTRead));
    EXPECT_TRUE(location->Handling(ddvhTWrite));
    EXPECT_EQ(location->Label(), "held");
    EXPECT_EQ(location->Help(), "held");
    const char* format = code == 47 ? ".1f" : code == 44 ? ".2f" : ".3f";
    EXPECT_EQ(location->TypeInfo()->DisplayFormat(), format);
    EXPECT_EQ(location->TypeInfo()->EditFormat(), format);
  }
  auto helper = create<_CVariable>();
  helper->Help("held");
  fill("echo_list_mode_helper", helper);
  fill("echo_list_mode_helper", helper);
  ASSERT_EQ(helper->PostEditActions()->Count(), 1);
  EXPECT_EQ(helper->PostEditActions()->Item(plat::Variant(1))->Name(),
            "write_echo_list_mode_to_device");
  EXPECT_EQ(helper->Help(), "held");
  auto rejection = create<_CVariable>();
  rejection->Help("held");
  fill("echo_rejection_status", rejection);
  EXPECT_EQ(rejection->Help(), "");
}

// A slot's status is labelled by the number its own marker holds, whatever the slot; its help
// stays the same.
TEST_F(HeronVariables, SlotLabelsFollowTheirOwnMarker) {
  struct Case {
    const char* slot;
    const char* marker;
    std::int32_t value;
    const char* label;
  };
  const Case cases[] = {{"Status_event7", "Marker7", 7, "#7  Status"},
                        {"Status_event12", "Marker12", 12, "#12 Status"},
                        {"Status_event3", "Marker3", 17, "#17 Status"},
                        {"Status_event4", "Marker4", 20, ""},
                        {"Status_event4", "Marker4", -1, ""},
                        {"Status_event19", "Marker19", 0, "Status"}};
  for (const Case& c : cases) {
    kernel->value(c.marker, c.value);
    readsSince(c.marker);
    auto v = create<_CVariable>();
    v->Label("held");
    fill(c.slot, v);
    EXPECT_EQ(v->Label(), c.label) << c.slot << " " << c.value;
    EXPECT_EQ(v->Help(), "Describes a fault,warning or informational event.");
    EXPECT_EQ(readsSince(c.marker), 1u);
    EXPECT_EQ(enumeratorTexts(v).size(), 27u);
  }
}

TEST_F(HeronVariables, HistoryUnitsEnumerationsAndActions) {
  for (std::int32_t code : {52, 51, 0}) {
    kernel->value("Occurred_units18", code);
    kernel->value("Duration_units5", code);
    const char* unit = code == 52 ? "h" : "s";
    EXPECT_EQ(fill("Time_Occurred18")->ConstantUnit(), unit) << code;
    EXPECT_EQ(fill("Duration5")->ConstantUnit(), unit) << code;
  }
  EXPECT_EQ(fill("Time_Occurred")->ConstantUnit(), "");
  EXPECT_TRUE(fill("Duration")->Help().starts_with(" When a fault"));
  // A second fill holds each enumerator once; Status_event alone has an action.
  for (const char* name : {"Status_event", "Status_event_local", "Status_event1"}) {
    auto v = create<_CVariable>();
    kernel->value("Marker1", 1);
    fill(name, v);
    fill(name, v);
    const auto texts = enumeratorTexts(v);
    ASSERT_EQ(texts.size(), 27u) << name;
    EXPECT_EQ(texts.back(), "Unknown Status");
    EXPECT_EQ(v->TypeInfo()->Size(), 2);
    ComPtr<_CDefinitionList> actions = v->PostReadActions();
    const bool device = std::string(name) == "Status_event";
    EXPECT_EQ(actions ? actions->Count() : 0, device ? 1 : 0) << name;
    if (device) EXPECT_EQ(actions->Item(plat::Variant(1))->Name(), "copy_status_event_value");
  }
}

// Both formats of a point follow its table's unit, each with reads of its own; the texts carry
// the point's two-digit number.
TEST_F(HeronVariables, StrappingPointsFollowTheirTablesUnit) {
  struct Case {
    const char* unitVariable;
    std::int32_t code;
    const char* point;
    const char* format;
    std::size_t reads;
    const char* label;
    const char* help;
  };
  const Case cases[] = {
      {"volume_units", 113, "VolPt05", ".0f", 6, "Pt 05 Vol",
       "Custom table volume entry corresponding to Pt 05 Lvl."},
      {"volume_units", 40, "VolPt21", ".1f", 6, "Pt 21 Vol",
       "Custom table volume entry corresponding to Pt 21 Lvl."},
      {"level_units", 45, "LvlVolPt01", ".3f", 6, "Pt 01 Lvl",
       "Custom table level entry corresponding to Pt 01 Vol."},
      {"level_units", 47, "LvlVolPt12", ".1f", 4, "Pt 12 Lvl",
       "Custom table level entry corresponding to Pt 12 Vol."},
      {"level_units", 44, "HeadFlowPt02", ".2f", 6, "Pt 02 Head",
       "Custom table level entry corresponding to Pt 02 Flow."},
      {"level_units", 48, "HeadFlowPt21", ".1f", 4, "Pt 21 Head",
       "Custom table level entry corresponding to Pt 21 Flow."},
      {"flow_units", 26, "FlowPt21", ".1f", 4, "Pt 21 Flow",
       "Custom table flow entry corresponding to Pt 21 Head."},
      {"flow_units", 136, "FlowPt21", ".3f", 10, "Pt 21 Flow",
       "Custom table flow entry corresponding to Pt 21 Head."},
  };
  for (const Case& c : cases) {
    kernel->value(c.unitVariable, c.code);
    readsSince(c.unitVariable);
    auto v = fill(c.point);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format) << c.point;
    EXPECT_EQ(v->TypeInfo()->EditFormat(), c.format) << c.point;
    EXPECT_EQ(readsSince(c.unitVariable), c.reads) << c.point;
    EXPECT_EQ(v->Label(), c.label);
    EXPECT_EQ(v->Help(), c.help);
    EXPECT_EQ(v->ConstantUnit(), "") << c.point;
    EXPECT_TRUE(v->Handling(ddvhTRead) && v->Handling(ddvhTWrite)) << c.point;
  }
  for (const char* name : {"vol_strap_tbl_length", "flow_strap_tbl_length"}) {
    auto v = create<_CVariable>();
    fill(name, v);
    ComPtr<_CType> kept = v->TypeInfo();
    fill(name, v);
    EXPECT_EQ(v->TypeInfo().get(), kept.get()) << name;
    EXPECT_EQ(v->TypeInfo()->Kind(), ddvTUnsigned);
    EXPECT_EQ(v->TypeInfo()->Size(), 1);
    EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
    EXPECT_EQ(v->Label(), "Table Length");
  }
}

TEST_F(HeronVariables, IdentityAndStatusVariables) {
  // The LED's handling by its colour: red reads, green writes, anything else both.
  struct Led {
    std::int32_t colour;
    bool read, write;
    std::size_t reads;
  };
  for (const Led& c : {Led{1, true, false, 1}, Led{2, false, true, 2}, Led{3, true, true, 2},
                       Led{0, true, true, 2}}) {
    kernel->value("DTM_LED_Handling", c.colour);
    readsSince("DTM_LED_Handling");
    auto led = fill("DTM_Header_LED");
    EXPECT_EQ(led->Handling(ddvhTRead), c.read) << c.colour;
    EXPECT_EQ(led->Handling(ddvhTWrite), c.write) << c.colour;
    EXPECT_EQ(readsSince("DTM_LED_Handling"), c.reads) << c.colour;
  }
  // Its texts are the status bits' descriptions, value by value.
  auto led = fill("DTM_Header_LED");
  auto faults = create<_CVariable>();
  fill("xmtr_specific_status_0", faults);
  fill("xmtr_specific_status_0", faults);
  auto warnings = fill("xmtr_specific_status_1");
  EXPECT_EQ(led->TypeInfo()->Enumerators(0)->Description(), "OK");
  for (std::int32_t n = 1; n <= 16; ++n)
    EXPECT_EQ(led->TypeInfo()->Enumerators(n)->Description(),
              faults->TypeInfo()->BitEnumerators(1 << (n - 1))->Description());
  for (std::int32_t n = 17; n <= 25; ++n)
    EXPECT_EQ(led->TypeInfo()->Enumerators(n)->Description(),
              warnings->TypeInfo()->BitEnumerators(1 << (n - 17))->Description());
  std::size_t bits = 0;
  for (std::int32_t mask = 1; mask <= 32768; mask <<= 1)
    if (faults->TypeInfo()->BitEnumerators(mask)) ++bits;
  EXPECT_EQ(bits, 16u);
  EXPECT_EQ(faults->TypeInfo()->BitEnumerators(4)->Help(),
            faults->TypeInfo()->BitEnumerators(8)->Help());
  EXPECT_TRUE(faults->TypeInfo()->BitEnumerators(256)->Status()->Other(ddsoTUncorrectable));

  auto type = fill("device_type");
  EXPECT_EQ(type->TypeInfo()->MaxEnumIndex(), 228);
  EXPECT_EQ(type->TypeInfo()->Enumerators(228)->Description(), "Model Heron");
  ASSERT_EQ(type->PostReadActions()->Count(), 2);
  EXPECT_EQ(type->PostReadActions()->Item(plat::Variant(1))->Name(), "TK_check_transmitter_rev");
  EXPECT_EQ(type->PostReadActions()->Item(plat::Variant(2))->Name(), "set_online_flag");

  // The manufacturers: 144 entries, filled twice not doubled, no label or help, handling kept.
  auto companies = create<_CVariable>();
  fill("company_identification_code", companies);
  fill("company_identification_code", companies);
  const auto texts = enumeratorTexts(companies);
  EXPECT_EQ(texts.size(), 144u);
  ComPtr<_CType> t = companies->TypeInfo();
  EXPECT_EQ(t->Enumerators(86)->Description(), "Corvane|kt|.b.Corvane.e.");
  EXPECT_EQ(t->Enumerators(1)->Description(), "Acromag|kt|.b.Acromag.e.");
  EXPECT_EQ(t->Enumerators(5)->Description(), "Elsag Bailey");
  EXPECT_EQ(t->Enumerators(22)->Description(), "Elsag Bailey");
  EXPECT_EQ(t->Enumerators(118)->Description(), "Action Instruments");
  EXPECT_EQ(t->Enumerators(100)->Description(), "Oval|kt|o-baru");
  EXPECT_EQ(t->Enumerators(90)->Description(), "Anderson Instrument Company");
  EXPECT_FALSE(t->Enumerators(141));
  EXPECT_EQ(t->Enumerators(253)->Description(), "Spcl|fr|Spécial|de|Sonder|kt|supesyaru");
  EXPECT_EQ(companies->Label(), "");
  EXPECT_TRUE(companies->Handling(ddvhTRead) && companies->Handling(ddvhTWrite));

  auto index = fill("header_read_index");
  ComPtr<_CType> it = index->TypeInfo();
  EXPECT_EQ(it->MaxEnumIndex(), 2);
  auto runTime = fill("RunTime");
  EXPECT_EQ(runTime->TypeInfo()->DisplayFormat(), ".1f");
  EXPECT_EQ(runTime->TypeInfo()->EditFormat(), "%G");
  EXPECT_TRUE(fill("device_id")->Handling(ddvhTWrite));
}

// Names are found exactly: another case, another kind or the empty name leave the object.
TEST_F(HeronVariables, ANameNotInTheTableLeavesTheObject) {
  for (const char* name : {"Level_value", "range", "root_menu", ""}) {
    auto v = create<_CVariable>();
    v->Label("as it came");
    EXPECT_EQ(fill(name, v).get(), v.get());
    EXPECT_EQ(v->Label(), "as it came") << name;
  }
  EXPECT_EQ(fill("level_value")->Label(), "Level");
  EXPECT_EQ(fill("Range")->Label(), "Range");
}

}  // namespace
