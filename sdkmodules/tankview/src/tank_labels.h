// The reader of the tank view's messages file "CVTankMessages.xml" of the DTM's data folder:
// its texts per language (SdkModuleSupport::ModuleMessages reads the file).
//
// Contract:
// - DataPath (the folder with its closing separator) and LanguageId are plain texts, empty at
//   first.
// - ReadLabels loads DataPath followed by "CVTankMessages.xml", replacing what was read before;
//   True when the file was read, False (nothing read) for a missing, unreadable, broken or too
//   large file. ReadLabelsFromText reads the bytes a file would hold.
// - GetLabel(key): the text of the key in the LanguageId section, else in the "en" section,
//   else "Label not found!" (also before any file was read). A key or LanguageId that holds a
//   double quotation mark answers the key itself, as the path query quoting it would fail.
#pragma once

#include <string>
#include <string_view>

#include "sdkmodules/support/module_messages.h"

namespace CRVTankView_E4 {

inline constexpr std::string_view kTankMessagesFile = "CVTankMessages.xml";
inline constexpr std::string_view kLabelNotFound = "Label not found!";

class clsXmlParameters {
 public:
  const std::string& DataPath() const { return dataPath_; }
  void DataPath(std::string_view path) { dataPath_ = path; }
  const std::string& LanguageId() const { return languageId_; }
  void LanguageId(std::string_view language) { languageId_ = language; }
  bool ReadLabels();
  bool ReadLabelsFromText(std::string_view text) { return messages_.loadText(text); }
  std::string GetLabel(std::string_view key) const;

 private:
  std::string dataPath_;
  std::string languageId_;
  SdkModuleSupport::ModuleMessages messages_;
};

}  // namespace CRVTankView_E4
