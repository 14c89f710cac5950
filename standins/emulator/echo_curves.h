// The echo curves of the emulated level transmitters: a curve of a model's record, made from its
// profile's values, and the commands that read it.
//
// A curve is deterministic: a noise floor, the ring-down of the sensor at its reference point
// and one peak at each echo, an echo's distance from the reference being a profile value (the
// surface's distance, a multiple of it) or a fixed one (a weld seam, the tank's top, a flume's
// floor). Positions are in millimetres along the curve; point i of the echo curve lies at
// i * width / (points - 1), point j of the rejection curve at start + j * (end - start) /
// (points - 1). The rejection curve shows the false echoes, never the surface.
//
// The summary describes that same curve: each position word is where the curve has the echo
// or the mark, made from the same profile values the device measures and reports with (its
// distance, level, offsets, blocking distance), so what the display draws agrees with what the
// device says. Where a model's reference point lies decides its words: the Kestrels measure
// their distance from the sensor reference point, and their curve begins there (reference 0,
// the end of the range at the tank's height plus the sensor offset); the Heron's and the
// Vireo's curves begin above their reference point.
//
// Two ways of reading a model's curve:
// - Commands the emulator answers itself (the record names them; the model's driver has no
//   definition of them): the summary command answers the record's summary words, big-endian; the
//   curve data command takes {curve (0 echo, 1 rejection), index high byte, index low byte} and
//   answers up to the record's part size of amplitude bytes from that index (fewer than 3 request
//   bytes: response code 5; another curve or an index at or past the curve's end: 2).
// - Commands of the driver's definition: a device procedure puts the record's summary words
//   into the variables the definition answers (procedures::echoSummary) or the samples of the
//   block at the request's start index (procedures::echoBlock).
// A summary word is fixed + scale * (the plus values - minus) of profile values (metres: a scale
// of 1000), rounded and held to 0..65535.
//
// The echo list of a model that names one (procedures::echoList) holds the curve's echoes, in the
// record's order, in the form the device's echo list mode says: each echo's distance from the
// reference in metres, or its level (the record's level zero less that distance) while the mode
// is the map's value for levels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "standins/emulator/process_commands.h"

namespace HartEmulator {

// One word of the summary; into names the variable a procedure puts it into.
struct SummaryWord {
  double fixed = 0;
  std::array<std::string_view, 2> plus = {};
  std::string_view minus = {};
  double scale = 1000;
  std::string_view into = {};
};

// One echo: its distance from the reference in metres (factor * (the plus values - minus) of
// profile values, plus metres), its height and its width (in points of the echo curve).
struct EmulatedEcho {
  std::array<std::string_view, 2> plus = {};
  std::string_view minus = {};
  double factor = 1;
  double metres = 0;
  double height = 0;
  double width = 3;
  bool falseEcho = true;  // shown on the rejection curve too
};

struct EchoCurveRecord {
  std::uint16_t summaryCommand = 0;  // 0: the driver's definition answers
  std::uint16_t dataCommand = 0;
  std::uint8_t partSize = 32;
  std::span<const SummaryWord> summary;
  std::uint16_t points = 0;
  double widthMm = 0;
  double referenceMm = 0;
  std::uint16_t rejectionPoints = 0;
  double rejectionStartMm = 0;
  double rejectionEndMm = 0;
  std::span<const EmulatedEcho> echoes;
  double noiseFloor = 0;
  std::uint32_t noiseSpread = 1;  // the noise adds (index * 37) % spread
  double ringHeight = 0;
  double ringDecayMm = 1;
  double top = 100;  // the highest amplitude
  // The distance from the reference where the level is 0 (the plus values, metres).
  std::array<std::string_view, 2> levelZero = {};
};

extern const EchoCurveRecord kKestrelEchoCurve;
extern const EchoCurveRecord kHeronEchoCurve;
extern const EchoCurveRecord kVireoEchoCurve;

// A curve made from the values as they are now.
class EchoCurve {
 public:
  EchoCurve(const EchoCurveRecord& record, ProcessValues& values);
  // The amplitude at a point of the echo curve (rejection false) or of the rejection curve.
  std::uint8_t sample(bool rejection, std::size_t index) const;
  std::uint16_t summaryWord(std::size_t i) const { return words_[i]; }
  std::size_t summaryWords() const { return words_.size(); }
  // The point of the echo curve nearest to an echo.
  double echoPoint(std::size_t echo) const;
  // An echo's distance from the reference, in metres.
  double echoDistance(std::size_t echo) const;

 private:
  const EchoCurveRecord& record_;
  std::vector<double> echoMm_;  // each echo's position
  std::vector<std::uint16_t> words_;
};

// Whether the map's record names the command for the emulator to answer.
bool answersEchoCurve(const ProcessMap& map, std::uint16_t number);
// Answers such a command; the response code.
std::uint8_t answerEchoCurve(const ProcessMap& map, ProcessValues& values, std::uint16_t number,
                             std::span<const std::uint8_t> request, ByteWriter& out);
// The data bytes of such a command's longest reply (0 for another command).
std::size_t echoCurveReplyBytes(const ProcessMap& map, std::uint16_t number);

}  // namespace HartEmulator
