#include "runtime/loomcast/src/import_scan.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/base/ascii.h"

namespace LoomcastLib {

namespace {

std::optional<std::int32_t> parseWithBase(const std::string& digits, int base) {
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!std::isxdigit(static_cast<unsigned char>(c)) ||
        (base <= 10 && (c < '0' || c >= '0' + base)))
      return std::nullopt;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(digits.c_str(), &end, base);
  if (errno != 0 || *end != '\0') return std::nullopt;
  // Hexadecimal and octal literals may name the full 32 bits.
  if (v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  if (base == 10 && v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

std::optional<std::int32_t> parseDDInteger(const std::string& text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return parseWithBase(text.substr(2), 16);
  if (text.size() > 1 && text[0] == '0') return parseWithBase(text.substr(1), 8);
  return parseWithBase(text, 10);
}

std::optional<std::int32_t> parseDefNumber(const std::string& text) {
  const std::string lower = plat::toLowerAscii(text);
  if (lower.size() > 2 && lower.compare(0, 2, "0x") == 0) return parseWithBase(lower.substr(2), 16);
  return parseWithBase(lower, 10);
}

const ImportScanner::DeviceType* ImportScanner::Manufacturer::find(const std::string& n) const {
  for (const DeviceType& t : types)
    if (t.name == n) return &t;
  return nullptr;
}

const ImportScanner::Manufacturer* ImportScanner::findManufacturer(const std::string& name) const {
  for (const Manufacturer& m : manufacturers_)
    if (m.name == name) return &m;
  return nullptr;
}

void ImportScanner::setDDFile(std::string name) {
  dd_.close();
  ddFile_.clear();
  if (dd_.open(name, false)) ddFile_ = std::move(name);
}

void ImportScanner::setDEFFile(std::string name) {
  manufacturers_.clear();
  defined_ = false;
  DDSourceTokenizer def;
  if (!def.open(name, false)) return;
  try {
    std::string t = def.token();
    while (!t.empty() && t != "MANUFACTURER") t = def.token();
    if (t.empty()) return;
    // One entry: number "=" name, after its keyword.
    auto entry = [&def](std::string& entryName, std::int32_t& number) {
      auto n = parseDefNumber(def.token());
      if (!n || def.token() != "=") return false;
      number = *n;
      entryName = def.token();
      return true;
    };
    while (t == "MANUFACTURER") {
      Manufacturer m;
      if (!entry(m.name, m.number)) break;
      manufacturers_.push_back(std::move(m));
      t = def.token();
      bool ok = true;
      while (t == "DEVICE_TYPE") {
        DeviceType dt;
        if (!(ok = entry(dt.name, dt.number))) break;
        manufacturers_.back().types.push_back(std::move(dt));
        t = def.token();
      }
      if (!ok) break;
    }
  } catch (const std::exception&) {
    // A file that breaks off keeps the entries read so far.
  }
  defined_ = !manufacturers_.empty();
  defFile_ = std::move(name);
}

bool ImportScanner::readStatement(const char* keyword, bool stopAtManufacturer, DeviceIds& ids) {
  if (!dd_.isOpen() || !defined_) return false;
  const bool header = !stopAtManufacturer;
  std::string t = dd_.current().empty() ? dd_.token() : dd_.current();
  auto number = [&](std::int32_t& out) {
    auto n = parseDDInteger(t);
    if (n) out = *n;
    return n.has_value();
  };
  for (;;) {
    if (t.empty()) return false;
    if (stopAtManufacturer && t == "MANUFACTURER") return false;
    if (t != keyword) {
      t = dd_.token();
      continue;
    }
    t = dd_.token();
    const Manufacturer* m = findManufacturer(t);
    if (!m) continue;
    ids.manufacturer = m->number;
    t = dd_.token();
    if (header) {
      if (t != ",") continue;
      t = dd_.token();
      if (t != "DEVICE_TYPE") continue;
      t = dd_.token();
    }
    const DeviceType* d = m->find(t);
    if (!d) continue;
    ids.deviceType = d->number;
    if ((t = dd_.token()) != ",") continue;
    if ((t = dd_.token()) != "DEVICE_REVISION") continue;
    t = dd_.token();
    if (!number(ids.deviceRevision)) continue;
    if ((t = dd_.token()) != ",") continue;
    if ((t = dd_.token()) != "DD_REVISION") continue;
    t = dd_.token();
    if (!number(ids.ddRevision)) continue;
    return true;
  }
}

void ImportScanner::reopen() { setDDFile(ddFile_); }

bool ImportScanner::findFirstDevice(DeviceIds& ids) {
  reopen();
  return findNextDevice(ids);
}

bool ImportScanner::findNextDevice(DeviceIds& ids) {
  return readStatement("MANUFACTURER", false, ids);
}

bool ImportScanner::findNextImport(DeviceIds& ids) { return readStatement("IMPORT", true, ids); }

std::string ImportScanner::versionManagement(std::int32_t method) {
  if (method != vmTestOnly && method != vmProgressive && method != vmFull) return {};
  if (!dd_.isOpen()) return "no file specified";
  if (!defined_) return "no definition available";
  return method == vmTestOnly ? testOnly() : rewrite(method == vmFull);
}

std::string ImportScanner::testOnly() {
  std::vector<Record> records;
  reopen();
  DeviceIds ids;
  try {
    while (findNextDevice(ids)) {
      Record r{ids, {}};
      DeviceIds imp;
      while (findNextImport(imp)) r.imports.push_back(imp);
      records.push_back(std::move(r));
    }
  } catch (const std::exception&) {
    return "error in file handling";
  }
  std::string report;
  for (const Record& r : records) {
    for (const DeviceIds& imp : r.imports) {
      bool found = false;
      for (const Record& other : records) found = found || other.ids == imp;
      if (found) continue;
      std::string manName, typeName;
      for (const Manufacturer& m : manufacturers_) {
        if (m.number != imp.manufacturer) continue;
        manName = m.name;
        for (const DeviceType& d : m.types)
          if (d.number == imp.deviceType) {
            typeName = d.name;
            break;
          }
        break;
      }
      char revisions[64];
      std::snprintf(revisions, sizeof revisions, " %d, DD_REVISION %d", imp.deviceRevision,
                    imp.ddRevision);
      report += "Imported DD not found: MANUFACTURER " + manName + ", DEVICE_TYPE " + typeName +
                ", DEVICE_REVISION" + revisions + "\n";
    }
  }
  return report;
}

void ImportScanner::update(std::vector<Record>& records, const DeviceIds& ids) {
  for (Record& r : records) {
    if (r.ids.manufacturer != ids.manufacturer || r.ids.deviceType != ids.deviceType) continue;
    if (r.ids.deviceRevision < ids.deviceRevision) {
      r.ids.deviceRevision = ids.deviceRevision;
      r.ids.ddRevision = ids.ddRevision;
    } else if (r.ids.deviceRevision == ids.deviceRevision && r.ids.ddRevision < ids.ddRevision) {
      r.ids.ddRevision = ids.ddRevision;
    }
    return;
  }
  records.push_back({ids, {}});
}

std::string ImportScanner::rewrite(bool full) {
  const std::string name = ddFile_;
  std::vector<Record> records;
  std::string result;
  reopen();
  try {
    DeviceIds ids;
    if (full)
      while (findNextDevice(ids)) update(records, ids);
  } catch (const std::exception&) {
    reopen();
    return "error in file handling";
  }
  if (!dd_.open(name, true)) {
    result = "error in file creation";
  } else {
    try {
      DeviceIds ids;
      while (findNextDevice(ids)) {
        update(records, ids);
        rewriteImports(ids, records);
      }
      // Reading to the end completes the copy.
      while (!dd_.token().empty()) {
      }
      if (!dd_.close()) result = "error in file handling";
    } catch (const std::exception&) {
      dd_.restore();
      result = "error in file handling";
    }
  }
  setDDFile(name);
  return result;
}

void ImportScanner::rewriteImports(const DeviceIds& own, const std::vector<Record>& records) {
  std::string t = dd_.token();
  for (;;) {
    if (t.empty() || t == "MANUFACTURER") return;
    if (t != "IMPORT") {
      t = dd_.token();
      continue;
    }
    t = dd_.token();
    const Manufacturer* m = findManufacturer(t);
    if (!m) continue;
    t = dd_.token();
    const DeviceType* d = m->find(t);
    if (!d) continue;
    if ((t = dd_.token()) != ",") continue;
    const DeviceIds* newest = nullptr;
    for (const Record& r : records)
      if (r.ids.manufacturer == m->number && r.ids.deviceType == d->number) newest = &r.ids;
    if (!newest || (m->number == own.manufacturer && d->number == own.deviceType)) {
      t = dd_.token();
      continue;
    }
    if ((t = dd_.token()) != "DEVICE_REVISION") continue;
    t = dd_.token();
    auto u = parseDDInteger(t);
    if (!u) continue;
    if (newest->deviceRevision < *u) {
      t = dd_.token();
      continue;
    }
    dd_.replaceCurrent(std::to_string(newest->deviceRevision));
    if ((t = dd_.token()) != ",") continue;
    if ((t = dd_.token()) != "DD_REVISION") continue;
    t = dd_.token();
    if (*u < newest->deviceRevision) {
      dd_.replaceCurrent(std::to_string(newest->ddRevision));
    } else {
      auto v = parseDDInteger(t);
      if (!v) continue;
      if (newest->ddRevision >= *v) dd_.replaceCurrent(std::to_string(newest->ddRevision));
    }
    t = dd_.token();
  }
}

}  // namespace LoomcastLib
