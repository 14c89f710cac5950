// What the presentation model's tests read and set of it, which the frame itself never does: the
// start item, the current item, an item's handle by its identifier, and where the help templates
// look up "[ENV:name]" (the process environment unless a test sets another lookup).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "guifw/genericframe/src/presentation_model.h"

namespace CRVH__000GenericDtmFrame {

struct PresentationModelProbe {
  static std::int32_t startItem(const CGuiPresentationModel& p) { return p.startItem_; }
  // The current item as GetItem copies it.
  static HRESULT GetCurrentItem(CGuiPresentationModel& p, CGuiTreeItem* copy) {
    return p.GetItem(p.currentModule_, p.currentItem_, copy);
  }
  // The handle of the module's item of that identifier; 0 when either is not there.
  static std::int32_t FindItemHandle(const CGuiPresentationModel& p, std::int32_t module,
                                     std::string_view id) {
    const auto m = p.modules_.find(module);
    if (m == p.modules_.end()) return 0;
    const auto i = m->second.identifiers.find(id);
    return i == m->second.identifiers.end() ? 0 : i->second;
  }
  static void setEnvironment(CGuiPresentationModel& p, EnvironmentLookup lookup) {
    p.environment_ = std::move(lookup);
  }
};

}  // namespace CRVH__000GenericDtmFrame
