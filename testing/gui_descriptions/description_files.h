// A device model's GUI description ("vadade.xml") and its localisation ("vadadeloc.xml") as
// texts, made from the model's content (model_content.h) by one rule for every model, and the
// names both files and their pictures share with their readers.
//
// Contract:
// - The description offers the offline function (parameter module) and the online one
//   (parameter module, and the diagnosis module where the model has a diagnosis menu); the
//   Heron's also the tank view's function, and every model's the online save-to-file function,
//   each of whose one module is the extern module of the control's ProgID (LINK2MODULE),
//   integrated as "NONE", the save-to-file module with its initialisation string. The
//   localisation's GLOBAL scope also labels the report's variables (model_content.h), with
//   their enumeration texts. Every
//   menu of a module's tree is a MENU_DEC and a page (pageOf) with a headline (headlineOf);
//   every variable named anywhere is a VAR_DEC, every method a MET_DEC. Texts come from the
//   localisation: its default block "en" sets every text the description's declarations,
//   modules, pages, menus and the built-in labels take; the blocks "de", "fr" and "ru" those that
//   differ in their language (a variable's enumeration texts all or none), as the readers of the
//   file take the default block's text where the language's block has none.
// - A driver text becomes the language's part of it (the English part, or the first, where the
//   text has none); enumeration texts are keyed by the enumerator's whole description, as the
//   description's ENUM_ITEM gives it.
// - A model may hold more than the rule gives, so that its device window shows every kind of
//   item, menu bar entry and frame setting the frame's controls serve (the Vireo 3x R2, the
//   frame's default device: a page item in another control style, an empty field, the unit popup
//   on a writable unit of a page's menu with texts of our own, further module features with the
//   navigation bar's logo); each names items of the model's own menus.
// - descriptionText and localisationText raise (plat::ComError) for what no file can hold: a data
//   type without a word, a text with a control character XML cannot carry, an identifier
//   declared twice, or an addition naming an item its menu no longer holds.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "testing/gui_descriptions/model_content.h"

namespace testing_support::gui_descriptions {

inline constexpr std::int32_t kOfflineFunction = 20010;
inline constexpr std::int32_t kOnlineFunction = 20011;
inline constexpr const char* kParameterModule = "parameter";
inline constexpr const char* kDiagnosisModule = "diagnosis";
// The Heron's tank view: a module of its own function that the description declares by the
// control's ProgID (its extern module), labelled in the localisation's global scope.
inline constexpr std::int32_t kTankViewFunction = 20400;
inline constexpr const char* kTankViewModule = "tank_view";
inline constexpr std::int32_t kSaveToFileFunction = 20300;
inline constexpr const char* kSaveToFileModule = "savetofile";
inline constexpr const char* kSaveToFileInitialisation =
    "IsOnline=1|BO_ID=TKCRVSTFBOLibrary.TKCRVSTFBO|control_menu=menu_SaveToFile_validty_controls|"
    "menu=menu_SaveToFile_online";

// The trend recorder of every model, the extern module of its own function as well.
inline constexpr std::int32_t kTrendFunction = 20200;
inline constexpr const char* kTrendModule = "trend";
inline constexpr const char* kTrendInitialisation = "isonline=1";

inline constexpr const char* kDescriptionFile = "vadade.xml";
inline constexpr const char* kLocalisationFile = "vadadeloc.xml";
inline constexpr const char* kVendorLogoFile = "vendor_logo.bmp";
inline constexpr const char* kNavigationLogoFile = "navigation_logo.bmp";
inline constexpr const char* kDevicePictureFile = "device_picture.bmp";
inline constexpr const char* kTreeImagesFile = "tree_images.bmp";
inline constexpr const char* kToolbarImagesFile = "toolbar_images.bmp";

// The image declaration of the device picture and the metainformation's model name.
inline constexpr const char* kDevicePicture = "device_picture";
inline constexpr const char* kMetaDeviceType = "meta_device_type";

struct Language {
  const char* code;
  const char* localName;
};
// The default language first.
inline constexpr Language kLanguages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"ru", "Русский"}};

// The page and the headline label of a menu.
std::string pageOf(const std::string& menu);
std::string headlineOf(const std::string& menu);

std::string descriptionText(const ModelContent& model);
std::string localisationText(const ModelContent& model);

// The device models, by project.
inline constexpr const char* kEveryModel[] = {
    "VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E10101",
    "VXRHCRV56E40101", "VXRHCRV56E20101",       "VXRHCRV56E50101A"};
// The servers a model's content is read with besides the library's objects.
inline constexpr const char* kContentServers[] = {"VXRAsynchronizer"};

// Where the source tree keeps a model's files (data/drivers/<project>) and the pictures every
// model shares, which the build copies into every model's data folder.
inline constexpr const char* kDriverDataFolders = "data/drivers";
inline constexpr const char* kSharedPictureFolder = "data/gui_pictures";

// Files by name: a model's own (its description, localisation and device picture) and the
// shared pictures, drawn from the family's icon.
using Files = std::map<std::string, std::string>;
Files modelFiles(const ModelContent& model);
Files sharedPictureFiles(const ModelContent& model);

}  // namespace testing_support::gui_descriptions
