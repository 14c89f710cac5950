// What the tree callbacks' tests read of them, which the tree never asks for: the value
// callback's formatter (its language) and item kind, the label callback's label module and its
// module and observation handles.
#pragma once

#include <cstdint>

#include "guifw/genericframe/src/tree_callbacks.h"

namespace CRVH__000GenericDtmFrame {

struct TreeCallbacksProbe {
  static const GuiFrameworkBase::CEnumParameterInfo& formatter(const KWObserverCallbackGui& c) {
    return c.formatter_;
  }
  static std::int32_t kind(const KWObserverCallbackGui& c) { return c.kind_; }
  static SdkTypeCatalog::ISDKLabelModule* labelModule(const KWLabelCallback& c) {
    return c.labelModule_.get();
  }
  static std::int32_t moduleHandle(const KWLabelCallback& c) { return c.moduleHandle_; }
  static std::int32_t observationHandle(const KWLabelCallback& c) { return c.observationHandle_; }
};

}  // namespace CRVH__000GenericDtmFrame
