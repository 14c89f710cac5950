// A DTM function an installation adds to a device driver in the registry, as the tests write
// it: the values of its entry under "Functions" of the driver's key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"
#include "testing/registry_values.h"

namespace testing_support {

// driverKey: the driver's key (the family's key and the data model's class name); startControl
// names the page class (empty: the default page).
inline void addDriverFunction(std::string_view driverKey, std::string_view name, std::int32_t id,
                              std::string_view label, bool online, std::string_view startObject,
                              std::string_view startControl) {
  plat::RegKey& key =
      plat::registry().createKey(std::string(driverKey) + "\\Functions\\" + std::string(name));
  testing_support::setDword(key, "FUNCTIONID", static_cast<std::uint32_t>(id));
  key.setString("LABEL", label);
  key.setString("NAME", name);
  testing_support::setDword(key, "ONLINEUSE", online ? 1 : 0);
  key.setString("STARTOBJECT", startObject);
  key.setString("STARTCONTROL", startControl);
}

}  // namespace testing_support
