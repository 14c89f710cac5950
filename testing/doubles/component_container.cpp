#include "testing/doubles/component_container.h"

#include "ddtypes/ddtypes.h"
#include "platform/com/classes.h"

namespace testing_support {

using namespace VXRHartComps;

namespace {

std::string nameOf(VXRHartTypes::_CDefinition* d) { return d ? d->Name() : std::string(); }

// Hands a part to its model or takes it away, with errors ignored.
template <class P>
void bind(const plat::ComPtr<P>& part, IDDComponents* model) {
  if (part) plat::ignoreErrors([&] { part->ComponentModel(model); });
}

}  // namespace

void ComponentContainerDouble::kernel(plat::ComPtr<IDDKernel> k) {
  bind(kernel_, nullptr);
  kernel_ = std::move(k);
  bind(kernel_, this);
}

void ComponentContainerDouble::workerDB(plat::ComPtr<IDDWorkerDB> db) {
  bind(workerDB_, nullptr);
  workerDB_ = std::move(db);
  bind(workerDB_, this);
}

void ComponentContainerDouble::gui(plat::ComPtr<IDDDTMGUI> g) {
  bind(gui_, nullptr);
  gui_ = std::move(g);
  bind(gui_, this);
}

void ComponentContainerDouble::comm(plat::ComPtr<IDDCommWrapper> c) {
  bind(comm_, nullptr);
  comm_ = std::move(c);
  bind(comm_, this);
}

plat::ComPtr<IDDBuiltinLib> ComponentContainerDouble::DDBuiltinLib(
    VXRHartTypes::_CObject* CurrentObject, std::string_view CurrentMethodName) {
  calls_.push_back("DDBuiltinLib " + std::string(CurrentMethodName));
  if (builtinLibClass_.empty()) return {};
  auto lib = plat::createObject<IDDBuiltinLib>(builtinLibClass_);
  lib->ComponentModel(this);
  lib->Initialize(CurrentObject, CurrentMethodName);
  return lib;
}

void ComponentContainerDouble::Upload(VXRHartTypes::_CDefinition* def) {
  calls_.push_back("Upload " + nameOf(def));
}
void ComponentContainerDouble::Download(VXRHartTypes::_CDefinition* def) {
  calls_.push_back("Download " + nameOf(def));
}
void ComponentContainerDouble::WriteChanges() { calls_.push_back("WriteChanges"); }

}  // namespace testing_support
