#include "runtime/loomcast/src/hart_units.h"

#include <algorithm>
#include <array>

#include "platform/base/ascii.h"

namespace LoomcastLib {

namespace {

using Q = Quantity;

// Factors: the number of these units in one base unit. Base units: degC, Pa, Cum/s, m/s,
// Cum, m, s, kg, kg/s, kg/Cum, V, ohm, the watt-hour (energy) and the watt (power).
constexpr double kFt3 = 35.3146667215;       // Cuft in one Cum
constexpr double kUsGal = 264.1720524;       // gal in one Cum
constexpr double kImpGal = 219.969248299;    // Impgal in one Cum
constexpr double kBbl = 6.28981077381;       // oil barrels in one Cum
constexpr double kLb = 2.20462262;           // lb in one kg
constexpr double kSTon = 0.00110231131092;   // short tons in one kg
constexpr double kLTon = 0.000984206527611;  // long tons in one kg

constexpr std::array kRows = std::to_array<UnitRow>({
    // Temperature
    {32, "degC", 1, 0, Q::Temperature},
    {33, "degF", 1.8, 17.77777777778, Q::Temperature},
    {34, "degR", 1.8, 273.15, Q::Temperature},
    {35, "Kelvin", 1, 273.15, Q::Temperature},
    // Pressure
    {1, "inH2O", 0.0040186465, 0, Q::Pressure},
    {2, "inHg", 0.000295299801647, 0, Q::Pressure},
    {3, "ftH2O", 0.000334887208333, 0, Q::Pressure},
    {4, "mmH2O", 0.10207, 0, Q::Pressure},
    {5, "mmHg", 0.00750061575846, 0, Q::Pressure},
    {6, "psi", 0.0001450377, 0, Q::Pressure},
    {7, "bar", 0.00001, 0, Q::Pressure},
    {8, "mbar", 0.01, 0, Q::Pressure},
    {9, "g/Sqcm", 0.0101971621298, 0, Q::Pressure},
    {10, "kg/Sqcm", 0.0000101971621298, 0, Q::Pressure},
    {11, "Pa", 1, 0, Q::Pressure},
    {12, "kPa", 0.001, 0, Q::Pressure},
    {13, "torr", 0.00750061682704, 0, Q::Pressure},
    {14, "atm", 0.00000986923266716, 0, Q::Pressure},
    {237, "MPa", 0.000001, 0, Q::Pressure},
    {238, "inH2O @4DegC", 0.0040147461, 0, Q::Pressure},
    {239, "mmH2O @4DegC", 0.10197455094, 0, Q::Pressure},
    {161, "hPa", 0.01, 0, Q::Pressure},
    // Volume flow
    {15, "Cuft/min", kFt3 * 60, 0, Q::VolumeFlow},
    {16, "gal/min", 15850.32315, 0, Q::VolumeFlow},
    {17, "L/min", 60000, 0, Q::VolumeFlow},
    {18, "Impgal/min", kImpGal * 60, 0, Q::VolumeFlow},
    {19, "Cum/h", 3600, 0, Q::VolumeFlow},
    {22, "gal/s", kUsGal, 0, Q::VolumeFlow},
    {23, "MMgal/d", kUsGal * 86400 / 1e6, 0, Q::VolumeFlow},
    {24, "L/s", 1000, 0, Q::VolumeFlow},
    {25, "ML/d", 86.4, 0, Q::VolumeFlow},
    {26, "Cuft/s", kFt3, 0, Q::VolumeFlow},
    {27, "Cuft/d", kFt3 * 86400, 0, Q::VolumeFlow},
    {28, "Cum/s", 1, 0, Q::VolumeFlow},
    {29, "Cum/d", 86400, 0, Q::VolumeFlow},
    {30, "Impgal/h", kImpGal * 3600, 0, Q::VolumeFlow},
    {31, "Impgal/d", kImpGal * 86400, 0, Q::VolumeFlow},
    {121, "NmlCum/h", 3600, 0, Q::VolumeFlow},
    {122, "NmlL/h", 3600000, 0, Q::VolumeFlow},
    {123, "StdCuft/min", kFt3 * 60, 0, Q::VolumeFlow},
    {130, "Cuft/h", kFt3 * 3600, 0, Q::VolumeFlow},
    {131, "Cum/min", 60, 0, Q::VolumeFlow},
    {132, "bbl/s", kBbl, 0, Q::VolumeFlow},
    {133, "bbl/min", kBbl * 60, 0, Q::VolumeFlow},
    {134, "bbl/h", kBbl * 3600, 0, Q::VolumeFlow},
    {135, "bbl/d", kBbl * 86400, 0, Q::VolumeFlow},
    {136, "gal/h", kUsGal * 3600, 0, Q::VolumeFlow},
    {137, "Impgal/s", kImpGal, 0, Q::VolumeFlow},
    {138, "L/h", 3600000, 0, Q::VolumeFlow},
    {235, "gal/d", kUsGal * 86400, 0, Q::VolumeFlow},
    // Velocity
    {20, "ft/s", 3.280839895, 0, Q::Velocity},
    {21, "m/s", 1, 0, Q::Velocity},
    {120, "m/h", 3600, 0, Q::Velocity},
    // Volume
    {40, "gal", kUsGal, 0, Q::Volume},
    {41, "L", 1000, 0, Q::Volume},
    {42, "Impgal", kImpGal, 0, Q::Volume},
    {43, "Cum", 1, 0, Q::Volume},
    {46, "bbl", 8.648489387, 0, Q::Volume},
    {154, "Cudm", 1000, 0, Q::Volume},
    {155, "Cucm", 1000000, 0, Q::Volume},
    {156, "US gal", kUsGal, 0, Q::Volume},
    {157, "US Kgal", kUsGal / 1000, 0, Q::Volume},
    {110, "bush", 28.3775932584, 0, Q::Volume},
    {111, "Cuyd", 1.30795061931, 0, Q::Volume},
    {112, "Cuft", kFt3, 0, Q::Volume},
    {113, "Cuin", 61023.7440947, 0, Q::Volume},
    {124, "bbl(liq)", 8.38665, 0, Q::Volume},
    {166, "NmlCum", 1, 0, Q::Volume},
    {167, "NmlL", 1000, 0, Q::Volume},
    {168, "StdCuft", kFt3, 0, Q::Volume},
    {236, "hL", 10, 0, Q::Volume},
    // Length
    {44, "ft", 3.280839895, 0, Q::Length},
    {45, "m", 1, 0, Q::Length},
    {47, "in", 39.37007874, 0, Q::Length},
    {48, "cm", 100, 0, Q::Length},
    {49, "mm", 1000, 0, Q::Length},
    // Time
    {50, "min", 0.016666667, 0, Q::Time},
    {51, "s", 1, 0, Q::Time},
    {52, "h", 1.0 / 3600, 0, Q::Time},
    {53, "d", 1.0 / 86400, 0, Q::Time},
    // Mass
    {60, "g", 1000, 0, Q::Mass},
    {61, "kg", 1, 0, Q::Mass},
    {62, "MetTon", 0.001, 0, Q::Mass},
    {63, "lb", kLb, 0, Q::Mass},
    {64, "STon", kSTon, 0, Q::Mass},
    {65, "LTon", kLTon, 0, Q::Mass},
    {125, "ounce", 35.2739619496, 0, Q::Mass},
    // Mass flow
    {70, "g/s", 1000, 0, Q::MassFlow},
    {71, "g/min", 60000, 0, Q::MassFlow},
    {72, "g/h", 3600000, 0, Q::MassFlow},
    {73, "kg/s", 1, 0, Q::MassFlow},
    {74, "kg/min", 60, 0, Q::MassFlow},
    {75, "kg/h", 3600, 0, Q::MassFlow},
    {76, "kg/d", 86400, 0, Q::MassFlow},
    {77, "MetTon/min", 0.06, 0, Q::MassFlow},
    {78, "MetTon/h", 3.6, 0, Q::MassFlow},
    {79, "MetTon/d", 86.4, 0, Q::MassFlow},
    {80, "lb/s", kLb, 0, Q::MassFlow},
    {81, "lb/min", kLb * 60, 0, Q::MassFlow},
    {82, "lb/h", kLb * 3600, 0, Q::MassFlow},
    {83, "lb/d", kLb * 86400, 0, Q::MassFlow},
    {84, "STon/min", kSTon * 60, 0, Q::MassFlow},
    {85, "STon/h", kSTon * 3600, 0, Q::MassFlow},
    {86, "STon/d", kSTon * 86400, 0, Q::MassFlow},
    {87, "LTon/h", kLTon * 3600, 0, Q::MassFlow},
    {88, "LTon/d", kLTon * 86400, 0, Q::MassFlow},
    // Density
    {90, "SGU", 0, 0, Q::Density},
    {91, "g/Cucm", 0.001, 0, Q::Density},
    {92, "kg/Cum", 1, 0, Q::Density},
    {93, "lb/gal", kLb / kUsGal, 0, Q::Density},
    {94, "lb/Cuft", kLb / kFt3, 0, Q::Density},
    {95, "g/mL", 0.001, 0, Q::Density},
    {96, "kg/L", 0.001, 0, Q::Density},
    {97, "g/L", 1, 0, Q::Density},
    {98, "lb/Cuin", kLb / 61023.7440947, 0, Q::Density},
    {99, "STon/Cuyd", kSTon / 1.30795061931, 0, Q::Density},
    {100, "degTwad", 0, 0, Q::Density},
    {102, "degBaum hv", 0, 0, Q::Density},
    {103, "degBaum lt", 0, 0, Q::Density},
    {104, "degAPI", 0, 0, Q::Density},
    // Viscosity
    {54, "cSt", 1, 0, Q::Viscosity},
    {55, "cP", 1, 0, Q::Viscosity},
    // Electromotive force
    {36, "mV", 1000, 0, Q::ElectromotiveForce},
    {58, "V", 1, 0, Q::ElectromotiveForce},
    // Current
    {39, "mA", 1, 0, Q::Current},
    // Resistance
    {37, "ohm", 1, 0, Q::Resistance},
    {163, "kO", 0.001, 0, Q::Resistance},
    // Energy (base: the watt-hour)
    {89, "datherm", 3.41214163313e-06, 0, Q::Energy},
    {126, "ft lbf", 2655.2237374, 0, Q::Energy},
    {128, "kWh", 0.001, 0, Q::Energy},
    {164, "MJ", 0.0036, 0, Q::Energy},
    {165, "Btu", 3.41214163313, 0, Q::Energy},
    {162, "Mcal", 0.000859845227859, 0, Q::Energy},
    // Power (base: the watt)
    {127, "kW", 0.001, 0, Q::Power},
    {129, "hp", 0.001341022, 0, Q::Power},
    {140, "Mcal/h", 0.000859845227859, 0, Q::Power},
    {141, "MJ/h", 0.0036, 0, Q::Power},
    {142, "Btu/h", 3.41214163313, 0, Q::Power},
    // Not converted
    {38, "Hz", 0, 0, Q::NotConverted},
    {56, "uMho", 0, 0, Q::NotConverted},
    {57, "%", 0, 0, Q::NotConverted},
    {59, "pH", 0, 0, Q::NotConverted},
    {66, "mS/cm", 0, 0, Q::NotConverted},
    {67, "uS/cm", 0, 0, Q::NotConverted},
    {101, "degBrix", 0, 0, Q::NotConverted},
    {105, "% sol-wt", 0, 0, Q::NotConverted},
    {106, "% sol-vol", 0, 0, Q::NotConverted},
    {107, "degBall", 0, 0, Q::NotConverted},
    {108, "proof/vol", 0, 0, Q::NotConverted},
    {109, "proof/mass", 0, 0, Q::NotConverted},
    {139, "ppm", 0, 0, Q::NotConverted},
    {150, "% Stm Qual", 0, 0, Q::NotConverted},
    {151, "ft.in16", 0, 0, Q::NotConverted},
    {152, "Cuft/lb", 0, 0, Q::NotConverted},
    {153, "pF", 0, 0, Q::NotConverted},
    {160, "% plato", 0, 0, Q::NotConverted},
    {250, "not_used", 0, 0, Q::NotConverted},
    {251, "none", 0, 0, Q::NotConverted},
    {252, "unknown", 0, 0, Q::NotConverted},
    {253, "special", 0, 0, Q::NotConverted},
});
static_assert(kRows.size() == 160);

constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::span<const UnitRow> unitTable() { return kRows; }

std::int32_t unitCode(std::string_view name) {
  name = trim(name);
  for (const UnitRow& r : kRows)
    if (r.name == name) return r.code;
  return -1;
}

std::string_view unitName(std::int32_t code) {
  for (const UnitRow& r : kRows)
    if (r.code == code) return r.name;
  return {};
}

const UnitRow* matchUnitText(std::string_view text) {
  // Names compare without regard to case, so the text is matched as it stands.
  std::string_view t = trim(text);
  while (true) {
    std::string_view candidate = t, rest;
    if (auto bar = t.find('|'); bar != std::string_view::npos) {
      candidate = t.substr(0, bar);
      rest = t.substr(bar + 1);
      if (!rest.empty() && rest.front() == '0') {
        rest.remove_prefix(std::min<std::size_t>(3, rest.size()));
      } else if (auto next = rest.find('|', 1); next != std::string_view::npos) {
        rest = rest.substr(next + 1);
      }
    }
    candidate = trim(candidate);
    for (const UnitRow& r : kRows)
      if (plat::equalsNoCaseAscii(candidate, r.name)) return &r;
    if (rest.empty()) return nullptr;
    t = rest;
  }
}

double rescaleValue(double value, std::string_view oldUnit, std::string_view newUnit) {
  const UnitRow* from = matchUnitText(oldUnit);
  const UnitRow* to = matchUnitText(newUnit);
  if (!from || !to || from->factor == 0 || to->factor == 0 || from->quantity != to->quantity)
    return value;
  return (value / from->factor - from->offset + to->offset) * to->factor;
}

}  // namespace LoomcastLib
