// An error handler that keeps every error from being shown and only notes critical object
// errors.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "interfaces/hartcomps/tracing.h"

namespace VXRHCRVH__000Vav {

struct _CEmptyErrorHandler : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{31D03502-207C-44D4-8D0D-94C336F9EDE7}",
                       "{1554C95C-719A-47B0-B681-85800008F7F3}");
  virtual bool CriticalErrors() = 0;
  virtual void CriticalErrors(bool v) = 0;
  virtual bool RaiseCriticalErrors() = 0;
  virtual void RaiseCriticalErrors(bool v) = 0;
};

class CEmptyErrorHandler final
    : public plat::Implements<_CEmptyErrorHandler, VXRHartComps::IDDErrorHandler> {
 public:
  bool CriticalErrors() override { return critical_; }
  void CriticalErrors(bool v) override { critical_ = v; }
  bool RaiseCriticalErrors() override { return raise_; }
  void RaiseCriticalErrors(bool v) override { raise_ = v; }

  // A negative item index marks a critical error; nothing is shown.
  VXRHartComps::enumHandlerResult ObjectError(VXRHartTypes::_CObject* DDObject,
                                              std::int32_t ItemIndex) override;
  VXRHartComps::enumHandlerResult ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                                                    VXRHartTypes::_CTransactionDef* Trans) override;
  VXRHartComps::enumHandlerResult EvaluationError(std::string_view ErrorMessage) override;

 private:
  bool critical_ = false;
  bool raise_ = false;
};

}  // namespace VXRHCRVH__000Vav
