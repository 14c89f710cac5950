// The summary record of a guided-wave radar echo curve (clsECSummaryData): the twelve signed
// values the business object hands before the curve's points, in the order of the members
// below, and their defaults before any record came.
//
// Contract:
// - Store takes elements 0 to 11 from the array's lower bound as 32-bit integers; a missing
//   element, one that is no number or one outside 32 bits raises (9, 13 or 6) with the elements
//   before it stored. The points, the positions, the reference, the end of the probe and the
//   offset are then read as signed 16-bit values (a value above 32766 less 65536); the width and
//   the three thresholds stay as delivered.
// - A position below 0 marks an echo the device did not find.
#pragma once

#include <cstdint>

#include "platform/automation/variant.h"

namespace TKCRVE5HEchoCurveGUI {

class clsECSummaryData {
 public:
  static constexpr int kElements = 12;

  std::int32_t EchoPoints = 1;
  std::int32_t EchoWidth = 10000;  // millimetres
  std::int32_t FiducialPosition = -1;
  std::int32_t BlockingDistancePosition = -1;
  std::int32_t LevelPosition = -1;
  std::int32_t InterfaceLevelPosition = -1;
  std::int32_t SensorReferencePoint = 2000;
  std::int32_t EndOfProbe = 8000;
  std::int32_t LevelOffset = 0;
  std::int32_t Threshold = 0;  // amplitudes 0 to 255
  std::int32_t InterfaceThreshold = 0;
  std::int32_t EoPThreshold = 0;

  // The defaults above.
  void Reset() { *this = clsECSummaryData(); }
  void Store(const plat::Variant& record);
};

// The signed reading of a 16-bit word: values above 32766 less 65536 (so 32767 gives -32769).
constexpr std::int32_t ConvertUInt16_Int16(std::int32_t value) {
  return value > 32766 ? value - 65536 : value;
}

}  // namespace TKCRVE5HEchoCurveGUI
