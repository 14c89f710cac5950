// Registration of a driver's catalogue and the method-body dispatcher.
#include "drivers/common/driver_frame.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>

namespace DriverFramework {

using namespace VXRHartTypes;

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

namespace {

// A definition made for a table's name, with the name's text (the place of a name may be
// another library's later). Never released, never changed once filed: copies are handed out.
struct NameDefinition {
  std::string name;
  ComPtr<_CDefinition> definition;
};
struct NamePlace {
  const char* place;
  enumDDObjectKind kind;
  bool operator==(const NamePlace&) const = default;
};
struct NamePlaceHash {
  std::size_t operator()(const NamePlace& p) const noexcept {
    return std::hash<const void*>()(p.place) ^ static_cast<std::size_t>(p.kind);
  }
};
std::mutex& nameDefinitionsLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::unordered_map<NamePlace, NameDefinition, NamePlaceHash>& nameDefinitions() {
  static auto* kept = new std::unordered_map<NamePlace, NameDefinition, NamePlaceHash>;
  return *kept;
}

}  // namespace

_CDefinition* keptDefinition(std::string_view name, enumDDObjectKind kind) {
  const NamePlace place{name.data(), kind};
  {
    std::lock_guard<std::mutex> hold(nameDefinitionsLock());
    auto it = nameDefinitions().find(place);
    // A filed entry stays as it was filed (the map's nodes keep their places).
    if (it != nameDefinitions().end())
      return it->second.name == name ? it->second.definition.get() : nullptr;
  }
  ComPtr<_CDefinition> made = definition(name, kind);
  std::lock_guard<std::mutex> hold(nameDefinitionsLock());
  auto [it, added] = nameDefinitions().try_emplace(place, NameDefinition{std::string(name), made});
  return it->second.name == name ? it->second.definition.get() : nullptr;
}

ComPtr<_CDefinition> tableDefinition(std::string_view name, enumDDObjectKind kind) {
  if (_CDefinition* kept = keptDefinition(name, kind)) return kept->GetCopy();
  return definition(name, kind);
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

// The definitions of one table of a catalogue, made once a process: registration hands out a
// copy of each, a definition of its own that shares the name's text with the others (a name
// changed through one copy is that copy's alone). The names are kept to tell a table that
// reuses the place of an earlier one.
struct TableDefinitions {
  std::vector<std::string> names;
  std::vector<enumDDObjectKind> kinds;
  std::vector<ComPtr<_CDefinition>> definitions;
};

using TableKey = std::tuple<const void*, std::size_t, int>;

// Made and never released: copies are handed out until the process ends.
std::mutex& tablesLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::map<TableKey, std::shared_ptr<const TableDefinitions>>& tables() {
  static auto* t = new std::map<TableKey, std::shared_ptr<const TableDefinitions>>;
  return *t;
}

template <class NameOf, class KindOf>
bool sameItems(const TableDefinitions& t, std::size_t n, NameOf nameOf, KindOf kindOf) {
  if (t.names.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (t.kinds[i] != kindOf(i) || t.names[i] != nameOf(i)) return false;
  return true;
}

// The definitions of a table of n items (nameOf(i), kindOf(i)); none when one cannot be made,
// so that registration makes each where it stands and fails at the same item.
template <class NameOf, class KindOf>
std::shared_ptr<const TableDefinitions> tableDefinitions(const void* table, std::size_t n, int kind,
                                                         NameOf nameOf, KindOf kindOf) {
  const TableKey key{table, n, kind};
  {
    std::lock_guard<std::mutex> hold(tablesLock());
    auto it = tables().find(key);
    if (it != tables().end() && sameItems(*it->second, n, nameOf, kindOf)) return it->second;
  }
  auto made = std::make_shared<TableDefinitions>();
  made->names.reserve(n);
  made->kinds.reserve(n);
  made->definitions.reserve(n);
  try {
    for (std::size_t i = 0; i < n; ++i) {
      made->names.emplace_back(nameOf(i));
      made->kinds.push_back(kindOf(i));
      made->definitions.push_back(definition(nameOf(i), kindOf(i)));
    }
  } catch (...) {
    return nullptr;
  }
  std::lock_guard<std::mutex> hold(tablesLock());
  tables()[key] = made;
  return made;
}

std::shared_ptr<const TableDefinitions> namesDefinitions(std::span<const std::string_view> names,
                                                         enumDDObjectKind kind) {
  return tableDefinitions(
      names.data(), names.size(), kind, [&](std::size_t i) { return names[i]; },
      [&](std::size_t) { return kind; });
}

// A definition of its own for item i of the table (made anew where the table has none).
ComPtr<_CDefinition> definitionAt(const TableDefinitions* table, std::size_t i,
                                  std::string_view name, enumDDObjectKind kind) {
  if (!table) return definition(name, kind);
  return table->definitions[i]->GetCopy();
}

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
  const std::shared_ptr<const TableDefinitions> table = namesDefinitions(names, kind);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ComPtr<_CDefinition> d = definitionAt(table.get(), i, names[i], kind);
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
    case ddoKVariableDef: {
      const std::shared_ptr<const TableDefinitions> table =
          namesDefinitions(c.variables, ddoKVariableDef);
      for (std::size_t i = 0; i < c.variables.size(); ++i)
        addObject<_CVariable>(model,
                              definitionAt(table.get(), i, c.variables[i], ddoKVariableDef).get());
      return;
    }
    case ddoKCommandDef: return registerNames<_CCommand>(c.commands, kind, model, commandList);
    case ddoKMenuDef: return registerNames<_CMenu>(c.menus, kind, model, nullptr);
    case ddoKEditDisplayDef:
      return registerNames<_CEditDisplay>(c.editDisplays, kind, model, nullptr);
    case ddoKMethodDef: return registerNames<_CMethod>(c.methods, kind, model, nullptr);
    case ddoKRefreshDef:
    case ddoKUnitDef:
    case ddoKWriteAsOneDef: {
      // One table, kinds interleaved; refresh and unit relations join the list, write-as-one
      // relations where the catalogue says so.
      const std::span<const Item> items = c.relations;
      const std::shared_ptr<const TableDefinitions> table = tableDefinitions(
          items.data(), items.size(), ddoKRefreshDef, [&](std::size_t i) { return items[i].name; },
          [&](std::size_t i) { return items[i].kind; });
      for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        ComPtr<_CDefinition> d = definitionAt(table.get(), i, item.name, item.kind);
        if (item.kind == ddoKWriteAsOneDef) {
          if (c.writeAsOneInRelationList) relationList->Add(d.get());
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
    }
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
