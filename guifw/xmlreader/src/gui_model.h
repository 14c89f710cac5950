// The model a GuiXmlModel answers from: the store the parser fills, the data directory, the
// help-file resolution and the SDK initialisation string, and the searches of its members.
// Every search answers 0 when it found what it looked for and -1 otherwise; outputs a failing
// search does not reach keep what the caller put in them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {

// The value of a parameter in an initialisation string "name=value|name=value" ("||" stands
// for a "|" inside a value); empty when the string or the name is empty or the name is absent.
std::string initStringParameter(std::string_view initString, std::string_view name);

// The icon index an entry's image-list text gives: -1 for an empty text, else the number read
// from its start (0 without digits).
std::int32_t iconIndexOf(std::string_view text);

class GuiModel : public CDDParserXML {
 public:
  GuiModel();

  // Initialize's steps: the data directory, the paths, the parse; S_OK only for result 0.
  HRESULT initialize(std::string_view directory, std::string_view descriptionFile,
                     std::string_view localisationFile, std::string_view language,
                     std::int32_t functionId, plat::HWND progress);
  // The language switch: nothing for the current language, else the localisation file read
  // again; a failed read shows "Open failed!" and answers S_FALSE.
  HRESULT changeLanguage(std::string_view language, plat::HWND progress);
  // The help file of a type (kHELPDTM, kHELPUI), else the default help beside the library.
  HRESULT helpFilePath(std::int32_t type, std::string& path, AnchorType& anchor);
  void setSdkInitialization(std::string_view text);

  // The searches.
  std::int32_t supportedLanguages(std::map<std::string, std::string, Utf16Less>& out) const;
  std::int32_t tabModules(bool isTab, std::vector<std::string>& out) const;
  struct ItemInfo {
    std::string label, labelRef, displayRef, imageIndex;
    ItemType type = ITEM_UNKNOWN;
    std::int32_t conditional = 0;
  };
  std::int32_t itemInfo(std::string_view module, std::string_view parent, std::string_view item,
                        ItemInfo& io) const;
  std::int32_t parameterType(std::string_view id, ParType kind, VarType& type,
                             HandlingType& handling) const;
  struct ParameterInfo {
    std::string value, label, tooltip, helpTopic, helpRef;
    std::int32_t conditional = 0;
  };
  std::int32_t parameterInfo(std::string_view id, std::string_view labelRef, ParType kind,
                             ParameterInfo& out) const;
  struct ParameterDatatype {
    VarType type = TYPE_UNKNOWN;
    std::int32_t sizeInBit = 0, conditional = 0;
    std::string storage, handling;
  };
  // type, sizeInBit and conditional are written only where found (found is set then).
  std::int32_t parameterDatatype(std::string_view id, ParType kind, ParameterDatatype& io,
                                 bool& found) const;
  struct ParameterFormat {
    std::string format, alignment, style;
    DisplayCondition condition = kDISPLAYALWAYS;
    std::int32_t conditionalFormat = 0;
  };
  std::int32_t parameterFormat(std::string_view id, ParType kind, ParameterFormat& out) const;
  std::int32_t parameterRef(std::string_view id, ParType kind, std::string& out) const;
  // The page of that identifier in the first module of that identifier that has one (every
  // module of the identifier is looked at), or null.
  const PardisDecl* anyModulesPage(std::string_view module, std::string_view page) const;
  // The page of that identifier in the first module of that identifier, or null.
  const PardisDecl* firstModulesPage(std::string_view module, std::string_view page) const;
  // The first header entry of that mapping whose use is the mode's word ("ONLINE" for
  // MODE_ONLINE, "OFFLINE" for MODE_OFFLINE, "GENERAL" for any other mode), or null.
  const HeaderEntry* headerEntry(Mode mode, std::string_view mapping) const;

  // A text prefixed with the data directory.
  std::string inDataDirectory(std::string_view file) const {
    return dataDirectory + std::string(file);
  }

  std::string dataDirectory, descriptionFile;
  std::string sdkInitialization, helpApplication, helpParameter;
  // The help-path cache.
  std::string defaultHelpPath, lastHelpPath, lastHelpLanguage;
  bool helpCached = false;
  bool helpFileExists = true;
  // Where the default help files lie: the folder of this library's own file.
  std::string helpFolder;
  std::int32_t imageSizeIndex = 0;
};

}  // namespace CRVH__000GuiXmlReader
