// The GUI container's settings.
#include "stdctrl/support/container_settings.h"

#include <vector>

#include "platform/errors/errors.h"
#include "platform/registry/registry.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr std::string_view kFamily = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

const plat::RegKey* openKey(const std::string& path) { return plat::registry().openKey(path); }

// The value of the right type in a key: true when found.
bool read(const plat::RegKey* key, const ContainerSetting& s, std::string* text, double* number) {
  if (!key) return false;
  const plat::RegValue* v = key->value(s.name);
  if (!v) return false;
  const bool textual = v->type == plat::RegType::String || v->type == plat::RegType::ExpandString;
  if (s.isText) {
    if (!textual) return false;
    *text = v->text;
    return true;
  }
  if (v->type != plat::RegType::Dword) return false;
  *number = static_cast<double>(static_cast<std::int32_t>(v->dword));
  return true;
}

}  // namespace

ContainerSettings::ContainerSettings(std::string_view driverKey) : driverKey_(driverKey) {}

bool ContainerSettings::familyExists() const { return openKey(std::string(kFamily)) != nullptr; }

const ContainerSetting& ContainerSettings::setting(std::string_view name, bool isText) const {
  for (const ContainerSetting& s : kContainerSettings)
    if (s.name == name && s.isText == isText) return s;
  plat::raiseError(5, "VXRHCRVH__000Ctrl.ctrlGUIContainer", "Invalid procedure call or argument");
}

std::string ContainerSettings::value(const ContainerSetting& s, bool* found, double* number) const {
  const std::string family(kFamily);
  std::vector<std::string> keys;
  const std::string direct = family + "\\" + driverKey_;
  switch (s.order) {
    case SettingOrder::Size: keys = {family}; break;
    case SettingOrder::Window:
      if (!driverKey_.empty()) keys.push_back(direct);
      keys.push_back(family);
      break;
    case SettingOrder::Model:
      keys.push_back(family);
      if (driverKey_.empty()) break;
      if (openKey(direct)) {
        keys.push_back(direct);
      } else if (const plat::RegKey* f = openKey(family)) {
        for (const auto& sub : f->subKeys())
          if (sub->subKey(driverKey_)) {
            keys.push_back(family + "\\" + sub->name() + "\\" + driverKey_);
            break;
          }
      }
      break;
  }
  std::string text;
  for (const std::string& path : keys)
    if (read(openKey(path), s, &text, number)) {
      *found = true;
      return text;
    }
  *found = false;
  return std::string(s.text);
}

double ContainerSettings::number(std::string_view name) const {
  const ContainerSetting& s = setting(name, false);
  double n = s.number;
  bool found = false;
  value(s, &found, &n);
  return found ? n : s.number;
}

std::string ContainerSettings::text(std::string_view name) const {
  const ContainerSetting& s = setting(name, true);
  bool found = false;
  double unused = 0;
  return value(s, &found, &unused);
}

}  // namespace VXRHCRVH__000Ctrl
