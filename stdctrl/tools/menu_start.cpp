// The start and the execution of a DD menu through the kernel, with the progress title shown
// through the GUI manager's active control while the page works online.
#include <string>

#include "interfaces/hartcomps/kernel.h"
#include "platform/errors/errors.h"
#include "stdctrl/progress/progress_title.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using VXRHartComps::IDDKernel;
using VXRHartComps::IDDKernel2;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;

namespace {

ComPtr<IDDKernel2> asynchronousFace(IDDKernel* kernel) {
  ComPtr<IDDKernel2> async;
  ignoringFailure([&] { async = plat::query<IDDKernel2>(kernel); });
  return async;
}

// The page's title: the text of the control library's string (2112 starting, 2113 executing).
plat::Variant titleText(std::int32_t textId) { return plat::Variant(controlLibraryString(textId)); }

}  // namespace

// Starting a menu ignores each failing step of showing the title; executing one hands failures
// on. Reading the title again after the kernel call hands its failure on in both. A kernel call
// that fails leaves no title behind.
ComPtr<VXRHartTypes::_CMenu> StartMenu(IDDKernel* kernel, _CDefinition* definition, bool online) {
  if (!online) return kernel->StartMenu(definition);
  ProgressTitle title(kernel);
  title.show(titleText(kStartMenuTitle), ProgressTitle::Failures::Ignored);
  ComPtr<IDDKernel2> async = asynchronousFace(kernel);
  ComPtr<VXRHartTypes::_CMenu> menu =
      async ? async->AsyncStartMenu(definition) : kernel->StartMenu(definition);
  title.showAgain(ProgressTitle::Failures::HandedOn, true);
  return menu;
}

void ExecuteMenu(IDDKernel* kernel, VXRHartTypes::_CMenu* menu, _CObject* object, bool entered,
                 bool online) {
  if (!online) return kernel->ExecuteMenu(menu, object, entered);
  ProgressTitle title(kernel);
  title.show(titleText(kExecuteMenuTitle), ProgressTitle::Failures::HandedOn);
  if (ComPtr<IDDKernel2> async = asynchronousFace(kernel))
    async->AsyncExecuteMenu(menu, object, entered);
  else
    kernel->ExecuteMenu(menu, object, entered);
  title.showAgain(ProgressTitle::Failures::HandedOn, false);
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
