#include "stdlib/infra/locks.h"

namespace vav {

CLockObject::~CLockObject() { release(); }

void CLockObject::release() noexcept {
  if (gui_ && locked_) plat::ignoreErrors([&] { gui_->ReleaseUILock(id_); });
  gui_ = nullptr;
  locked_ = false;
  id_ = 0;
}

void CLockObject::SetLock(VXRHartComps::IDDDTMGUI* newGui) {
  release();
  gui_ = newGui;
  if (!gui_) return;
  plat::ignoreErrors([&] {
    id_ = gui_->SetUILock();
    locked_ = true;
  });
}

VXRHartComps::enumHandlerResult CEmptyErrorHandler::ObjectError(VXRHartTypes::_CObject*,
                                                                std::int32_t ItemIndex) {
  if (ItemIndex < 0) critical_ = true;
  return VXRHartComps::ddhrDoNotDisplay;
}

VXRHartComps::enumHandlerResult CEmptyErrorHandler::ResponseCodeError(
    std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) {
  return VXRHartComps::ddhrDoNotDisplay;
}

VXRHartComps::enumHandlerResult CEmptyErrorHandler::EvaluationError(std::string_view) {
  return VXRHartComps::ddhrDoNotDisplay;
}

}  // namespace vav
