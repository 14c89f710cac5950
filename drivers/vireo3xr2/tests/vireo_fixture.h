// A fixture that fills the model's commands, relations and collections as the driver's
// dispatchers do, in a component model of test doubles with the reference kernel, and shows
// what they hold as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drivers/vireo3xr2/collection_block.h"
#include "drivers/vireo3xr2/command_records.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/reference_kernel.h"
#include "platform/errors/errors.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"

namespace vireo_tests {

using Names = std::vector<std::string>;

// The model's content as its deliverable assembles it.
inline const DriverFramework::Driver& contentDriver() {
  return DriverFramework::prepared(VXRHCRV56E50202::kDriver);
}

// The path of a DD source as the deliverable's reports name it: the driver's own for none.
inline std::string sourceOf(std::string_view source) {
  return std::string(source.empty() ? contentDriver().identity.ddSource : source);
}

// The name a definition carries; "-" for none or one never initialised.
inline std::string definitionName(_CDefinition* d) {
  std::string name;
  if (d) plat::ignoreErrors([&] { name = d->Name(); });
  return name.empty() ? "-" : name;
}

// A data item as text: its variable ("-" without one) or "#" and its value, "/" and the mask
// in hexadecimal, " [Index, Info]" or " [Info]".
inline std::string itemText(_CDataItem* item) {
  std::string text;
  if (item->Kind() == dddiTValue) {
    text = "#" + std::to_string(item->Value().toI4());
  } else {
    text = definitionName(item->Definition().get());
  }
  if (item->Mask()) {
    char mask[16];
    std::snprintf(mask, sizeof mask, "/%X", static_cast<unsigned>(item->Mask()));
    text += mask;
  }
  if (item->Index())
    text += " [Index, Info]";
  else if (item->Info())
    text += " [Info]";
  return text;
}

inline Names listText(_CDataItemList* list) {
  Names names;
  for (std::int32_t i = 1; i <= list->Count(); ++i)
    names.push_back(itemText(list->Item(plat::Variant(i)).get()));
  return names;
}

inline Names setText(_CVariableDefinitionSet* set) {
  Names names;
  for (std::int32_t i = 1; i <= set->Count(); ++i) names.push_back(set->Item(i)->Name());
  return names;
}

class VireoFixture : public ::testing::Test {
 protected:
  VireoFixture() {
    model->gui(gui);
    model->kernel(kernel);
    kernel->ComponentModel(model.get());
  }
  ~VireoFixture() override {
    model->kernel(nullptr);
    model->gui(nullptr);
  }

  DriverFramework::Context context(std::string_view name) {
    return {kernel.get(), model.get(), name, contentDriver()};
  }
  template <class Obj>
  ComPtr<Obj> fill(const ComPtr<Obj>& obj, std::string_view name);

  ComPtr<_CCommand> command(std::string_view name) {
    auto c = create<_CCommand>();
    c->Definition(def(name, ddoKCommandDef).get());
    return fill(c, name);
  }
  ComPtr<_CCollection> collection(std::string_view name) {
    auto c = create<_CCollection>();
    c->Definition(def(name, ddoKCollectionDef).get());
    return fill(c, name);
  }
  ComPtr<_CUnit> unitRelation(std::string_view name) {
    auto u = create<_CUnit>();
    u->Definition(def(name, ddoKUnitDef).get());
    return fill(u, name);
  }
  ComPtr<_CRefresh> refreshRelation(std::string_view name) {
    auto r = create<_CRefresh>();
    r->Definition(def(name, ddoKRefreshDef).get());
    return fill(r, name);
  }
  ComPtr<_CWriteAsOne> writeAsOne(std::string_view name) {
    auto w = create<_CWriteAsOne>();
    w->Definition(def(name, ddoKWriteAsOneDef).get());
    return fill(w, name);
  }

  static ComPtr<_CTransaction> transaction(const ComPtr<_CCommand>& c, std::int16_t tno) {
    ComPtr<_CTransaction> t = c->Transactions()->FindItem(tno);
    EXPECT_TRUE(t) << "transaction " << tno;
    return t;
  }
  static Names requestNames(const ComPtr<_CCommand>& c, std::int16_t tno) {
    return listText(transaction(c, tno)->Request().get());
  }
  static Names replyNames(const ComPtr<_CCommand>& c, std::int16_t tno) {
    return listText(transaction(c, tno)->Reply().get());
  }

  void setCodes(std::array<std::int32_t, 4> codes) {
    for (int n = 0; n < 4; ++n)
      kernel->value("device_variable_code_" + std::to_string(n + 1), codes[n]);
  }
  void setAssignments(std::int32_t pv, std::int32_t sv, std::int32_t tv, std::int32_t qv) {
    kernel->value("primary_variable_code", pv);
    kernel->value("secondary_variable_code", sv);
    kernel->value("tertiary_variable_code", tv);
    kernel->value("quaternary_variable_code", qv);
  }
  std::vector<std::string> evaluationErrors() const {
    std::vector<std::string> texts;
    for (const auto& call : gui->callsOf("EvaluationError")) texts.push_back(call.text);
    return texts;
  }

  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<ReferenceKernel> kernel = plat::makeObject<ReferenceKernel>(contentDriver());
};

template <class Obj>
ComPtr<Obj> VireoFixture::fill(const ComPtr<Obj>& obj, std::string_view name) {
  const DriverFramework::Dispatch& d = contentDriver().dispatch;
  if constexpr (std::is_same_v<Obj, _CCommand>)
    return DriverFramework::dispatch(d.commands, context(name), obj.get());
  else if constexpr (std::is_same_v<Obj, _CCollection>)
    return DriverFramework::dispatch(d.collections, context(name), obj.get());
  else if constexpr (std::is_same_v<Obj, _CUnit>)
    return DriverFramework::dispatch(d.unitRelations, context(name), obj.get());
  else if constexpr (std::is_same_v<Obj, _CRefresh>)
    return DriverFramework::dispatch(d.refreshRelations, context(name), obj.get());
  else
    return DriverFramework::dispatch(d.writeAsOneRelations, context(name), obj.get());
}

}  // namespace vireo_tests
