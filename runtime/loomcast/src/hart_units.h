// The HART engineering unit table: unit codes and names both ways, and the conversion of a
// value between two units of one quantity.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace LoomcastLib {

enum class Quantity : std::uint8_t {
  Temperature,
  Pressure,
  VolumeFlow,
  Velocity,
  Volume,
  Length,
  Time,
  Mass,
  MassFlow,
  Density,
  Viscosity,
  ElectromotiveForce,
  Current,
  Resistance,
  Energy,
  Power,
  NotConverted,
};

struct UnitRow {
  std::int32_t code;
  std::string_view name;
  // How many of this unit make one base unit of its quantity; 0 for a unit not converted.
  double factor;
  // Added to a value in the base unit before it is multiplied by the factor.
  double offset;
  Quantity quantity;
};

// The rows in their fixed order, grouped by quantity.
std::span<const UnitRow> unitTable();

// The code of the name (blanks around it trimmed, case counting); -1 when there is none.
std::int32_t unitCode(std::string_view name);
// The name of the first row of the code; empty when there is none.
std::string_view unitName(std::int32_t code);
// The row a unit text names, ignoring case; a multi-language text ("|en|m|de|m") is matched
// part by part.
const UnitRow* matchUnitText(std::string_view text);
// The value in the new unit. A unit text that names no row, a unit that is not converted
// and units of different quantities leave the value unchanged.
double rescaleValue(double value, std::string_view oldUnit, std::string_view newUnit);

}  // namespace LoomcastLib
