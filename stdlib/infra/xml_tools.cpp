#include "stdlib/infra/xml_tools.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/oledate.h"
#include "platform/automation/text.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"

namespace VXRHCRVH__000Vav::xmlTools {

namespace {

// The replacement of each character below 63 ("?"): control characters become a blank, the
// XML special characters (and "/" and "=") a character reference, the rest stays. Every
// character left is one that XML allows.
struct Replacement {
  const char* text;
  unsigned char size;
};

constexpr std::array<Replacement, 63> makeReplacements() {
  std::array<Replacement, 63> t{};
  for (int c = 0; c < 32; ++c) t[c] = {" ", 1};
  for (int c = 32; c < 63; ++c) t[c] = {nullptr, 0};
  t['"'] = {"&quot;", 6};
  t['&'] = {"&amp;", 5};
  t['\''] = {"&apos;", 6};
  t['/'] = {"&#47;", 5};
  t['<'] = {"&lt;", 4};
  t['='] = {"&#61;", 5};
  t['>'] = {"&gt;", 4};
  return t;
}

constexpr std::array<Replacement, 63> kReplacements = makeReplacements();

// Whether a byte is copied as it is: plain ASCII without a replacement. The others are a
// replacement's or a byte of a character outside ASCII, which is checked.
constexpr std::array<bool, 256> kCopiedAsItIs = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x80; ++c) t[c] = c >= 63 || !kReplacements[c].text;
  return t;
}();

const plat::Locale& englishLocale() {
  static const plat::Locale english = plat::Locale::english();
  return english;
}

// Number text without a "0" before the point: "0.5" gives ".5", "-0.25" gives "-.25". The
// text is the end of out from start on.
void dropZeroBeforePoint(std::string& out, std::size_t start) {
  const std::string_view text = std::string_view(out).substr(start);
  if (text.starts_with("0."))
    out.erase(start, 1);
  else if (text.starts_with("-0."))
    out.erase(start + 1, 1);
}

void appendNumberText(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  dropZeroBeforePoint(out, start);
}

void appendReal(std::string& out, double x, int significant) {
  if (!std::isfinite(x)) return;  // the forms of infinities and NaN hold "#": no text
  const std::size_t start = out.size();
  plat::detail::appendDoubleText(out, x, significant, englishLocale());
  dropZeroBeforePoint(out, start);
}

}  // namespace

void AppendEscapedText(std::string& out, std::string_view text) {
  std::size_t run = 0;  // start of the characters not yet copied
  auto replace = [&](std::size_t from, std::size_t to, const char* with, std::size_t size) {
    out.append(text.data() + run, from - run);
    out.append(with, size);
    run = to;
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (kCopiedAsItIs[c]) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A character outside ASCII stays, unless XML does not allow it: a byte that is not
      // part of well-formed UTF-8 (a surrogate among them), U+FFFE and U+FFFF.
      std::size_t next = i;
      const char32_t cp = plat::nextCodePoint(text, &next);
      if (next == i + 1 || cp == 0xFFFE || cp == 0xFFFF) replace(i, next, "?", 1);
      i = next;
      continue;
    }
    replace(i, i + 1, kReplacements[c].text, kReplacements[c].size);  // c < 63: copied else
    ++i;
  }
  out.append(text.data() + run, text.size() - run);
}

std::string DateText(double serial) {
  auto parts = plat::dateToParts(serial);
  if (!parts || parts->year < 0 || parts->year > 9999) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", parts->year, parts->month, parts->day);
  return buf;
}

void AppendXmlEscape(std::string& out, const plat::Variant& in) {
  const plat::Variant& v = in.isByRef() ? in.deref() : in;
  switch (v.vt()) {
    case plat::VT_EMPTY:
    case plat::VT_NULL: return;
    case plat::VT_I1:
    case plat::VT_I2:
    case plat::VT_I4:
    case plat::VT_I8:
    case plat::VT_UI2:
    case plat::VT_UI4:
    case plat::VT_UI8: out += v.toText(); return;
    case plat::VT_R4: appendReal(out, v.toR4(), 7); return;
    case plat::VT_R8: appendReal(out, v.toR8(), 15); return;
    case plat::VT_DATE: out += DateText(v.dateValue()); return;
    case plat::VT_CY:
      appendNumberText(out, plat::detail::cyText(v.cyValue().value, englishLocale()));
      return;
    case plat::VT_DECIMAL:
      appendNumberText(out, plat::detail::decText(v.decValue(), englishLocale()));
      return;
    case plat::VT_UI1: out += v.toText(); return;
    case plat::VT_BSTR: AppendEscapedText(out, v.str()); return;
    case plat::VT_BOOL: out += v.boolValue() ? "True" : "False"; return;
    case plat::VT_DISPATCH:
    case plat::VT_UNKNOWN:
    case plat::VT_ERROR: {
      std::string text;
      if (plat::ignoreErrors([&] { text = v.toText(); }) != 0) return;
      AppendEscapedText(out, text);
      return;
    }
    default: return;
  }
}

std::string XmlEscape(const plat::Variant& value) {
  std::string out;
  AppendXmlEscape(out, value);
  return out;
}

std::string DefaultTemplateFolder() {
  std::string folder = plat::moduleFolderOf(reinterpret_cast<const void*>(&DefaultTemplateFolder));
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "\\" + std::string(kTemplateFolderName);
}

namespace {

// True when the name, taken below a folder, would reach outside it: it starts at a root or a
// drive, or one of its steps is "..".
bool leavesFolder(std::string_view name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
  if (name.size() >= 2 && name[1] == ':') return true;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string GetTemplatePath(std::string_view fileName, std::string& folder) {
  if (leavesFolder(fileName))
    plat::raiseError(
        plat::rt::InvalidCall, "xmlTools.GetTemplatePath",
        "The template name \"" + std::string(fileName) + "\" leaves the template folder");
  if (folder.empty()) folder = DefaultTemplateFolder();
  std::string path = folder;
  path += '\\';
  path += fileName;
  return path;
}

std::string ReadTemplateFile(std::string_view fileName, std::string& folder) {
  const std::string path = GetTemplatePath(fileName, folder);
  std::string text;
  // A missing template reads as an empty text without raising on the way. The path is resolved
  // once, by the read: a path resolved again resolves to itself, and a missing one is walked
  // part by part each time.
  plat::ignoreErrors([&] {
    std::optional<std::string> file = plat::readFileIfPresent(path);
    if (!file) return;
    std::string_view view = *file;
    if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    text = plat::isValidUtf8(view) ? std::string(view) : plat::ansiToUtf8(view);
  });
  return text;
}

}  // namespace VXRHCRVH__000Vav::xmlTools
