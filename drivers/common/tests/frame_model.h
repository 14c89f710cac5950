// The component model the framework's tests run a driver in: a container double with the
// library's worker database and a scripted GUI manager (which receives evaluation errors).
#pragma once

#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"

namespace driver_framework_tests {

struct FrameModel {
  FrameModel() {
    model->workerDB(db);
    model->gui(gui);
  }
  ~FrameModel() {
    model->gui(nullptr);
    model->workerDB(nullptr);
  }
  FrameModel(const FrameModel&) = delete;
  FrameModel& operator=(const FrameModel&) = delete;

  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db = plat::query<VXRHartComps::IDDWorkerDB>(
      plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get());
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
};

}  // namespace driver_framework_tests
