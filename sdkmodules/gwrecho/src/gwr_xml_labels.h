// The reader of the module's messages file "CVEchoMessages.xml" (clsXmlLabels): user texts by
// key in the current language with English as the fallback, and the DD names of the device
// variables the module reads.
//
// Contract:
// - DataPath (the folder, ending with its separator) and LanguageId are plain texts, empty at
//   first. ReadLabels loads DataPath followed by "CVEchoMessages.xml" and answers whether it
//   was read (false for a missing, broken or too large file, which leaves nothing read).
// - GetLabel(key): the Message of that id in the LCID section of LanguageId, else in "en",
//   else "" (also before any file was read). GetVarName(key): the VarName of that id in
//   VAR_NAMES, else "".
// - A key (or, for GetLabel, a language) holding a double quote answers the key itself, as a
//   query quoting it would fail; the lookups compare attribute values, no query is built from
//   a key.
#pragma once

#include <string>
#include <string_view>

#include "sdkmodules/support/module_messages.h"

namespace TKCRVE5HEchoCurveGUI {

inline constexpr std::string_view kEchoMessagesFile = "CVEchoMessages.xml";

class clsXmlLabels {
 public:
  const std::string& DataPath() const { return dataPath_; }
  void DataPath(std::string_view path) { dataPath_ = path; }
  const std::string& LanguageId() const { return languageId_; }
  void LanguageId(std::string_view language) { languageId_ = language; }
  bool ReadLabels();
  bool ReadLabelsFromText(std::string_view text);
  std::string GetLabel(std::string_view key) const;
  std::string GetVarName(std::string_view key) const;

 private:
  std::string dataPath_;
  std::string languageId_;
  SdkModuleSupport::ModuleMessages messages_;
};

}  // namespace TKCRVE5HEchoCurveGUI
