#include "standins/emulator/device_profile.h"

#include "platform/fileio/fileio.h"
#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

// The words of one line, quotes resolved.
struct Line {
  int number = 0;
  std::vector<std::string> words;

  [[noreturn]] void fail(const std::string& what) const { throw ProfileError(number, what); }

  std::uint32_t number32(std::size_t i, std::uint32_t max) const {
    if (i >= words.size()) fail("'" + words[0] + "' needs more arguments");
    std::int64_t v = 0;
    if (!parseInteger(words[i], v) || v < 0) fail("'" + words[i] + "' is not a number");
    if (static_cast<std::uint64_t>(v) > max) fail(words[i] + " is above " + std::to_string(max));
    return static_cast<std::uint32_t>(v);
  }
  const std::string& text(std::size_t i) const {
    if (i >= words.size()) fail("'" + words[0] + "' needs more arguments");
    return words[i];
  }
  void arguments(std::size_t n) const {
    if (words.size() != n + 1)
      fail("'" + words[0] + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
  }
};

Line split(std::string_view s, int number) {
  Line line;
  line.number = number;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (s[i] == '"') {
      ++i;
      for (;;) {
        if (i >= s.size()) line.fail("a quoted text does not end");
        if (s[i] == '"') {
          if (i + 1 < s.size() && s[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        word += s[i++];
      }
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') word += s[i++];
    }
    line.words.push_back(std::move(word));
  }
  return line;
}

using Setter = void (*)(DeviceProfile&, const Line&);

template <auto Member, std::uint32_t Max>
void numberSetting(DeviceProfile& p, const Line& l) {
  l.arguments(1);
  p.*Member = static_cast<std::remove_reference_t<decltype(p.*Member)>>(l.number32(1, Max));
}

template <auto Member, std::size_t MaxLength>
void textSetting(DeviceProfile& p, const Line& l) {
  l.arguments(1);
  if (l.text(1).size() > MaxLength)
    l.fail("'" + l.words[0] + "' is longer than " + std::to_string(MaxLength) + " characters");
  p.*Member = l.text(1);
}

void universalSetting(DeviceProfile& p, const Line& l) {
  l.arguments(1);
  const std::uint32_t r = l.number32(1, 7);
  if (r < 5) l.fail("universal revision must be 5, 6 or 7");
  p.universalRevision = static_cast<int>(r);
}

void dateSetting(DeviceProfile& p, const Line& l) {
  l.arguments(3);
  const auto day = l.number32(1, 31), month = l.number32(2, 12), year = l.number32(3, 2155);
  if (day < 1 || month < 1 || year < 1900) l.fail("not a date from 1900 to 2155");
  p.day = static_cast<int>(day);
  p.month = static_cast<int>(month);
  p.year = static_cast<int>(year);
}

void additionalStatusSetting(DeviceProfile& p, const Line& l) {
  if (l.words.size() < 2 || l.words.size() > 26) l.fail("'additional_status' takes 1 to 25 bytes");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 1; i < l.words.size(); ++i)
    bytes.push_back(static_cast<std::uint8_t>(l.number32(i, 0xFF)));
  p.additionalStatus = std::move(bytes);
}

void driverSetting(DeviceProfile& p, const Line& l) {
  l.arguments(1);
  p.driver = l.text(1);
  p.driverLine = l.number;
}

void answersSetting(DeviceProfile& p, const Line& l) {
  l.arguments(1);
  if (l.words[1] != "values" && l.words[1] != "bytes")
    l.fail("'answers' takes values or bytes, not '" + l.words[1] + "'");
  p.answersValues = l.words[1] == "values";
  p.answersLine = l.number;
}

constexpr std::string_view kUnlisted = "unlisted";

void valueSetting(DeviceProfile& p, const Line& l) {
  if (l.words.size() == 4 && l.words[3] == kUnlisted) {
    p.unlisted.push_back(l.words[1]);
  } else if (l.words.size() == 4) {
    l.fail("unexpected '" + l.words[3] + "' after the value (only 'unlisted' may follow)");
  } else {
    l.arguments(2);
  }
  p.valueLines.resize(p.values.size(), 0);
  p.values.emplace_back(l.text(1), l.text(2));
  p.valueLines.push_back(l.number);
}

struct FaultSyntax {
  std::string_view word;
  FaultKind kind;
  std::size_t arguments;
  std::uint32_t max;  // of the first argument
};

constexpr FaultSyntax kFaultSyntax[] = {
    {"response", FaultKind::ResponseCode, 1, 0xFF},
    {"status", FaultKind::StatusBits, 1, 0xFF},
    {"busy", FaultKind::ResponseCode, 1, 0xFFFF},
    {"silence", FaultKind::Silence, 0, 0},
    {"delay", FaultKind::Delay, 1, 3600000},
    {"wrong_identity", FaultKind::WrongIdentity, 0, 0},
    {"short", FaultKind::ShortReply, 1, 0xFF},
    {"corrupt", FaultKind::Corrupt, 2, 0xFF},
};

void faultSetting(DeviceProfile& p, const Line& l) {
  Fault f;
  if (l.text(1) != "*") f.command = static_cast<int>(l.number32(1, 0xFFFF));
  const std::string& word = l.text(2);
  const FaultSyntax* syntax = nullptr;
  for (const FaultSyntax& s : kFaultSyntax)
    if (s.word == word) syntax = &s;
  if (!syntax) l.fail("unknown fault '" + word + "'");
  f.kind = syntax->kind;
  std::size_t next = 3;
  if (syntax->arguments > 0) f.arg = l.number32(next++, syntax->max);
  if (syntax->arguments > 1) f.arg2 = l.number32(next++, 0xFF);
  if (word == "busy") {
    f.times = static_cast<int>(f.arg);
    f.arg = kBusy;
  }
  if (next < l.words.size()) {
    if (l.words[next] != "times" || next + 2 != l.words.size())
      l.fail("unexpected '" + l.words[next] + "' after the fault");
    f.times = static_cast<int>(l.number32(next + 1, 0xFFFF));
  }
  f.line = l.number;
  p.faults.push_back(f);
}

struct Keyword {
  std::string_view word;
  Setter set;
};

constexpr Keyword kKeywords[] = {
    {"universal", universalSetting},
    {"manufacturer", numberSetting<&DeviceProfile::manufacturer, 0xFFFF>},
    {"device_type", numberSetting<&DeviceProfile::deviceType, 0xFFFF>},
    {"device_id", numberSetting<&DeviceProfile::deviceId, 0xFFFFFF>},
    {"device_revision", numberSetting<&DeviceProfile::deviceRevision, 0xFF>},
    {"software_revision", numberSetting<&DeviceProfile::softwareRevision, 0xFF>},
    {"hardware_revision", numberSetting<&DeviceProfile::hardwareRevision, 31>},
    {"signalling", numberSetting<&DeviceProfile::signalling, 7>},
    {"flags", numberSetting<&DeviceProfile::flags, 0xFF>},
    {"preambles", numberSetting<&DeviceProfile::preambles, 0xFF>},
    {"response_preambles", numberSetting<&DeviceProfile::responsePreambles, 0xFF>},
    {"device_variables", numberSetting<&DeviceProfile::deviceVariables, 0xFF>},
    {"config_counter", numberSetting<&DeviceProfile::configCounter, 0xFFFF>},
    {"extended_status", numberSetting<&DeviceProfile::extendedStatus, 0xFF>},
    {"distributor", numberSetting<&DeviceProfile::distributor, 0xFFFF>},
    {"device_profile", numberSetting<&DeviceProfile::deviceProfile, 0xFF>},
    {"final_assembly", numberSetting<&DeviceProfile::finalAssembly, 0xFFFFFF>},
    {"polling_address", numberSetting<&DeviceProfile::pollingAddress, 63>},
    {"loop_current_mode", numberSetting<&DeviceProfile::loopCurrentMode, 1>},
    {"tag", textSetting<&DeviceProfile::tag, 8>},
    {"descriptor", textSetting<&DeviceProfile::descriptor, 16>},
    {"message", textSetting<&DeviceProfile::message, 32>},
    {"long_tag", textSetting<&DeviceProfile::longTag, 32>},
    {"date", dateSetting},
    {"status", numberSetting<&DeviceProfile::status, 0xFF>},
    {"additional_status", additionalStatusSetting},
    {"driver", driverSetting},
    {"answers", answersSetting},
    {"value", valueSetting},
    {"fault", faultSetting},
};

}  // namespace

DeviceProfile readProfile(std::string_view text) {
  DeviceProfile p;
  int number = 0;
  int firstValueLine = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    const std::size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || raw[first] == '#') continue;
    const Line line = split(raw, number);
    const Keyword* k = nullptr;
    for (const Keyword& kw : kKeywords)
      if (kw.word == line.words[0]) k = &kw;
    if (!k) line.fail("unknown setting '" + line.words[0] + "'");
    k->set(p, line);
    if (k->set == valueSetting && !firstValueLine) firstValueLine = number;
  }
  if (firstValueLine && p.driver.empty())
    throw ProfileError(firstValueLine, "'value' needs a 'driver' whose variables it sets");
  if (p.answersValues && p.driver.empty())
    throw ProfileError(p.answersLine, "'answers values' needs a 'driver' that names the values");
  return p;
}

DeviceProfile loadProfile(const std::string& path) {
  std::string text;
  if (int r = plat::readRegularFile(path, text); r != 0)
    throw ProfileError(0, path + ": " + plat::fileResultText(r));
  return readProfile(text);
}

}  // namespace HartEmulator
