// The model's relations, in DD order (unit, refresh and write-as-one interleaved); those that
// are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/refresh_list.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/shared/shared_content.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kRelationItems = [] {
  std::array<Item, 87> r{};
  std::size_t at = 0;
  for (const Item i : {
           Item{"runtime_units_relation", ddoKUnitDef},
           Item{"unit_rt", ddoKUnitDef},
           Item{"UnitRelLastRead", ddoKUnitDef},
           Item{"RefreshRelLastRead", ddoKRefreshDef},
       })
    r[at++] = i;
  for (std::string_view n : kRun<"pwr_flo_01_", 1, 30, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (std::string_view n : kRun<"pwr_flo_02_", 1, 30, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (const Item i : {
           Item{"flow_units_relation", ddoKUnitDef},
           Item{"mass_units_relation", ddoKUnitDef},
           Item{"temperature_units_relation", ddoKUnitDef},
           Item{"temperature_units_relation2", ddoKUnitDef},
           Item{"totalizer_units_relation", ddoKUnitDef},
           Item{"pv_units_relation", ddoKUnitDef},
           Item{"area_units_relation", ddoKUnitDef},
           Item{"diameter_units_relation", ddoKUnitDef},
           Item{"density_units_relation", ddoKUnitDef},
           Item{"custom_units_relation", ddoKUnitDef},
           Item{"primary_variable_code_refresh_relation", ddoKRefreshDef},
           Item{"secondary_variable_code_refresh_relation", ddoKRefreshDef},
           Item{"totalizer_places_relation", ddoKRefreshDef},
           Item{"flow_mass_places_relation", ddoKRefreshDef},
           Item{"density_refresh_relation", ddoKRefreshDef},
           Item{"density_refresh_relation2", ddoKRefreshDef},
           Item{"area_refresh_relation", ddoKRefreshDef},
           Item{"diameter_refresh_relation", ddoKRefreshDef},
           Item{"cal_tableA_refresh_relation", ddoKRefreshDef},
           Item{"cal_tableB_refresh_relation", ddoKRefreshDef},
           Item{"install_factors_refresh_relation", ddoKRefreshDef},
           Item{"unit_pv_digital_units", ddoKUnitDef},
           Item{"unit_sv_digital", ddoKUnitDef},
       })
    r[at++] = i;
  return r;
}();

// A member of the reading that element Index of dynamic_variables holds (the primary or
// secondary variable's), checked at one site: a missing element is reported twice there, a
// missing member once, a member other than a variable as such.
constexpr Reference dynamicMember(std::int16_t index, const MemberStep (&member)[1]) {
  return {.array = "dynamic_variables",
          .index = index,
          .element = member[0].site,
          .members = member,
          .target = Target::Variable,
          .variableSite = member[0].site,
          .wrongKind = kMustBeVariables};
}

// ---- unit relations -------------------------------------------------------------------------

constexpr std::string_view kFlowUnitVariables[] = {
    "flow1_value",  "flow1_value_TREND", "flow2_value",  "flow1_set20mA",
    "flow1_set4mA", "flow2_set20mA",     "flow2_set4mA", "flow_minimum_span"};
constexpr std::string_view kMassUnitVariables[] = {
    "mass1_value",  "mass1_value_TREND", "mass2_value",  "mass1_set20mA",
    "mass1_set4mA", "mass2_set20mA",     "mass2_set4mA", "mass_minimum_span"};
constexpr std::string_view kTemperatureUnitVariables[] = {
    "temperature_value", "temperature_value_TREND", "temp_set20mA",     "temp_set4mA",
    "temp_minimum_span", "stp_temperature",         "max_process_temp", "electronics_temp",
    "max_elec_temp",     "min_elec_temp",           "BathTemperature"};
constexpr std::string_view kTemperatureUnitVariables2[] = {"temperature_value_Plover_A4"};
constexpr std::string_view kTotalizerUnitVariables[] = {"totalizerR_value", "totalizerNR_value"};
constexpr std::string_view kPvUnitVariables[] = {"alarm_setpoint", "install_factor_A"};
constexpr std::string_view kAreaUnitVariables[] = {"area", "calareaA", "calareaB"};
constexpr std::string_view kDiameterUnitVariables[] = {"diameter"};
constexpr std::string_view kDensityUnitVariables[] = {"density_A", "density_B"};
constexpr std::string_view kSvDigitalVariables[] = {"sv_digital_value"};

// The primary variable's unit: member DIGITAL_UNITS of element 1 of dynamic_variables.
constexpr MemberStep kPvUnitStep[] = {{"DIGITAL_UNITS", {10889, 32}}};
constexpr Reference kPvUnit = dynamicMember(1, kPvUnitStep);

constexpr UnitRecord kFlowUnitsRelation{"flow_units", kFlowUnitVariables};
constexpr UnitRecord kMassUnitsRelation{"mass_units", kMassUnitVariables};
constexpr UnitRecord kTemperatureUnitsRelation{"temperature_units", kTemperatureUnitVariables};
constexpr UnitRecord kTemperatureUnitsRelation2{"temperature_units", kTemperatureUnitVariables2};
constexpr UnitRecord kTotalizerUnitsRelation{"totalizer_units", kTotalizerUnitVariables};
constexpr UnitRecord kPvUnitsRelation{{}, kPvUnitVariables, &kPvUnit};
constexpr UnitRecord kAreaUnitsRelation{"area_units", kAreaUnitVariables};
constexpr UnitRecord kDiameterUnitsRelation{"diameter_units", kDiameterUnitVariables};
constexpr UnitRecord kDensityUnitsRelation{"density_units", kDensityUnitVariables};
constexpr UnitRecord kUnitSvDigital{"sv_digital_units", kSvDigitalVariables};
constexpr Binding<_CUnit> kUnit[] = {
    unit("flow_units_relation", kFlowUnitsRelation),
    unit("mass_units_relation", kMassUnitsRelation),
    unit("temperature_units_relation", kTemperatureUnitsRelation),
    unit("temperature_units_relation2", kTemperatureUnitsRelation2),
    unit("totalizer_units_relation", kTotalizerUnitsRelation),
    unit("pv_units_relation", kPvUnitsRelation),
    unit("area_units_relation", kAreaUnitsRelation),
    unit("diameter_units_relation", kDiameterUnitsRelation),
    unit("density_units_relation", kDensityUnitsRelation),
    unit("unit_sv_digital", kUnitSvDigital),
};

// ---- refresh relations ----------------------------------------------------------------------

// The six range members of the primary (element 1) and secondary (element 2) variable's
// reading, each checked on a line of its own.
constexpr MemberStep kPrimaryUnits[] = {{"DIGITAL_UNITS", {10930, 40}}};
constexpr MemberStep kPrimarySpan[] = {{"MINIMUM_SPAN", {10931, 40}}};
constexpr MemberStep kPrimaryUsl[] = {{"UPPER_SENSOR_LIMIT", {10932, 40}}};
constexpr MemberStep kPrimaryLsl[] = {{"LOWER_SENSOR_LIMIT", {10933, 40}}};
constexpr MemberStep kPrimaryUrv[] = {{"UPPER_RANGE_VALUE", {10934, 40}}};
constexpr MemberStep kPrimaryLrv[] = {{"LOWER_RANGE_VALUE", {10935, 40}}};
constexpr MemberStep kSecondaryUnits[] = {{"DIGITAL_UNITS", {10941, 40}}};
constexpr MemberStep kSecondarySpan[] = {{"MINIMUM_SPAN", {10942, 40}}};
constexpr MemberStep kSecondaryUsl[] = {{"UPPER_SENSOR_LIMIT", {10943, 40}}};
constexpr MemberStep kSecondaryLsl[] = {{"LOWER_SENSOR_LIMIT", {10944, 40}}};
constexpr MemberStep kSecondaryUrv[] = {{"UPPER_RANGE_VALUE", {10945, 40}}};
constexpr MemberStep kSecondaryLrv[] = {{"LOWER_RANGE_VALUE", {10946, 40}}};
constexpr MemberStep kPrimaryValue[] = {{"DIGITAL_VALUE", {10958, 32}}};
constexpr MemberStep kInstallPrimaryUnits[] = {{"DIGITAL_UNITS", {11060, 55}}};
constexpr Reference kPrimaryRange[] = {
    dynamicMember(1, kPrimaryUnits), dynamicMember(1, kPrimarySpan), dynamicMember(1, kPrimaryUsl),
    dynamicMember(1, kPrimaryLsl),   dynamicMember(1, kPrimaryUrv),  dynamicMember(1, kPrimaryLrv)};
constexpr Reference kSecondaryRange[] = {
    dynamicMember(2, kSecondaryUnits), dynamicMember(2, kSecondarySpan),
    dynamicMember(2, kSecondaryUsl),   dynamicMember(2, kSecondaryLsl),
    dynamicMember(2, kSecondaryUrv),   dynamicMember(2, kSecondaryLrv)};
constexpr Reference kPrimaryDigitalValue = dynamicMember(1, kPrimaryValue);
constexpr Reference kInstallPrimaryUnit = dynamicMember(1, kInstallPrimaryUnits);

constexpr RefreshEntry kPrimaryRangeEntries[] = {
    RefreshEntry(kPrimaryRange[0]), RefreshEntry(kPrimaryRange[1]), RefreshEntry(kPrimaryRange[2]),
    RefreshEntry(kPrimaryRange[3]), RefreshEntry(kPrimaryRange[4]), RefreshEntry(kPrimaryRange[5])};
constexpr RefreshEntry kSecondaryRangeEntries[] = {
    RefreshEntry(kSecondaryRange[0]), RefreshEntry(kSecondaryRange[1]),
    RefreshEntry(kSecondaryRange[2]), RefreshEntry(kSecondaryRange[3]),
    RefreshEntry(kSecondaryRange[4]), RefreshEntry(kSecondaryRange[5])};
constexpr RefreshEntry kPrimaryCode[] = {"primary_variable_code"};
constexpr RefreshEntry kSecondaryCode[] = {"secondary_variable_code"};

constexpr RefreshEntry kTotalizerPlaces[] = {"totalizerR_places", "totalizerNR_places"};
constexpr RefreshEntry kTotalizerValues[] = {"totalizerR_value", "totalizerNR_value"};

constexpr RefreshEntry kFlowMassPlaces[] = {"flow_places", "mass_places"};
constexpr CollectionMember kFlow1Value{"flow1_reading", "DIGITAL_VALUE"};
constexpr CollectionMember kFlow2Value{"flow2_reading", "DIGITAL_VALUE"};
constexpr CollectionMember kMass1Value{"mass1_reading", "DIGITAL_VALUE"};
constexpr CollectionMember kMass2Value{"mass2_reading", "DIGITAL_VALUE"};
// Every reference finds one of the four value variables; the names after them move them last.
constexpr RefreshEntry kFlowMassValues[] = {RefreshEntry(kPrimaryDigitalValue),
                                            RefreshEntry(kFlow1Value),
                                            RefreshEntry(kFlow2Value),
                                            RefreshEntry(kMass1Value),
                                            RefreshEntry(kMass2Value),
                                            "flow1_value",
                                            "flow2_value",
                                            "mass1_value",
                                            "mass2_value"};

// What a change of the flow body's geometry or of the standard conditions rereads.
constexpr RefreshEntry kDensityReread[] = {"density_A",
                                           "density_B",
                                           "flow1_set20mA",
                                           "flow1_set4mA",
                                           "flow2_set20mA",
                                           "flow2_set4mA",
                                           "flow_upper_transducer_limit",
                                           "flow_lower_transducer_limit",
                                           "low_pv_cutoff_A",
                                           "low_pv_cutoff_B"};
constexpr RefreshEntry kStpTemperature[] = {"stp_temperature"};
constexpr RefreshEntry kStpPressure[] = {"stp_pressure"};
constexpr RefreshEntry kAreaReread[] = {"diameter",
                                        "flow1_set20mA",
                                        "flow1_set4mA",
                                        "flow2_set20mA",
                                        "flow2_set4mA",
                                        "flow_upper_transducer_limit",
                                        "flow_lower_transducer_limit",
                                        "low_pv_cutoff_A",
                                        "low_pv_cutoff_B"};
constexpr RefreshEntry kArea[] = {"area"};
constexpr RefreshEntry kDiameterReread[] = {"area",
                                            "flow1_set20mA",
                                            "flow1_set4mA",
                                            "flow2_set20mA",
                                            "flow2_set4mA",
                                            "flow_upper_transducer_limit",
                                            "flow_lower_transducer_limit",
                                            "low_pv_cutoff_A",
                                            "low_pv_cutoff_B"};
constexpr RefreshEntry kDiameter[] = {"diameter"};

template <std::size_t N>
constexpr std::array<RefreshEntry, N> entries(const std::array<std::string_view, N>& names) {
  std::array<RefreshEntry, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = RefreshEntry(names[i]);
  return out;
}
constexpr RefreshEntry kTableALength[] = {"flow_tbl_A_length"};
constexpr auto kTableAPoints = entries(join(kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>));
constexpr RefreshEntry kTableBLength[] = {"flow_tbl_B_length"};
constexpr auto kTableBPoints = entries(join(kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>));

constexpr RefreshEntry kInstallFactors[] = {"install_factor_A", "install_factor_B",
                                            "install_factor_C"};
constexpr RefreshEntry kInstallChanged[] = {"primary_variable_code",
                                            RefreshEntry(kInstallPrimaryUnit),
                                            "stp_temperature",
                                            "stp_pressure",
                                            "area",
                                            "diameter"};

constexpr RefreshListRecord kPrimaryVariableCodeRefresh{kPrimaryRangeEntries, kPrimaryCode};
constexpr RefreshListRecord kSecondaryVariableCodeRefresh{kSecondaryRangeEntries, kSecondaryCode};
constexpr RefreshListRecord kTotalizerPlacesRelation{kTotalizerPlaces, kTotalizerValues};
constexpr RefreshListRecord kFlowMassPlacesRelation{kFlowMassPlaces, kFlowMassValues};
constexpr RefreshListRecord kDensityRefresh{kDensityReread, kStpTemperature};
constexpr RefreshListRecord kDensityRefresh2{kDensityReread, kStpPressure};
constexpr RefreshListRecord kAreaRefresh{kAreaReread, kArea};
constexpr RefreshListRecord kDiameterRefresh{kDiameterReread, kDiameter};
constexpr RefreshListRecord kCalTableARefresh{kTableALength, kTableAPoints};
constexpr RefreshListRecord kCalTableBRefresh{kTableBLength, kTableBPoints};
constexpr RefreshListRecord kInstallFactorsRefresh{kInstallFactors, kInstallChanged};
constexpr Binding<_CRefresh> kRefresh[] = {
    refreshList("primary_variable_code_refresh_relation", kPrimaryVariableCodeRefresh),
    refreshList("secondary_variable_code_refresh_relation", kSecondaryVariableCodeRefresh),
    refreshList("totalizer_places_relation", kTotalizerPlacesRelation),
    refreshList("flow_mass_places_relation", kFlowMassPlacesRelation),
    refreshList("density_refresh_relation", kDensityRefresh),
    refreshList("density_refresh_relation2", kDensityRefresh2),
    refreshList("area_refresh_relation", kAreaRefresh),
    refreshList("diameter_refresh_relation", kDiameterRefresh),
    refreshList("cal_tableA_refresh_relation", kCalTableARefresh),
    refreshList("cal_tableB_refresh_relation", kCalTableBRefresh),
    refreshList("install_factors_refresh_relation", kInstallFactorsRefresh),
};

// ---- write-as-one relations -----------------------------------------------------------------

// Each calibration point: its power, then its flow; table A, then table B.
constexpr auto kPointPairs =
    join(interleave(kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>),
         interleave(kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>));
constexpr auto kWriteAsOneRecords = [] {
  std::array<WriteAsOneRecord, 60> out{};
  for (std::size_t i = 0; i < 60; ++i)
    out[i] = {std::span<const std::string_view>(kPointPairs).subspan(2 * i, 2)};
  return out;
}();
constexpr auto kWriteAsOne = [] {
  std::array<Binding<_CWriteAsOne>, 60> out{};
  const auto names = join(kRun<"pwr_flo_01_", 1, 30, 2>, kRun<"pwr_flo_02_", 1, 30, 2>);
  for (std::size_t i = 0; i < 60; ++i) out[i] = writeAsOne(names[i], kWriteAsOneRecords[i]);
  return out;
}();

// The relations that are the Vireo's: both run-time relations are its unit_rt, UnitRelLastRead
// its mended relation (unit Lastreadunit, reread Lastread).
constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh}};
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"runtime_units_relation", &SharedContent::kVireo3xR2Units, "unit_rt"},
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units},
    {"unit_pv_digital_units", &SharedContent::kVireo3xR2Units, "second_pv_unit_relation"},
    // Its own, kept in the shared content for the models that bind it.
    {"custom_units_relation", &SharedContent::kPlover2xR2Units}};

}  // namespace

const RelationBlock kRelationBlock{kRelationItems, kRefresh,    kUnit, kWriteAsOne,
                                   kSharedRefresh, kSharedUnit, {}};

}  // namespace Plover2xR2
