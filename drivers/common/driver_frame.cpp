// Registration of a driver's catalogue and the method-body dispatcher.
#include "drivers/common/driver_frame.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <string>

namespace DriverFramework {

using namespace VXRHartTypes;

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

const Driver& prepared(const Driver& driver) {
  if (driver.prepare) driver.prepare();
  return driver;
}

void NameIndex::sort() {
  // By name, then by place: the first of equal names comes first.
  std::sort(entries_.begin(), entries_.end());
}

std::size_t NameIndex::find(std::string_view name) const noexcept {
  const auto it =
      std::lower_bound(entries_.begin(), entries_.end(), name,
                       [](const auto& entry, std::string_view n) { return entry.first < n; });
  return it != entries_.end() && it->first == name ? it->second : kNone;
}

DispatchIndex::DispatchIndex(const Dispatch& d)
    : variables(d.variables),
      variableValidity(d.variableValidity),
      commands(d.commands),
      menus(d.menus),
      editDisplays(d.editDisplays),
      methods(d.methods),
      methodValidity(d.methodValidity),
      bodies(d.bodies),
      refreshRelations(d.refreshRelations),
      unitRelations(d.unitRelations),
      writeAsOneRelations(d.writeAsOneRelations),
      arrays(d.arrays),
      collections(d.collections) {}

namespace {

// Definition, object carrying it, its wrapper into the worker database (read afresh per item).
template <class T>
void addObject(IDDComponents* model, _CDefinition* d) {
  auto object = create<T>();
  object->Definition(d);
  model->DDWorkerDB()->AddObject(object->MakeObject().get());
}

template <class T>
void registerNames(std::span<const std::string_view> names, enumDDObjectKind kind,
                   IDDComponents* model, _CDefinitionList* list) {
  for (std::string_view name : names) {
    ComPtr<_CDefinition> d = definition(name, kind);
    if (list) list->Add(d.get());
    addObject<T>(model, d.get());
  }
}

}  // namespace

void AddVariableDefinition(IDDComponents* model, std::string_view name) {
  addObject<_CVariable>(model, definition(name, ddoKVariableDef).get());
}

void registerItems(const Catalogue& c, enumDDObjectKind kind, IDDComponents* model,
                   _CDefinitionList* commandList, _CDefinitionList* relationList) {
  switch (kind) {
    case ddoKVariableDef:
      for (std::string_view name : c.variables) AddVariableDefinition(model, name);
      return;
    case ddoKCommandDef: return registerNames<_CCommand>(c.commands, kind, model, commandList);
    case ddoKMenuDef: return registerNames<_CMenu>(c.menus, kind, model, nullptr);
    case ddoKEditDisplayDef:
      return registerNames<_CEditDisplay>(c.editDisplays, kind, model, nullptr);
    case ddoKMethodDef: return registerNames<_CMethod>(c.methods, kind, model, nullptr);
    case ddoKRefreshDef:
    case ddoKUnitDef:
    case ddoKWriteAsOneDef:
      // One table, kinds interleaved; only refresh and unit relations join the list.
      for (const Item& item : c.relations) {
        ComPtr<_CDefinition> d = definition(item.name, item.kind);
        if (item.kind == ddoKWriteAsOneDef) {
          addObject<_CWriteAsOne>(model, d.get());
          continue;
        }
        relationList->Add(d.get());
        if (item.kind == ddoKRefreshDef)
          addObject<_CRefresh>(model, d.get());
        else
          addObject<_CUnit>(model, d.get());
      }
      return;
    case ddoKArrayDef: return registerNames<_CArray>(c.arrays, kind, model, nullptr);
    case ddoKCollectionDef: return registerNames<_CCollection>(c.collections, kind, model, nullptr);
    default: return;
  }
}

namespace {

std::atomic<std::uint64_t> gEvaluationErrors{0};

// The latest reports of this thread with their numbers (a fill that reported asks for them
// right after it).
struct HeldReport {
  std::uint64_t number;
  std::string text;
};
constexpr std::size_t kReportsHeld = 32;
thread_local std::deque<HeldReport> tReports;

void report(const Context& context, std::string_view source, std::int32_t line, std::int32_t column,
            std::string_view message) {
  const std::uint64_t number = gEvaluationErrors.fetch_add(1, std::memory_order_relaxed);
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  std::string text(source);
  text.append(position).append(message);
  if (tReports.size() == kReportsHeld) tReports.pop_front();
  tReports.push_back({number, text});
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = context.model->DDGUI()) gui->EvaluationError(text);
}

}  // namespace

std::uint64_t evaluationErrorsReported() {
  return gEvaluationErrors.load(std::memory_order_relaxed);
}

bool evaluationErrorTexts(std::uint64_t from, std::uint64_t to, std::vector<std::string>& texts) {
  texts.clear();
  if (to < from || to - from > tReports.size()) return false;
  for (const HeldReport& r : tReports)
    if (r.number >= from && r.number < to) texts.push_back(r.text);
  if (texts.size() == to - from) return true;
  texts.clear();
  return false;
}

std::int32_t shiftedLine(const Identity& identity, std::int32_t line) {
  for (const LineRegion& r : identity.lineRegions)
    if (line >= r.first && line <= r.last) return line + r.shift;
  return line + identity.lineShift;
}

void reportEvaluationError(const Context& context, std::int32_t line, std::int32_t column,
                           std::string_view message) {
  const Identity& id = context.driver.identity;
  report(context, id.ddSource, shiftedLine(id, line), column, message);
}

void reportEvaluationError(const Context& context, const Site& site, std::string_view message) {
  if (site.source.empty()) return reportEvaluationError(context, site.line, site.column, message);
  const std::string_view source =
      site.source == kRunningHistorySource ? context.driver.identity.historySource : site.source;
  report(context, source, site.line, site.column, message);
}

void executeMethodBody(const Context& context, _CObject* obj, bool inAbort) {
  const NameIndex* index = context.index ? &context.index->bodies : nullptr;
  if (const BodyBinding* b = findBinding(context.driver.dispatch.bodies, index, context.name))
    b->body(context, obj, inAbort);
}

}  // namespace DriverFramework
