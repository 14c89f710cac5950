#include "standins/installer/automation.h"

#include <memory>
#include <vector>

#include "interfaces/installer/engine_version.h"
#include "platform/base/ascii.h"
#include "platform/com/server.h"
#include "platform/sys/child_program.h"
#include "standins/installer/installation.h"
#include "standins/installer/package_archive.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

namespace {

constexpr std::uint16_t kCall = plat::DISPATCH_METHOD;
constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT;
constexpr std::string_view kSource = "WindowsInstaller.Installer";

[[noreturn]] void raiseAutomationError(const std::string& description) {
  plat::raiseError(plat::E_FAIL, std::string(kSource), description);
}

using Table = std::vector<std::vector<std::string>>;

class InstallerRecord final : public plat::DispatchObject<InstallerRecord, IInstallerRecord> {
 public:
  explicit InstallerRecord(std::vector<std::string> columns) : columns_(std::move(columns)) {}
  static const plat::DispatchTable& dispatchTable();
  std::string stringData(long field) const {
    return field >= 1 && static_cast<std::size_t>(field) <= columns_.size()
               ? columns_[static_cast<std::size_t>(field) - 1]
               : std::string();
  }

 private:
  std::vector<std::string> columns_;
};

const plat::DispatchTable& InstallerRecord::dispatchTable() {
  static const plat::DispatchTable table{
      {"StringData", 1, kGet, 1, 1,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         return plat::Variant(static_cast<InstallerRecord*>(p)->stringData(a.value(0).toI4()));
       }},
  };
  return table;
}

class InstallerView final : public plat::DispatchObject<InstallerView, IInstallerView> {
 public:
  explicit InstallerView(std::shared_ptr<const Table> rows) : rows_(std::move(rows)) {}
  static const plat::DispatchTable& dispatchTable();

  void execute() {
    executed_ = true;
    next_ = 0;
  }
  plat::Variant fetch() {
    if (!executed_) raiseAutomationError("the view is not executed");
    if (next_ >= rows_->size()) return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>());
    auto record = plat::makeObject<InstallerRecord>((*rows_)[next_++]);
    return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(record.get()));
  }
  void close() { executed_ = false; }

 private:
  std::shared_ptr<const Table> rows_;
  std::size_t next_ = 0;
  bool executed_ = false;
};

const plat::DispatchTable& InstallerView::dispatchTable() {
  static const plat::DispatchTable table{
      {"Execute", 1, kCall, 0, 1,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         static_cast<InstallerView*>(p)->execute();
         return plat::Variant();
       }},
      {"Fetch", 2, kCall, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return static_cast<InstallerView*>(p)->fetch();
       }},
      {"Close", 4, kCall, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         static_cast<InstallerView*>(p)->close();
         return plat::Variant();
       }},
  };
  return table;
}

class InstallerDatabase final : public plat::DispatchObject<InstallerDatabase, IInstallerDatabase> {
 public:
  explicit InstallerDatabase(Database db) : db_(std::move(db)) {}
  static const plat::DispatchTable& dispatchTable();

  plat::ComPtr<InstallerView> openView(std::string_view query) const {
    const std::vector<std::string> words = plat::splitCommandLine(query);
    if (words.size() != 4 || !plat::equalsNoCaseAscii(words[0], "SELECT") || words[1] != "*" ||
        !plat::equalsNoCaseAscii(words[2], "FROM"))
      raiseAutomationError("only SELECT * FROM a table is supported: " + std::string(query));
    std::optional<Table> rows = db_.table(words[3]);
    if (!rows) raiseAutomationError("the database has no table " + words[3]);
    return plat::makeObject<InstallerView>(std::make_shared<const Table>(std::move(*rows)));
  }

 private:
  Database db_;
};

const plat::DispatchTable& InstallerDatabase::dispatchTable() {
  static const plat::DispatchTable table{
      {"OpenView", 3, kCall, 1, 1,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         auto view = static_cast<InstallerDatabase*>(p)->openView(a.value(0).toText());
         return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(view.get()));
       }},
      {"Commit", 4, kCall, 0, 0,
       [](void*, std::uint16_t, plat::DispatchArgs&) { return plat::Variant(); }},
  };
  return table;
}

class Installer final : public plat::DispatchObject<Installer, IInstaller> {
 public:
  static const plat::DispatchTable& dispatchTable();

  plat::ComPtr<InstallerDatabase> openDatabase(const std::string& path, long mode) const {
    if (mode != 0) raiseAutomationError("a database is opened read-only only (mode 0)");
    try {
      return plat::makeObject<InstallerDatabase>(readDatabase(scanPackage(path).database));
    } catch (const InstallError& e) {
      raiseAutomationError("the package " + path + " cannot be opened: " + e.reason);
    }
  }

  void installProduct(const std::string& path, std::string_view properties) const {
    InstallRequest request;
    request.package = path;
    try {
      request.properties = parseProperties(properties);
    } catch (const InstallError& e) {
      raiseAutomationError(e.reason);
    }
    request.ui = (uiLevel & 7) == 2 ? UiLevel::None : UiLevel::Reduced;
    Installation installation(std::move(request));
    const unsigned result = installation.run();
    if (result != kSuccess)
      raiseAutomationError("the installation of " + path + " failed (" + std::to_string(result) +
                           "): " + installation.failure());
  }

  long uiLevel = 5;
};

const plat::DispatchTable& Installer::dispatchTable() {
  static const plat::DispatchTable table{
      {"UILevel", 6, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         auto* self = static_cast<Installer*>(p);
         if (k == kGet) return plat::Variant(static_cast<std::int32_t>(self->uiLevel));
         self->uiLevel = a.putValue().toI4();
         return plat::Variant();
       }},
      {"OpenDatabase", 8, kCall, 2, 2,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         auto db = static_cast<Installer*>(p)->openDatabase(a.value(0).toText(), a.value(1).toI4());
         return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(db.get()));
       }},
      {"InstallProduct", 12, kCall, 1, 2,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         static_cast<Installer*>(p)->installProduct(a.value(0).toText(),
                                                    a.value(1, plat::Variant("")).toText());
         return plat::Variant();
       }},
  };
  return table;
}

}  // namespace

plat::ComPtr<IInstaller> makeInstaller() {
  auto installer = plat::makeObject<Installer>();
  return plat::ComPtr<IInstaller>(installer.get());
}

namespace {

constexpr plat::Guid kTypeLib = plat::guid("{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E8FF}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<Installer>("Installer", kInstallerProgId),
};

}  // namespace
}  // namespace MsiEngine

// The engine's library is a server of its one creatable class, so that a registry can name it.
PLAT_SERVER(kInstallerServer, "WindowsInstaller", MsiEngine::kTypeLib, MsiEngine::kClasses)

// The engine's file version, as a program that checks the installed engine asks for it.
extern "C" int DllGetVersion(InstallerEngineVersion* version) {
  if (!version) return -1;
  *version = InstallerEngineVersion{3, 1, 0, 0};
  return 0;
}
