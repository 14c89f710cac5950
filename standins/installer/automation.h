// The installer engine's automation object, "WindowsInstaller.Installer", reached late bound
// by its members' names (the class table holds it while msi.so is loaded; registering msi.so
// puts its ProgID into a registry):
//
// - Installer: UILevel (read and written, kept; 5 at first), OpenDatabase(path, mode) opens
//   a package's database read-only (mode 0; any other mode, a package that is not whole or
//   a database that does not validate raises an error), InstallProduct(path, properties)
//   installs a package as msiexec.exe does (properties as NAME=VALUE pairs; UI levels whose low
//   bits are 2 show nothing) and raises an error naming the result when that is not 0.
// - Database: OpenView(query) takes only "SELECT * FROM " and a table name (Property, UIText,
//   CustomAction); any other statement raises an error. Commit does nothing (a database opened
//   read-only has nothing to commit).
// - View: Execute, then Fetch answers each row as a Record and Nothing after the last; Close
//   ends it (Fetch then raises until the next Execute).
// - Record: StringData(field) is the text of a column, from 1; a field the row lacks is empty.
//
// Errors are raised with E_FAIL and a description that says why.
#pragma once

#include <string_view>

#include "platform/dispatch/dispatch.h"

namespace MsiEngine {

inline constexpr std::string_view kInstallerProgId = "WindowsInstaller.Installer";

struct IInstaller : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E801}",
                       "{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E800}");
};
struct IInstallerDatabase : plat::IDispatch {
  PLAT_INTERFACE(plat::IDispatch, "{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E802}");
};
struct IInstallerView : plat::IDispatch {
  PLAT_INTERFACE(plat::IDispatch, "{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E803}");
};
struct IInstallerRecord : plat::IDispatch {
  PLAT_INTERFACE(plat::IDispatch, "{5B7D2E94-3F1A-4C8B-9E26-D40A71C3E804}");
};

// A new Installer object.
plat::ComPtr<IInstaller> makeInstaller();

}  // namespace MsiEngine
