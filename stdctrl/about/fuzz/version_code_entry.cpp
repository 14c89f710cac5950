// Builds the about page's version code from the input's texts.
#include "stdctrl/about/fuzz/version_code_entry.h"

#include <cstdlib>
#include <string_view>

#include "platform/automation/text.h"
#include "platform/registry/registry.h"
#include "stdctrl/about/dtm_information.h"

namespace VXRHCRVH__000Ctrl::fuzz {

void readVersionCode(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines =
      plat::Split(std::string_view(reinterpret_cast<const char*>(data), size), "\n", 5);
  auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  const std::string driverKey = std::string(modDTMInformation::kDriversKey) + "\\" +
                                std::string(kFuzzProject) + ".DDDataModel";
  const std::string componentsKey =
      std::string(modDTMInformation::kFrameComponentsKey) + "\\Code device";
  plat::registry().deleteKey(driverKey);
  plat::registry().deleteKey(componentsKey);
  if (!line(0).empty()) plat::registry().createKey(driverKey).setString("DDVersion", line(0));
  if (!line(1).empty())
    plat::registry().createKey(componentsKey).setString("TechnicalDescription", line(1));
  if (!line(4).empty()) plat::registry().createKey(driverKey).setString("SDKVersion", line(4));
  auto provider = plat::makeObject<TextProvider>();
  provider->information->version = line(2);
  provider->localVersion = line(3);
  std::string code, ddVersion;
  try {
    modDTMInformation::BuildVersionCode(provider.get(), provider->information.get(), code,
                                        ddVersion);
  } catch (...) {
    std::abort();
  }
  if (!code.starts_with("H/") && !code.starts_with("I/") && !code.starts_with("P2/")) std::abort();
}

}  // namespace VXRHCRVH__000Ctrl::fuzz
