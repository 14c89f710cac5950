#include "platform/ui/resource_library.h"

#include <dlfcn.h>

namespace plat {

std::unique_ptr<ResourceLibrary> ResourceLibrary::load(const std::string& path) {
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) return nullptr;
  const auto tableOf =
      reinterpret_cast<ResourceTableFunction>(::dlsym(handle, kResourceTableExport));
  const ResourceTable* table = tableOf ? tableOf() : nullptr;
  if (!table || (!table->entries && table->count)) return nullptr;
  return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(handle, *table));
}

const void* ResourceLibrary::find(ResourceKind kind, std::uint32_t number,
                                  std::uint16_t language) const {
  for (const LanguageResource& r : entries())
    if (r.kind == kind && r.number == number && r.language == language) return r.data;
  return nullptr;
}

std::optional<std::string_view> ResourceLibrary::string(std::uint32_t number,
                                                        std::uint16_t language) const {
  for (const LanguageResource& r : entries()) {
    if (r.kind != ResourceKind::String || r.language != language || !r.data) continue;
    for (const StringEntry& s : static_cast<const StringTable*>(r.data)->entries)
      if (s.number == number) return s.text;
  }
  return std::nullopt;
}

const DialogTemplate* ResourceLibrary::dialog(std::uint32_t number, std::uint16_t language) const {
  return static_cast<const DialogTemplate*>(find(ResourceKind::Dialog, number, language));
}

const DialogListEntries* ResourceLibrary::listEntries(std::uint32_t number,
                                                      std::uint16_t language) const {
  return static_cast<const DialogListEntries*>(find(kDialogListEntriesKind, number, language));
}

void* ResourceLibrary::symbol(const char* name) const { return ::dlsym(handle_, name); }

}  // namespace plat
