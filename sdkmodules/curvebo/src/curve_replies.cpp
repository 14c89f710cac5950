#include "sdkmodules/curvebo/src/curve_replies.h"

namespace CURVEBO_NAMESPACE {

namespace {

std::uint16_t wordAt(std::span<const std::uint8_t> reply, std::size_t at) {
  return static_cast<std::uint16_t>(reply[at] << 8 | reply[at + 1]);
}

// The number of rejection points the summary announces.
std::uint16_t rejectionPoints(const ModulesConfig& config, std::span<const std::uint8_t> reply,
                              const ReadRules& rules) {
  const std::int32_t p = config.rejectionPointsAt;
  if (p < 0) return 0;
  const auto at = static_cast<std::size_t>(p);
  if (rules.rejectionCountIsOneByte) return at < reply.size() ? reply[at] : 0;
  for (const SummaryEntry& e : config.entries) {
    if (!e.complete || e.position != p || e.length < 0 ||
        at + static_cast<std::size_t>(e.length) > reply.size())
      continue;
    if (e.length == 1) return reply[at];
    if (e.length == 2) return wordAt(reply, at);
    return 0;
  }
  return 0;
}

}  // namespace

bool entryFits(const SummaryEntry& entry, std::size_t replySize) {
  return entry.complete && entry.position >= 0 && entry.length >= 1 && entry.length <= 4 &&
         static_cast<std::size_t>(entry.position) + static_cast<std::size_t>(entry.length) <=
             replySize;
}

std::optional<TakenSummary> takeSummary(const ModulesConfig& config,
                                        std::span<const std::uint8_t> reply, bool targetRejection,
                                        const ReadRules& rules) {
  if (reply.size() < 2) return std::nullopt;
  TakenSummary out;
  out.curveEnd = wordAt(reply, 0);
  if (targetRejection && config.hasRejectionPoints)
    out.rejectionEnd = rejectionPoints(config, reply, rules);
  out.values.resize(config.entries.size());
  for (std::size_t i = 0; i < config.entries.size(); ++i) {
    const SummaryEntry& e = config.entries[i];
    if (!entryFits(e, reply.size())) break;
    std::uint32_t v = 0;
    for (std::int16_t k = 0; k < e.length; ++k)
      v = v << 8 | reply[static_cast<std::size_t>(e.position + k)];
    out.values[i] = static_cast<std::int32_t>(v);
  }
  return out;
}

std::uint16_t partPoints(std::size_t replyBytes, std::uint16_t index, std::uint16_t end) {
  if (index >= end) return 0;
  const std::size_t lacking = static_cast<std::size_t>(end - index);
  return static_cast<std::uint16_t>(replyBytes < lacking ? replyBytes : lacking);
}

std::uint8_t progressPercent(std::uint16_t rejectionIndex, std::uint16_t start,
                             std::uint16_t curveIndex, std::uint16_t rejectionEnd,
                             std::uint16_t curveEnd) {
  const std::int64_t whole = std::int64_t{rejectionEnd} + curveEnd;
  if (whole == 0) return 0;
  const std::int64_t done = std::int64_t{rejectionIndex} - start + curveIndex;
  return static_cast<std::uint8_t>(done * 100 / whole);
}

}  // namespace CURVEBO_NAMESPACE
