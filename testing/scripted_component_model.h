// A component model made by ProgID as the business object makes it (the library's container,
// kernel, kernel extension and worker database) for a driver's data model, with a scripted
// communication wrapper put into the class table and a scripted GUI manager from the library's
// class factory.
//
// ScriptedComponentModel initialises the model; its wrapper decodes replies item by item as the
// tests' drivers lay them out and completes asynchronous transactions at once. When it ends it
// terminates the model and puts the previous maker of GUI managers back.
#pragma once

#include <string_view>

#include "platform/com/classes.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/component_model.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/test_driver/test_driver.h"

namespace testing_support {

inline constexpr std::string_view kScriptedCommClass = "VXRHCRVTests.CommWrapper";
inline constexpr std::string_view kSecureKernelClass = "VXRHCRVH__000Vav.clsSecureKernel";

struct ScriptedCommClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000001}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000002}");
};

// Puts the scripted wrapper into the class table under kScriptedCommClass.
inline void addScriptedCommClass() {
  static const plat::ClassEntry kComm =
      plat::classEntry<ScriptedCommWrapper, ScriptedCommClass>("CommWrapper", kScriptedCommClass);
  plat::addClass(kComm);
}

class ScriptedComponentModel {
 public:
  explicit ScriptedComponentModel(std::string_view dataModelClass) {
    addScriptedCommClass();
    previousGui_ = VXRHCRVH__000Vav::ClassFactory::installGuiManager([this] {
      gui_ = plat::makeObject<ScriptedGuiManager>();
      return plat::ComPtr<VXRHartComps::IDDDTMGUI>(gui_);
    });
    model_ = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    model_->DataModelClass(dataModelClass);
    model_->KernelExtensionClass(kSecureKernelClass);
    model_->CommWrapperClass(kScriptedCommClass);
    model_->Initialize();
    comm_ = dynamic_cast<ScriptedCommWrapper*>(model_->HARTCommWrapper().get());
    comm_->decoder(&decodeTestDriverReply);
    comm_->completeSynchronously(true);
  }
  ~ScriptedComponentModel() {
    model_->PrepareTermination();
    VXRHCRVH__000Vav::ClassFactory::installGuiManager(std::move(previousGui_));
  }
  ScriptedComponentModel(const ScriptedComponentModel&) = delete;
  ScriptedComponentModel& operator=(const ScriptedComponentModel&) = delete;

  plat::ComPtr<VXRHartComps::IDDComponents> components() const {
    return plat::query<VXRHartComps::IDDComponents>(model_.get());
  }
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db() const { return model_->DDWorkerDB(); }
  ScriptedCommWrapper& comm() const { return *comm_; }
  ScriptedGuiManager& gui() const { return *gui_; }

 private:
  VXRHCRVH__000Vav::ClassFactory::GuiManagerMaker previousGui_;
  plat::ComPtr<ScriptedGuiManager> gui_;
  plat::ComPtr<VXRHCRVH__000Vav::_CDDComponents> model_;
  ScriptedCommWrapper* comm_ = nullptr;  // held by the model
};

}  // namespace testing_support
