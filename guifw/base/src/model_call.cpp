#include "guifw/base/src/model_call.h"

#include <optional>
#include <string>

#include "guifw/basedisplay/target_binding.h"

namespace GuiFrameworkBase::modelcall {

namespace lib = CRVH__000GUIXMLREADERLib;

namespace {

[[noreturn]] void raise(plat::HRESULT hr, std::string description) {
  plat::raiseError(plat::numberFromHresult(hr), IGuiXmlModel::iid.toString(),
                   std::move(description));
}

}  // namespace

plat::ComPtr<IGuiXmlModel> descriptionModel(plat::Unknown* object) {
  plat::ComPtr<IGuiXmlModel> model;
  const plat::HRESULT hr = CRVH__000DtmBaseDisplayCtrl::BindTarget(object, model);
  if (plat::failed(hr)) raise(hr, {});
  return model;
}

plat::HRESULT checked(plat::HRESULT hr, IGuiXmlModel* model) {
  if (!plat::failed(hr)) return hr;
  std::string description;
  // The thread's error record belongs to this failure when the model says it sets one for the
  // interface and the record carries the same result.
  const auto support = plat::query<lib::ISupportErrorInfo>(model);
  if (support && support->InterfaceSupportsErrorInfo(IGuiXmlModel::iid) == plat::S_OK) {
    if (std::optional<plat::ComError> info = plat::takeErrorInfo(); info && info->hresult() == hr)
      description = info->description();
  }
  raise(hr, std::move(description));
}

}  // namespace GuiFrameworkBase::modelcall
