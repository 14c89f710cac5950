// The package database (the archive's root member "Package.xml") and the language transforms
// beside a package ("0009_l.mst" ...), read and checked against their schemas (Package.xsd,
// Transform.xsd in this folder; README.md tells the format). Both are outside input: a text
// that does not validate, or breaks a rule the schemas cannot say, is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MsiEngine {

// The installation's results.
inline constexpr unsigned kSuccess = 0;
inline constexpr unsigned kUserExit = 1602;
inline constexpr unsigned kInstallFailure = 1603;
inline constexpr unsigned kUnknownProduct = 1605;
inline constexpr unsigned kInstallAlreadyRunning = 1618;
inline constexpr unsigned kTransformFailure = 1624;
inline constexpr unsigned kInvalidCommandLine = 1639;

// A failure of the installation: its result code and what went wrong, in words (the engine's
// English); a failure raised with one of the engine's reasons (engine_texts.h) keeps it and its
// parts, for the package's text of it.
struct InstallError {
  unsigned code;
  std::string reason;
  int reasonId = -1;
  std::vector<std::string> parts = {};
};

enum class ActionKind { Deferred, Rollback, Uninstall, UninstallRollback };

struct CustomAction {
  std::string name;
  ActionKind kind = ActionKind::Deferred;
  std::string library;  // the library's path inside the installed tree ("lib/X.so")
  std::string entry;    // the function it exports
  std::string data;     // "CustomActionData": "[TARGETDIR]" the target and "/", "[Name]" a property
};

using Rows = std::vector<std::pair<std::string, std::string>>;

// The rows of with replace those of the same key (name) and the others are added, in order.
void mergeRows(Rows& rows, const Rows& with);

struct Database {
  Rows properties;  // name and value, in the package's order
  Rows uiText;      // key and text
  std::vector<CustomAction> customActions;

  // The value of a property; empty when the database does not set it.
  std::string property(std::string_view name) const;
  // The rows of a table ("Property", "UIText", "CustomAction") as texts, in the table's
  // column order; nothing for a table the database does not have.
  std::optional<std::vector<std::vector<std::string>>> table(std::string_view name) const;
};

struct Transform {
  std::string productCode;
  Rows properties;
  Rows uiText;
};

// The database of a package; raises InstallError 1603 when it does not validate.
Database readDatabase(std::string_view xmlText);
// The database as the text of a Package.xml that reads back as it (what an installed tree
// keeps: the package's rows with its transforms applied).
std::string databaseText(const Database& database);
// A transform; raises InstallError 1624 when it does not validate.
Transform readTransform(std::string_view xmlText, const std::string& name);
// The transform's rows replace the database's of the same name (key) and add the others;
// raises InstallError 1624 when it is made for another product.
void applyTransform(Database& database, const Transform& transform, const std::string& name);

// Whether a path read from a package stays inside the folder it is read against: relative,
// made of names that are not "..", without backslashes or NUL bytes ("." parts are dropped
// by normalTreePath).
bool isTreePath(std::string_view path);
// The path without "." parts and repeated or trailing slashes; empty for a path that is no
// tree path or names the folder itself.
std::string normalTreePath(std::string_view path);

// The schemas' texts (compiled into the library from Package.xsd and Transform.xsd).
std::string_view packageSchema();
std::string_view transformSchema();

}  // namespace MsiEngine
