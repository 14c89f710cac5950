// The GUI defaults: every member of IDDDTMGUI does nothing and answers its empty value (null,
// false, 0, an empty text or Variant); ShowUserMessage answers BI_ABORT, as if the user had
// cancelled the message, and leaves DisplayId and the input variable as they were.
//
// A GUI lists GuiDefaults in plat::Implements (or plat::DispatchObject) in place of IDDDTMGUI
// and overrides only the members it serves. GuiDefaults carries IDDDTMGUI's identifier and
// parent, and IDDDTMGUI is its only base, so QueryInterface answers IDDDTMGUI's identifier
// with the object's IDDDTMGUI as if the interface itself were listed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"

namespace VXRHartComps {

class GuiDefaults : public IDDDTMGUI {
 public:
  void ErrorHandler(IDDErrorHandler*) override {}
  ComPtr<IDDErrorHandler> ErrorHandler() override { return {}; }
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  void LanguageID(std::string_view) override {}
  std::string LanguageID() override { return {}; }
  ComPtr<IDDDebugTracer> TraceObject() override { return {}; }
  void ShowObject(_CObject*) override {}
  void HideObject(_CObject*) override {}
  void ObjectError(_CObject*, std::int32_t) override {}
  void ResponseCodeError(std::span<const std::uint8_t>, _CTransactionDef*) override {}
  void EvaluationError(std::string_view) override {}
  plat::Variant GetObjectValue(_CObject*) override { return {}; }
  enumDDBuiltinResponses ShowUserMessage(std::int32_t&, enumDDMessageIcon, std::string_view,
                                         std::string_view, std::string_view, std::int32_t,
                                         _CVariable*) override {
    return BI_ABORT;
  }
  void HideUserMessage(std::int32_t) override {}
  void LifeSignal(enumGuiLifeSignal, const plat::Variant&) override {}
  void StopCurrentEditing() override {}
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}
};

}  // namespace VXRHartComps
