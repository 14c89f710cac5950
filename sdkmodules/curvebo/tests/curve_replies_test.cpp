// How replies to the curve commands are taken, each within its own bytes: the summary's points,
// rejection points and values under both builds' rules, the points of a part and the progress.
#include "sdkmodules/curvebo/src/curve_replies.h"

namespace {

using TKCRVCOMMONBOHART::kCommonReadRules;
using TKCRVCOMMONBOHART::kRadarReadRules;
using TKCRVCOMMONBOHART::ModulesConfig;
using TKCRVCOMMONBOHART::SummaryEntry;
using TKCRVCOMMONBOHART::takeSummary;
using Bytes = std::vector<std::uint8_t>;

ModulesConfig configOf(std::vector<SummaryEntry> entries, std::optional<std::int16_t> rj) {
  ModulesConfig c;
  c.entries = std::move(entries);
  c.hasRejectionPoints = rj.has_value();
  c.rejectionPointsAt = rj.value_or(0);
  return c;
}

// "<points> <rejection points> | <values>" ("-" for an empty one), or "not taken".
std::string taken(const ModulesConfig& c, const Bytes& reply, bool target,
                  const TKCRVCOMMONBOHART::ReadRules& rules) {
  const auto s = takeSummary(c, reply, target, rules);
  if (!s) return "not taken";
  std::string out = std::to_string(s->curveEnd) + " " + std::to_string(s->rejectionEnd) + " |";
  for (const auto& v : s->values) out += " " + (v ? std::to_string(*v) : std::string("-"));
  return out;
}

TEST(SummaryTaking, ValuesAreTakenWhileTheirEntriesLieInsideTheReply) {
  const Bytes reply = {0x01, 0x2D, 0x1E, 0x46, 0xA1, 0xFF, 0xFF, 0xFF, 0xFE};
  const struct Case {
    const char* name;
    std::vector<SummaryEntry> entries;
    std::string read;
  } cases[] = {
      {"words and bytes", {{0, 2}, {2, 2}, {4, 1}}, "301 0 | 301 7750 161"},
      {"four bytes, most significant first", {{5, 4}}, "301 0 | -2"},
      {"three bytes", {{4, 3}}, "301 0 | 10616831"},
      {"stops at the first entry past the end", {{0, 2}, {8, 2}, {2, 2}}, "301 0 | 301 - -"},
      {"an entry ending at the last byte fits", {{8, 1}, {7, 2}}, "301 0 | 254 65534"},
      {"a negative position never fits", {{-1, 2}, {0, 2}}, "301 0 | - -"},
      {"a length of 0 never fits", {{0, 0}, {0, 2}}, "301 0 | - -"},
      {"a length of 5 never fits", {{0, 5}, {0, 2}}, "301 0 | - -"},
      {"an entry without its numbers never fits", {{0, 2, false}, {0, 2}}, "301 0 | - -"},
      {"no entries", {}, "301 0 |"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(taken(configOf(c.entries, std::nullopt), reply, true, kCommonReadRules), c.read)
        << c.name;
}

TEST(SummaryTaking, FewerThanTwoBytesAreNoSummary) {
  const ModulesConfig c = configOf({{0, 1}}, 0);
  EXPECT_EQ(taken(c, {}, true, kCommonReadRules), "not taken");
  EXPECT_EQ(taken(c, {7}, true, kRadarReadRules), "not taken");
  EXPECT_EQ(taken(c, {0, 7}, true, kCommonReadRules), "7 0 | 0");
}

// The number of rejection points: by the entry that starts at its position and lies inside the
// reply (common), or the one byte there (radar); none with target rejection off.
TEST(SummaryTaking, TheRejectionPointsByEachBuildsRule) {
  const Bytes reply = {0x00, 0x05, 0x01, 0x03, 0x09};
  const struct Case {
    const char* name;
    std::vector<SummaryEntry> entries;
    std::int16_t at;
    std::uint16_t common, radar;
  } cases[] = {
      {"a word", {{0, 2}, {2, 2}}, 2, 259, 1},
      {"a byte", {{0, 2}, {3, 1}}, 3, 3, 3},
      {"three bytes count none", {{2, 3}}, 2, 0, 1},
      {"the first entry inside the reply counts", {{2, 4}, {2, 1}, {2, 2}}, 2, 1, 1},
      {"no entry at the position", {{0, 2}}, 3, 0, 3},
      {"a word reaching past the reply", {{4, 2}}, 4, 0, 9},
      {"the position past the reply", {{0, 2}}, 5, 0, 0},
      {"a negative position", {{0, 2}}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ModulesConfig config = configOf(c.entries, c.at);
    EXPECT_EQ(takeSummary(config, reply, true, kCommonReadRules)->rejectionEnd, c.common);
    EXPECT_EQ(takeSummary(config, reply, true, kRadarReadRules)->rejectionEnd, c.radar);
    EXPECT_EQ(takeSummary(config, reply, false, kRadarReadRules)->rejectionEnd, 0);
  }
  ModulesConfig none = configOf({{2, 2}}, 2);
  none.hasRejectionPoints = false;
  EXPECT_EQ(takeSummary(none, reply, true, kCommonReadRules)->rejectionEnd, 0);
}

TEST(PartTaking, APartDeliversItsBytesUpToWhatTheCurveLacks) {
  using TKCRVCOMMONBOHART::partPoints;
  EXPECT_EQ(partPoints(32, 0, 301), 32);
  EXPECT_EQ(partPoints(32, 288, 301), 13);
  EXPECT_EQ(partPoints(0, 0, 301), 0);
  EXPECT_EQ(partPoints(5, 301, 301), 0);
  EXPECT_EQ(partPoints(5, 400, 301), 0);
  EXPECT_EQ(partPoints(1000000, 0, 65535), 65535);
}

TEST(PartTaking, TheProgressIsTheShareOfBothCurvesInWholePercent) {
  using TKCRVCOMMONBOHART::progressPercent;
  EXPECT_EQ(progressPercent(0, 0, 32, 161, 301), 6);  // 32 * 100 / 462
  EXPECT_EQ(progressPercent(161, 0, 301, 161, 301), 100);
  EXPECT_EQ(progressPercent(0, 100, 132, 0, 150), 21) << "a partial read from 100";
  EXPECT_EQ(progressPercent(0, 0, 0, 0, 0), 0);
  EXPECT_EQ(progressPercent(65535, 0, 65535, 65535, 65535), 100) << "no overflow";
}

}  // namespace
