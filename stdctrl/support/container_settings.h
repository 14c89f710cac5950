// The GUI container's settings in the registry, below the family key
// "\HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000", each with its lookup order and
// default in one table:
// - Size (Width, Height, in pixels) and the library's ShowDDInformation switch (on unless 0):
//   the family key.
// - Window (CBF71PatchEnable, DisablePrintButton, DisablePrintButton4Functions): the driver's
//   sub-key of the family key, then the family key.
// - Model (BottomBarStyle, UseConnectionMenu, UseErrorHandler, HeaderControl): the family key,
//   then the driver's sub-key, looked for directly below the family key and else below each
//   direct sub-key of it in the registry's order (the first found).
// A value of the wrong type (a text where a number belongs or the other way round) counts as
// missing; a setting no key holds gives its default. Reading never fails.
#pragma once

#include <string>
#include <string_view>

namespace VXRHCRVH__000Ctrl {

enum class SettingOrder { Size, Window, Model };

struct ContainerSetting {
  std::string_view name;
  SettingOrder order;
  bool isText;
  double number;          // the default of a number
  std::string_view text;  // the default of a text
};

inline constexpr ContainerSetting kContainerSettings[] = {
    {"Width", SettingOrder::Size, false, 15225.0 / 15, ""},
    {"Height", SettingOrder::Size, false, 9525.0 / 15, ""},
    {"ShowDDInformation", SettingOrder::Size, false, 1, ""},
    {"CBF71PatchEnable", SettingOrder::Window, false, 0, ""},
    {"DisablePrintButton", SettingOrder::Window, false, 0, ""},
    {"DisablePrintButton4Functions", SettingOrder::Window, true, 0, ""},
    {"BottomBarStyle", SettingOrder::Model, false, 2, ""},
    {"UseConnectionMenu", SettingOrder::Model, false, 1, ""},
    {"UseErrorHandler", SettingOrder::Model, false, 1, ""},
    {"HeaderControl", SettingOrder::Model, true, 0, ""},
};

class ContainerSettings {
 public:
  // driverKey: the driver's sub-key name (the data model's class name); empty: none.
  explicit ContainerSettings(std::string_view driverKey = {});
  // Whether the family key exists.
  bool familyExists() const;
  // A setting of the table (raises 5 for a name the table lacks).
  double number(std::string_view name) const;
  std::string text(std::string_view name) const;

 private:
  const ContainerSetting& setting(std::string_view name, bool isText) const;
  // The key paths asked in order for a setting.
  std::string value(const ContainerSetting& s, bool* found, double* number) const;

  std::string driverKey_;
};

}  // namespace VXRHCRVH__000Ctrl
