// The start and the execution of a DD menu through the kernel, with the progress title shown
// through the GUI manager's active control while the page works online.
#include <string>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using VXRHartComps::IDDDTMGUI;
using VXRHartComps::IDDKernel;
using VXRHartComps::IDDKernel2;
using VXRHartComps::IDDWorkerDB;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;

namespace {

// The progress title around one kernel call: the title set and shown before, shown again after.
class ProgressTitle {
 public:
  explicit ProgressTitle(IDDKernel* kernel)
      : definition_(VXRHartTypes::create<_CDefinition>()), kernel_(kernel) {
    definition_->Initialize(kProgressTitleVariable, VXRHartTypes::ddoKVariableDef);
  }

  // Reads the title variable, gives it the text and shows it on the GUI manager's active
  // control. Starting a menu ignores each failing step; executing one hands failures on. A model
  // without the title variable shows nothing.
  void show(std::int32_t textId, bool ignoreFailures) {
    const auto step = [ignoreFailures](auto&& f) {
      if (ignoreFailures)
        ignoringFailure(f);
      else
        f();
    };
    ComPtr<IDDWorkerDB> db;
    ComPtr<_CObject> title;
    step([&] {
      db = kernel_->ComponentModel()->DDWorkerDB();
      title = db->ReadObject(definition_.get());
    });
    step([&] {
      if (!title) return;
      const plat::Variant text(controlLibraryString(textId));
      title->MakeVariable()->Value(text);
      // A variable read from the worker database is a copy: the title is stored as well, so that
      // the reading after the kernel call shows it again.
      db->WriteValue(definition_.get(), text);
    });
    step([&] { gui_ = guiManagerOf(kernel_->ComponentModel().get()); });
    step([&] {
      if (!gui_ || !title) return;
      if (ComPtr<IDDDTMGUI> active = gui_->ActiveControl()) active->ShowObject(title.get());
    });
  }

  // The kernel call is over: the title is cleared, so that the container shows its own text
  // again and its busy marker stops. Then the title variable is read again and shown on the
  // active control, failures ignored; when that call fails, or (with fallBack) there is no
  // active control, through the GUI manager itself.
  void showAgain(bool fallBack) {
    clear();
    ComPtr<_CObject> title = kernel_->ComponentModel()->DDWorkerDB()->ReadObject(definition_.get());
    if (!gui_ || !title) return;
    ComPtr<IDDDTMGUI> active;
    ignoringFailure([&] { active = gui_->ActiveControl(); });
    if (!active && !fallBack) return;
    bool shown = false;
    if (active)
      ignoringFailure([&] {
        active->ShowObject(title.get());
        shown = true;
      });
    if (shown) return;
    if (auto manager = plat::query<IDDDTMGUI>(gui_.get())) manager->ShowObject(title.get());
  }

  _CDefinition* definition() const { return definition_.get(); }

  // Empties the stored title, failures ignored (also when the kernel call failed: a title left
  // behind would show as running work in every window opened later).
  void clear() {
    ignoringFailure([&] {
      kernel_->ComponentModel()->DDWorkerDB()->WriteValue(definition_.get(), plat::Variant(""));
    });
  }

 private:
  ComPtr<_CDefinition> definition_;
  IDDKernel* kernel_;
  ComPtr<GuiManager> gui_;
};

ComPtr<IDDKernel2> asynchronousFace(IDDKernel* kernel) {
  ComPtr<IDDKernel2> async;
  ignoringFailure([&] { async = plat::query<IDDKernel2>(kernel); });
  return async;
}

}  // namespace

ComPtr<VXRHartTypes::_CMenu> StartMenu(IDDKernel* kernel, _CDefinition* definition, bool online) {
  if (!online) return kernel->StartMenu(definition);
  ProgressTitle title(kernel);
  title.show(kStartMenuTitle, true);
  ComPtr<IDDKernel2> async = asynchronousFace(kernel);
  ComPtr<VXRHartTypes::_CMenu> menu;
  try {
    menu = async ? async->AsyncStartMenu(definition) : kernel->StartMenu(definition);
  } catch (...) {
    title.clear();
    throw;
  }
  title.showAgain(true);
  return menu;
}

void ExecuteMenu(IDDKernel* kernel, VXRHartTypes::_CMenu* menu, _CObject* object, bool entered,
                 bool online) {
  if (!online) return kernel->ExecuteMenu(menu, object, entered);
  ProgressTitle title(kernel);
  try {
    title.show(kExecuteMenuTitle, false);
    if (ComPtr<IDDKernel2> async = asynchronousFace(kernel))
      async->AsyncExecuteMenu(menu, object, entered);
    else
      kernel->ExecuteMenu(menu, object, entered);
  } catch (...) {
    title.clear();
    throw;
  }
  title.showAgain(false);
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
