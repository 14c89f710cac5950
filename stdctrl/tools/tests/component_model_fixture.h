// A component model for the module's kernel procedures: the library's worker database (with the
// progress title variable) and GUI manager, a scripted kernel as kernel and kernel extension, and
// an active control that records what it is shown (as "show <name> <value>"), in one log with the
// kernel's calls.
#pragma once

#include <string>
#include <vector>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/com/classes.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_kernel.h"

namespace tools_tests {

// An active control that logs every object shown to it; it fails on request.
class ShowLog final : public plat::Implements<VXRHartComps::GuiDefaults> {
 public:
  explicit ShowLog(std::vector<std::string>& log) : log_(log) {}
  void failing(bool on) { failing_ = on; }
  void ShowObject(_CObject* o) override {
    std::string line = "show " + o->ObjectDefinition()->Name();
    if (o->ObjectDefinition()->Kind() == ddoKVariableDef)
      line += " " + o->MakeVariable()->Value().toText();
    log_.push_back(line);
    if (failing_) plat::raiseError(plat::E_FAIL, "ShowLog", "cannot show");
  }

 private:
  std::vector<std::string>& log_;
  bool failing_ = false;
};

class KernelToolsTest : public ToolsTest {
 protected:
  KernelToolsTest() {
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    model->workerDB(db);
    model->gui(gui);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    manager()->ActiveControl(active.get());
    kernel->onCall([this] { log.push_back(kernel->calls().back()); });
    addVariable("__VXR__ProgressTitle", ddvTASCII, Variant(""));
  }
  ~KernelToolsTest() override {
    manager()->ActiveControl(nullptr);
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> manager() {
    return plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(gui.get());
  }
  ComPtr<VXRHCRVH__000Vav::IDataBaseExtension> extension() {
    return plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(db.get());
  }
  ComPtr<_CVariable> addVariable(std::string_view name, enumDDVariableType kind, Variant value) {
    ComPtr<_CVariable> v = variableOf(name, kind, kind == ddvTASCII ? 512 : 4);
    v->Value(value);
    db->AddObject(v->MakeObject().get());
    return v;
  }
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    auto d = create<_CDefinition>();
    d->Initialize(name, kind);
    return db->ReadObject(d.get());
  }

  std::vector<std::string> log;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::createObject<VXRHartComps::IDDWorkerDB>("VXRHCRVH__000Vav.CDDWorkerDB");
  ComPtr<VXRHartComps::IDDDTMGUI> gui =
      plat::createObject<VXRHartComps::IDDDTMGUI>("VXRHCRVH__000Vav.CDDDTMGUI");
  ComPtr<testing_support::ScriptedKernel> kernel =
      plat::makeObject<testing_support::ScriptedKernel>();
  ComPtr<ShowLog> active = plat::makeObject<ShowLog>(log);
};

}  // namespace tools_tests
