// The custom-action host and the contract's functions over its handle table.
#include "standins/installer/custom_action_host.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace MsiEngine {

namespace {

constexpr unsigned kMostFields = 65535;

// One entry of the process's handle table: an installation handle or a record.
struct HandleEntry {
  CustomActionHost* host = nullptr;
  bool installation = false;
  Record record;
};

struct HandleTable {
  std::mutex mutex;
  std::unordered_map<MSIHANDLE, HandleEntry> entries;
  MSIHANDLE last = 0;

  MSIHANDLE add(HandleEntry entry) {
    do {
      ++last;
    } while (last == 0 || entries.count(last));
    entries.emplace(last, std::move(entry));
    return last;
  }
};

HandleTable& handles() {
  static auto* table = new HandleTable;  // outlives every host, also at the process's end
  return *table;
}

thread_local CustomActionHost* tRunning = nullptr;

}  // namespace

std::string RecordField::display() const {
  switch (kind) {
    case Kind::Text: return text;
    case Kind::Integer: return std::to_string(integer);
    case Kind::Empty: break;
  }
  return {};
}

std::string Record::display() const {
  std::size_t last = fields.size();
  while (last > 1 && fields[last - 1].display().empty()) --last;
  std::string out;
  for (std::size_t i = 1; i < last; ++i) {
    if (i > 1) out += " | ";
    out += fields[i].display();
  }
  return out;
}

std::string messageKindName(int kind) {
  switch (kind) {
    case INSTALLMESSAGE_ERROR: return "ERROR";
    case INSTALLMESSAGE_INFO: return "INFO";
    case INSTALLMESSAGE_ACTIONSTART: return "ACTIONSTART";
    case INSTALLMESSAGE_PROGRESS: return "PROGRESS";
    default: break;
  }
  return "MESSAGE " + std::to_string(kind);
}

CustomActionHost::CustomActionHost(std::map<std::string, std::string> properties,
                                   MessageHandler handler)
    : properties_(std::move(properties)), handler_(std::move(handler)) {
  HandleTable& t = handles();
  std::lock_guard lock(t.mutex);
  install_ = t.add(HandleEntry{this, true, {}});
}

CustomActionHost::~CustomActionHost() {
  HandleTable& t = handles();
  std::lock_guard lock(t.mutex);
  for (auto it = t.entries.begin(); it != t.entries.end();)
    it = it->second.host == this ? t.entries.erase(it) : std::next(it);
}

void CustomActionHost::setProperty(const std::string& name, std::string value) {
  properties_[name] = std::move(value);
}

std::string CustomActionHost::property(const std::string& name) const {
  auto it = properties_.find(name);
  return it == properties_.end() ? std::string() : it->second;
}

unsigned CustomActionHost::run(CustomActionEntry entry) {
  CustomActionHost* outer = tRunning;
  tRunning = this;
  const unsigned result = entry(install_);
  tRunning = outer;
  return result;
}

std::size_t CustomActionHost::openRecords() const {
  HandleTable& t = handles();
  std::lock_guard lock(t.mutex);
  std::size_t n = 0;
  for (const auto& [handle, entry] : t.entries) n += entry.host == this && !entry.installation;
  return n;
}

int CustomActionHost::processMessage(int kind, const Record& record) {
  return handler_ ? handler_(Message{kind, record}) : IDOK;
}

}  // namespace MsiEngine

using MsiEngine::CustomActionHost;
using MsiEngine::HandleEntry;
using MsiEngine::RecordField;

namespace {

// The record of a handle, changed under the table's lock; ERROR_INVALID_HANDLE when the
// handle is no record, ERROR_INVALID_PARAMETER for a field it does not have.
template <class Change>
unsigned changeField(MSIHANDLE hRecord, unsigned field, Change change) {
  MsiEngine::HandleTable& t = MsiEngine::handles();
  std::lock_guard lock(t.mutex);
  auto it = t.entries.find(hRecord);
  if (it == t.entries.end() || it->second.installation) return ERROR_INVALID_HANDLE;
  std::vector<RecordField>& fields = it->second.record.fields;
  if (field >= fields.size()) return ERROR_INVALID_PARAMETER;
  change(fields[field]);
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

unsigned MsiGetPropertyA(MSIHANDLE hInstall, const char* name, char* value, uint32_t* size) {
  if (!name || !size) return ERROR_INVALID_PARAMETER;
  std::string text;
  {
    MsiEngine::HandleTable& t = MsiEngine::handles();
    std::lock_guard lock(t.mutex);
    auto it = t.entries.find(hInstall);
    if (it == t.entries.end() || !it->second.installation) return ERROR_INVALID_HANDLE;
    text = it->second.host->property(name);
  }
  const std::size_t room = *size;
  *size = static_cast<uint32_t>(text.size());
  if (!value || room <= text.size()) {
    if (value && room > 0) {
      std::memcpy(value, text.data(), room - 1);
      value[room - 1] = '\0';
    }
    return ERROR_MORE_DATA;
  }
  std::memcpy(value, text.c_str(), text.size() + 1);
  return ERROR_SUCCESS;
}

MSIHANDLE MsiCreateRecord(unsigned fields) {
  CustomActionHost* host = MsiEngine::tRunning;
  if (!host || fields > MsiEngine::kMostFields) return 0;
  MsiEngine::HandleTable& t = MsiEngine::handles();
  std::lock_guard lock(t.mutex);
  HandleEntry entry{host, false, {}};
  entry.record.fields.resize(std::size_t{fields} + 1);
  return t.add(std::move(entry));
}

unsigned MsiRecordSetStringA(MSIHANDLE hRecord, unsigned field, const char* value) {
  return changeField(hRecord, field, [&](RecordField& f) {
    f = value ? RecordField{RecordField::Kind::Text, value, 0} : RecordField{};
  });
}

unsigned MsiRecordSetInteger(MSIHANDLE hRecord, unsigned field, int value) {
  return changeField(hRecord, field, [&](RecordField& f) {
    f = RecordField{RecordField::Kind::Integer, {}, value};
  });
}

int MsiProcessMessage(MSIHANDLE hInstall, int kind, MSIHANDLE hRecord) {
  CustomActionHost* host = nullptr;
  MsiEngine::Record record;
  {
    MsiEngine::HandleTable& t = MsiEngine::handles();
    std::lock_guard lock(t.mutex);
    auto inst = t.entries.find(hInstall);
    auto rec = t.entries.find(hRecord);
    if (inst == t.entries.end() || !inst->second.installation || rec == t.entries.end() ||
        rec->second.installation)
      return -1;
    host = inst->second.host;
    record = rec->second.record;
  }
  // The handler runs outside the table's lock: it may write a log, or look at the table.
  return host->processMessage(static_cast<int>(static_cast<unsigned>(kind) & 0xFF000000u), record);
}

unsigned MsiCloseHandle(MSIHANDLE handle) {
  if (handle == 0) return ERROR_SUCCESS;
  MsiEngine::HandleTable& t = MsiEngine::handles();
  std::lock_guard lock(t.mutex);
  auto it = t.entries.find(handle);
  if (it == t.entries.end()) return ERROR_INVALID_HANDLE;
  if (!it->second.installation) t.entries.erase(it);
  return ERROR_SUCCESS;
}

}  // extern "C"
