// What a device model's GUI description shows, read from the model's driver through its
// component model (the library's kernel, offline): the menu trees of the parameter and diagnosis
// modules, the variables and methods they name with the attributes the description declares, the
// header's values and the device's pictures. Texts stay as the driver holds them, every language
// part in one text.
//
// Contract:
// - A tree is its root menu and every menu reachable from it, each once, depth-first in DD order
//   (the root first). A menu's entries are every variable, method and menu it may hold: its items
//   in the offline data set, and those its conditions show for other values of the variables they
//   read (each such variable given each of its enumerators, or 0 and 1 where it has none, one at
//   a time and with the values of the conditions nested in them), merged in DD order, each once.
//   Items of another kind (edit displays) and items that resolve to nothing are left out.
// - The primary value is the driver's pv_digital_value, else the value its command 1 reads; the
//   secondary value its sv_digital_value (none without one); the primary unit is the primary
//   value's unit variable and the unit's menu the first menu of the parameter tree that holds it,
//   else the first of the driver's menus that does (both empty without a unit).
// - An enumeration whose items follow other variables (its fill reads them: a rate's texts in
//   the level's unit) lists every item its fill gives for each value of each variable it reads,
//   the offline ones first, and is marked as following them.
// - The report's variables are every variable the save-to-file menus (kReportMenus, those the
//   driver holds) may hold, as a tree's menu gathers them, and the variables the save-to-file
//   module reads beside them (kReportExtras, where the driver holds them), less those the
//   description names already.
// - readModelContent raises (plat::ComError) where the driver lacks what every description names:
//   the root menu, the tag, the descriptor or a primary value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/draw/canvas.h"

namespace testing_support::gui_descriptions {

struct EnumeratorText {
  std::int32_t value;
  std::string description;
};

struct VariableContent {
  std::string label, help;
  VXRHartTypes::enumDDVariableType kind = VXRHartTypes::ddvTUndefined;
  std::int32_t size = 0;  // bytes, characters of a text; 0 where the type has none
  bool writable = false;
  bool dynamic = false;
  std::string format;  // the display format without its "%"
  std::vector<EnumeratorText> enumerators;
  // The enumerators follow other variables (each value of the variables its fill reads gives
  // its own): enumerators holds every one they may be, each once.
  bool followsOthers = false;
  std::string unitVariable;
};

struct MethodContent {
  std::string label, help;
};

struct MenuEntry {
  VXRHartTypes::enumDDObjectKind kind;
  std::string name;
  bool operator==(const MenuEntry&) const = default;
};

struct MenuContent {
  std::string name, label;
  std::vector<MenuEntry> entries;
};

struct ModelContent {
  std::string project;     // the driver's project, its data folder's name
  std::string deviceName;  // the model's name as its information gives it
  std::vector<MenuContent> parameterMenus;
  std::vector<MenuContent> diagnosisMenus;           // empty where the driver has no diagnosis menu
  std::map<std::string, VariableContent> variables;  // every variable the description names
  std::map<std::string, VariableContent> reportVariables;  // the save-to-file report's others
  std::map<std::string, MethodContent> methods;
  std::string primaryValue, secondaryValue, primaryUnit, primaryUnitMenu;
  std::string deviceTypeLabel;  // the label of the driver's device_type, empty without one
  plat::Pixmap deviceIcon, familyIcon;
};

// The variables every header names besides the primary and secondary values.
inline constexpr const char* kTagVariable = "tag";
inline constexpr const char* kDescriptorVariable = "descriptor";
inline constexpr const char* kCommunicationStatusVariable = "__VXR__LASTCOMMUNICATIONSTATUS";
// The menus whose variables the save-to-file module reports, and what it reads beside them.
inline constexpr const char* kReportMenus[] = {"menu_SaveToFile_online", "menu_SaveToFile_offline"};
inline constexpr const char* kReportExtras[] = {"EventsFound", "CRV_History_MaxNumberOfEvents"};

ModelContent readModelContent(VXRHartComps::IDDComponents* model);

// Merges the entries of a menu's run into the entries found so far: each entry not yet there
// goes right behind the nearest entry before it in the run that is there (the front for none).
void mergeEntries(std::vector<MenuEntry>& into, const std::vector<MenuEntry>& run);

}  // namespace testing_support::gui_descriptions
