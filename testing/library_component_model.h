// The library's own component model of a driver built as the business object builds it (data
// model, secure kernel extension and the library's communication wrapper, by ProgID), for the
// drivers' benchmarks, which may not reach the library's class headers themselves, and for tests.
//
// Contract: buildAndEndComponentModel builds the model of the driver's project, answers the
// number of objects its worker database holds and ends the model; LibraryComponentModel builds
// the model of a data model class (a driver's or the test driver's) for the life of the object
// and ends it then; the servers they need must be registered by the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/classes.h"
#include "stdlib/kernel/component_model.h"

namespace testing_support {

inline std::int32_t buildAndEndComponentModel(std::string_view project) {
  auto m = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
  m->DataModelClass(std::string(project) + ".DDDataModel");
  m->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
  m->CommWrapperClass("VXRHCRVH__000Vav.CDDCommWrapper");
  m->Initialize(true);
  const std::int32_t count = m->DDWorkerDB()->Count();
  m->PrepareTermination();
  return count;
}

class LibraryComponentModel {
 public:
  explicit LibraryComponentModel(std::string_view dataModelClass)
      : model_(plat::createObject<VXRHCRVH__000Vav::_CDDComponents>(
            "VXRHCRVH__000Vav.CDDComponents")) {
    model_->DataModelClass(dataModelClass);
    model_->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
    model_->CommWrapperClass("VXRHCRVH__000Vav.CDDCommWrapper");
    model_->Initialize(true);
  }
  ~LibraryComponentModel() { model_->PrepareTermination(); }
  LibraryComponentModel(const LibraryComponentModel&) = delete;
  LibraryComponentModel& operator=(const LibraryComponentModel&) = delete;

  // Replaces the kernel extension (a test's recording kernel).
  void kernelExtension(VXRHartComps::IDDKernel* k) { model_->DDKernelExtension(k); }
  plat::ComPtr<VXRHartComps::IDDComponents> model() const {
    return plat::query<VXRHartComps::IDDComponents>(model_.get());
  }

 private:
  plat::ComPtr<VXRHCRVH__000Vav::_CDDComponents> model_;
};

}  // namespace testing_support
