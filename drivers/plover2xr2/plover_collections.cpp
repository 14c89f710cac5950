// The model's collections, in DD order: the readings of its process values and totalizers, the
// signal check, the groups its menus show; DTMData is the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/shared/shared_content.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kCollectionNames =
    names({"DTMData", "flow1_reading", "mass1_reading", "flow2_reading", "mass2_reading",
           "temperature_reading", "totalizerNR_reading", "totalizerR_reading", "signal_menu_params",
           "density_units_collection", "totalizer_units_collection", "current_gas_temp_collection",
           "install_factor_collection", "air_equiv_collection", "custom_unit_reading"});
static_assert(kCollectionNames.size() == 15);

// ---- texts ----------------------------------------------------------------------------------

// Help of a reading's digital values (A) and of its analog value (B).
constexpr std::string_view kValueHelp =
    "Field Device Variable Value- Digital value that changes magnitude with respect to time "
    "with no user intervention.|fr|Valeur de la variable d'instrument- Valeur numérique qui "
    "varie dans le temps sans intervention de l'utilisateur.|de|Wert der Feldgerätevariablen- "
    "Digitalwert, der sich ohne Eingriff des Anwenders mit der Zeit ändert.|kt|fwi-rudodebaisu "
    "hennsuuno ti- yu-zano sousanasini zikannto tomoni henkasuru dezitaru tidesu.";
constexpr std::string_view kAnalogValueHelp =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal "
    "operating modes.|fr|Valeur de la sortie analogique- Valeur qui suit la valeur numérique "
    "en mode de fonctionnement normal.|de|Wert des Analogausgangs- Wert, der im normalen "
    "Betrieb dem Digitalwert folgt.|kt|.b.Analog Output .e.no ti- tuuzyouno unntenn mo-dode "
    "dezitaru tini tuizyuu suru tidesu.|ru|Значение аналогового выхода- Значение, которое в "
    "нормальных режимах работы следует за цифровым значением.";

constexpr std::string_view kFlowUnits = "Flow Units|ru|Единицы расхода";
constexpr std::string_view kMassUnits = "Mass Units|ru|Единицы массы";
constexpr std::string_view kUnits = "Units|ru|Единицы";
constexpr std::string_view kPvFlow = "PV Flow|ru|Расход ПП";
constexpr std::string_view kPvMass = "PV Mass|ru|Масса ПП";
constexpr std::string_view kProcessTemperature = "Process Temperature|ru|Температура процесса";
constexpr std::string_view kPvLoop = "PV Loop|ru|Токовая петля ПП";
constexpr std::string_view kSvLoop = "SV Loop|ru|Токовая петля ВП";
constexpr std::string_view kPvPercentRange = "PV % Range|ru|% диапазона ПП";
constexpr std::string_view kSvPercentRange = "SV % Range|ru|% диапазона ВП";
constexpr std::string_view kAo1Lower = "AO1 Lwr Range Val|ru|Нижнее значение диапазона АВ1";
constexpr std::string_view kAo1Upper = "AO1 Upr Range Val|ru|Верхнее значение диапазона АВ1";
constexpr std::string_view kAo2Lower = "AO2 Lwr Range Val|ru|Нижнее значение диапазона АВ2";
constexpr std::string_view kAo2Upper = "AO2 Upr Range Val|ru|Верхнее значение диапазона АВ2";
constexpr std::string_view kTotalizerUnits = "Totalizer Units|ru|Единицы сумматора";
constexpr std::string_view kNrTotalizerFlow =
    "NR Totalizer Flow|ru|Расход по не сбрасываемому сумматору";
constexpr std::string_view kRTotalizerFlow =
    "R Totalizer Flow|ru|Расход по сбрасываемому сумматору";
constexpr std::string_view kSignal = "Signal|ru|Сигнал";
constexpr std::string_view kCustomUnit = "Custom Unit|ru|Пользовательские единицы";
constexpr std::string_view kSignalHelp =
    "Displays the signal and the corresponding value of the PV. These values can be compared "
    "against the original calibration data to determine if configuration of the Plover has "
    "changed since originally calibrated.|ru|Показывает сигнал и соответствующее значение ПП. "
    "Эти значения можно сравнить с исходными калибровочными данными, чтобы определить, "
    "изменилась ли конфигурация Plover после исходной калибровки.";

constexpr Ref var(std::string_view name) { return {name}; }

// ---- the readings of the process values -------------------------------------------------------

// A reading's variables and texts; the second readings (flow2, mass2) have no trend member, the
// temperature lists its trend before its second value.
struct Reading {
  std::string_view units, unitsText, value, valueText, value2, trend, upperLimit, lowerLimit, span,
      analog, analogText, percent, percentText, lower, lowerText, upper, upperText;
};
enum class Shape : std::uint8_t { First, Second, Temperature };

template <std::size_t N>
constexpr std::array<MemberRecord, N> readingMembers(const Reading& r, Shape shape) {
  const MemberRecord value{"DIGITAL_VALUE", var(r.value), nullptr, r.valueText, kValueHelp};
  const MemberRecord value2{"DIGITAL_VALUE2", var(r.value2), nullptr, r.valueText, kValueHelp};
  const MemberRecord trend{"DIGITAL_VALUE_TREND", var(r.trend), nullptr, r.valueText, kValueHelp};
  std::array<MemberRecord, N> out{};
  std::size_t at = 0;
  out[at++] = {"DIGITAL_UNITS", var(r.units), nullptr, r.unitsText};
  out[at++] = value;
  if (shape == Shape::Temperature) {
    out[at++] = trend;
    out[at++] = value2;
  } else {
    out[at++] = value2;
    if (shape == Shape::First) out[at++] = trend;
  }
  for (const MemberRecord& m : {
           MemberRecord{"SENSOR_UNITS", var(r.units)},
           MemberRecord{"UPPER_SENSOR_LIMIT", var(r.upperLimit)},
           MemberRecord{"LOWER_SENSOR_LIMIT", var(r.lowerLimit)},
           MemberRecord{"MINIMUM_SPAN", var(r.span)},
           MemberRecord{"DAMPING_VALUE", var("damping")},
           MemberRecord{"ANALOG_VALUE", var(r.analog), nullptr, r.analogText, kAnalogValueHelp},
           MemberRecord{"ALARM_CODE", var("fault")},
           MemberRecord{"PERCENT_RANGE", var(r.percent), nullptr, r.percentText},
           MemberRecord{"TRANSFER_FUNCTION", var("transfer_function")},
           MemberRecord{"RANGE_UNITS", var(r.units)},
           MemberRecord{"LOWER_RANGE_VALUE", var(r.lower), nullptr, r.lowerText},
           MemberRecord{"UPPER_RANGE_VALUE", var(r.upper), nullptr, r.upperText},
           MemberRecord{"SENSOR_SERIAL_NUMBER", var("sensor_serial_number")},
       })
    out[at++] = m;
  return out;
}

constexpr auto kFlow1Members = readingMembers<17>(
    {"flow_units", kFlowUnits, "flow1_value", kPvFlow, "flow1_value", "flow1_value_TREND",
     "flow_upper_transducer_limit", "flow_lower_transducer_limit", "flow_minimum_span", "current",
     kPvLoop, "percent_range", kPvPercentRange, "flow1_set4mA", kAo1Lower, "flow1_set20mA",
     kAo1Upper},
    Shape::First);
constexpr auto kMass1Members = readingMembers<17>(
    {"mass_units", kMassUnits, "mass1_value", kPvMass, "mass1_value", "mass1_value_TREND",
     "mass_upper_transducer_limit", "mass_lower_transducer_limit", "mass_minimum_span", "current",
     kPvLoop, "percent_range", kPvPercentRange, "mass1_set4mA", kAo1Lower, "mass1_set20mA",
     kAo1Upper},
    Shape::First);
constexpr auto kFlow2Members = readingMembers<16>({"flow_units",
                                                   kUnits,
                                                   "flow2_value",
                                                   "",
                                                   "flow2_value",
                                                   {},
                                                   "flow_upper_transducer_limit",
                                                   "flow_lower_transducer_limit",
                                                   "flow_minimum_span",
                                                   "SV_current",
                                                   kSvLoop,
                                                   "SV_percent_range",
                                                   kSvPercentRange,
                                                   "flow2_set4mA",
                                                   kAo2Lower,
                                                   "flow2_set20mA",
                                                   kAo2Upper},
                                                  Shape::Second);
constexpr auto kMass2Members = readingMembers<16>({"mass_units",
                                                   kUnits,
                                                   "mass2_value",
                                                   "",
                                                   "mass2_value",
                                                   {},
                                                   "mass_upper_transducer_limit",
                                                   "mass_lower_transducer_limit",
                                                   "mass_minimum_span",
                                                   "SV_current",
                                                   kSvLoop,
                                                   "SV_percent_range",
                                                   kSvPercentRange,
                                                   "mass2_set4mA",
                                                   kAo2Lower,
                                                   "mass2_set20mA",
                                                   kAo2Upper},
                                                  Shape::Second);
constexpr auto kTemperatureMembers = readingMembers<17>(
    {"temperature_units", kUnits, "temperature_value", kProcessTemperature,
     "temperature_value_Plover_A4", "temperature_value_TREND", "temp_upper_transducer_limit",
     "temp_lower_transducer_limit", "temp_minimum_span", "SV_current", kSvLoop, "SV_percent_range",
     kSvPercentRange, "temp_set4mA", kAo2Lower, "temp_set20mA", kAo2Upper},
    Shape::Temperature);

// ---- the other collections ------------------------------------------------------------------

constexpr MemberRecord kTotalizerNrMembers[] = {
    {"DIGITAL_UNITS", var("totalizer_units"), nullptr, kTotalizerUnits},
    {"DIGITAL_VALUE", var("totalizerNR_value"), nullptr, kNrTotalizerFlow},
    {"DIGITAL_VALUE2", var("totalizerNR_value"), nullptr, kNrTotalizerFlow}};
constexpr MemberRecord kTotalizerRMembers[] = {
    {"DIGITAL_UNITS", var("totalizer_units"), nullptr, kTotalizerUnits},
    {"DIGITAL_VALUE", var("totalizerR_value"), nullptr, kRTotalizerFlow},
    {"DIGITAL_VALUE2", var("totalizerR_value"), nullptr, kRTotalizerFlow}};

// The primary variable's value: DIGITAL_VALUE of the reading transmitter_variables holds at the
// index primary_variable_code has now, whatever its kind; where it fails the member keeps the
// undefined definition it was made with.
constexpr MemberStep kPvDigitalValue[] = {{"DIGITAL_VALUE", {1076, 72}}};
constexpr Reference kPvValue{.array = "transmitter_variables",
                             .indexVariable = "primary_variable_code",
                             .element = {1076, 72},
                             .members = kPvDigitalValue};
constexpr MemberRecord kSignalMenuMembers[] = {{"PV_VALUE", {}, &kPvValue},
                                               {"SIGNAL_VALUE", var("signal"), nullptr, kSignal}};

constexpr MemberRecord kDensityUnitsMembers[] = {
    {"DIGITAL_UNITS", var("density_units"), nullptr, kUnits}};
constexpr MemberRecord kTotalizerUnitsMembers[] = {
    {"DIGITAL_UNITS", var("totalizer_units"), nullptr, kUnits}};
constexpr MemberRecord kCurrentGasTempMembers[] = {
    {"A", var("temperature_value_Plover_A4"), nullptr, kProcessTemperature}};
constexpr MemberRecord kInstallFactorMembers[] = {
    {"A", var("install_factor_A"), nullptr, "A|ru|А"},
    {"B", var("install_factor_B"), nullptr, "B|ru|В"},
    {"C", var("install_factor_C"), nullptr, "C|ru|С"}};
constexpr MemberRecord kAirEquivMembers[] = {
    {"A", var("air_equiv_used_A"), nullptr, "Air Equiv - A|ru|Эквивалент воздуха - А"},
    {"B", var("air_equiv_used_B"), nullptr, "Air Equiv - B|ru|Эквивалент воздуха - В"}};
constexpr MemberRecord kCustomUnitMembers[] = {
    {"DIGITAL_UNITS", var("custom_unit_text_fake")},
    {"DIGITAL_VALUE", var("custom_unit_value"), nullptr, kCustomUnit, kValueHelp},
    {"DIGITAL_VALUE2", var("custom_unit_value"), nullptr, kCustomUnit, kValueHelp}};

// A label or help left out ({}) stays as the collection holds it; "" sets the empty text.
constexpr MemberCollectionRecord kFlow1Reading{kFlow1Members};
constexpr MemberCollectionRecord kMass1Reading{kMass1Members};
constexpr MemberCollectionRecord kFlow2Reading{kFlow2Members};
constexpr MemberCollectionRecord kMass2Reading{kMass2Members};
constexpr MemberCollectionRecord kTemperatureReading{kTemperatureMembers};
constexpr MemberCollectionRecord kTotalizerNrReading{kTotalizerNrMembers, ""};
constexpr MemberCollectionRecord kTotalizerRReading{kTotalizerRMembers};
constexpr MemberCollectionRecord kSignalMenuParams{kSignalMenuMembers, {}, kSignalHelp};
constexpr MemberCollectionRecord kDensityUnitsCollection{kDensityUnitsMembers, "Density"};
constexpr MemberCollectionRecord kTotalizerUnitsCollection{kTotalizerUnitsMembers, ""};
constexpr MemberCollectionRecord kCurrentGasTempCollection{kCurrentGasTempMembers,
                                                           "Current Temperature"};
constexpr MemberCollectionRecord kInstallFactorCollection{kInstallFactorMembers, "Install Factor "};
constexpr MemberCollectionRecord kAirEquivCollection{kAirEquivMembers, ""};
constexpr MemberCollectionRecord kCustomUnitReading{kCustomUnitMembers, kCustomUnit};

constexpr Binding<_CCollection> kOwn[] = {
    memberCollection("flow1_reading", kFlow1Reading),
    memberCollection("mass1_reading", kMass1Reading),
    memberCollection("flow2_reading", kFlow2Reading),
    memberCollection("mass2_reading", kMass2Reading),
    memberCollection("temperature_reading", kTemperatureReading),
    memberCollection("totalizerNR_reading", kTotalizerNrReading),
    memberCollection("totalizerR_reading", kTotalizerRReading),
    memberCollection("signal_menu_params", kSignalMenuParams),
    memberCollection("density_units_collection", kDensityUnitsCollection),
    memberCollection("totalizer_units_collection", kTotalizerUnitsCollection),
    memberCollection("current_gas_temp_collection", kCurrentGasTempCollection),
    memberCollection("install_factor_collection", kInstallFactorCollection),
    memberCollection("air_equiv_collection", kAirEquivCollection),
    memberCollection("custom_unit_reading", kCustomUnitReading),
};

constexpr SharedBinding<_CCollection> kShared[] = {
    {"DTMData", &SharedContent::kVireo3xR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, kOwn, kShared};

const ContentBlocks kContentBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                                   kRelationBlock, kArrayBlock,   kCollectionBlock};

DriverFramework::ContentTables assembledContent() {
  return DriverFramework::assembleContent(kContentBlocks);
}

}  // namespace Plover2xR2
