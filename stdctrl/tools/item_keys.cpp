// The control names under which the page procedures add the items of a DD object.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/ascii.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

namespace {

// The position in the format "0000": at least four digits, more kept whole.
std::string fourDigits(std::int32_t position) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(position));
  return buffer;
}

std::string positionKey(std::string_view name, std::int32_t position, std::string_view suffix) {
  std::string key = ItemKeyPrefix(name);
  key += fourDigits(position);
  key += suffix;
  return key;
}

}  // namespace

std::string ItemKeyPrefix(std::string_view name) {
  std::string prefix(name);
  prefix += "^I";
  return prefix;
}

bool keyHasPrefix(std::string_view key, std::string_view prefix) {
  return plat::startsWithNoCaseAscii(key, prefix);
}

std::string MenuItemKey(std::string_view name, std::int32_t position) {
  return positionKey(name, position, {});
}

std::string EditItemKey(std::string_view name, std::int32_t position) {
  return positionKey(name, position, "^EditItem");
}

std::string DisplayItemKey(std::string_view name, std::int32_t position) {
  return positionKey(name, position, "^DisplayItem");
}

std::string WriteAsOneItemKey(std::string_view memberName, std::int32_t memberPosition,
                              std::int32_t editItemPosition) {
  return positionKey(memberName, memberPosition, "^WAO" + fourDigits(editItemPosition));
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
