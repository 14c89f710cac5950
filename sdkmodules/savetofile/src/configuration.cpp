#include "sdkmodules/savetofile/src/configuration.h"

#include "sdkmodules/savetofile/src/text_tools.h"
#include "sdkmodules/savetofile/src/trace.h"

namespace TKCRVSaveToFile {

bool clsConfiguration::Parce(std::string_view InitString) {
  std::string_view rest = InitString;
  while (!rest.empty()) {
    const std::size_t bar = rest.find('|');
    const std::string_view item = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    const std::size_t equals = item.find('=');
    if (item.empty() || equals == std::string_view::npos) continue;
    const std::string_view key = trimBlanks(item.substr(0, equals));
    const std::string_view value =
        trimBlanks(item.substr(equals + 1, item.find('=', equals + 1) - equals - 1));
    mod_Logging::WriteTrace(key);
    if (key == "IsOnline") {
      m_IsOnlineText = std::string(value);
      IsOnline = value == "1";
    } else if (key == "BO_ID") {
      BO_ID = std::string(value);
    } else if (key == "control_menu") {
      Menu_Validity_Controls = std::string(value);
    } else if (key == "menu") {
      Menu_List = std::string(value);
    }
  }
  return !m_IsOnlineText.empty() && !BO_ID.empty() && !Menu_Validity_Controls.empty() &&
         !Menu_List.empty();
}

}  // namespace TKCRVSaveToFile
