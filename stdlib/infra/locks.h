// A user-interface lock held for the life of an object, and an error handler that keeps every
// error from being shown and only notes critical object errors.
#pragma once

#include <cstdint>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"

namespace vav {

// Locks the user interface of a GUI manager from SetLock until the object is destroyed, which
// returns exactly the lock it took. Errors of the GUI manager are ignored.
class CLockObject {
 public:
  CLockObject() = default;
  ~CLockObject();
  CLockObject(const CLockObject&) = delete;
  CLockObject& operator=(const CLockObject&) = delete;

  // Takes a lock of the GUI manager (a lock taken before by this object is returned first).
  void SetLock(VXRHartComps::IDDDTMGUI* newGui);
  // The identifier the GUI manager gave; 0 while no lock is held.
  std::int32_t LockId() const { return locked_ ? id_ : 0; }

 private:
  void release() noexcept;

  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui_;
  std::int32_t id_ = 0;
  bool locked_ = false;
};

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

}  // namespace vav
