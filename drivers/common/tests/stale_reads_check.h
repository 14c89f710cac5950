// What the tests of kept relations whose fills read stale variables compare between two kernels
// (drivers/common/tests/kernel_model.h): the relation fills each asked its driver for, the data
// set with the levels and attribute states of its variables and relations, and what the device,
// the GUI manager and the host data model were asked.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/tests/kernel_model.h"
#include "drivers/common/tests/library_kernel_model.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/forwarding_data_model.h"

namespace driver_framework_tests {

using plat::ComPtr;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;
using VXRHartTypes::_CRefresh;
using VXRHartTypes::_CUnit;

struct _RelationFillsCounted : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{5E2B8C41-7A93-4D06-B1F8-3C6E9D20A7B4}",
                       "{5E2B8C41-7A93-4D06-B1F8-3C6E9D20A7B5}");
};

// The model's driver, with its promise, counting the relation fills it is asked for by relation.
class RelationFillsCounted final
    : public testing_support::ForwardingPromisingDataModel<_RelationFillsCounted> {
 public:
  using ForwardingPromisingDataModel::ForwardingPromisingDataModel;
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                            _CRefresh* o) override {
    ++asked[std::string(n)];
    return inner_->ComputeRefreshSpecifier(k, cm, n, o);
  }
  ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                      _CUnit* o) override {
    ++asked[std::string(n)];
    return inner_->ComputeUnitSpecifier(k, cm, n, o);
  }
  int total() const {
    int n = 0;
    for (const auto& [name, count] : asked) n += count;
    return n;
  }
  std::map<std::string, int> asked;
};

// A model on the library's kernel whose trace passes no lines on, its relation fills counted;
// where the host data model says so, it leaves the driver's variables as their fills leave them.
struct StaleReadsModel {
  StaleReadsModel(std::string_view project, bool hostLeavesVariables)
      : k(project), fills(plat::makeObject<RelationFillsCounted>(k.kernel->DataModel())) {
    auto quiet = plat::makeObject<testing_support::RecordingTracer>();
    quiet->passesTextsOn(false);
    k.gui->traceObject(quiet);
    k.kernel->DataModel(fills.get());
    k.host.last()->leavesDriverVariables(hostLeavesVariables);
  }
  ModelOnTheLibrarysKernel k;
  ComPtr<RelationFillsCounted> fills;
};

// Every stored variable written back as it stands: the marks of the kept fills the kernel found
// them filled by go, as in a model that took the copy of a build, whose variables keep none until
// each is written on its own; their values, states and attributes stay.
inline void forgetVariablesOwnFills(KernelModel& k) {
  const std::int32_t count = k.db->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<VXRHartTypes::_CObject> o = k.db->Object(plat::Variant(i));
    ComPtr<VXRHartTypes::_CDefinition> definition = o->ObjectDefinition();
    if (definition->Kind() != VXRHartTypes::ddoKVariableDef) continue;
    k.db->WriteObject(k.db->ReadObject(definition.get()).get());
  }
}

// Removes the field from an object's text.
inline void eraseField(std::string& text, std::string_view field) {
  const std::size_t at = text.find(field);
  if (at == std::string::npos) return;
  const std::size_t end = text.find_first_of(",}", at + field.size());
  text.erase(at, end - at);
}

// Every stored variable and relation with its levels and whether its attributes count as
// computed (as a read finds them: the stored mark is brought up to date by the first read after
// the level moved, and a kept fill skips the reads of the fill it stands in for); a variable's
// text with its value, availability, unit, relations and error (the clock's time left out).
inline std::vector<std::string> dataSet(KernelModel& k) {
  using namespace VXRHartTypes;
  std::vector<std::string> out;
  const std::int32_t count = k.db->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<_CObject> o = k.db->Object(plat::Variant(i));
    ComPtr<_CDefinition> definition = o->ObjectDefinition();
    const enumDDObjectKind kind = definition->Kind();
    if (kind != ddoKVariableDef && kind != ddoKRefreshDef && kind != ddoKUnitDef) continue;
    std::string text = o->ToString(3).toText();
    eraseField(text, ", AttributesAvailable:");
    if (kind == ddoKVariableDef) {
      ComPtr<_CVariable> v = o->MakeVariable();
      eraseField(text, ", LastSetTime:");
      text += " | unit " + v->VariableUnit();
      if (ComPtr<_CVariableDefinitionSet> r = v->Relations())
        text += " | " + r->ToString(2).toText();
      text += " | error " + std::to_string(v->ErrorCode()) + " " + v->ErrorText();
    }
    const bool computed = k.db->ReadObject(definition.get())->AttributesAvailable();
    text += " | levels " + std::to_string(o->ChangeLevel()) + "/" +
            std::to_string(o->LastChangeLevel()) + (computed ? " computed" : "");
    out.push_back(std::move(text));
  }
  return out;
}

// What the device and the GUI manager were asked (display updates and signs of life left out:
// a kept fill skips the reads whose values it took) and the variables the host data model
// computed (a relation's kept fill stands in for its computation of the relation too), but for
// those it leaves as they are, whose replayed fills a kernel it tells so does not ask it for.
inline std::vector<std::string> calls(KernelModel& k) {
  std::vector<std::string> out;
  for (const testing_support::CommCall& c : k.comm->calls())
    out.push_back(c.member + " " + std::to_string(c.command) + "/" + std::to_string(c.transaction));
  for (const testing_support::GuiCall& c : k.gui->calls())
    if (c.member != "ShowObject" && c.member != "HideObject" && c.member != "LifeSignal")
      out.push_back(c.member + " " + c.text + " " + std::to_string(c.number));
  constexpr std::string_view kComputed = "ComputeVarAttrs ";
  for (const std::string& c : k.host.last()->callsStartingWith(kComputed))
    if (!k.host.last()->leaves(std::string_view(c).substr(kComputed.size())))
      out.push_back("host " + c);
  return out;
}

// The entries in which two listings differ, each as "standing: ... | filling: ..." (entries one
// of them lacks count as empty).
inline std::vector<std::string> differences(const std::vector<std::string>& standing,
                                            const std::vector<std::string>& filling) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < std::max(standing.size(), filling.size()); ++i) {
    const std::string a = i < standing.size() ? standing[i] : std::string();
    const std::string b = i < filling.size() ? filling[i] : std::string();
    if (a != b) out.push_back("standing: " + a + "\n filling: " + b);
  }
  return out;
}

}  // namespace driver_framework_tests
