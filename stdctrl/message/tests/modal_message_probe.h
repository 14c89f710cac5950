// What the modal message's tests read of the windows it keeps, which its callers never ask for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stdctrl/message/src/modal_message.h"

namespace VXRHCRVH__000Ctrl {

struct ModalMessageProbe {
  // The keys of the windows kept, in the order opened.
  static std::vector<std::string> FormKeys(const clsModalMessage& m) {
    std::vector<std::string> keys;
    for (const auto& [k, form] : m.forms_) keys.push_back(k);
    return keys;
  }
  // The window kept under that key (null when none).
  static frmModalMessage* Form(const clsModalMessage& m, std::string_view key) {
    for (const auto& [k, form] : m.forms_)
      if (k == key) return form.get();
    return nullptr;
  }
};

}  // namespace VXRHCRVH__000Ctrl
