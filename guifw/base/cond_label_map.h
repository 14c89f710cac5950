// The variants of a conditional label a display control keeps: the label and tooltip texts per
// key (the text of the value that selects the variant), ordered as the keys' UTF-16 forms
// compare, and the key looked up last, which a blank key looks up again.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/automation/utf16_order.h"

namespace GuiFrameworkBase {

struct CondLabel {
  std::string label;
  std::string tooltip;
};

class CondLabelMap {
 public:
  // A row with an empty key is dropped; a key already there takes only the texts of the row
  // that are not empty.
  void Insert(std::string_view key, std::string_view label, std::string_view tooltip);
  // The key without white space at its ends (the last key looked up when that leaves nothing,
  // which it then stays); true with the entry's texts when the key is there, else false with
  // the outputs unchanged. A blank key before any lookup answers false.
  bool Lookup(std::string_view key, std::string* label, std::string* tooltip);
  void Clear() { map_.clear(); }

  const std::map<std::string, CondLabel, plat::Utf16Less>& entries() const { return map_; }

  std::string m_strLastKey;

 private:
  std::map<std::string, CondLabel, plat::Utf16Less> map_;
};

}  // namespace GuiFrameworkBase
