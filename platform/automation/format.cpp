#include "platform/automation/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/oledate.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"

namespace plat {

// ---- Val ----------------------------------------------------------------------------------

namespace {

// The text as Val reads it: blanks, tabs and line ends do not count anywhere.
std::string valText(std::string_view in) {
  std::string s;
  s.reserve(in.size());
  for (char c : in)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  return s;
}

}  // namespace

bool ValFindsNumber(std::string_view in) {
  const std::string s = valText(in);
  size_t i = 0;
  if (detail::readRadixLiteral(s, &i)) return true;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  if (i < s.size() && s[i] == '.') ++i;
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

double Val(std::string_view in) {
  const std::string s = valText(in);
  size_t i = 0;
  if (auto lit = detail::readRadixLiteral(s, &i)) {
    // Up to 32 bits: an integer up to 16 bits, else a long; the top bit makes it negative.
    if (lit->beyond64 || lit->value > 0xFFFFFFFFull) raiseError(rt::Overflow);
    const std::uint64_t v = lit->value;
    if (lit->hex ? lit->digits <= 4 : v <= 0xFFFF)
      return static_cast<double>(static_cast<std::int16_t>(v));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
  }
  std::string num;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
  bool digits = false, point = false;
  while (i < s.size()) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !point) {
      num += c;
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string e = "e";
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) e += s[j++];
    size_t start = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') e += s[j++];
    if (j > start) num += e;
  }
  double x = std::strtod(num.c_str(), nullptr);  // digits and '.' only: same in every C locale
  if (std::isinf(x)) raiseError(rt::Overflow);
  return x;
}

std::string CStr(const Variant& v) { return v.toText(); }

// ---- digits -------------------------------------------------------------------------------

namespace {

// value = 0.d1d2d3... * 10^pt; d has no leading zeros; empty d is zero.
struct Digits {
  std::string d;
  int pt = 0;
  bool negative = false;
};

Digits digitsOfText(std::string_view text) {  // "[-]123.4567" exactly
  Digits r;
  if (!text.empty() && text[0] == '-') {
    r.negative = true;
    text.remove_prefix(1);
  }
  auto p = text.find('.');
  std::string ip(text.substr(0, p));
  std::string fp = p == std::string_view::npos ? std::string() : std::string(text.substr(p + 1));
  r.d = ip + fp;
  r.pt = static_cast<int>(ip.size());
  size_t lead = r.d.find_first_not_of('0');
  if (lead == std::string::npos) return Digits{{}, 0, r.negative};
  r.d.erase(0, lead);
  r.pt -= static_cast<int>(lead);
  while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
  return r;
}

// Rounds (halves away from zero) keeping `keep` digits of d; a carry may add a digit.
void roundKeep(Digits& v, int keep) {
  if (keep < 0) {
    v.d.clear();
    return;
  }
  if (static_cast<int>(v.d.size()) <= keep) return;
  bool up = v.d[static_cast<size_t>(keep)] >= '5';
  v.d.resize(static_cast<size_t>(keep));
  if (up) {
    int k = keep - 1;
    while (k >= 0 && v.d[static_cast<size_t>(k)] == '9') {
      v.d[static_cast<size_t>(k)] = '0';
      --k;
    }
    if (k < 0) {
      v.d.insert(0, "1");
      ++v.pt;
    } else {
      ++v.d[static_cast<size_t>(k)];
    }
  }
  while (!v.d.empty() && v.d.back() == '0') v.d.pop_back();
  if (v.d.empty()) v.pt = 0;
}

// The digits of a real as its general text carries them: 15 significant digits for a double,
// 7 for a single, rounded half away from zero like CStr.
Digits digitsOfDouble(double x, int significant) {
  Digits r;
  r.negative = std::signbit(x);
  x = std::fabs(x);
  if (x == 0) return r;
  const detail::SignificantDigits sd = detail::significantDigits(x, significant);
  r.d.assign(sd.digit, static_cast<size_t>(sd.count));
  r.pt = sd.exponent + 1;
  return r;
}

// Integer and fraction digits of v rounded to frac digits after the point.
void fixedDigits(Digits v, int frac, std::string* ip, std::string* fp) {
  roundKeep(v, v.pt + frac);
  ip->clear();
  fp->clear();
  for (int k = 0; k < v.pt; ++k)
    *ip += k < static_cast<int>(v.d.size()) ? v.d[static_cast<size_t>(k)] : '0';
  for (int k = 0; k < frac; ++k) {
    int idx = v.pt + k;
    *fp += idx >= 0 && idx < static_cast<int>(v.d.size()) ? v.d[static_cast<size_t>(idx)] : '0';
  }
}

Digits digitsOf(const Variant& v) {
  switch (v.vt()) {
    case VT_CY: return digitsOfText(detail::cyText(v.cyValue().value, Locale::english()));
    case VT_DECIMAL: return digitsOfText(detail::decText(v.decValue(), Locale::english()));
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_BOOL: return digitsOfText(std::to_string(v.toI8()));
    case VT_UI8: return digitsOfText(std::to_string(v.toUI8()));
    case VT_R4: return digitsOfDouble(v.toR8(), 7);
    default: return digitsOfDouble(v.toR8(), 15);
  }
}

std::string group(const std::string& digits, const Locale& loc) {
  std::string out;
  size_t n = digits.size();
  for (size_t k = 0; k < n; ++k) {
    if (k && (n - k) % 3 == 0) out += loc.thousandsSeparator;
    out += digits[k];
  }
  return out;
}

// ---- number patterns ----------------------------------------------------------------------

struct Tok {
  enum Kind { Zero, Hash, Point, Comma, Percent, Exp, Lit } kind;
  std::string text;  // Lit; Exp: "E+", "e-" ...
};

std::vector<Tok> tokenize(std::string_view p) {
  std::vector<Tok> out;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"') {
      size_t e = p.find('"', i + 1);
      if (e == std::string_view::npos) e = p.size();
      out.push_back({Tok::Lit, std::string(p.substr(i + 1, e - i - 1))});
      i = e;
    } else if (c == '\\') {
      if (i + 1 < p.size()) {
        size_t k = i + 1;
        nextCodePoint(p, &k);
        out.push_back({Tok::Lit, std::string(p.substr(i + 1, k - i - 1))});
        i = k - 1;
      }
    } else if (c == '0') {
      out.push_back({Tok::Zero, {}});
    } else if (c == '#') {
      out.push_back({Tok::Hash, {}});
    } else if (c == '.') {
      out.push_back({Tok::Point, {}});
    } else if (c == ',') {
      out.push_back({Tok::Comma, {}});
    } else if (c == '%') {
      out.push_back({Tok::Percent, {}});
    } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-')) {
      out.push_back({Tok::Exp, std::string(p.substr(i, 2))});
      ++i;
    } else {
      size_t k = i;
      nextCodePoint(p, &k);
      out.push_back({Tok::Lit, std::string(p.substr(i, k - i))});
      i = k - 1;
    }
  }
  return out;
}

bool isDigitTok(const Tok& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }

std::string formatNumberSection(Digits v, const std::vector<Tok>& toks, bool showSign,
                                const Locale& loc) {
  // Layout of the section.
  int pointAt = -1, expAt = -1;
  for (size_t k = 0; k < toks.size(); ++k) {
    if (toks[k].kind == Tok::Point && pointAt < 0 && expAt < 0) pointAt = static_cast<int>(k);
    if (toks[k].kind == Tok::Exp && expAt < 0) expAt = static_cast<int>(k);
  }
  int mantEnd = expAt >= 0 ? expAt : static_cast<int>(toks.size());
  int intEnd = pointAt >= 0 ? pointAt : mantEnd;
  int intCount = 0, intMin = 0, fracCount = 0, expMin = 0;
  bool grouping = false, percent = false, firstZeroSeen = false;
  int scaleBy1000 = 0;
  std::vector<bool> commaIsLit(toks.size(), false);
  for (int k = 0; k < intEnd; ++k) {
    const Tok& t = toks[static_cast<size_t>(k)];
    if (isDigitTok(t)) {
      ++intCount;
      if (t.kind == Tok::Zero) firstZeroSeen = true;
      if (firstZeroSeen) ++intMin;
    } else if (t.kind == Tok::Comma) {
      bool before = k > 0 && isDigitTok(toks[static_cast<size_t>(k - 1)]);
      bool after = k + 1 < intEnd && isDigitTok(toks[static_cast<size_t>(k + 1)]);
      if (before && after) {
        grouping = true;
      } else if (intCount > 0 &&
                 (k + 1 == intEnd || toks[static_cast<size_t>(k + 1)].kind == Tok::Comma)) {
        ++scaleBy1000;
      } else {
        commaIsLit[static_cast<size_t>(k)] = true;
      }
    }
  }
  for (int k = intEnd; k < mantEnd; ++k)
    if (isDigitTok(toks[static_cast<size_t>(k)])) ++fracCount;
  for (size_t k = 0; k < toks.size(); ++k)
    if (toks[k].kind == Tok::Percent) percent = true;
  if (expAt >= 0)
    for (size_t k = static_cast<size_t>(expAt) + 1; k < toks.size(); ++k)
      if (toks[k].kind == Tok::Zero) ++expMin;

  if (percent && !v.d.empty()) v.pt += 2;
  if (scaleBy1000 && !v.d.empty()) v.pt -= 3 * scaleBy1000;

  std::string ip, fp;
  int exponent = 0;
  if (expAt >= 0) {
    if (!v.d.empty()) {
      int lead = intCount > 0 ? intCount : 0;
      exponent = v.pt - lead;
      Digits m = v;
      roundKeep(m, lead + fracCount);
      if (m.pt != v.pt && !m.d.empty()) ++exponent;  // a carry added a digit
      m.pt = lead;
      fixedDigits(m, fracCount, &ip, &fp);
    } else {
      fixedDigits(v, fracCount, &ip, &fp);
    }
  } else {
    fixedDigits(v, fracCount, &ip, &fp);
  }
  // Integer digits: leading zeros only as far as the '0' placeholders ask.
  size_t nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? std::string() : ip.substr(nz);
  if (static_cast<int>(ip.size()) < intMin)
    ip.insert(0, static_cast<size_t>(intMin) - ip.size(), '0');
  // Fraction digits: trailing zeros under trailing '#' placeholders are dropped.
  std::vector<char> fracKind;
  for (int k = intEnd; k < mantEnd; ++k)
    if (isDigitTok(toks[static_cast<size_t>(k)]))
      fracKind.push_back(toks[static_cast<size_t>(k)].kind == Tok::Zero ? '0' : '#');
  size_t fracShown = fp.size();
  while (fracShown > 0 && fracKind[fracShown - 1] == '#' && fp[fracShown - 1] == '0') --fracShown;

  bool allZero = ip.find_first_not_of('0') == std::string::npos &&
                 fp.substr(0, fracShown).find_first_not_of('0') == std::string::npos;
  std::string out;
  if (showSign && v.negative && !(allZero && v.d.empty())) out += '-';
  if (showSign && v.negative && allZero && !v.d.empty()) {
    // A negative value rounding to zero keeps its sign, as the runtime shows it.
  }

  // Emit: integer part (digits fill the placeholders right-aligned; extra digits go to the
  // first placeholder), then the rest.
  std::string intText = grouping ? group(ip, loc) : ip;
  int placeholdersLeft = intCount;
  size_t used = 0;  // digits of ip emitted
  size_t fracIndex = 0;
  bool inExp = false;
  for (size_t k = 0; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    int ki = static_cast<int>(k);
    if (ki < intEnd) {
      if (isDigitTok(t)) {
        if (grouping) {
          if (placeholdersLeft == intCount) out += intText;
          --placeholdersLeft;
          continue;
        }
        // This placeholder shows the digits beyond what the later placeholders take.
        size_t remaining = ip.size() - used;
        size_t later = static_cast<size_t>(placeholdersLeft - 1);
        size_t take = remaining > later ? remaining - later : 0;
        out.append(ip, used, take);
        used += take;
        --placeholdersLeft;
      } else if (t.kind == Tok::Comma) {
        if (commaIsLit[k]) out += ',';
      } else if (t.kind == Tok::Percent) {
        out += '%';
      } else if (t.kind == Tok::Lit) {
        out += t.text;
      }
      continue;
    }
    if (ki == pointAt) {
      out += loc.decimalSeparator;
      continue;
    }
    if (ki < mantEnd) {
      if (isDigitTok(t)) {
        if (fracIndex < fracShown) out += fp[fracIndex];
        ++fracIndex;
      } else if (t.kind == Tok::Percent) {
        out += '%';
      } else if (t.kind == Tok::Lit) {
        out += t.text;
      } else if (t.kind == Tok::Comma || t.kind == Tok::Point) {
        out += t.kind == Tok::Comma ? "," : ".";
      }
      continue;
    }
    if (ki == expAt) {
      inExp = true;
      out += t.text[0];
      if (exponent < 0)
        out += '-';
      else if (t.text[1] == '+')
        out += '+';
      std::string e = std::to_string(std::abs(exponent));
      if (static_cast<int>(e.size()) < expMin)
        e.insert(0, static_cast<size_t>(expMin) - e.size(), '0');
      out += e;
      continue;
    }
    if (inExp && isDigitTok(t)) continue;
    if (t.kind == Tok::Lit)
      out += t.text;
    else if (t.kind == Tok::Percent)
      out += '%';
    else if (t.kind == Tok::Comma)
      out += ',';
    else if (t.kind == Tok::Point)
      out += '.';
  }
  return out;
}

std::vector<std::string> splitSections(std::string_view p) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"') {
      size_t e = p.find('"', i + 1);
      if (e == std::string_view::npos) e = p.size() - 1;
      out.back().append(p.substr(i, e - i + 1));
      i = e;
    } else if (c == '\\' && i + 1 < p.size()) {
      out.back().append(p.substr(i, 2));
      ++i;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Scans a pattern outside quotes and escapes.
template <class F>
void scanPattern(std::string_view p, F&& f) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '"') {
      size_t e = p.find('"', i + 1);
      i = e == std::string_view::npos ? p.size() : e;
    } else if (p[i] == '\\') {
      ++i;
    } else {
      f(p, i);
    }
  }
}

bool hasNumberPlaceholders(std::string_view p) {
  bool any = false;
  scanPattern(p, [&](std::string_view s, size_t i) { any |= s[i] == '0' || s[i] == '#'; });
  return any;
}

bool hasTextPlaceholders(std::string_view p) {
  bool any = false;
  scanPattern(p, [&](std::string_view s, size_t i) { any |= s[i] == '@' || s[i] == '&'; });
  return any;
}

bool hasDateTokens(std::string_view p) {
  bool any = false;
  scanPattern(p, [&](std::string_view s, size_t i) {
    char c = lowerAscii(s[i]);
    any |= c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's' || c == 'w' ||
           c == 'q' || c == 'c' || c == 't';
  });
  return any;
}

}  // namespace

namespace {

std::string formatNumber(const Variant& v, std::string_view pattern, const Locale& loc) {
  auto sections = splitSections(pattern);
  Digits d = digitsOf(v);
  bool zero = d.d.empty();
  const std::string* sec = &sections[0];
  bool showSign = true;
  if (d.negative && !zero && sections.size() >= 2) {
    if (!sections[1].empty()) {
      sec = &sections[1];
      showSign = false;
    }
  } else if (zero && sections.size() >= 3 && !sections[2].empty()) {
    sec = &sections[2];
  }
  if (!showSign) d.negative = false;
  return formatNumberSection(d, tokenize(*sec), showSign, loc);
}

// ---- text patterns ------------------------------------------------------------------------

std::string formatText(const std::string& value, std::string_view pattern) {
  auto sections = splitSections(pattern);
  std::string_view p = sections[0];
  // Case and alignment flags.
  int caseFlag = 0;
  bool leftAlign = false;
  int slots = 0;
  scanPattern(p, [&](std::string_view s, size_t i) {
    char c = s[i];
    if ((c == '<' || c == '>') && caseFlag == 0) caseFlag = c == '<' ? -1 : 1;
    if (c == '!') leftAlign = true;
    if (c == '@' || c == '&') ++slots;
  });
  std::string text = caseFlag < 0 ? LCase(value) : caseFlag > 0 ? UCase(value) : value;
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t b = i;
    nextCodePoint(text, &i);
    chars.emplace_back(text.substr(b, i - b));
  }
  size_t n = chars.size();
  size_t pad = n < static_cast<size_t>(slots) ? static_cast<size_t>(slots) - n : 0;
  std::string out;
  size_t slot = 0, next = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"') {
      size_t e = p.find('"', i + 1);
      if (e == std::string_view::npos) e = p.size();
      out.append(p.substr(i + 1, e - i - 1));
      i = e;
    } else if (c == '\\') {
      if (i + 1 < p.size()) out += p[++i];
    } else if (c == '@' || c == '&') {
      bool padHere = leftAlign ? slot >= static_cast<size_t>(slots) - pad : slot < pad;
      if (padHere) {
        if (c == '@') out += ' ';
      } else if (next < n) {
        out += chars[next++];
      }
      ++slot;
    } else if (c == '<' || c == '>' || c == '!') {
      // flags
    } else {
      out += c;
    }
  }
  // Characters beyond the placeholders follow the pattern's text.
  for (; next < n; ++next) out += chars[next];
  return out;
}

// ---- date patterns ------------------------------------------------------------------------

constexpr std::string_view monthFull[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
constexpr std::string_view dayFull[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};

std::string two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

bool startsNoCase(std::string_view s, size_t i, std::string_view w) {
  return startsWithNoCaseAscii(s.substr(i), w);
}

// The locale's short date as a Format pattern ("M/d/yyyy" reads "m/d/yyyy").
std::string shortDatePattern(const Locale& loc) {
  std::string p;
  for (char c : loc.shortDate) p += c == 'M' ? 'm' : c;
  return p;
}

std::string formatDate(double serial, std::string_view p, const Locale& loc) {
  auto parts = dateToParts(serial);
  if (!parts) raiseError(rt::Overflow);
  const DateParts& d = *parts;
  bool twelve = false;
  scanPattern(p, [&](std::string_view s, size_t i) {
    twelve |=
        startsNoCase(s, i, "am/pm") || startsNoCase(s, i, "a/p") || startsNoCase(s, i, "ampm");
  });
  std::string out;
  char prevTok = 0;  // last date/time token letter
  for (size_t i = 0; i < p.size();) {
    char c = p[i];
    char lc = lowerAscii(c);
    size_t n = 1;
    while (i + n < p.size() && lowerAscii(p[i + n]) == lc) ++n;
    if (c == '"') {
      size_t e = p.find('"', i + 1);
      if (e == std::string_view::npos) e = p.size();
      out.append(p.substr(i + 1, e - i - 1));
      i = e + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < p.size()) out += p[i + 1];
      i += 2;
      continue;
    }
    if (startsNoCase(p, i, "am/pm")) {
      std::string_view w = d.hour < 12 ? p.substr(i, 2) : p.substr(i + 3, 2);
      out.append(w);
      i += 5;
      continue;
    }
    if (startsNoCase(p, i, "a/p")) {
      out += d.hour < 12 ? p[i] : p[i + 2];
      i += 3;
      continue;
    }
    if (startsNoCase(p, i, "ampm")) {
      out += d.hour < 12 ? loc.am : loc.pm;
      i += 4;
      continue;
    }
    switch (lc) {
      case 'd':
        if (n == 1)
          out += std::to_string(d.day);
        else if (n == 2)
          out += two(d.day);
        else if (n == 3)
          out += std::string(dayFull[d.weekday].substr(0, 3));
        else if (n == 4)
          out += std::string(dayFull[d.weekday]);
        else
          out += formatDate(std::trunc(serial), shortDatePattern(loc), loc);  // even of day 0
        prevTok = 'd';
        break;
      case 'm':
        if (n <= 2 && prevTok == 'h') {
          out += n == 1 ? std::to_string(d.minute) : two(d.minute);
          prevTok = 'n';
        } else {
          if (n == 1)
            out += std::to_string(d.month);
          else if (n == 2)
            out += two(d.month);
          else if (n == 3)
            out += std::string(monthFull[d.month - 1].substr(0, 3));
          else
            out += std::string(monthFull[d.month - 1]);
          prevTok = 'm';
        }
        break;
      case 'n':
        out += n == 1 ? std::to_string(d.minute) : two(d.minute);
        prevTok = 'n';
        break;
      case 'y':
        if (n == 1)
          out += std::to_string(d.dayOfYear);
        else if (n == 2)
          out += two(d.year % 100);
        else if (n == 3)
          out += two(d.year % 100) + std::to_string(d.dayOfYear);  // yy then y
        else
          out += std::to_string(d.year);
        prevTok = 'y';
        break;
      case 'h': {
        int h = twelve ? (d.hour % 12 == 0 ? 12 : d.hour % 12) : d.hour;
        out += n == 1 ? std::to_string(h) : two(h);
        prevTok = 'h';
        break;
      }
      case 's':
        out += n == 1 ? std::to_string(d.second) : two(d.second);
        prevTok = 's';
        break;
      case 'w':
        out += std::to_string(d.weekday + 1);
        prevTok = 'w';
        break;
      case 'q':
        out += std::to_string((d.month - 1) / 3 + 1);
        prevTok = 'q';
        break;
      case 'c': out += dateText(serial, loc); break;
      case '/':
        out += loc.dateSeparator;
        n = 1;
        break;
      case ':':
        out += loc.timeSeparator;
        n = 1;
        break;
      default: {
        size_t k = i;
        nextCodePoint(p, &k);
        out.append(p.substr(i, k - i));
        n = k - i;
        break;
      }
    }
    i += n;
  }
  return out;
}

std::string namedFormat(std::string_view name, const Locale& loc) {
  struct Named {
    std::string_view name, pattern;
  };
  static constexpr Named table[] = {
      {"fixed", "0.00"},
      {"standard", "#,##0.00"},
      {"percent", "0.00%"},
      {"scientific", "0.00E+00"},
      {"medium date", "dd-mmm-yy"},
      {"long date", "dddd, mmmm dd, yyyy"},
      {"short time", "hh:mm"},
      {"medium time", "hh:mm AM/PM"},
  };
  for (const auto& n : table)
    if (equalsNoCaseAscii(name, n.name)) return std::string(n.pattern);
  if (equalsNoCaseAscii(name, "currency"))
    return "\"" + loc.currencySymbol + "\"#,##0.00;(\"" + loc.currencySymbol + "\"#,##0.00)";
  if (equalsNoCaseAscii(name, "short date")) return shortDatePattern(loc);
  if (equalsNoCaseAscii(name, "long time")) return "h:nn:ss AM/PM";
  return {};
}

double dateOf(const Variant& v) {
  if (v.vt() == VT_DATE) return v.dateValue();
  if (v.isString()) {
    if (auto p = detail::parseNumberText(v.str(), Locale::current())) {
      (void)p;
      return v.toR8();
    }
  }
  return v.toDate();
}

}  // namespace

namespace {
// Infinities and NaN have no digits to lay into a pattern: they show their general text
// ("1.#INF", "-1.#IND"), which callers recognise by its "#".
bool isNonFiniteReal(const Variant& v) {
  return (v.vt() == VT_R8 || v.vt() == VT_R4) && !std::isfinite(v.toR8());
}
}  // namespace

std::string Format(const Variant& in, std::string_view pattern) {
  Variant v = in.deref();
  if (v.isObject()) v = Variant(v.toText());  // the object's default value
  const Locale& loc = Locale::current();
  if (v.isNull()) return {};
  // Named formats.
  if (equalsNoCaseAscii(pattern, "yes/no") || equalsNoCaseAscii(pattern, "true/false") ||
      equalsNoCaseAscii(pattern, "on/off")) {
    if (v.isString() && !detail::parseNumberText(v.str(), loc)) return v.str();
    bool b = v.toBool();
    char k = lowerAscii(pattern[0]);
    if (k == 'y') return b ? "Yes" : "No";
    if (k == 't') return b ? "True" : "False";
    return b ? "On" : "Off";
  }
  if (equalsNoCaseAscii(pattern, "general number")) {
    return v.isString() ? v.str() : Variant(v.toR8()).toText();
  }
  if (equalsNoCaseAscii(pattern, "general date")) return dateText(dateOf(v), loc);
  std::string named = namedFormat(pattern, loc);
  if (!named.empty()) pattern = named;
  if (pattern.empty()) return v.isEmpty() ? std::string() : v.toText();
  if (!hasNumberPlaceholders(pattern) && hasTextPlaceholders(pattern))
    return formatText(v.toText(), pattern);
  if (v.vt() == VT_DATE || (!hasNumberPlaceholders(pattern) && hasDateTokens(pattern))) {
    if (v.isString() && !detail::parseNumberText(v.str(), loc) && !parseDateText(v.str(), loc))
      return v.str();
    if (v.isEmpty()) v = Variant::date(0);
    return formatDate(dateOf(v), splitSections(pattern)[0], loc);
  }
  if (v.isString()) {
    if (!detail::parseNumberText(v.str(), loc)) return v.str();
    v = Variant(v.toR8());
  }
  if (isNonFiniteReal(v)) return v.toText();
  return formatNumber(v, pattern, loc);
}

std::string FormatNumber(const Variant& v, int digits, bool leadingZero, bool parens, bool group) {
  if (digits < -1 || digits > 99) raiseError(rt::InvalidCall);
  if (digits == -1) digits = 2;
  std::string p = group ? "#,##" : "##";
  p += leadingZero ? "0" : "#";
  if (digits > 0) p += "." + std::string(static_cast<size_t>(digits), '0');
  if (parens) p += ";(" + p + ")";
  Variant x = v.deref();
  if (x.isString()) x = Variant(x.toR8());
  if (x.vt() == VT_BOOL) x = Variant(static_cast<std::int32_t>(x.boolValue()));
  if (isNonFiniteReal(x)) return x.toText();
  return formatNumber(x, p, Locale::current());
}

// ---- C printf -----------------------------------------------------------------------------

namespace {

// Widens a glibc exponent ("e+03") to the C runtime's three digits ("e+003").
void widenExponent(std::string& s) {
  size_t e = s.find_first_of("eE");
  if (e == std::string::npos || e + 2 >= s.size()) return;
  size_t digits = s.size() - (e + 2);
  size_t end = e + 2;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  digits = end - (e + 2);
  if (digits < 3) s.insert(e + 2, 3 - digits, '0');
}

std::string specialText(double x, char conv, int precision, bool plus, bool space) {
  std::string tag = std::isnan(x) ? (std::signbit(x) ? "#IND" : "#QNAN") : "#INF";
  std::string out;
  if (std::signbit(x))
    out += '-';
  else if (plus)
    out += '+';
  else if (space)
    out += ' ';
  char lc = lowerAscii(conv);
  if (lc == 'g') {
    out += "1." + tag;
    return out;
  }
  std::string frac;
  if (precision >= static_cast<int>(tag.size())) {
    frac = tag + std::string(static_cast<size_t>(precision) - tag.size(), '0');
    out += "1." + frac;
  } else if (precision > 0) {
    // The C runtime rounds the tag as if it were digits: "1.#J" for "%.2f".
    frac = tag.substr(0, static_cast<size_t>(precision));
    if (tag[static_cast<size_t>(precision)] >= '5') ++frac.back();
    out += "1." + frac;
  } else {
    out += "1";
  }
  if (lc == 'e') out += conv == 'E' ? "E+000" : "e+000";
  return out;
}

[[noreturn]] void badFormat(std::string_view format) {
  raiseError(rt::InvalidCall, {}, "Bad format: " + std::string(format));
}

// Reads the digits of a width or precision at f[*pos] on; -1 when there are none. Digits past
// the 32-bit range make the format bad.
int readCount(std::string_view f, size_t* pos) {
  size_t i = *pos;
  std::int64_t n = -1;
  for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
    n = (n < 0 ? 0 : n * 10) + (f[i] - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) badFormat(f);
  }
  *pos = i;
  return static_cast<int>(n);
}

void checkFieldSize(int width, int precision) {
  if (width > kMaxFormattedField || precision > kMaxFormattedField)
    raiseError(rt::OutOfMemory, {},
               "A width or precision over " + std::to_string(kMaxFormattedField) +
                   " characters is too large to format");
}

// One snprintf conversion of any length: a short result (the usual one) is printed once.
template <typename T>
std::string printed(const char* spec, T value) {
  char shortText[128];
  const int n = std::snprintf(shortText, sizeof shortText, spec, value);
  if (n < 0) raiseError(rt::InvalidCall);
  if (static_cast<size_t>(n) < sizeof shortText)
    return std::string(shortText, static_cast<size_t>(n));
  std::string s(static_cast<size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, spec, value);
  return s;
}

}  // namespace

std::string cprintf(std::string_view f, const Variant* args, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  auto arg = [&]() -> const Variant& {
    if (next >= count) raiseError(rt::InvalidCall, {}, "Too few arguments for the format");
    return args[next++];
  };
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t start = i++;
    bool left = false, plus = false, space = false, alt = false, zero = false;
    for (; i < f.size(); ++i) {
      char fl = f[i];
      if (fl == '-')
        left = true;
      else if (fl == '+')
        plus = true;
      else if (fl == ' ')
        space = true;
      else if (fl == '#')
        alt = true;
      else if (fl == '0')
        zero = true;
      else
        break;
    }
    int width = -1, precision = -1;
    if (i < f.size() && f[i] == '*') {
      std::int32_t w = arg().toI4();
      if (w == std::numeric_limits<std::int32_t>::min()) badFormat(f);
      if (w < 0) {
        left = true;
        w = -w;
      }
      width = w;
      ++i;
    } else {
      width = readCount(f, &i);
    }
    if (i < f.size() && f[i] == '.') {
      ++i;
      if (i < f.size() && f[i] == '*') {
        precision = arg().toI4();
        ++i;
      } else {
        precision = std::max(readCount(f, &i), 0);
      }
    }
    bool wide64 = false;
    // Length modifiers.
    for (;;) {
      if (i < f.size() && (f[i] == 'h' || f[i] == 'L' || f[i] == 'w')) {
        ++i;
      } else if (i < f.size() && f[i] == 'l') {
        if (i + 1 < f.size() && f[i + 1] == 'l') {
          wide64 = true;
          ++i;
        }
        ++i;
      } else if (f.substr(i, 3) == "I64") {
        wide64 = true;
        i += 3;
      } else if (f.substr(i, 3) == "I32") {
        i += 3;
      } else {
        break;
      }
    }
    if (i >= f.size()) {
      out.append(f.substr(start));  // an unfinished conversion is copied as it is
      break;
    }
    char conv = f[i];
    if (std::strchr("diuxXocseEfFgG", conv) != nullptr) checkFieldSize(width, precision);
    std::string spec = "%";
    if (left) spec += '-';
    if (plus) spec += '+';
    if (space) spec += ' ';
    if (alt) spec += '#';
    if (zero) spec += '0';
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    std::string piece;
    switch (conv) {
      case 'd':
      case 'i': {
        long long v = wide64 ? arg().toI8() : arg().toI4();
        piece = printed((spec + "lld").c_str(), v);
        break;
      }
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        const Variant& a = arg();
        unsigned long long v;
        if (wide64)
          v = static_cast<unsigned long long>(a.toI8());
        else {
          Variant d = a.deref();
          std::int64_t x =
              (d.vt() == VT_UI4 || d.vt() == VT_I8 || d.vt() == VT_UI8 || d.vt() == VT_R8 ||
               d.vt() == VT_R4 || d.vt() == VT_CY || d.vt() == VT_DECIMAL || d.vt() == VT_BSTR)
                  ? d.toI8()
                  : d.toI4();
          v = static_cast<std::uint32_t>(x);
        }
        piece = printed((spec + "ll" + conv).c_str(), v);
        break;
      }
      case 'c': {
        std::uint32_t code = static_cast<std::uint32_t>(arg().toI4());
        std::string ch;
        appendUtf8(ch, code & 0x1FFFFF);
        if (code == 0) ch = std::string(1, '\0');
        int pad = width > 1 ? width - 1 : 0;
        piece = left ? ch + std::string(static_cast<size_t>(pad), ' ')
                     : std::string(static_cast<size_t>(pad), ' ') + ch;
        break;
      }
      case 's': {
        const Variant& a = arg();
        std::string s = a.deref().isNull() ? std::string("(null)") : a.toText();
        if (precision >= 0) s = Left(s, precision);
        size_t len = Len(s);
        size_t pad =
            width > 0 && static_cast<size_t>(width) > len ? static_cast<size_t>(width) - len : 0;
        piece = left ? s + std::string(pad, ' ') : std::string(pad, ' ') + s;
        break;
      }
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G': {
        double x = arg().toR8();
        if (!std::isfinite(x)) {
          std::string t = specialText(x, conv, precision < 0 ? 6 : precision, plus, space);
          size_t pad = width > 0 && static_cast<size_t>(width) > t.size()
                           ? static_cast<size_t>(width) - t.size()
                           : 0;
          piece = left ? t + std::string(pad, ' ') : std::string(pad, ' ') + t;
          break;
        }
        // Format without the width, widen the exponent, then pad.
        std::string inner = "%";
        if (plus) inner += '+';
        if (space) inner += ' ';
        if (alt) inner += '#';
        if (precision >= 0) inner += "." + std::to_string(precision);
        inner += conv;
        std::string t = printed(inner.c_str(), x);
        widenExponent(t);
        size_t pad = width > 0 && static_cast<size_t>(width) > t.size()
                         ? static_cast<size_t>(width) - t.size()
                         : 0;
        if (left) {
          piece = t + std::string(pad, ' ');
        } else if (zero) {
          size_t signLen = (!t.empty() && (t[0] == '-' || t[0] == '+' || t[0] == ' ')) ? 1 : 0;
          piece = t.substr(0, signLen) + std::string(pad, '0') + t.substr(signLen);
        } else {
          piece = std::string(pad, ' ') + t;
        }
        break;
      }
      default:
        // An unknown conversion is copied as it is.
        piece = std::string(f.substr(start, i - start + 1));
        break;
    }
    out += piece;
  }
  return out;
}

}  // namespace plat
