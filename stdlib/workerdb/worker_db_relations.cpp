// Refresh and unit relations applied to the worker database one pair at a time: a refresh
// expires the right-hand variable once its left-hand variable changed; a unit relation gives
// the right-hand variable the unit text of its unit variable and converts its value.
#include "platform/errors/errors.h"
#include "stdlib/codec/item_codec.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

using namespace VXRHartTypes;

namespace {

constexpr std::string_view kWrongKind = "The Object has the wrong kind for that action!";

void checkKinds(_CDefinition* right, _CDefinition* left, const char* source) {
  if (!right || !left) plat::raiseError(plat::rt::ObjectNotSet, source);
  if (right->Kind() != ddoKVariableDef || left->Kind() != ddoKVariableDef)
    plat::raiseError(plat::E_INVALIDARG, source, std::string(kWrongKind));
}

// The kind is looked at in place where the stored variable's type is made (taken out, the type
// would be taken out of sharing with the copies handed out).
enumDDVariableType kindOf(_CVariable* v) {
  std::int32_t size = 0;
  return HartItemCodec::variableKind(v, size);
}

bool typeUndefined(_CVariable* v) { return kindOf(v) == ddvTUndefined; }

ComPtr<_CVariableDefinitionSet> relationsOf(_CVariable* v) {
  ComPtr<_CVariableDefinitionSet> relations = v->Relations();
  if (!relations) {
    relations = create<_CVariableDefinitionSet>();
    v->Relations(relations.get());
  }
  return relations;
}

}  // namespace

void CDDWorkerDB::SetRefresh(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) {
  static constexpr const char* kSource = "CDDStdWorkerDB.SetRefresh";
  checkKinds(RightVarDef, LeftVarDef, kSource);
  Entry& left = require(LeftVarDef, kSource);
  Entry& right = require(RightVarDef, kSource);
  ComPtr<_CVariable> rightVar = right.object()->MakeVariable();
  ComPtr<_CVariable> leftVar = left.object()->MakeVariable();
  if (!leftVar->Available() || left.object()->LastChangeLevel() <= right.object()->ChangeLevel())
    return;
  if (rightVar->Available()) {
    rightVar->Available(false);
    if (detectConditionalObjects_ && dependentObjects_) {
      auto it = findName(*dependentObjects_, right.name);
      if (it != dependentObjects_->end()) {
        const auto items = it->second.items;
        for (const auto& item : items) {
          Entry* d = find(item.first);
          if (!d) plat::raiseError(plat::rt::InvalidCall, kSource);
          d->object()->AttributesAvailable(false);
        }
      }
    }
    // Variables shown in the unit the right-hand variable holds are read again too.
    ComPtr<_CDefinition> rightDefinition = rightVar->Definition();
    ComPtr<IDDComponents> model = componentModel_.get();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.kind != ddoKVariableDef) continue;
      ComPtr<_CDefinition> unit = e.variable()->UnitVariable();
      if (!unit || !unit->Compare(rightDefinition.get()) || !e.variable()->Available()) continue;
      e.variable()->Available(false);
      ComPtr<_CDefinition> definition = e.variable()->Definition();
      if (ComPtr<IDDWorkerDB> db = model ? model->DDWorkerDB() : nullptr)
        db->SetVariableAvailable(definition.get(), false);
      showObject(entries_[i].object().get());
    }
  }
  right.object()->ChangeLevel(currentChangeLevel_);
  if (!RightVarDef->Compare(LeftVarDef)) relationsOf(rightVar.get())->Insert(LeftVarDef);
}

// What the calls of one unit run (SetUnits) keep from one call to the next: the stored unit
// variable and its unit text as a call made them, while made says that nothing changed since.
// A call that finds the variable shown in that unit variable already, the unit variable
// available and the text the variable's unit, returns having changed nothing: it finds the two
// variables, looks at their kinds in place and makes and compares the text. The next call would
// find the same stored unit variable, of a kind known, and make its text again of the same
// value, type, display format and enumerators: the same text. A call whose variable the kernel
// computes first makes the text again after it (of the unit variable found before, as always),
// and that call, as any other that does more than look (a recalculation, a unit filed or shown,
// an error), ends the keeping: the call after it finds the unit variable and makes its text
// again.
struct CDDWorkerDB::UnitRun {
  ComPtr<_CVariable> unitVar;
  std::string unitText;
  bool made = false;
};

void CDDWorkerDB::SetUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) {
  setUnit(RightVarDef, LeftVarDef, nullptr);
}

void CDDWorkerDB::SetUnits(_CVariableDefinitionSet* Variables, _CDefinition* Unit) {
  UnitRun run;
  visitSetElements<_CDefinition>(Variables, [&](_CDefinition* variable) {
    setUnit(variable, Unit, &run);
    return true;
  });
}

void CDDWorkerDB::setUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef, UnitRun* run) {
  static constexpr const char* kSource = "CDDStdWorkerDB.SetUnit";
  checkKinds(RightVarDef, LeftVarDef, kSource);
  ComPtr<IDDComponents> model = componentModel_.get();
  const bool kept = run && run->made;
  if (run) run->made = false;
  // The stored variable, computed by the kernel first while its type is unknown; its entry is
  // kept in found (nothing below adds an entry, so it stays where it is).
  Entry* found = nullptr;
  bool kernelComputed = false;
  auto computed = [&](_CDefinition* definition) {
    Entry* e = &require(definition, kSource);
    if (typeUndefined(e->object()->MakeVariable().get())) {
      if (!model) plat::raiseError(plat::rt::ObjectNotSet, kSource);
      ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
      if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, kSource);
      kernelComputed = true;
      kernel->GetVariable(definition);
      e = &require(definition, kSource);
    }
    found = e;
    return e->object()->MakeVariable();
  };
  ComPtr<_CVariable> unitVar;
  if (kept) {
    unitVar = std::move(run->unitVar);
  } else {
    if (run) run->unitVar.reset();
    unitVar = computed(LeftVarDef);
  }
  ComPtr<_CVariable> rightVar = computed(RightVarDef);
  Entry& right = *found;

  // The kernel that computed the variable may have changed what the text is made of.
  const bool textKept = kept && !kernelComputed;
  std::string madeText;
  if (!textKept) {
    const enumDDVariableType unitKind = kindOf(unitVar.get());
    if (unitKind == ddvTASCII || unitKind == ddvTPackedASCII || unitKind == ddvTPassword)
      madeText = unitVar->Value().toText();
    else
      madeText = modDDPrintF::GetVariableDisplayString(unitVar.get());
  }
  const std::string& unitText = textKept ? run->unitText : madeText;

  ComPtr<_CDefinition> unitDefinition = unitVar->Definition();
  ComPtr<_CDefinition> current = rightVar->UnitVariable();
  if (current && current->Compare(unitDefinition.get())) {
    if (unitVar->Available()) {
      if (unitText == rightVar->VariableUnit()) {
        if (run && !kernelComputed) {
          if (!textKept) run->unitText = std::move(madeText);
          run->unitVar = std::move(unitVar);
          run->made = true;
        }
        return;
      }
      // What the variable held before the recalculation (nothing above changed it).
      ComPtr<_CVariable> before = rightVar->GetCopy();
      rightVar->Available(false);
      if (!disableUnitRecalculation_) {
        right.fillMark = 0;  // the recalculation may move its default
        if (!unitTable_)
          rightVar->RecalcToUnit(unitText);
        else
          rightVar->Value(plat::Variant(recalcByUnitTable(rightVar.get(), unitText)));
        if (valuesDiffer(rightVar->Value(), before->Value())) nextChangeLevel();
      }
    }
    if (!RightVarDef->Compare(LeftVarDef)) relationsOf(rightVar.get())->Insert(LeftVarDef);
    rightVar->VariableUnit(unitText);
    if (!model) plat::raiseError(plat::rt::ObjectNotSet, kSource);
    ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
    if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, kSource);
    kernel->GetVariable(rightVar->Definition().get());
    return;
  }
  // A first unit variable, or another one than before: the pair joins the relations that
  // order a download's writes, so that the unit goes to the device before the value.
  right.fillMark = 0;  // its fill may give it its own one again
  rightVar->UnitVariable(unitDefinition.get());
  relationsOf(rightVar.get())->Insert(LeftVarDef);
  rightVar->VariableUnit(unitText);
  ComPtr<_CVariable> shown = rightVar->GetCopy();
  showObject(shown->MakeObject().get());
}

double CDDWorkerDB::recalcByUnitTable(_CVariable* variable, std::string_view newUnit) {
  ComPtr<_CHartUnit> oldUnit;
  ComPtr<_CHartUnit> targetUnit;
  plat::ignoreErrors([&] {
    plat::Variant language;
    if (ComPtr<IDDComponents> model = componentModel_.get())
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI())
        language = plat::Variant(gui->LanguageID());
    auto unitOf = [&](std::string_view text) -> ComPtr<_CHartUnit> {
      const std::string selected = modDDPrintF::SelectLanguageText(text, language);
      auto code = findName(*unitCodes_, selected);
      if (code == unitCodes_->end()) return nullptr;
      auto unit = unitTable_->find(code->second);
      return unit == unitTable_->end() ? nullptr : unit->second;
    };
    oldUnit = unitOf(variable->VariableUnit());
    targetUnit = unitOf(newUnit);
  });
  const double value = variable->Value().toR8();
  if (!oldUnit || !targetUnit || oldUnit->factor() == 0) return value;
  return ((value / oldUnit->factor()) - oldUnit->offset() + targetUnit->offset()) *
         targetUnit->factor();
}

}  // namespace VXRHCRVH__000Vav::workerdb
