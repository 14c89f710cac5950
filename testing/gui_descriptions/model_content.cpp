// Reading a model's GUI content through its component model.
#include "testing/gui_descriptions/model_content.h"

#include <algorithm>
#include <functional>
#include <set>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "testing/doubles/recording_kernel.h"

namespace testing_support::gui_descriptions {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

namespace {

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The enumerators of an enumerated or bit-enumerated type, in the order the type holds them.
std::vector<EnumeratorText> enumeratorsOf(_CType* type) {
  std::vector<EnumeratorText> out;
  if (type->Kind() == ddvTEnumerator) {
    if (ComPtr<_CEnumeratorSet> set = type->EnumeratorSet())
      for (std::int32_t i = 1, n = set->Count(); i <= n; ++i) {
        ComPtr<_CEnumerator> e = set->Item(i);
        out.push_back({e->Value(), e->Description()});
      }
  } else if (type->Kind() == ddvTBitEnumerator) {
    if (ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet())
      for (std::int32_t i = 1, n = set->Count(); i <= n; ++i) {
        ComPtr<_CBitEnumerator> e = set->Item(i);
        out.push_back({e->Value(), e->Description()});
      }
  }
  return out;
}

plat::Pixmap pixelsOf(const ComPtr<plat::Unknown>& picture) {
  if (ComPtr<plat::IPicture> p = plat::query<plat::IPicture>(picture))
    if (std::shared_ptr<const plat::Pixmap> pixels = plat::picturePixels(p.get())) return *pixels;
  return {};
}

// The menus of one component model computed by the driver on a kernel that answers the reads
// of chosen variables with chosen values, so that a condition shows what it hides offline.
class MenuReader {
 public:
  explicit MenuReader(VXRHartComps::IDDComponents* model)
      : model_(model),
        kernel_(model->DDKernel()),
        dataModel_(kernel_->DataModel()),
        forcing_(plat::makeObject<RecordingKernel>(kernel_)) {
    forcing_->answeringReads([this](_CDefinition* d) -> ComPtr<_CVariable> {
      const std::string name = d->Name();
      if (std::find(reads_.begin(), reads_.end(), name) == reads_.end()) reads_.push_back(name);
      const auto at = forced_.find(name);
      if (at == forced_.end()) return nullptr;
      ComPtr<_CVariable> v = kernel_->GetVariable(d)->GetCopy();
      v->Value(Variant(at->second));
      return v;
    });
  }

  // The enumerators of a variable whose enumeration follows other variables (a rate in the
  // level's unit): every one its fill gives for each value of each variable it reads, in the
  // order they first come; empty where every value gives the offline set.
  std::vector<EnumeratorText> choicesOf(const std::string& name) {
    forced_.clear();
    std::vector<EnumeratorText> all;
    if (plat::ignoreErrors([&] { all = enumeratorRun(name); }) != 0 || all.empty()) return {};
    const std::vector<EnumeratorText> offline = all;
    const std::vector<std::string> reads = reads_;
    bool follows = false;
    for (const std::string& variable : reads) {
      if (variable == name) continue;
      for (std::int32_t value : candidates(variable)) {
        forced_[variable] = value;
        plat::ignoreErrors([&] {
          for (const EnumeratorText& e : enumeratorRun(name)) {
            const auto same = [&](const EnumeratorText& o) {
              return o.value == e.value && o.description == e.description;
            };
            if (std::none_of(offline.begin(), offline.end(), same)) follows = true;
            if (std::none_of(all.begin(), all.end(), same)) all.push_back(e);
          }
        });
        forced_.erase(variable);
      }
    }
    return follows ? all : std::vector<EnumeratorText>{};
  }

  MenuContent read(const std::string& name) {
    forced_.clear();
    showing_.clear();
    runs_.clear();
    MenuContent menu{name, {}, {}};
    base_ = run(name, &menu.label);
    const std::vector<std::string> reads = reads_;
    std::set<std::string> known(reads.begin(), reads.end());
    explore(name, reads, known, 0);
    // The values that showed more, all at once, give the order of what they show together.
    forced_ = showing_;
    if (!forced_.empty()) plat::ignoreErrors([&] { mergeEntries(menu.entries, run(name)); });
    forced_.clear();
    mergeEntries(menu.entries, base_);
    for (const std::vector<MenuEntry>& r : runs_) mergeEntries(menu.entries, r);
    return menu;
  }

 private:
  // One fill of the menu in the present forced values: its entries, the reads it made.
  std::vector<MenuEntry> run(const std::string& name, std::string* label = nullptr) {
    reads_.clear();
    auto obj = create<_CMenu>();
    obj->Definition(definition(name, ddoKMenuDef).get());
    ComPtr<_CMenu> menu = dataModel_->ComputeMenuAttrs(forcing_.get(), model_, name, obj.get());
    if (!menu) menu = obj;
    if (label) *label = menu->Label();
    std::vector<MenuEntry> out;
    ComPtr<_CMenuItemList> items = menu->Items();
    for (std::int32_t i = 1, n = items ? items->Count() : 0; i <= n; ++i) {
      ComPtr<_CDefinition> d = items->Item(Variant(i))->Definition();
      const enumDDObjectKind kind = d ? d->Kind() : ddoKUndefined;
      if (kind == ddoKVariableDef || kind == ddoKMethodDef || kind == ddoKMenuDef)
        out.push_back({kind, d->Name()});
    }
    return out;
  }

  // One fill of the variable in the present forced values: its enumerators (its reads kept).
  std::vector<EnumeratorText> enumeratorRun(const std::string& name) {
    reads_.clear();
    ComPtr<_CVariable> v = kernel_->GetVariable(definition(name, ddoKVariableDef).get())->GetCopy();
    ComPtr<_CVariable> filled = dataModel_->ComputeVarAttrs(forcing_.get(), model_, name, v.get());
    if (!filled) filled = v;
    ComPtr<_CType> type = filled->TypeInfo();
    return type ? enumeratorsOf(type.get()) : std::vector<EnumeratorText>{};
  }

  // The values a condition may compare the variable with.
  std::vector<std::int32_t> candidates(const std::string& variable) {
    std::vector<std::int32_t> out;
    plat::ignoreErrors([&] {
      ComPtr<_CType> type =
          kernel_->GetVariable(definition(variable, ddoKVariableDef).get())->TypeInfo();
      for (const EnumeratorText& e : enumeratorsOf(type.get())) out.push_back(e.value);
      if (type->Kind() == ddvTBitEnumerator) out.push_back(0);
    });
    if (out.empty()) out = {0, 1};
    return out;
  }

  // Each variable of reads given each of its values in turn; a run that reads variables none
  // read before (a condition nested in the one it opened) explores those too, two levels deep.
  // The first value of a variable that shows an entry the offline fill lacks is kept.
  void explore(const std::string& name, const std::vector<std::string>& reads,
               std::set<std::string>& known, int depth) {
    if (depth == 2) return;
    for (const std::string& variable : reads) {
      if (forced_.count(variable)) continue;
      for (std::int32_t value : candidates(variable)) {
        forced_[variable] = value;
        bool filled = false;
        plat::ignoreErrors([&] {
          runs_.push_back(run(name));
          filled = true;
        });
        if (filled) {
          const bool shows = std::any_of(runs_.back().begin(), runs_.back().end(), [&](auto& e) {
            return std::find(base_.begin(), base_.end(), e) == base_.end();
          });
          if (shows)
            for (const auto& [forcedName, forcedValue] : forced_)
              showing_.emplace(forcedName, forcedValue);
          std::vector<std::string> nested;
          for (const std::string& r : reads_)
            if (known.insert(r).second) nested.push_back(r);
          explore(name, nested, known, depth + 1);
        }
        forced_.erase(variable);
      }
    }
  }

  VXRHartComps::IDDComponents* model_;
  ComPtr<VXRHartComps::IDDKernel> kernel_;
  ComPtr<VXRHartComps::IDDDataModel> dataModel_;
  ComPtr<RecordingKernel> forcing_;
  std::map<std::string, std::int32_t> forced_, showing_;
  std::vector<std::string> reads_;
  std::vector<MenuEntry> base_;
  std::vector<std::vector<MenuEntry>> runs_;
};

std::vector<MenuContent> menuTree(MenuReader& reader, const std::string& root) {
  std::vector<MenuContent> out;
  std::set<std::string> seen;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    if (!seen.insert(name).second) return;
    out.push_back(reader.read(name));
    const std::vector<MenuEntry> entries = out.back().entries;
    for (const MenuEntry& e : entries)
      if (e.kind == ddoKMenuDef) visit(e.name);
  };
  visit(root);
  return out;
}

bool holds(VXRHartComps::IDDWorkerDB* db, std::string_view name, enumDDObjectKind kind) {
  bool found = false;
  plat::ignoreErrors([&] { found = db->ReadObject(definition(name, kind).get()) != nullptr; });
  return found;
}

// The variable the last transaction of command Number reads last.
std::string lastValueOfCommand(VXRHartComps::IDDComponents* model, std::int16_t number) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  for (std::int32_t i = 1, n = db->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> d = db->Object(Variant(i))->ObjectDefinition();
    if (d->Kind() != ddoKCommandDef) continue;
    ComPtr<_CCommand> command = kernel->GetCommand(d.get());
    if (command->Number() != number) continue;
    ComPtr<_CTransactionSet> transactions = command->Transactions();
    if (transactions->Count() == 0) return {};
    ComPtr<_CDataItemList> reply = transactions->Item(transactions->Count())->Reply();
    for (std::int32_t k = reply->Count(); k >= 1; --k) {
      ComPtr<_CDataItem> item = reply->Item(Variant(k));
      if (item->Kind() != dddiTDefinition) continue;
      ComPtr<_CDefinition> v = item->Definition();
      if (v && v->Kind() == ddoKVariableDef) return v->Name();
    }
  }
  return {};
}

VariableContent variableContent(VXRHartComps::IDDKernel* kernel, const std::string& name) {
  ComPtr<_CVariable> v = kernel->GetVariable(definition(name, ddoKVariableDef).get());
  ComPtr<_CType> type = v->TypeInfo();
  VariableContent out;
  out.label = v->Label();
  out.help = v->Help();
  out.kind = type->Kind();
  if (out.kind != ddvTFloat && out.kind != ddvTDouble)
    plat::ignoreErrors([&] { out.size = type->Size(); });
  out.writable = v->Handling(ddvhTWrite);
  plat::ignoreErrors([&] { out.dynamic = v->Class()->ClassInfo(ddvCDynamic); });
  plat::ignoreErrors([&] { out.format = type->DisplayFormat(); });
  if (out.format.starts_with('%')) out.format.erase(0, 1);
  out.enumerators = enumeratorsOf(type.get());
  plat::ignoreErrors([&] {
    if (ComPtr<_CDefinition> unit = v->UnitVariable())
      if (unit->Kind() == ddoKVariableDef) out.unitVariable = unit->Name();
  });
  return out;
}

void requireHeld(VXRHartComps::IDDWorkerDB* db, std::string_view name, enumDDObjectKind kind,
                 const std::string& project) {
  if (!holds(db, name, kind))
    plat::raiseError(plat::E_FAIL, "readModelContent",
                     project + " lacks " + std::string(name) + ", which every description names");
}

}  // namespace

void mergeEntries(std::vector<MenuEntry>& into, const std::vector<MenuEntry>& run) {
  std::size_t at = 0;
  for (const MenuEntry& e : run) {
    const auto found = std::find(into.begin(), into.end(), e);
    if (found != into.end()) {
      at = static_cast<std::size_t>(found - into.begin()) + 1;
    } else {
      into.insert(into.begin() + static_cast<std::ptrdiff_t>(at), e);
      ++at;
    }
  }
}

ModelContent readModelContent(VXRHartComps::IDDComponents* model) {
  ComPtr<VXRHartComps::IKernelInformation> info = model->KernelInformation();
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  ModelContent out;
  const std::string server = info->ServerName();
  out.project = server.substr(0, server.size() < 4 ? 0 : server.size() - 4);
  out.deviceName = info->DeviceName();
  out.deviceIcon = pixelsOf(info->DeviceIcon());
  out.familyIcon = pixelsOf(info->ManufacturerIcon());

  const std::string root = info->StdMenuEntry(VXRHartComps::enumStdMenuEntrys(3));
  const std::string diagnosis = info->StdMenuEntry(VXRHartComps::enumStdMenuEntrys(6));
  requireHeld(db.get(), root, ddoKMenuDef, out.project);
  MenuReader reader(model);
  out.parameterMenus = menuTree(reader, root);
  if (!diagnosis.empty() && holds(db.get(), diagnosis, ddoKMenuDef))
    out.diagnosisMenus = menuTree(reader, diagnosis);

  out.primaryValue = holds(db.get(), "pv_digital_value", ddoKVariableDef)
                         ? "pv_digital_value"
                         : lastValueOfCommand(model, 1);
  if (out.primaryValue.empty())
    plat::raiseError(plat::E_FAIL, "readModelContent", out.project + " reads no primary value");
  if (holds(db.get(), "sv_digital_value", ddoKVariableDef)) out.secondaryValue = "sv_digital_value";
  requireHeld(db.get(), kTagVariable, ddoKVariableDef, out.project);
  requireHeld(db.get(), kDescriptorVariable, ddoKVariableDef, out.project);

  std::vector<std::string> named = {kTagVariable, kDescriptorVariable, out.primaryValue,
                                    kCommunicationStatusVariable};
  if (!out.secondaryValue.empty()) named.push_back(out.secondaryValue);
  for (const auto* tree : {&out.parameterMenus, &out.diagnosisMenus})
    for (const MenuContent& menu : *tree)
      for (const MenuEntry& e : menu.entries) {
        if (e.kind == ddoKVariableDef) named.push_back(e.name);
        if (e.kind == ddoKMethodDef && !out.methods.count(e.name)) {
          ComPtr<_CMethod> m = kernel->GetMethod(definition(e.name, ddoKMethodDef).get());
          out.methods[e.name] = {m->Label(), m->Help()};
        }
      }
  for (const std::string& name : named)
    if (!out.variables.count(name)) out.variables[name] = variableContent(kernel.get(), name);

  out.primaryUnit = out.variables[out.primaryValue].unitVariable;
  if (!out.primaryUnit.empty()) {
    out.variables[out.primaryUnit] = variableContent(kernel.get(), out.primaryUnit);
    const MenuEntry unit{ddoKVariableDef, out.primaryUnit};
    for (const MenuContent& menu : out.parameterMenus)
      if (std::find(menu.entries.begin(), menu.entries.end(), unit) != menu.entries.end()) {
        out.primaryUnitMenu = menu.name;
        break;
      }
    for (std::int32_t i = 1, n = db->Count(); out.primaryUnitMenu.empty() && i <= n; ++i) {
      ComPtr<_CDefinition> d = db->Object(Variant(i))->ObjectDefinition();
      if (d->Kind() != ddoKMenuDef) continue;
      const MenuContent menu = reader.read(d->Name());
      if (std::find(menu.entries.begin(), menu.entries.end(), unit) != menu.entries.end())
        out.primaryUnitMenu = menu.name;
    }
  }
  // An enumeration that follows other variables lists every item it may show, marked so that a
  // control shows the device's own (its extended valid items).
  for (auto& [name, v] : out.variables) {
    if (v.enumerators.empty()) continue;
    std::vector<EnumeratorText> choices = reader.choicesOf(name);
    if (choices.empty()) continue;
    v.enumerators = std::move(choices);
    v.followsOthers = true;
  }
  std::vector<std::string> reported;
  for (const char* menu : kReportMenus)
    if (holds(db.get(), menu, ddoKMenuDef))
      for (const MenuEntry& e : reader.read(menu).entries)
        if (e.kind == ddoKVariableDef) reported.push_back(e.name);
  for (const char* extra : kReportExtras)
    if (holds(db.get(), extra, ddoKVariableDef)) reported.push_back(extra);
  for (const std::string& name : reported)
    if (!out.variables.count(name) && !out.reportVariables.count(name))
      out.reportVariables[name] = variableContent(kernel.get(), name);
  if (holds(db.get(), "device_type", ddoKVariableDef))
    out.deviceTypeLabel =
        kernel->GetVariable(definition("device_type", ddoKVariableDef).get())->Label();
  return out;
}

}  // namespace testing_support::gui_descriptions
