// The control library's per-thread language key and its language parts.
#include "stdctrl/src/std_code_ctl_compat.h"

#include "interfaces/library/library_tools.h"
#include "platform/com/classes.h"
#include "stdctrl/src/ctrl_strings.h"

namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat {
namespace {

std::string& languageKey() {
  thread_local std::string key;
  return key;
}

// The standard-code library's utility object of this thread, made on first use.
VXRHCRVH__000Vav::_Tools& tools() {
  thread_local plat::ComPtr<VXRHCRVH__000Vav::_Tools> object;
  if (!object)
    object = plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
  return *object;
}

}  // namespace

const std::string& LanguageKey() { return languageKey(); }
void LanguageKey(std::string_view key) { languageKey() = std::string(key); }

std::string LocalText(std::string_view text) {
  std::string_view key = languageKey();
  if (!key.empty() && key.front() == '|') key.remove_prefix(1);
  // Without a language (an empty key) the text's English part.
  return tools().LangText(text,
                          key.empty() ? plat::Variant::null() : plat::Variant(std::string(key)));
}

std::string LocalString(std::int32_t id) { return LocalText(findCtrlString(id)); }

}  // namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat
