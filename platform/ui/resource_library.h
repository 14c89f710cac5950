// Resource libraries: shared libraries that hold only resources (and perhaps a few plain C
// functions), loaded by file name at run time, as a control loads the texts and dialogs of its
// user's language. Such a library exports, with C linkage, one function named
// kResourceTableExport that answers its one table: string tables, dialog templates and the
// initial entries of dialogs' lists, each by number and language.
//
// Contract:
// - A library builds its table as a constexpr array of LanguageResource (languageStrings,
//   languageDialog, languageListEntries) and exports PLAT_RESOURCE_TABLE(array) once.
// - ResourceLibrary::load(path) loads the file (RTLD_LOCAL, kept loaded for the process) and
//   answers null, never a fault, when it does not load or exports no table.
// - string(number, language) looks the number up in every string table of that language in
//   table order; dialog(number, language) and listEntries(number, language) answer the first
//   entry of that kind, number and language. An unknown number or language answers nothing.
// - symbol(name) answers an exported function of the library, null when there is none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"

namespace plat {

inline constexpr ResourceKind kDialogListEntriesKind = static_cast<ResourceKind>(240);

// The entries a dialog's list (by its control number) starts with, in the order they are added.
struct ListEntries {
  std::int32_t control = 0;
  std::span<const std::string_view> entries;
};
struct DialogListEntries {
  std::span<const ListEntries> lists;
};

struct LanguageResource {
  ResourceKind kind = ResourceKind::String;
  std::uint32_t number = 0;
  std::uint16_t language = 0;
  const void* data = nullptr;
};

struct ResourceTable {
  const LanguageResource* entries = nullptr;
  std::size_t count = 0;
};

constexpr LanguageResource languageStrings(std::uint16_t language, const StringTable& table) {
  return {ResourceKind::String, table.entries.empty() ? 0 : table.entries[0].number, language,
          &table};
}
consteval LanguageResource languageDialog(std::uint32_t number, std::uint16_t language,
                                          const DialogTemplate& dialog) {
  if (!dialogTemplateFits(dialog)) throw "the dialog template does not fit its table";
  return {ResourceKind::Dialog, number, language, &dialog};
}
constexpr LanguageResource languageListEntries(std::uint32_t number, std::uint16_t language,
                                               const DialogListEntries& lists) {
  return {kDialogListEntriesKind, number, language, &lists};
}

inline constexpr const char* kResourceTableExport = "plat_resource_table";
using ResourceTableFunction = const ResourceTable* (*)();

#define PLAT_RESOURCE_TABLE(array)                                                \
  extern "C" __attribute__((visibility("default"))) const ::plat::ResourceTable*  \
  plat_resource_table() {                                                         \
    static const ::plat::ResourceTable table{std::data(array), std::size(array)}; \
    return &table;                                                                \
  }

class PLAT_API ResourceLibrary {
 public:
  static std::unique_ptr<ResourceLibrary> load(const std::string& path);

  std::optional<std::string_view> string(std::uint32_t number, std::uint16_t language) const;
  const DialogTemplate* dialog(std::uint32_t number, std::uint16_t language) const;
  const DialogListEntries* listEntries(std::uint32_t number, std::uint16_t language) const;
  void* symbol(const char* name) const;
  std::span<const LanguageResource> entries() const { return {table_.entries, table_.count}; }

 private:
  ResourceLibrary(void* handle, const ResourceTable& table) : handle_(handle), table_(table) {}
  const void* find(ResourceKind kind, std::uint32_t number, std::uint16_t language) const;

  void* handle_;
  ResourceTable table_;
};

}  // namespace plat
