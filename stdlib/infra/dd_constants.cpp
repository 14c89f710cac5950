#include "stdlib/infra/dd_constants.h"

#include <string>

#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/string_table.h"

namespace VXRHCRVH__000Vav {

namespace DDConstants {
namespace {
struct ShowDDInformationCache {
  bool loaded = false;
  bool on = true;
};
thread_local ShowDDInformationCache tShowDDInformation;
}  // namespace

std::string GetResString(std::int32_t id) noexcept {
  std::string text;
  plat::ignoreErrors([&] { text = std::string(findString(id)); });
  return text;
}

void LoadShowDDInformation() noexcept {
  auto& cache = tShowDDInformation;
  cache.on = true;
  plat::ignoreErrors(
      [&] { cache.on = RegistryKey::open(kLibraryKey).value("ShowDDInformation").toI4() != 0; });
  cache.loaded = true;
}

bool ShowDDInformation() noexcept {
  if (!tShowDDInformation.loaded) LoadShowDDInformation();
  return tShowDDInformation.on;
}

}  // namespace DDConstants

}  // namespace VXRHCRVH__000Vav
