// clsConfiguration: the module's initialisation string, "key=value" items separated by "|".
//
// Contract of Parce(InitString):
// - Items are split at every "|" (empty items ignored), each at every "=": an item without "="
//   is ignored; the key is the first part and the value the second, each without leading and
//   trailing blanks; text after a second "=" is dropped.
// - The keys compare exactly: "IsOnline" (IsOnline true exactly for the value "1"), "BO_ID",
//   "control_menu" (Menu_Validity_Controls) and "menu" (Menu_List); any other key is ignored
//   and a key given again replaces the value before. Nothing is reset between calls.
// - Answers true exactly when the values of the four keys, as kept, are all non-empty. No text
//   makes it fail.
#pragma once

#include <string>
#include <string_view>

namespace TKCRVSaveToFile {

class clsConfiguration {
 public:
  bool Parce(std::string_view InitString);

  bool IsOnline = false;
  std::string BO_ID;
  std::string Menu_Validity_Controls;
  std::string Menu_List;

 private:
  std::string m_IsOnlineText;
};

}  // namespace TKCRVSaveToFile
