// Values the tests write into a settings key (platform/registry/registry.h) beside the strings
// the programs write themselves: a DWORD or binary value of a name, replacing one of that name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"

namespace testing_support {

inline void setDword(plat::RegKey& key, std::string_view name, std::uint32_t value) {
  plat::RegValue v;
  v.name = std::string(name);
  v.type = plat::RegType::Dword;
  v.dword = value;
  key.setValue(std::move(v));
}

inline void setBinary(plat::RegKey& key, std::string_view name, std::vector<std::uint8_t> bytes) {
  plat::RegValue v;
  v.name = std::string(name);
  v.type = plat::RegType::Binary;
  v.bytes = std::move(bytes);
  key.setValue(std::move(v));
}

}  // namespace testing_support
