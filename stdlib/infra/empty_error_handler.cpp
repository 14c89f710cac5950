#include "stdlib/infra/empty_error_handler.h"

namespace VXRHCRVH__000Vav {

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

}  // namespace VXRHCRVH__000Vav
