// The width a control gives the texts of an enumeration's valid items.
#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/label_link.h"

namespace GuiFrameworkBase {

namespace {
// Up to this many valid items every text is measured; beyond, the longest one is.
constexpr std::size_t kMeasuredItems = 16;
}  // namespace

HRESULT CParameterInfo::GetTextWidth(CLabelLink&, std::int32_t*) { return plat::S_OK; }

HRESULT CEnumParameterInfo::GetTextWidth(CLabelLink& link, std::int32_t* width) {
  if (m_items.TakeChanged()) {
    const std::vector<EnumItem>& valid = m_items.validItems();
    if (valid.size() <= kMeasuredItems) {
      std::int32_t widest = 0;
      for (const EnumItem& item : valid) {
        std::int32_t w = 0, h = 0;
        link.MeasureText(&w, &h, item.text);
        if (w > widest) widest = w;
      }
      m_nTextWidth = widest;
    } else {
      std::string longest;
      m_items.GetLongestText(&longest);
      std::int32_t w = 0, h = 0;
      link.MeasureText(&w, &h, longest);
      m_nTextWidth = static_cast<std::int32_t>(std::int64_t{w} * 23 / 20);
    }
  }
  if (width) *width = m_nTextWidth;
  return plat::S_OK;
}

}  // namespace GuiFrameworkBase
