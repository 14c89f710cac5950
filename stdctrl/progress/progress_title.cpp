#include "stdctrl/progress/progress_title.h"

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using VXRHartComps::IDDDTMGUI;
using VXRHartTypes::_CObject;

namespace {

// Runs a step; a failure is skipped where failures are ignored.
template <class F>
void step(ProgressTitle::Failures failures, F&& f) {
  if (failures == ProgressTitle::Failures::HandedOn) return f();
  try {
    f();
  } catch (const plat::ComError&) {
  }
}

}  // namespace

ProgressTitle::ProgressTitle(VXRHartComps::IDDKernel* kernel)
    : definition_(VXRHartTypes::create<VXRHartTypes::_CDefinition>()), kernel_(kernel) {
  definition_->Initialize(kProgressTitleVariable, VXRHartTypes::ddoKVariableDef);
}

ProgressTitle::~ProgressTitle() {
  if (cleared_) return;
  try {
    clear();
  } catch (...) {
    // The end of a scope left by a failure raises nothing of its own.
  }
}

ComPtr<VXRHartComps::IDDComponents> ProgressTitle::model() const {
  if (!kernel_) plat::raiseError(plat::rt::ObjectNotSet, "ProgressTitle", "No kernel");
  return kernel_->ComponentModel();
}

void ProgressTitle::show(const plat::Variant& value, Failures failures) {
  cleared_ = false;
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  ComPtr<_CObject> title;
  step(failures, [&] {
    db = model()->DDWorkerDB();
    title = db->ReadObject(definition_.get());
  });
  step(failures, [&] {
    if (!title) return;
    title->MakeVariable()->Value(value);
    db->WriteValue(definition_.get(), value);
  });
  step(failures, [&] { gui_ = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(model()->DDGUI().get()); });
  step(failures, [&] {
    if (!gui_ || !title) return;
    if (ComPtr<IDDDTMGUI> active = gui_->ActiveControl()) active->ShowObject(title.get());
  });
}

void ProgressTitle::showAgain(Failures failures, bool fallBack) {
  clear();
  cleared_ = true;
  ComPtr<_CObject> title;
  step(failures, [&] { title = model()->DDWorkerDB()->ReadObject(definition_.get()); });
  if (!gui_ || !title) return;
  ComPtr<IDDDTMGUI> active;
  step(Failures::Ignored, [&] { active = gui_->ActiveControl(); });
  if (!active && !fallBack) return;
  bool shown = false;
  if (active)
    step(Failures::Ignored, [&] {
      active->ShowObject(title.get());
      shown = true;
    });
  if (shown) return;
  step(failures, [&] {
    if (auto manager = plat::query<IDDDTMGUI>(gui_.get())) manager->ShowObject(title.get());
  });
}

void ProgressTitle::clear() {
  step(Failures::Ignored,
       [&] { model()->DDWorkerDB()->WriteValue(definition_.get(), plat::Variant("")); });
}

}  // namespace VXRHCRVH__000Ctrl
