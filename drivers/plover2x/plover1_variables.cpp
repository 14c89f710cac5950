// The model's variables that differ from the Plover 2x R2's: the device identifier, writable
// here (set_device_id), and the unit selections, which know this revision's five flow units and
// four mass units only. Their records are the Plover 2x R2's with the rows of this revision; the
// rows keep the Plover 2x R2's texts where this revision's are the same.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/var_record.h"
#include "drivers/plover2x/plover1_content.h"
#include "drivers/plover2xr2/plover_unit_records.h"

namespace Plover2x {

using namespace VXRHartTypes;
using namespace DriverFramework;
using Plover2xR2::kCutoffUnits;
using Plover2xR2::kReadingUnits;
using Plover2xR2::UnitText;

namespace {

// The Plover 2x R2's row of that value (none: no constant, the build stops).
constexpr EnumRow rowOf(std::span<const EnumRow> rows, std::int32_t value) {
  for (const EnumRow& r : rows)
    if (r.value == value) return r;
  throw "the Plover 2x R2 has no row of that value";
}

// This revision writes the hour of the normal volumes out in Russian.
constexpr std::array<EnumRow, 5> kFlowRows = {
    rowOf(kReadingUnits, 123), rowOf(kReadingUnits, 130),
    EnumRow{121, "Nm3/h|ru|Нм3/час", rowOf(kReadingUnits, 121).help},
    EnumRow{122, "Nl/h|ru|Нл/час", rowOf(kReadingUnits, 122).help}, rowOf(kReadingUnits, 240)};
constexpr std::array<EnumRow, 4> kMassRows = {
    EnumRow{82, "lbs/H|ru|фунт/ч", Plover2xR2::kPoundsPerHour},
    EnumRow{81, "lbs/M|ru|фунт/мин", Plover2xR2::kPoundsPerMinute}, rowOf(kReadingUnits, 75),
    EnumRow{74, "kg/m|ru|кг/мин", Plover2xR2::kKilogramsPerMinute}};
constexpr std::array<EnumRow, 4> kCutoffMassRows = {
    rowOf(kCutoffUnits, 82), rowOf(kCutoffUnits, 81), rowOf(kCutoffUnits, 75),
    rowOf(kCutoffUnits, 74)};
constexpr std::array<EnumRow, 2> kTemperatureRows = {rowOf(kReadingUnits, 32),
                                                     rowOf(kReadingUnits, 33)};

constexpr auto kCutoffUnitRows = join(kFlowRows, kCutoffMassRows);
constexpr auto kPvUnitRows = join(kMassRows, kFlowRows);
constexpr auto kSvUnitRows = join(kTemperatureRows, kMassRows, kFlowRows);

constexpr VarRecord withRows(VarRecord r, std::span<const EnumRow> rows) {
  r.enumerators = rows;
  return r;
}

// Writable here; its help keeps the maker's words that the host cannot modify it, in four
// languages.
constexpr VarRecord kDeviceId = [] {
  VarRecord r = Plover2xR2::kDeviceId;
  r.handling = Handling::ReadWrite;
  r.help =
      "Field Device Identification- Uniquely identifies the Field Device when combined with "
      "the Manufacturer Identification and Device Type. Therefore, this variable cannot be "
      "modified by the Host user.|fr|Code d'identification d'instrument- Associé au code "
      "d'identification du fabricant et au type d'instrument, identifie de façon unique "
      "l'instrument. Cette variable ne peut donc pas être modifiée par "
      "l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in "
      "Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des "
      "Abfragemediums nicht veränderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha "
      "me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de "
      "hennkousurukotohadekimasenn.|ru|Идентификация полевого прибора- Вместе с кодом "
      "производителя и типом прибора однозначно определяет полевой прибор. Поэтому "
      "пользователь ведущего устройства не может изменить эту переменную.";
  return r;
}();
constexpr VarRecord kFlowUnits = withRows(Plover2xR2::kFlowUnits, kFlowRows);
constexpr VarRecord kMassUnits = [] {
  VarRecord r = withRows(Plover2xR2::kMassUnitsVar, kMassRows);
  r.help =
      "Mass Units - Select units of measurement.|ru|Единицы массового расхода - выберите "
      "единицы измерения.";
  return r;
}();
constexpr VarRecord kLowPvCutoffUnits = withRows(Plover2xR2::kLowPvCutoffUnits, kCutoffUnitRows);
constexpr VarRecord kPvDigitalUnits = withRows(Plover2xR2::kPvDigitalUnits, kPvUnitRows);
constexpr VarRecord kSvDigitalUnits = withRows(Plover2xR2::kSvDigitalUnits, kSvUnitRows);

// The cut-off's unit: the description of the row of this revision's mass or flow unit.
template <std::size_t N>
constexpr std::array<UnitText, N> unitTexts(const std::array<EnumRow, N>& rows) {
  std::array<UnitText, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {rows[i].value, rows[i].description};
  return out;
}
constexpr auto kMassTexts = unitTexts(kMassRows);
constexpr auto kFlowTexts = unitTexts(kFlowRows);
plat::ComPtr<_CVariable> cutoffUnit(const Context& c, _CVariable* v) {
  return Plover2xR2::cutoffUnitIn(c, v, kMassTexts, kFlowTexts);
}
constexpr VarRecord kLowPvCutoff = [] {
  VarRecord r = Plover2xR2::kLowPvCutoffWithoutUnit;
  r.rule = &cutoffUnit;
  return r;
}();

constexpr Replacement<Binding<_CVariable>> own(std::string_view name, const VarRecord& r) {
  return {name, var(name, r)};
}
constexpr Replacement<Binding<_CVariable>> kVariables[] = {
    own("device_id", kDeviceId),
    own("flow_units", kFlowUnits),
    own("mass_units", kMassUnits),
    own("low_pv_cutoff_units", kLowPvCutoffUnits),
    own("low_pv_cutoff_A", kLowPvCutoff),
    own("low_pv_cutoff_B", kLowPvCutoff),
    own("pv_digital_units", kPvDigitalUnits),
    own("sv_digital_units", kSvDigitalUnits),
};

}  // namespace

const std::span<const Replacement<Binding<_CVariable>>> kOwnVariables = kVariables;

}  // namespace Plover2x
