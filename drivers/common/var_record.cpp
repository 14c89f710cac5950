// The filler of the toolkit's variable records.
#include "drivers/common/var_record.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "drivers/common/binary_shift.h"
#include "drivers/common/tables.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

// The description a code table holds for a value, the table read anew through the kernel (the
// kernel changes no definition it reads: one serves every read of the table).
std::string copiedText(const Context& c, _CDefinition* table, std::int32_t value) {
  ComPtr<_CVariable> v = c.kernel->ReadVariable(table);
  if (!v) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CEnumerator> e = v->MakeObject()->MakeVariable()->TypeInfo()->Enumerators(value);
  if (!e) plat::raiseError(plat::rt::ObjectNotSet);
  return e->Description();
}

ComPtr<_CStatusClass> statusClass(const BitStatus& s) {
  auto status = create<_CStatusClass>();
  auto outputs = create<_COutputStatusClassSet>();
  status->Output(outputs.get());
  for (const OutputClass& o : s.outputs) {
    auto output = create<_COutputStatusClass>();
    output->Kind(o.kind);
    output->Mode(ddosMode0, o.mode0);
    output->Mode(ddosMode1, o.mode1);
    outputs->Add(output.get());
  }
  for (enumDDStatusOtherType other : s.others) status->Other(other, true);
  return status;
}

// A bound as the DD gives it: a 16-bit integer where it fits, else a 32-bit one.
plat::Variant bound(std::int32_t value) {
  if (value >= INT16_MIN && value <= INT16_MAX)
    return plat::Variant(static_cast<std::int16_t>(value));
  return plat::Variant(value);
}

bool numeric(enumDDVariableType kind) {
  return kind == ddvTFloat || kind == ddvTDouble || kind == ddvTInt || kind == ddvTUnsigned;
}

// The rows' enumerators set into the type one by one, each with its description, in row order
// (as far as there are descriptions).
void addEnumerators(_CType* t, enumDDVariableType kind, std::span<const EnumRow> rows,
                    std::span<const std::string> descriptions) {
  const bool bits = kind == ddvTBitEnumerator;
  for (std::size_t i = 0; i < descriptions.size(); ++i) {
    const EnumRow& e = rows[i];
    if (bits) {
      auto bit = create<_CBitEnumerator>();
      bit->Value(e.value);
      bit->Description(descriptions[i]);
      bit->Help(e.help);
      bit->Method(nullptr);
      bit->Class(nullptr);
      bit->Status(e.status ? statusClass(*e.status).get() : nullptr);
      t->BitEnumerators(e.value, bit.get());
    } else {
      auto en = create<_CEnumerator>();
      en->Value(e.value);
      en->Description(descriptions[i]);
      en->Help(e.help);
      t->Enumerators(e.value, en.get());
    }
  }
}

// What a record's enumerators were made of, copied (a record's place may be taken by another
// one's of a library loaded later), with the set they made in a fresh set of the type. Never
// changed once filed: each fill takes a copy of the set, which lends the set's elements
// (IDDElementLending) until it hands one out.
struct KeptEnumRow {
  std::int32_t value;
  std::string description;
  std::string help;
  bool status;
  std::vector<OutputClass> outputs;
  std::vector<enumDDStatusOtherType> others;
};
struct KeptEnumerators {
  enumDDVariableType kind;
  std::vector<KeptEnumRow> rows;
  ComPtr<_CEnumeratorSet> set;        // of an enumeration
  ComPtr<_CBitEnumeratorSet> bitSet;  // of bits
};

bool sameEnumRows(const KeptEnumerators& k, enumDDVariableType kind, std::span<const EnumRow> rows,
                  std::span<const std::string> descriptions) {
  if (k.kind != kind || k.rows.size() != rows.size()) return false;
  for (std::size_t i = 0; i < k.rows.size(); ++i) {
    const KeptEnumRow& kept = k.rows[i];
    const EnumRow& e = rows[i];
    if (kept.value != e.value || kept.description != descriptions[i] || kept.help != e.help ||
        kept.status != (e.status != nullptr))
      return false;
    if (!e.status) continue;
    if (!std::equal(kept.outputs.begin(), kept.outputs.end(), e.status->outputs.begin(),
                    e.status->outputs.end(),
                    [](const OutputClass& a, const OutputClass& b) {
                      return a.kind == b.kind && a.mode0 == b.mode0 && a.mode1 == b.mode1;
                    }) ||
        !std::equal(kept.others.begin(), kept.others.end(), e.status->others.begin(),
                    e.status->others.end()))
      return false;
  }
  return true;
}

// Made and never released: copies are handed out until the process ends.
std::mutex& keptEnumeratorsLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::map<const void*, KeptEnumerators>& keptEnumerators() {
  static auto* kept = new std::map<const void*, KeptEnumerators>;
  return *kept;
}

// The rows with their descriptions set into a type that MaxEnumIndex or MaxBitEnumIndex has just
// given a new, empty set: a copy of the set they made the first time for Key stands in while
// they and their descriptions are the same; else they go in one by one.
void setRows(_CType* t, const void* key, enumDDVariableType kind, std::span<const EnumRow> rows,
             std::span<const std::string> descriptions) {
  const KeptEnumerators* kept = nullptr;
  {
    std::lock_guard<std::mutex> hold(keptEnumeratorsLock());
    auto it = keptEnumerators().find(key);
    if (it != keptEnumerators().end()) kept = &it->second;
  }
  // A filed entry stays as it was filed (the map's nodes keep their places).
  if (kept && sameEnumRows(*kept, kind, rows, descriptions)) {
    if (kept->bitSet)
      t->BitEnumeratorSet(kept->bitSet->GetCopy().get());
    else
      t->EnumeratorSet(kept->set->GetCopy().get());
    return;
  }
  addEnumerators(t, kind, rows, descriptions);
  if (kept) return;
  KeptEnumerators made{kind, {}, nullptr, nullptr};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const EnumRow& e = rows[i];
    KeptEnumRow row{e.value, descriptions[i], std::string(e.help), e.status != nullptr, {}, {}};
    if (e.status) {
      row.outputs.assign(e.status->outputs.begin(), e.status->outputs.end());
      row.others.assign(e.status->others.begin(), e.status->others.end());
    }
    made.rows.push_back(std::move(row));
  }
  // The set kept and the fill's own set hold the same elements: both lend them, so that an
  // element one owner's set hands out is that owner's own.
  if (kind == ddvTBitEnumerator) {
    ComPtr<_CBitEnumeratorSet> own = t->BitEnumeratorSet();
    lendElements(own.get());
    made.bitSet = own->GetCopy();
  } else {
    ComPtr<_CEnumeratorSet> own = t->EnumeratorSet();
    lendElements(own.get());
    made.set = own->GetCopy();
  }
  std::lock_guard<std::mutex> hold(keptEnumeratorsLock());
  keptEnumerators().try_emplace(key, std::move(made));
}

// The enumerators of the record, after MaxEnumIndex or MaxBitEnumIndex; fresh: that call gave
// the type a new, empty set. The descriptions are read first (from the code table where the
// record copies them, in row order), then the rows go in (setRows where the set is fresh).
void fillEnumerators(const Context& c, _CType* t, const VarRecord& r, bool fresh) {
  std::vector<std::string> descriptions;
  descriptions.reserve(r.enumerators.size());
  if (r.copiedFrom.empty()) {
    for (const EnumRow& e : r.enumerators) descriptions.emplace_back(e.description);
  } else {
    const ComPtr<_CDefinition> table = definition(r.copiedFrom, ddoKVariableDef);
    try {
      for (const EnumRow& e : r.enumerators)
        descriptions.push_back(copiedText(c, table.get(), e.value));
    } catch (...) {
      // The rows before the one that failed are set as they were read.
      addEnumerators(t, r.kind, r.enumerators, descriptions);
      throw;
    }
  }
  if (!fresh) return addEnumerators(t, r.kind, r.enumerators, descriptions);
  setRows(t, &r, r.kind, r.enumerators, descriptions);
}

void fillVarType(const Context& c, _CVariable* v, const VarRecord& r) {
  ComPtr<_CType> t;
  if (r.kind == ddvTFloat || r.kind == ddvTInt) {
    t = create<_CType>();
    v->TypeInfo(t.get());
  } else {
    t = v->TypeInfo();
  }
  t->Kind(r.kind);
  if (r.size != 0) t->Size(r.size);
  if (numeric(r.kind)) {
    t->ScalingFactor(plat::Variant(static_cast<std::int16_t>(1)));
    t->DisplayFormat("%G");
    t->EditFormat("%G");
    t->MaxRangeNo(0);
    if (!r.displayFormat.empty()) t->DisplayFormat(r.displayFormat);
    if (!r.editFormat.empty()) t->EditFormat(r.editFormat);
    if (r.minValue) t->MinValues(0, bound(*r.minValue));
    if (r.maxValue) t->MaxValues(0, bound(*r.maxValue));
    if (r.displayRule) t->DisplayFormat(r.displayRule(c));
    if (r.editRule) t->EditFormat(r.editRule(c));
  }
  if (r.kind == ddvTEnumerator || r.kind == ddvTBitEnumerator) {
    std::int32_t highest = 0;
    for (const EnumRow& e : r.enumerators) highest = std::max(highest, e.value);
    if (r.kind == ddvTBitEnumerator)
      t->MaxBitEnumIndex(highest);
    else
      t->MaxEnumIndex(highest);
    fillEnumerators(c, t.get(), r, highest > 0);
  }
}

ComPtr<_CDefinitionList> actionList(std::span<const std::string_view> names) {
  auto list = create<_CDefinitionList>();
  for (std::string_view n : names) list->Add(tableDefinition(n, ddoKMethodDef).get(), 1, 0);
  return list;
}

}  // namespace

ComPtr<_CVariable> fillVarRecord(const Context& c, _CVariable* v) {
  const auto& r = recordOf<VarRecord>(c);
  if (r.validity) r.validity(c, v);
  ComPtr<_CVariableClass> classes = v->Class();
  ClearVariableClass(classes.get());
  classes->ClassInfo(r.classes, true);
  if (r.alsoClass) classes->ClassInfo(*r.alsoClass, true);
  if (r.thirdClass) classes->ClassInfo(*r.thirdClass, true);
  if (r.handling != Handling::Untouched) {
    ClearVariableHandling(v);
    if (r.handling != Handling::WriteOnly) v->Handling(ddvhTRead, true);
    if (r.handling != Handling::ReadOnly) v->Handling(ddvhTWrite, true);
  }
  fillVarType(c, v, r);
  if (r.defaultValue) v->DefaultValue(plat::Variant(*r.defaultValue));
  if (r.constantUnit) v->ConstantUnit(*r.constantUnit);
  if (r.rule) r.rule(c, v);
  if (r.label) v->Label(*r.label);
  if (r.help) v->Help(*r.help);
  if (!r.postReadActions.empty()) v->PostReadActions(actionList(r.postReadActions).get());
  if (!r.preWriteActions.empty()) v->PreWriteActions(actionList(r.preWriteActions).get());
  if (!r.postWriteActions.empty()) v->PostWriteActions(actionList(r.postWriteActions).get());
  if (!r.postEditActions.empty()) v->PostEditActions(actionList(r.postEditActions).get());
  if (r.lastRule) r.lastRule(c, v);
  return v;
}

plat::Variant readValue(const Context& c, std::string_view name) {
  return readValue(c, definition(name, ddoKVariableDef).get());
}

plat::Variant readValue(const Context& c, _CDefinition* d) {
  // A kernel that reads values alone may answer without a copy of the variable.
  if (auto values = plat::query<VXRHartComps::IDDValueRead>(c.kernel))
    return values->ReadVariableValue(d);
  ComPtr<_CVariable> got = c.kernel->ReadVariable(d);
  return got ? got->Value() : plat::Variant();
}

ComPtr<_CVariable> validWhenEither(const Context& c, _CVariable* v, std::string_view selector,
                                   std::int32_t first, std::int32_t second) {
  v->Validity(true);
  // Read once per code compared, through one definition (the kernel changes none it reads).
  const ComPtr<_CDefinition> d = definition(selector, ddoKVariableDef);
  const bool isFirst = equalsCode(readValue(c, d.get()), first);
  const bool isSecond = equalsCode(readValue(c, d.get()), second);
  v->Validity(isFirst || isSecond);
  return v;
}

void setEnumerators(_CType* type, const void* key, std::span<const EnumRow> rows) {
  std::vector<std::string> descriptions;
  descriptions.reserve(rows.size());
  for (const EnumRow& e : rows) descriptions.emplace_back(e.description);
  setRows(type, key, ddvTEnumerator, rows, descriptions);
}

bool equalsCode(const plat::Variant& value, std::int32_t code) {
  return compare(value, plat::Variant(code)) == plat::VarCmp::Eq;
}

std::string_view levelUnitFormat(const Context& c) {
  const ComPtr<_CDefinition> units = definition("level_units", ddoKVariableDef);
  const bool inches = equalsCode(readValue(c, units.get()), 47);
  const bool centimetres = equalsCode(readValue(c, units.get()), 48);
  if (inches || centimetres) return ".1f";
  return equalsCode(readValue(c, units.get()), 44) ? ".2f" : ".3f";
}

std::string_view volumeUnitFormat(const Context& c) {
  const ComPtr<_CDefinition> units = definition("volume_units", ddoKVariableDef);
  const bool cubicFeet = equalsCode(readValue(c, units.get()), 112);
  const bool gallons = equalsCode(readValue(c, units.get()), 40);
  const bool litres = equalsCode(readValue(c, units.get()), 41);
  return cubicFeet || gallons || litres ? ".1f" : ".0f";
}

std::string_view primaryValueFormat(const Context& c) {
  bool oneDecimal = false;
  const ComPtr<_CDefinition> units = definition("pv_digital_units", ddoKVariableDef);
  for (std::int32_t unit : {47, 48, 40, 41})
    oneDecimal |= equalsCode(readValue(c, units.get()), unit);
  if (oneDecimal) return ".1f";
  return equalsCode(readValue(c, "level_units"), 44) ? ".2f" : ".3f";
}

plat::ComPtr<VXRHartTypes::_CVariable> upToLargerOf(const Context& c, VXRHartTypes::_CVariable* v,
                                                    std::string_view upper,
                                                    std::string_view lower) {
  plat::ComPtr<VXRHartTypes::_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  const ComPtr<_CDefinition> upperDef = definition(upper, ddoKVariableDef);
  const ComPtr<_CDefinition> lowerDef = definition(lower, ddoKVariableDef);
  const plat::Variant high = readValue(c, upperDef.get());
  const plat::Variant low = readValue(c, lowerDef.get());
  const bool upperLarger = compare(high, low) == plat::VarCmp::Gt;
  t->MaxValues(0, readValue(c, upperLarger ? upperDef.get() : lowerDef.get()));
  return v;
}

plat::ComPtr<VXRHartTypes::_CVariable> handlingByLedSetting(const Context& c,
                                                            VXRHartTypes::_CVariable* v) {
  using VXRHartTypes::ddvhTRead;
  using VXRHartTypes::ddvhTWrite;
  ClearVariableHandling(v);
  const ComPtr<_CDefinition> setting = definition("DTM_LED_Handling", ddoKVariableDef);
  if (equalsCode(readValue(c, setting.get()), 1)) {
    v->Handling(ddvhTRead, true);
  } else if (equalsCode(readValue(c, setting.get()), 2)) {
    v->Handling(ddvhTWrite, true);
  } else {
    v->Handling(ddvhTRead, true);
    v->Handling(ddvhTWrite, true);
  }
  return v;
}

plat::ComPtr<VXRHartTypes::_CVariable> historySlotLabel(const Context& c,
                                                        VXRHartTypes::_CVariable* v) {
  constexpr std::string_view kLabels[] = {"Status",     "#1  Status", "#2  Status", "#3  Status",
                                          "#4  Status", "#5  Status", "#6  Status", "#7  Status",
                                          "#8  Status", "#9  Status", "#10 Status", "#11 Status",
                                          "#12 Status", "#13 Status", "#14 Status", "#15 Status",
                                          "#16 Status", "#17 Status", "#18 Status", "#19 Status"};
  v->Label("");
  const std::string_view slot = c.name.substr(c.name.find_first_of("0123456789"));
  const plat::Variant marker = readValue(c, "Marker" + std::string(slot));
  for (std::int32_t n = 0; n <= 19; ++n)
    if (equalsCode(marker, n)) {
      v->Label(kLabels[n]);
      break;
    }
  return v;
}

}  // namespace DriverFramework
