#include "standins/emulator/echo_curves.h"

#include <algorithm>
#include <cmath>

#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

double valueOr0(ProcessValues& values, std::string_view name) {
  return name.empty() ? 0 : values.get(name);
}

// The plus values less the minus value.
double termsOf(ProcessValues& values, const std::array<std::string_view, 2>& plus,
               std::string_view minus) {
  return valueOr0(values, plus[0]) + valueOr0(values, plus[1]) - valueOr0(values, minus);
}

// ---- the models Kestrel R2 and Kestrel: a 6 m tank, the antenna 0.25 m above its top --------
//
// Positions are distances from the sensor reference point, from which the device measures its
// distance and its blocking distance: the curve begins there, and the end of the range is the
// tank's bottom (its height plus the sensor offset), where the level is 0; the level offset is a
// height above that bottom.

constexpr SummaryWord kKestrelSummary[] = {
    {301},                                     // points of the echo curve
    {7750},                                    // its width (mm)
    {0},                                       // the sensor reference point
    {.plus = {"BlockingDistance"}},            // the blocking distance
    {.plus = {"distance_value"}},              // the media (the surface)
    {.plus = {"LevelOffset"}},                 // the level offset
    {.plus = {"TankHeight", "SensorOffset"}},  // the end of the range
    {4250},                                    // the end of the rejection curve
    {161},                                     // points of the rejection curve
    {30},                                      // the peak threshold
    {75},                                      // the target threshold
};
// The surface at the distance the device measures, a weld seam 1.94 m and the tank's top
// 0.31 m below the antenna: the echo list's three echoes.
constexpr EmulatedEcho kKestrelEchoes[] = {
    {.plus = {"distance_value"}, .height = 62, .width = 3, .falseEcho = false},
    {.metres = 1.94, .height = 28, .width = 3},
    {.metres = 0.31, .height = 17, .width = 2.5},
};

// ---- the model Heron: the transducer 1.5 m above the floor of a flume -------------------------
//
// Positions are along the curve, which begins 200 mm before the transducer's face (the sensor's
// reference); distances are measured from that face: the blocking distance, the surface, and the
// range down to the flume's floor, the level offset raising the range's bottom. A level is the
// range less the distance, plus the level offset (what the level reads with the surface at the
// range's bottom).
constexpr SummaryWord kHeronSummary[] = {
    {201},                                                       // points of the echo curve
    {2200},                                                      // its width (mm)
    {200},                                                       // the sensor's reference
    {.fixed = 200, .plus = {"blocking_dist"}},                   // the blocking distance
    {.fixed = 200, .plus = {"distance_value"}},                  // the media (the water surface)
    {.fixed = 200, .plus = {"Range"}, .minus = "level_offset"},  // the level offset
    {.fixed = 200, .plus = {"Range"}},                           // the end of the range
    {200},                                                       // the start of the rejection curve
    {1200},                                                      // its end
    {101},                                                       // its points
    {25},                                                        // the peak threshold
    {70},                                                        // the target threshold
    {.plus = {"level_units"}, .scale = 1},                       // the level's units code
};
// The water surface, its multiple at twice the distance (past the curve's end while the
// water is low) and the flume's floor: the echo list's three echoes.
constexpr EmulatedEcho kHeronEchoes[] = {
    {.plus = {"distance_value"}, .height = 71, .width = 3, .falseEcho = false},
    {.plus = {"distance_value"}, .factor = 2, .height = 24, .width = 3, .falseEcho = false},
    {.plus = {"Range"}, .height = 12, .width = 3},
};

// ---- the model Vireo 3x R2: a guided-wave radar on a 6.1 m probe -----------------------------
//
// Positions are along the curve; the probe's top (the reference point, where the fiducial is)
// lies 436 mm in. The blocking distance is measured down from it; the level reads the level
// offset with the surface at the end of the probe.
constexpr SummaryWord kVireoSummary[] = {
    {.fixed = 384, .into = "EchoCurvePoints"},
    {.fixed = 8345, .into = "echoCurveWidth"},
    {.fixed = 436, .into = "FidPosition"},
    {.fixed = 436, .plus = {"BlockingDist"}, .into = "BlockPosition"},
    {.fixed = 436,
     .plus = {"ProbeLength", "LevelOffset"},
     .minus = "level_value",
     .into = "LevelPosition"},
    {.fixed = 65535, .into = "IfcLevelPosition"},  // no interface
    {.fixed = 436, .into = "SensorRefPosition"},
    {.fixed = 436, .plus = {"ProbeLength"}, .into = "EOPPosition"},
    {.plus = {"LevelOffset"}, .into = "g_LevelOffset"},
    {.fixed = 60, .into = "LevelThreshold"},
    {.fixed = 40, .into = "IfcLevelThreshold"},
    {.fixed = 80, .into = "EOPThreshold"},
};
// The fiducial at the probe's top, the surface where the level puts it and the end of the probe.
constexpr EmulatedEcho kVireoEchoes[] = {
    {.height = 210, .width = 3},
    {.plus = {"ProbeLength", "LevelOffset"},
     .minus = "level_value",
     .height = 170,
     .width = 4,
     .falseEcho = false},
    {.plus = {"ProbeLength"}, .height = 110, .width = 5},
};

}  // namespace

constexpr EchoCurveRecord kKestrelEchoCurve{
    .summaryCommand = 199,
    .dataCommand = 226,
    .summary = kKestrelSummary,
    .points = 301,
    .widthMm = 7750,
    .referenceMm = 0,
    .rejectionPoints = 161,
    .rejectionStartMm = 0,
    .rejectionEndMm = 4250,
    .echoes = kKestrelEchoes,
    .noiseFloor = 5,
    .noiseSpread = 8,
    .ringHeight = 60,
    .ringDecayMm = 120,
    .levelZero = {"TankHeight", "SensorOffset"},
};

// 226 is a write of the Heron's flow table: its curve parts come with 209, free in its DD.
constexpr EchoCurveRecord kHeronEchoCurve{
    .summaryCommand = 199,
    .dataCommand = 209,
    .summary = kHeronSummary,
    .points = 201,
    .widthMm = 2200,
    .referenceMm = 200,
    .rejectionPoints = 101,
    .rejectionStartMm = 200,
    .rejectionEndMm = 1200,
    .echoes = kHeronEchoes,
    .noiseFloor = 5,
    .noiseSpread = 8,
    .ringHeight = 70,
    .ringDecayMm = 80,
    .levelZero = {"Range", "level_offset"},
};

constexpr EchoCurveRecord kVireoEchoCurve{
    .partSize = 24,
    .summary = kVireoSummary,
    .points = 384,
    .widthMm = 8345,
    .referenceMm = 436,
    .echoes = kVireoEchoes,
    .noiseFloor = 18,
    .noiseSpread = 11,
    .top = 255,
};

EchoCurve::EchoCurve(const EchoCurveRecord& record, ProcessValues& values) : record_(record) {
  echoMm_.reserve(record.echoes.size());
  for (const EmulatedEcho& e : record.echoes)
    echoMm_.push_back(record.referenceMm +
                      1000 * (e.factor * termsOf(values, e.plus, e.minus) + e.metres));
  words_.reserve(record.summary.size());
  for (const SummaryWord& w : record.summary) {
    const double v = w.fixed + w.scale * termsOf(values, w.plus, w.minus);
    words_.push_back(static_cast<std::uint16_t>(std::clamp(std::round(v), 0.0, 65535.0)));
  }
}

double EchoCurve::echoPoint(std::size_t echo) const {
  return echoMm_[echo] * (record_.points - 1) / record_.widthMm;
}

double EchoCurve::echoDistance(std::size_t echo) const {
  return (echoMm_[echo] - record_.referenceMm) / 1000;
}

std::uint8_t EchoCurve::sample(bool rejection, std::size_t index) const {
  const EchoCurveRecord& r = record_;
  const double mmPerPoint = r.widthMm / (r.points - 1);
  const double at = rejection ? r.rejectionStartMm + static_cast<double>(index) *
                                                         (r.rejectionEndMm - r.rejectionStartMm) /
                                                         (r.rejectionPoints - 1)
                              : static_cast<double>(index) * mmPerPoint;
  double v = r.noiseFloor + static_cast<double>((index * 37) % r.noiseSpread);
  if (r.ringHeight > 0) v += r.ringHeight * std::exp(-std::abs(at - r.referenceMm) / r.ringDecayMm);
  for (std::size_t k = 0; k < r.echoes.size(); ++k) {
    const EmulatedEcho& e = r.echoes[k];
    if (rejection && !e.falseEcho) continue;
    const double d = (at - echoMm_[k]) / (e.width * mmPerPoint);
    v += e.height * std::exp(-d * d);
  }
  return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0, r.top));
}

bool answersEchoCurve(const ProcessMap& map, std::uint16_t number) {
  const EchoCurveRecord* r = map.echoCurve;
  return r && number != 0 && (number == r->summaryCommand || number == r->dataCommand);
}

std::size_t echoCurveReplyBytes(const ProcessMap& map, std::uint16_t number) {
  if (!answersEchoCurve(map, number)) return 0;
  const EchoCurveRecord& r = *map.echoCurve;
  return number == r.summaryCommand ? 2 * r.summary.size() : r.partSize;
}

std::uint8_t answerEchoCurve(const ProcessMap& map, ProcessValues& values, std::uint16_t number,
                             std::span<const std::uint8_t> request, ByteWriter& out) {
  const EchoCurveRecord& r = *map.echoCurve;
  if (number == r.summaryCommand) {
    const EchoCurve curve(r, values);
    for (std::size_t i = 0; i < curve.summaryWords(); ++i) out.u16(curve.summaryWord(i));
    return kSuccess;
  }
  if (request.size() < 3) return kTooFewBytes;
  const std::uint8_t which = request[0];
  const std::size_t index = static_cast<std::size_t>(request[1]) << 8 | request[2];
  const std::size_t end = which == 0 ? r.points : r.rejectionPoints;
  if (which > 1 || index >= end) return kInvalidSelection;
  const EchoCurve curve(r, values);
  const std::size_t count = std::min<std::size_t>(r.partSize, end - index);
  for (std::size_t k = 0; k < count; ++k) out.u8(curve.sample(which == 1, index + k));
  return kSuccess;
}

namespace procedures {

std::uint8_t echoBlock(ProcedureContext& c) {
  if (c.request.size() < 3 || !c.map.echoCurve) return kSuccess;  // the definition answers 5
  const std::size_t start = static_cast<std::size_t>(c.request[1]) << 8 | c.request[2];
  const EchoCurve curve(*c.map.echoCurve, c.values);
  for (std::size_t k = 0; k < c.map.echoSamples.size(); ++k)
    c.values.set(c.map.echoSamples[k], curve.sample(false, start + k));
  return kSuccess;
}

std::uint8_t echoSummary(ProcedureContext& c) {
  if (!c.map.echoCurve) return kSuccess;
  const EchoCurve curve(*c.map.echoCurve, c.values);
  for (std::size_t i = 0; i < curve.summaryWords(); ++i)
    if (!c.map.echoCurve->summary[i].into.empty())
      c.values.set(c.map.echoCurve->summary[i].into, curve.summaryWord(i));
  return kSuccess;
}

std::uint8_t echoList(ProcedureContext& c) {
  if (!c.map.echoCurve) return kSuccess;
  const EchoCurve curve(*c.map.echoCurve, c.values);
  const bool levels = valueOr0(c.values, c.map.echoListMode) == c.map.echoListLevels;
  const double levelZero = termsOf(c.values, c.map.echoCurve->levelZero, {});
  const std::size_t n = std::min(c.map.echoList.size(), c.map.echoCurve->echoes.size());
  for (std::size_t k = 0; k < n; ++k)
    c.values.set(c.map.echoList[k],
                 levels ? levelZero - curve.echoDistance(k) : curve.echoDistance(k));
  return kSuccess;
}

}  // namespace procedures

}  // namespace HartEmulator
