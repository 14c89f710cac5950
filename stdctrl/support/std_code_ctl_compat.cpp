// The control library's per-thread language key.
#include "stdctrl/support/std_code_ctl_compat.h"

namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat {
namespace {

std::string& languageKey() {
  thread_local std::string key;
  return key;
}

}  // namespace

const std::string& LanguageKey() { return languageKey(); }
void LanguageKey(std::string_view key) { languageKey() = std::string(key); }

// LocalText and LocalString are the module ToolsModule's language selection, and are defined
// beside it (stdctrl/tools/lang_text.cpp).

}  // namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat
