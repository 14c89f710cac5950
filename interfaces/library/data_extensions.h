// Two interfaces of the library's own type library that other deliverables use:
// - IDataBaseExtension, the state of a worker database's data set as a whole: changed since it
//   was last saved (IsDirty), matching the device (IsSynchronized), changed values going to the
//   device at once (SynchronousMode). The worker database implements it; clients ask the
//   component model's worker database for it.
// - IDataModelExtension, the face of an optional data-model wrapper that stands in the kernel's
//   place of a device driver's data model and forwards to it.
// Each has an empty class of the same name in the library: getters answer False or null,
// everything else does nothing.
#pragma once

#include "interfaces/library/model_provider.h"

namespace VXRHCRVH__000Vav {

// Members in slot order.
struct IDataBaseExtension : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5AE8DD39-1939-44EA-B4FD-B7614B3AE8F2}",
                       "{05D7E177-FD03-4B05-B81D-59DACCDC6EB7}");
  virtual void IsDirty(bool v) = 0;
  virtual bool IsDirty() = 0;
  virtual bool IsSynchronized() = 0;
  virtual void IsSynchronized(bool v) = 0;
  virtual bool SynchronousMode() = 0;
  virtual void SynchronousMode(bool v) = 0;
};

// Members in slot order.
struct IDataModelExtension : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4BC8166E-2D8E-41D9-A9FB-144EB30DAE43}",
                       "{89EB2A21-C264-4DCC-A6AB-58AF2EBA4900}");
  // The data model the wrapper stands in front of.
  virtual ComPtr<plat::Unknown> WrappedObject() = 0;
  virtual void WrappedObject(plat::Unknown* v) = 0;
  // The wrapper starts working with the business object's model provider.
  virtual void OpenPandorra(IFdtModelProvider* FDTModelProvider) = 0;
  // The wrapper stops working and releases what it holds.
  virtual void ClosePandorra() = 0;
};

}  // namespace VXRHCRVH__000Vav
