// The Plover 2x R2's records of the variables whose attributes its earlier revision, the Plover 2x,
// defines differently, with the unit rows and texts both build them from: the device
// identifier, the unit selections of the readings and the low-flow cut-off, whose unit follows
// the primary variable's.
//
// Contract:
// - The records are constant data; a record bound by another driver fills as this model's does.
// - cutoffUnitIn gives the variable the constant unit of the primary variable: with
//   primary_variable_code 0 (mass) the text of mass_units' value in the mass list, else the text
//   of flow_units' value in the flow list; a value neither list holds gives the list's first
//   text. One read of the code, one of the unit, through the kernel.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/var_record.h"

namespace Plover2xR2 {

using DriverFramework::EnumRow;
using DriverFramework::Handling;
using DriverFramework::VarRecord;

// The mass-flow rows, as the readings' unit lists hold them too.
inline constexpr std::string_view kPoundsPerDay =
    "Pounds Per Day|fr|Livres par jour|de|Pfund pro Tag|kt|ponndo pa- dei";
inline constexpr std::string_view kPoundsPerHour =
    "Pounds Per Hour|fr|Livres par heure|de|Pfund pr.Stunde|kt|ponndo pa- awa-";
inline constexpr std::string_view kPoundsPerMinute =
    "Pounds Per Minute|fr|Livres par minute|de|Pfund pro Minute|kt|ponndo pa- miniltutu";
inline constexpr std::string_view kKilogramsPerHour =
    "Kilograms Per Hour|fr|Kilogrammes par heure|de|Kilogramm p.Stunde|kt|kiroguramu pa- awa-";
inline constexpr std::string_view kKilogramsPerMinute =
    "Kilograms Per Minute|fr|Kilogrammes par minute|de|Kilogramm pr.Minute|kt|kiroguramu pa- "
    "miniltutu";
inline constexpr EnumRow kMassUnits[] = {
    {83, "lbs/d", kPoundsPerDay},
    {82, "lbs/H", kPoundsPerHour},
    {81, "lbs/min", kPoundsPerMinute},
    {76, "kg/d|ru|кг/д",
     "Kilograms Per Day|fr|Kilogrammes par jour|de|Kilogramm pr.Tag|kt|kiroguramu pa- dei"},
    {75, "kg/h|ru|кг/ч", kKilogramsPerHour},
    {74, "kg/min|ru|кг/мин", kKilogramsPerMinute}};

inline constexpr VarRecord kMassUnitsVar{
    .kind = VXRHartTypes::ddvTEnumerator,
    .size = 1,
    .classes = VXRHartTypes::ddvCComputation,
    .handling = Handling::Untouched,
    .label = "Mass Units|ru|Единицы массового расхода",
    .help =
        "The unit the mass flow readings show in.|ru|Единица, в которой показываются "
        "значения массового расхода.",
    .enumerators = kMassUnits};

inline constexpr VarRecord kDeviceId{
    .kind = VXRHartTypes::ddvTUnsigned,
    .size = 3,
    .classes = VXRHartTypes::ddvCHart,
    .handling = Handling::ReadOnly,
    .label = "Device ID|ru|Идентификатор прибора",
    .help =
        "Field Device Identification- Uniquely identifies the Field Device when combined with the "
        "Manufacturer Identification and Device Type. Therefore, this variable cannot be modified "
        "by the Host user."
        "|ru|Идентификация полевого прибора- Вместе с кодом производителя и типом прибора "
        "однозначно определяет полевой прибор. Поэтому пользователь ведущего устройства не может "
        "изменить эту переменную."};

// The secondary reading's units: the temperature rows, the gas-flow rows and the mass-flow rows;
// the primary reading's and the flow units are stretches of it.
inline constexpr EnumRow kReadingUnits[] = {
    {32, "°C|ru|°C", "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {33, "°F|ru|°F",
     "Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"},
    {240, "MM SCFD|ru|MM SCFD", "Million standard cubic feet per day."},
    {241, "MSCFD", "Thousand standard cubic feet per day."},
    {242, "SCFD", "Standard cubic feet per day."},
    {130, "SCFH|ru|SCFH", "Standard cubic feet per hour."},
    {123, "SCFM|ru|SCFM", "Standard cubic feet per minute."},
    {244, "Nm3/d|ru|Нм3/д", "Normal cubic meters per day."},
    {121, "Nm3/h|ru|Нм3/ч", "Normal cubic meters per hour."},
    {243, "Nm3/min|ru|Нм3/мин", "Normal cubic meters per minute."},
    {249, "Nl/d|ru|Нл/д", "Normal liters per day."},
    {122, "Nl/h|ru|Нл/ч", "Normal liters per hour."},
    {248, "Nl/min|ru|Нл/мин", "Normal liters per minute."},
    {83, "lbs/d", kPoundsPerDay},
    {82, "lbs/H", kPoundsPerHour},
    {81, "lbs/min", kPoundsPerMinute},
    {76, "kg/d|ru|кг/д",
     "Kilograms Per Day|fr|Kilogrammes par jour|de|Kilogramm pr.Tag|kt|"
     "kiroguramu pa- dei"},
    {75, "kg/h|ru|кг/ч", kKilogramsPerHour},
    {74, "kg/min|ru|кг/мин", kKilogramsPerMinute}};
inline constexpr std::span<const EnumRow> kGasFlowRows = std::span(kReadingUnits).subspan(2, 11);
inline constexpr EnumRow kCutoffUnits[] = {
    kReadingUnits[6],
    kReadingUnits[5],
    kReadingUnits[8],
    kReadingUnits[11],
    kReadingUnits[2],
    {82, "lb/h|de|lb/h|kt|.b.lb/h.e.", kPoundsPerHour},
    {81, "lb/min|de|lb/min|kt|.b.lb/min.e.", kPoundsPerMinute},
    {75, "kg/h|de|kg/h|kt|.b.kg/h.e.", kKilogramsPerHour},
    {74, "kg/min|kt|.b.kg/min.e.", kKilogramsPerMinute}};
inline constexpr VarRecord kFlowUnits{
    .kind = VXRHartTypes::ddvTEnumerator,
    .size = 1,
    .classes = VXRHartTypes::ddvCComputation,
    .handling = Handling::Untouched,
    .label = "Flow Units|ru|Единицы расхода",
    .help =
        "Flow Units - Select the units of measurement for the mass volumetric flow rate.|ru|"
        "Единицы расхода - выберете единицы измерения расхода",
    .enumerators = kGasFlowRows};
inline constexpr VarRecord kPvDigitalUnits{.kind = VXRHartTypes::ddvTEnumerator,
                                           .size = 1,
                                           .classes = VXRHartTypes::ddvCInput,
                                           .enumerators = std::span(kReadingUnits).subspan(2, 17)};
inline constexpr VarRecord kSvDigitalUnits{.kind = VXRHartTypes::ddvTEnumerator,
                                           .size = 1,
                                           .classes = VXRHartTypes::ddvCInput,
                                           .enumerators = kReadingUnits};
inline constexpr VarRecord kLowPvCutoffUnits{
    .kind = VXRHartTypes::ddvTEnumerator,
    .size = 1,
    .classes = VXRHartTypes::ddvCComputation,
    .label = "Units",
    .help = "Units - Select the units of measurement for the low flow cutoff.",
    .enumerators = kCutoffUnits};

// Without the rule that gives it its unit: each model names its own (cutoffUnitIn).
inline constexpr VarRecord kLowPvCutoffWithoutUnit{
    .kind = VXRHartTypes::ddvTFloat,
    .classes = VXRHartTypes::ddvCDevice,
    .handling = Handling::ReadWrite,
    .displayFormat = ".2f",
    .editFormat = ".2f",
    .label = "Low Flow Cutoff|ru|Точка малого расхода",
    .help =
        "Low Flow Cutoff - primary variable reading below which the indicated value will be "
        "forced to zero. This is useful if a non-zero PV is indicated when a no flow "
        "condition exists.|ru|Точка малого расхода – значение основной измеряемой "
        "величины, ниже которого измеренное значение будет равно нулю. Это полезно когда "
        "измеренное значение не равно нулю при отсутствии потока.",
};

// A unit code and the text the cut-off shows for it.
struct UnitText {
  std::int32_t code;
  std::string_view text;
};

plat::ComPtr<VXRHartTypes::_CVariable> cutoffUnitIn(const DriverFramework::Context& c,
                                                    VXRHartTypes::_CVariable* v,
                                                    std::span<const UnitText> massUnits,
                                                    std::span<const UnitText> flowUnits);

}  // namespace Plover2xR2
