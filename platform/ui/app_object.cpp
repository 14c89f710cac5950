#include "platform/ui/app_object.h"

#include <dlfcn.h>

#include <filesystem>

namespace plat {
namespace {

// FNV-1a of the file's name, kept positive and nonzero.
std::int32_t instanceNumber(std::string_view file) {
  std::uint32_t h = 2166136261u;
  for (char c : file) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  h &= 0x7FFFFFFFu;
  return static_cast<std::int32_t>(h == 0 ? 1 : h);
}

}  // namespace

AppObject::AppObject(const void* addressInLibrary, AppVersion version) : version_(version) {
  Dl_info info{};
  if (!dladdr(addressInLibrary, &info) || !info.dli_fname || !*info.dli_fname) return;
  std::error_code ec;
  std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, ec);
  if (ec) file = info.dli_fname;
  path_ = file.parent_path().string();
  exeName_ = file.stem().string();
  hInstance_ = instanceNumber(file.filename().string());
}

}  // namespace plat
