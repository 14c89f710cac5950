// The empty classes of the library's data-set and data-model extension interfaces: they only
// carry the interfaces' definitions. Getters answer False or null; everything else does
// nothing.
#pragma once

#include "interfaces/library/data_extensions.h"

namespace VXRHCRVH__000Vav {

class CDataBaseExtension final : public plat::Implements<IDataBaseExtension> {
 public:
  void IsDirty(bool) override {}
  bool IsDirty() override { return false; }
  bool IsSynchronized() override { return false; }
  void IsSynchronized(bool) override {}
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}
};

class CDataModelExtension final : public plat::Implements<IDataModelExtension> {
 public:
  ComPtr<plat::Unknown> WrappedObject() override { return nullptr; }
  void WrappedObject(plat::Unknown*) override {}
  void OpenPandorra(IFdtModelProvider*) override {}
  void ClosePandorra() override {}
};

}  // namespace VXRHCRVH__000Vav
