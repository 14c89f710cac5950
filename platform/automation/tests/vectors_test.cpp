// The reference behaviour of the automation runtime, table-driven from tests/data/*.tsv.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/automation/variant.h"

using namespace plat;

namespace {

struct Row {
  std::string group, type, input, op, expected, note;
  int line = 0;
};

std::vector<Row> readRows(const std::string& name) {
  const char* src = std::getenv("DTM_SOURCE_DIR");
  std::string path = std::string(src ? src : ".") + "/platform/automation/tests/data/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<Row> rows;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, '\t')) f.push_back(cell);
    f.resize(6);
    rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], n});
  }
  return rows;
}

VarType vtOf(const std::string& t) {
  static const std::pair<const char*, VarType> names[] = {
      {"EMPTY", VT_EMPTY}, {"NULL", VT_NULL}, {"I1", VT_I1},           {"I2", VT_I2},
      {"I4", VT_I4},       {"I8", VT_I8},     {"UI1", VT_UI1},         {"UI2", VT_UI2},
      {"UI4", VT_UI4},     {"UI8", VT_UI8},   {"R4", VT_R4},           {"R8", VT_R8},
      {"CY", VT_CY},       {"DATE", VT_DATE}, {"DECIMAL", VT_DECIMAL}, {"BOOL", VT_BOOL},
      {"BSTR", VT_BSTR},   {"INT", VT_I4},    {"ERROR", VT_ERROR}};
  for (auto& [n, vt] : names)
    if (t == n) return vt;
  ADD_FAILURE() << "unknown type " << t;
  return VT_EMPTY;
}

std::string unquote(std::string s) {
  if (s == "(empty string)") return "";
  for (size_t p; (p = s.find("<U+3000>")) != std::string::npos;) s.replace(p, 8, "\xE3\x80\x80");
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

// A value of the given type from its text in the tables (English number syntax).
Variant valueOf(VarType vt, const std::string& text) {
  LocaleScope english(Locale::english());
  if (text == "(empty)") return Variant();
  if (text == "(null)" && vt == VT_NULL) return Variant::null();
  if (text == "(null BSTR)" || text == "(null pointer)" || text == "(null)")
    return Variant::nullString();
  switch (vt) {
    case VT_BSTR: return Variant(unquote(text));
    case VT_ERROR: return Variant::error(std::stoi(text));
    case VT_BOOL: {
      if (text.rfind("True", 0) == 0) return Variant(true);
      if (text.rfind("False", 0) == 0) return Variant(false);
      return Variant::fromBoolRaw(static_cast<std::int16_t>(std::stoi(text)));
    }
    case VT_R4: return Variant(std::strtof(text.c_str(), nullptr));
    case VT_R8: return Variant(std::strtod(text.c_str(), nullptr));
    case VT_DATE: return Variant::date(std::strtod(text.c_str(), nullptr));
    case VT_CY: return Variant(text).changeType(VT_CY);
    case VT_DECIMAL: {
      Variant d = Variant(text).changeType(VT_DECIMAL);
      // Keep the scale written ("128.00" has scale 2).
      auto p = text.find('.');
      if (p != std::string::npos) {
        Decimal x = d.decValue();
        int want = static_cast<int>(text.size() - p - 1);
        unsigned __int128 m = (static_cast<unsigned __int128>(x.hi) << 64) | x.lo;
        for (int k = x.scale; k < want; ++k) m *= 10;
        x.scale = static_cast<std::uint8_t>(want);
        x.hi = static_cast<std::uint32_t>(m >> 64);
        x.lo = static_cast<std::uint64_t>(m);
        return Variant(x);
      }
      return d;
    }
    default: return Variant(text).changeType(vt);
  }
}

// Today is 2024-01-01 for the date functions while it lives (the clock library, which holds
// the manual clock, sits above this one: its hook is set here directly).
struct FixedWallClock {
  FixedWallClock() {
    setWallClock([] { return 45292.0; });
  }
  ~FixedWallClock() { setWallClock(nullptr); }
};

int expectedError(const std::string& expected) {
  if (expected == "ERR:overflow") return rt::Overflow;
  if (expected == "ERR:mismatch") return rt::TypeMismatch;
  return 0;
}

// Whether result (of type vt) shows the expected text of the table.
void expectValue(const Variant& result, VarType vt, const std::string& expected,
                 const std::string& where) {
  ASSERT_EQ(result.vt(), vt) << where;
  LocaleScope english(Locale::english());
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL: break;
    case VT_ERROR: EXPECT_EQ(result.scode(), std::stoi(expected)) << where; break;
    case VT_BOOL: {
      int want = expected.rfind("True", 0) == 0    ? -1
                 : expected.rfind("False", 0) == 0 ? 0
                                                   : std::stoi(expected);
      EXPECT_EQ(result.boolValue(), want) << where;
      break;
    }
    case VT_R4: EXPECT_EQ(result.toR4(), std::strtof(expected.c_str(), nullptr)) << where; break;
    case VT_R8:
    case VT_DATE: {
      double want = std::strtod(expected.c_str(), nullptr);
      double got = vt == VT_DATE ? result.dateValue() : result.toR8();
      EXPECT_NEAR(got, want, std::fabs(want) * 1e-15 + 1e-15) << where;
      break;
    }
    case VT_CY:
      EXPECT_EQ(result.cyValue().value, Variant(expected).changeType(VT_CY).cyValue().value)
          << where;
      break;
    case VT_DECIMAL:
      EXPECT_EQ(result.toText(), Variant(expected).changeType(VT_DECIMAL).toText()) << where;
      break;
    case VT_BSTR: EXPECT_EQ(result.str(), unquote(expected)) << where; break;
    case VT_UI8: EXPECT_EQ(result.toUI8(), std::stoull(expected)) << where; break;
    default: EXPECT_EQ(result.toI8(), std::stoll(expected)) << where; break;
  }
}

TEST(AutomationVectors, Conversions) {
  auto rows = readRows("conversions.tsv");
  ASSERT_GT(rows.size(), 500u);
  FixedWallClock clock;  // a date text without a year takes the year of today
  for (const auto& r : rows) {
    std::string where =
        "conversions.tsv:" + std::to_string(r.line) + " " + r.type + " " + r.input + " " + r.op;
    VarType from = vtOf(r.type), to = vtOf(r.op.substr(2));
    Variant in = valueOf(from, r.input);
    unsigned flags = r.note.find("VARIANT_ALPHABOOL") != std::string::npos ? VARIANT_ALPHABOOL : 0;
    std::unique_ptr<LocaleScope> german;
    try {
      Variant out = in.changeType(to, flags);
      if (int e = expectedError(r.expected)) {
        ADD_FAILURE() << where << ": expected error " << e << ", got " << out.toText();
      } else {
        expectValue(out, to, r.expected, where);
      }
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), expectedError(r.expected))
          << where << " (expected " << r.expected << ")";
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": " << e.what();
    }
  }
}

VarCmp cmpOf(std::string s) {
  if (s.rfind("none:", 0) == 0) s = s.substr(5, s.find(';') - 5);
  if (s == "LT") return VarCmp::Lt;
  if (s == "EQ") return VarCmp::Eq;
  if (s == "GT") return VarCmp::Gt;
  return VarCmp::Null;
}

TEST(AutomationVectors, Comparisons) {
  auto rows = readRows("comparisons.tsv");
  ASSERT_GT(rows.size(), 40u);
  for (const auto& r : rows) {
    std::string where = "comparisons.tsv:" + std::to_string(r.line) + " " + r.input;
    if (r.op == "strcmp") continue;  // locale collation; see the text tests
    auto comma = r.type.find(", ");
    VarType ta = vtOf(r.type.substr(0, comma)), tb = vtOf(r.type.substr(comma + 2));
    std::string in = r.input;
    auto vs = in.find(" vs ");
    std::string a = in.substr(0, vs), b = in.substr(vs + 4);
    auto value = [](VarType t, std::string s) {
      if (s == "Empty") return Variant();
      if (s == "Null") return Variant::null();
      if (s == "3.4028235E38*1.1") return Variant(3.4028235e38 * 1.1);
      if (t == VT_DATE) return Variant::date(std::strtod(s.c_str(), nullptr));
      return valueOf(t, s);
    };
    try {
      VarCmp got = compare(value(ta, a), value(tb, b));
      if (int e = expectedError(r.expected))
        ADD_FAILURE() << where << ": expected error " << e;
      else
        EXPECT_EQ(got, cmpOf(r.expected)) << where;
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), expectedError(r.expected))
          << where << " (expected " << r.expected << ")";
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": " << e.what();
    }
  }
}

TEST(AutomationVectors, Dates) {
  auto rows = readRows("dates.tsv");
  for (const auto& r : rows) {
    std::string where = "dates.tsv:" + std::to_string(r.line) + " " + r.input;
    if (r.type == "DATE") {
      auto p = dateToParts(std::strtod(r.input.c_str(), nullptr));
      if (r.expected.rfind("ERR", 0) == 0) {
        EXPECT_FALSE(p) << where;
        continue;
      }
      ASSERT_TRUE(p) << where;
      int y, mo, d, h = 0, mi = 0, s = 0;
      std::sscanf(r.expected.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
      EXPECT_EQ(p->year, y) << where;
      EXPECT_EQ(p->month, mo) << where;
      EXPECT_EQ(p->day, d) << where;
      EXPECT_EQ(p->hour * 3600 + p->minute * 60 + p->second, h * 3600 + mi * 60 + s) << where;
      auto wd = r.expected.find("weekday ");
      if (wd != std::string::npos) {
        EXPECT_EQ(p->weekday, std::atoi(r.expected.c_str() + wd + 8)) << where;
      }
      auto dy = r.expected.find("day-of-year ");
      if (dy != std::string::npos) {
        EXPECT_EQ(p->dayOfYear, std::atoi(r.expected.c_str() + dy + 12)) << where;
      }
    } else {
      int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
      if (r.input.rfind("day ", 0) == 0) {
        std::sscanf(r.input.c_str(), "day %d, month %d, year %d, %d:%d:%d", &d, &mo, &y, &h, &mi,
                    &s) >= 3 ||
            std::sscanf(r.input.c_str(), "day %d, month %d, %d, %d:%d:%d", &d, &mo, &y, &h, &mi,
                        &s);
      } else {
        std::sscanf(r.input.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
      }
      auto got = partsToDate(y, mo, d, h, mi, s);
      ASSERT_TRUE(got) << where;
      double serial = *got;
      if (r.op == "->DATE time only") serial = std::fabs(serial - std::trunc(serial));
      if (r.op == "->DATE date only") serial = std::trunc(serial);
      EXPECT_NEAR(serial, std::strtod(r.expected.c_str(), nullptr), 1e-9) << where;
    }
  }
}

TEST(AutomationVectors, FormatPatterns) {
  auto rows = readRows("formats.tsv");
  ASSERT_GT(rows.size(), 90u);
  for (const auto& r : rows) {
    std::string where = "formats.tsv:" + std::to_string(r.line) + " " + r.input + " [" + r.op + "]";
    std::string pattern = r.op;
    if (pattern == "(null pattern)" || pattern == "(empty pattern)") pattern.clear();
    std::string type = r.type.rfind("BOOL", 0) == 0 ? "BOOL" : r.type;
    Variant v = valueOf(vtOf(type), r.input);
    if (pattern.rfind("FormatNumber", 0) == 0) {
      EXPECT_EQ(FormatNumber(v, 2), r.expected) << where;
      continue;
    }
    EXPECT_EQ(Format(v, pattern), unquote(r.expected)) << where;
  }
}

}  // namespace
