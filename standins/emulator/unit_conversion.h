// The units an emulated device keeps its values in, as a HART device keeps them: when the host
// writes another unit, every value the device keeps in that unit is converted into the new one
// (a probe length of 6.1 m becomes 610 cm when the level unit goes to cm), so that what the host
// reads afterwards means what it meant before.
//
// - Which values follow which unit is the driver's unit relations' word (DriverCommands::
//   unitRelations, taken as they stand after the write: a unit a reference names is the one it
//   reaches then). A value that several relations of one unit name is converted once.
// - Only a write of the host changes a unit this way: a command whose DD operation writes, or the
//   universal unit writes (44, 53). The device's own procedures (an event's time and its unit)
//   set value and unit together and are left alone. A value the same request carried was sent in
//   the new unit and is kept as written.
// - The conversion is the runtime library's unit table (factor and offset, LoomcastLib's
//   ReScaleValue): units it does not convert, or of different quantities, leave the value as it
//   is. Only values with a fraction (floats and doubles, or the device's own numbers) convert.
//
// The device calls `note` before a command that may write (never before a read, which so costs
// nothing more) and `follow` after such a command wrote and succeeded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/unknown.h"

namespace HartEmulator {

class DriverCommands;
class ProcessValues;

class UnitConversion {
 public:
  // values: where the device keeps the values the driver's relations name (the device's process
  // values, which reach the driver's ones), or null for the driver's values alone.
  UnitConversion(DriverCommands& driver, ProcessValues* values);
  ~UnitConversion();
  UnitConversion(const UnitConversion&) = delete;
  UnitConversion& operator=(const UnitConversion&) = delete;

  // Whether the driver names any unit relation (without one there is nothing to keep).
  bool any() const { return !units_.empty(); }
  // The codes of the units as they are before a write.
  void note();
  // After a write: every unit whose code changed converts its followers, but those written.
  void follow(const std::vector<std::string>& written);

 private:
  double get(std::string_view name);
  void set(std::string_view name, double value);
  std::string unitName(int code);
  double rescale(double value, const std::string& from, const std::string& to);

  DriverCommands& driver_;
  ProcessValues* values_;
  std::vector<std::string> units_;  // the unit variables of every relation, once each
  std::vector<double> before_;      // their codes at the last note, by position
  plat::ComPtr<plat::Unknown> table_;
};

}  // namespace HartEmulator
