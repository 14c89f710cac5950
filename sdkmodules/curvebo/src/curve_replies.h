// How a device's replies to the curve commands are taken: the summary (the number of points of
// the echo curve and of the rejection curve, and the values the configuration lays out) and the
// number of points a part reply delivers. Every byte read lies inside the reply, whatever the
// configuration says.
//
// Contract:
// - takeSummary: a reply of fewer than 2 bytes is not taken. Otherwise the echo curve has the
//   points of bytes 0 and 1 (big-endian). The rejection curve has none unless the target
//   rejection is on and the configuration gives the position p of its number: then, by the
//   build's rule, the byte at p (none when p lies outside the reply), or the first summary entry
//   that starts at p and lies inside the reply decides: a length of 1 the byte at p, 2 the
//   big-endian word at p, any other none. Each summary entry in configuration order, while it
//   lies inside the reply (position 0 or more, length 1 to 4, position + length at most the
//   reply's size), gives a 4-byte integer of its bytes, most significant first; from the first
//   entry that does not, the values stay empty.
// - partPoints: the points a part reply of that many bytes delivers of a curve at index of end:
//   the reply's bytes, at most what the curve lacks.
// - progressPercent: ((rejection index - start) + curve index) * 100 / (rejection end + curve
//   end), in whole percent, as one byte (0 when both ends are 0).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sdkmodules/curvebo/src/modules_config.h"
#include "sdkmodules/curvebo/src/read_rules.h"

namespace CURVEBO_NAMESPACE {

struct TakenSummary {
  std::uint16_t curveEnd = 0;
  std::uint16_t rejectionEnd = 0;
  std::vector<std::optional<std::int32_t>> values;  // one per summary entry
};

std::optional<TakenSummary> takeSummary(const ModulesConfig& config,
                                        std::span<const std::uint8_t> reply, bool targetRejection,
                                        const ReadRules& rules);

// Whether the entry's bytes lie inside a reply of that size.
bool entryFits(const SummaryEntry& entry, std::size_t replySize);

std::uint16_t partPoints(std::size_t replyBytes, std::uint16_t index, std::uint16_t end);

std::uint8_t progressPercent(std::uint16_t rejectionIndex, std::uint16_t start,
                             std::uint16_t curveIndex, std::uint16_t rejectionEnd,
                             std::uint16_t curveEnd);

}  // namespace CURVEBO_NAMESPACE
