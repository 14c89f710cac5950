#include "guifw/base/cond_label_map.h"

#include "guifw/base/src/c_numbers.h"

namespace GuiFrameworkBase {

void CondLabelMap::Insert(std::string_view key, std::string_view label, std::string_view tooltip) {
  if (key.empty()) return;
  auto [at, added] = map_.try_emplace(std::string(key));
  CondLabel& entry = at->second;
  if (added || !label.empty()) entry.label = label;
  if (added || !tooltip.empty()) entry.tooltip = tooltip;
}

bool CondLabelMap::Lookup(std::string_view key, std::string* label, std::string* tooltip) {
  while (!key.empty() && cnumbers::isCSpace(key.front())) key.remove_prefix(1);
  while (!key.empty() && cnumbers::isCSpace(key.back())) key.remove_suffix(1);
  if (key.empty()) {
    if (m_strLastKey.empty()) return false;
  } else {
    m_strLastKey = key;
  }
  const auto at = map_.find(m_strLastKey);
  if (at == map_.end()) return false;
  if (label) *label = at->second.label;
  if (tooltip) *tooltip = at->second.tooltip;
  return true;
}

}  // namespace GuiFrameworkBase
