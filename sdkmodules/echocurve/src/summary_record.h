// The echo curve summary record clsECSummaryData: the figures of one echo curve as the device
// reports them, taken from each summary read and converted from the device's unsigned 16-bit
// words to signed numbers.
//
// Contract:
// - The public members, in declaration order, are the record's shape; the eight old... members
//   are part of it and nothing reads or writes them. Every number starts at 0, the text empty.
// - TakeData(Data): Data (a reference is followed) holds an array whose elements convert to
//   32-bit integers. The Kestrel build takes elements 0 to 10 by absolute index onto the
//   members 1 to 12 less EchoRejectionOffset, element 2 into both SensorReferncePoint and
//   EchoRejectionOffset, and ignores later elements; the Heron build takes elements 0 to 12
//   one to one onto members 1 to 13. LevelUnits (Kestrel) and the members from 14 on keep
//   their values. The converted flag is cleared first. A value that is no array, an array
//   without the elements needed or an element that does not convert raises; the members
//   taken before it keep their new values.
// - ConvertUInt16_Int16: once per taken summary (the flag), the eight positions
//   NumberOfEchoPoints, SensorReferncePoint, BlockingDistancePosition, MediaPosition,
//   LevelOffset, EndOfRange, EchoRejectionOffset and EchoRejectionEndpoint become their signed
//   16-bit reading (modConvert::UInt16ToInt16); the record is dumped before and after.
// - PrepareDefData sets the eight values shown before any read and nothing else.
// - Dump(Text) writes a header line and one labelled line per member 1 to 13 to the module's
//   trace output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI {

namespace modConvert {
// The signed reading of a device word: value - 65536 from 32768 on, else the value.
constexpr std::int32_t UInt16ToInt16(std::int32_t value) {
  return value >= 32768 ? value - 65536 : value;
}
}  // namespace modConvert

class clsECSummaryData {
 public:
  std::int32_t NumberOfEchoPoints = 0;
  std::int32_t EchoCurveWidth = 0;
  std::int32_t SensorReferncePoint = 0;
  std::int32_t BlockingDistancePosition = 0;
  std::int32_t MediaPosition = 0;
  std::int32_t LevelOffset = 0;
  std::int32_t EndOfRange = 0;
  std::int32_t EchoRejectionOffset = 0;
  std::int32_t EchoRejectionEndpoint = 0;
  std::int32_t NumberOfEcohoRejectionPoints = 0;
  std::int32_t PeakThreshold = 0;
  std::int32_t TargetAmplitude = 0;
  // The HART unit code of the display length unit (45 metres, 48 centimetres, 44 feet,
  // 47 inches; -1 undefined).
  std::int32_t LevelUnits = 0;
  std::int32_t oldEndOfDeadBand = 0;
  std::int32_t oldFloat1Position = 0;
  std::int32_t oldFloat2Position = 0;
  std::int32_t oldEndOfProbeWidth = 0;
  std::int32_t oldSensorReferenceValue = 0;
  std::int32_t oldEndOfProbeLevelValue = 0;
  std::int32_t oldFloat1Threashold = 0;
  std::int32_t oldFloat2Threashold = 0;
  std::string StrLevelUnits;
  double LevelUnitsDivider = 0;
  std::int32_t SensorReferenseNegativePointOffset = 0;

  void TakeData(const plat::Variant& Data);
  void ConvertUInt16_Int16();
  void PrepareDefData();
  void Dump(std::string_view Text = {}) const;

 private:
  bool converted_ = false;
};

}  // namespace ECHO_CURVE_GUI
