// Consistency checks of a driver's catalogue, dispatch tables and toolkit records.
#include "drivers/common/consistency.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "drivers/common/item_array.h"
#include "drivers/common/item_commands.h"
#include "drivers/common/member_collection.h"
#include "drivers/common/refresh_list.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return out;
}

class Checker {
 public:
  Checker(const Driver& d, Coverage coverage, std::span<const enumDDObjectKind> pending)
      : d_(d), coverage_(coverage), pending_(pending) {}

  std::vector<std::string> run() {
    const Catalogue& c = d_.catalogue;
    registerAll(c.variables, ddoKVariableDef);
    registerAll(c.commands, ddoKCommandDef);
    registerAll(c.menus, ddoKMenuDef);
    registerAll(c.editDisplays, ddoKEditDisplayDef);
    registerAll(c.methods, ddoKMethodDef);
    for (const Item& i : c.relations) add(i.name, i.kind);
    registerAll(c.arrays, ddoKArrayDef);
    registerAll(c.collections, ddoKCollectionDef);

    const Dispatch& t = d_.dispatch;
    bindsExactly(ddoKVariableDef, "variables", t.variables, c.variables);
    bindsExactly(ddoKVariableDef, "variable validity", t.variableValidity, c.variables);
    bindsExactly(ddoKCommandDef, "commands", t.commands, c.commands);
    bindsExactly(ddoKMenuDef, "menus", t.menus, c.menus);
    bindsExactly(ddoKEditDisplayDef, "edit displays", t.editDisplays, c.editDisplays);
    bindsExactly(ddoKMethodDef, "methods", t.methods, c.methods);
    bindsExactly(ddoKMethodDef, "method validity", t.methodValidity, c.methods);
    bindsExactly(ddoKMethodDef, "method bodies", t.bodies, c.methods);
    bindsExactly(ddoKRefreshDef, "refresh relations", t.refreshRelations,
                 relationNames(ddoKRefreshDef));
    bindsExactly(ddoKUnitDef, "unit relations", t.unitRelations, relationNames(ddoKUnitDef));
    bindsExactly(ddoKWriteAsOneDef, "write-as-one relations", t.writeAsOneRelations,
                 relationNames(ddoKWriteAsOneDef));
    bindsExactly(ddoKArrayDef, "arrays", t.arrays, c.arrays);
    bindsExactly(ddoKCollectionDef, "collections", t.collections, c.collections);

    for (const auto& b : t.variables) checkVariable(b);
    for (const auto& b : t.commands) checkCommand(b);
    for (const auto& b : t.menus)
      if (b.procedure == &fillMenu)
        for (const MenuItemRow& row : rec<MenuRecord>(b).items) {
          if (row.reference) {
            checkReference(b.name, *row.reference);
            continue;
          }
          refers(b.name, row.item);
          if (!row.member.empty()) hasMember(b.name, row.item.name, row.member);
        }
    for (const auto& b : t.editDisplays)
      if (b.procedure == &fillEditDisplay) {
        for (const Ref& r : rec<EditDisplayRecord>(b).displayItems) refers(b.name, r);
        for (const Ref& r : rec<EditDisplayRecord>(b).editItems) refers(b.name, r);
        for (std::string_view n : rec<EditDisplayRecord>(b).preEditActions)
          refers(b.name, {n, ddoKMethodDef});
      }
    for (const auto& b : t.arrays)
      if (b.procedure == &fillArray)
        for (const ElementRow& row : rec<ArrayRecord>(b).elements) {
          if (row.reference)
            checkReference(b.name, *row.reference);
          else
            refers(b.name, row.item);
        }
    for (const auto& b : t.arrays)
      if (b.procedure == &fillListedArray)
        for (const ListedElement& row : rec<ListedArrayRecord>(b).elements) {
          if (row.reference)
            checkReference(b.name, *row.reference);
          else
            refers(b.name, row.item);
        }
    for (const auto& b : t.arrays)
      if (b.procedure == &fillItemArray)
        for (std::string_view n : rec<ItemArrayRecord>(b).items)
          refers(b.name, {n, rec<ItemArrayRecord>(b).kind});
    for (const auto& b : t.collections)
      if (b.procedure == &fillMemberCollection)
        for (const MemberRecord& row : rec<MemberCollectionRecord>(b).members) {
          if (row.reference)
            checkReference(b.name, *row.reference);
          else
            refers(b.name, row.item);
        }
    for (const auto& b : t.collections)
      if (b.procedure == &fillCollection)
        for (const MemberRow& row : rec<CollectionRecord>(b).members) {
          if (row.reference)
            checkReference(b.name, *row.reference);
          else
            refers(b.name, row.item);
        }
    for (const auto& b : t.refreshRelations)
      if (b.procedure == &fillRefresh) {
        for (std::string_view n : rec<RefreshRecord>(b).changed) refers(b.name, {n});
        for (std::string_view n : rec<RefreshRecord>(b).reread) refers(b.name, {n});
        for (const Reference& r : rec<RefreshRecord>(b).rereadReferences) checkReference(b.name, r);
      }
    for (const auto& b : t.refreshRelations)
      if (b.procedure == &fillRefreshList)
        for (auto entries : {rec<RefreshListRecord>(b).reread, rec<RefreshListRecord>(b).changed})
          for (const RefreshEntry& e : entries) {
            if (e.reference) {
              checkReference(b.name, *e.reference);
            } else if (e.member) {
              refers(b.name, {e.member->collection, ddoKCollectionDef});
              hasMember(b.name, e.member->collection, e.member->ident);
            } else {
              refers(b.name, {e.name});
            }
          }
    for (const auto& b : t.unitRelations)
      if (b.procedure == &fillUnit) {
        if (const Reference* r = rec<UnitRecord>(b).unitReference)
          checkReference(b.name, *r);
        else
          refers(b.name, {rec<UnitRecord>(b).unit});
        for (std::string_view n : rec<UnitRecord>(b).reread) refers(b.name, {n});
      }
    for (const auto& b : t.writeAsOneRelations)
      if (b.procedure == &fillWriteAsOne)
        for (std::string_view n : rec<WriteAsOneRecord>(b).modified) refers(b.name, {n});
    return std::move(findings_);
  }

 private:
  template <class R, class B>
  static const R& rec(const B& b) {
    return *static_cast<const R*>(b.record);
  }

  void add(std::string_view name, enumDDObjectKind kind) {
    if (!kinds_.emplace(std::string(name), kind).second)
      findings_.push_back("\"" + std::string(name) + "\" is registered twice");
    else if (!folded_.emplace(lower(name), std::string(name)).second)
      findings_.push_back("\"" + std::string(name) + "\" differs from \"" + folded_[lower(name)] +
                          "\" only in case");
  }
  void registerAll(std::span<const std::string_view> names, enumDDObjectKind kind) {
    for (std::string_view n : names) add(n, kind);
  }
  std::vector<std::string_view> relationNames(enumDDObjectKind kind) const {
    std::vector<std::string_view> names;
    for (const Item& i : d_.catalogue.relations)
      if (i.kind == kind) names.push_back(i.name);
    return names;
  }

  template <class Entry, class Names>
  void bindsExactly(enumDDObjectKind kind, std::string_view table, std::span<const Entry> entries,
                    const Names& names) {
    if (coverage_ == Coverage::Partial ||
        std::find(pending_.begin(), pending_.end(), kind) != pending_.end())
      return bindsInOrder(table, entries, names);
    const std::size_t n = std::min(entries.size(), std::size(names));
    for (std::size_t i = 0; i < n; ++i) {
      if (entries[i].name != names[i])
        findings_.push_back(std::string(table) + " bind \"" + std::string(entries[i].name) +
                            "\" where the catalogue has \"" + std::string(names[i]) + "\"");
      if (!procedureOf(entries[i]))
        findings_.push_back(std::string(table) + " bind \"" + std::string(entries[i].name) +
                            "\" to nothing");
    }
    if (entries.size() != std::size(names))
      findings_.push_back(std::string(table) + " bind " + std::to_string(entries.size()) +
                          " names, the catalogue has " + std::to_string(std::size(names)));
  }
  // A table that binds some of its kind's names: each a catalogue name, in catalogue order.
  template <class Entry, class Names>
  void bindsInOrder(std::string_view table, std::span<const Entry> entries, const Names& names) {
    std::size_t at = 0;
    for (const Entry& e : entries) {
      while (at < std::size(names) && names[at] != e.name) ++at;
      if (at == std::size(names))
        findings_.push_back(std::string(table) + " bind \"" + std::string(e.name) +
                            "\", which the catalogue lacks or has before the entry ahead of it");
      else if (!procedureOf(e))
        findings_.push_back(std::string(table) + " bind \"" + std::string(e.name) +
                            "\" to nothing");
      at = at == std::size(names) ? 0 : at + 1;
    }
  }

  template <class Obj>
  static bool procedureOf(const Binding<Obj>& b) {
    return b.procedure != nullptr;
  }
  static bool procedureOf(const BodyBinding& b) { return b.body != nullptr; }

  void refers(std::string_view from, const Ref& r) {
    auto it = kinds_.find(std::string(r.name));
    if (it == kinds_.end() || it->second != r.kind)
      findings_.push_back("\"" + std::string(from) + "\" refers to \"" + std::string(r.name) +
                          "\", which is no registered item of kind " + std::to_string(r.kind));
  }

  // The array and the index variable of a run-time reference (its members are idents).
  void checkReference(std::string_view from, const Reference& r) {
    refers(from, {r.array, ddoKArrayDef});
    if (!r.indexVariable.empty()) refers(from, {r.indexVariable});
  }

  // The collection's record has a member of that identifier, which names a registered item.
  void hasMember(std::string_view from, std::string_view collectionName, std::string_view ident) {
    const auto* b = findBinding(d_.dispatch.collections, collectionName);
    if (!b) return;  // reported by refers
    auto found = [&](const auto& members) {
      for (const auto& m : members) {
        if (m.ident != ident) continue;
        if (!m.reference) refers(from, m.item);  // a reference's parts are checked with it
        return true;
      }
      return false;
    };
    if (b->procedure == &fillCollection) {
      if (found(rec<CollectionRecord>(*b).members)) return;
    } else if (b->procedure == &fillMemberCollection) {
      if (found(rec<MemberCollectionRecord>(*b).members)) return;
    } else {
      return;  // not a table
    }
    findings_.push_back("\"" + std::string(from) + "\" refers to the member \"" +
                        std::string(ident) + "\" of \"" + std::string(collectionName) +
                        "\", which it lacks");
  }

  // Each enumerator value stands once and, unless the size is unset, fits in the size.
  template <class Row>
  void checkEnumerators(std::string_view name, std::optional<std::int32_t> size,
                        std::span<const Row> rows) {
    const std::int32_t bytes = size.value_or(4);
    const double limit = bytes >= 4 ? 4294967296.0 : static_cast<double>(1LL << (8 * bytes));
    std::vector<std::int32_t> seen;
    for (const Row& e : rows) {
      if (size && (e.value < 0 || static_cast<double>(e.value) >= limit))
        findings_.push_back("\"" + std::string(name) + "\" has the enumerator " +
                            std::to_string(e.value) + ", beyond its size");
      if (std::find(seen.begin(), seen.end(), e.value) != seen.end())
        findings_.push_back("\"" + std::string(name) + "\" has the enumerator " +
                            std::to_string(e.value) + " twice");
      seen.push_back(e.value);
    }
  }

  // A model's variable record: its action lists name methods, its enumerators stand once
  // within the size it sets.
  void checkVarRecord(const Binding<_CVariable>& b) {
    const auto& r = rec<VarRecord>(b);
    for (auto list : {r.postReadActions, r.preWriteActions, r.postWriteActions, r.postEditActions})
      for (std::string_view n : list) refers(b.name, {n, ddoKMethodDef});
    checkEnumerators(b.name, r.size > 0 ? std::optional<std::int32_t>(r.size) : std::nullopt,
                     r.enumerators);
  }

  void checkVariable(const Binding<_CVariable>& b) {
    if (b.procedure == &fillVarRecord) return checkVarRecord(b);
    if (b.procedure != &fillVariable) return;
    const auto& r = rec<VariableRecord>(b);
    if (!r.unitVariable.empty()) refers(b.name, {r.unitVariable});
    for (std::string_view n : r.preWriteActions) refers(b.name, {n, ddoKMethodDef});
    for (std::string_view n : r.postReadActions) refers(b.name, {n, ddoKMethodDef});
    if (!r.indexedArray.empty()) refers(b.name, {r.indexedArray, ddoKArrayDef});
    checkEnumerators(b.name, std::optional<std::int32_t>(r.size), r.enumerators);
  }

  void checkCommand(const Binding<_CCommand>& b) {
    if (b.procedure == &fillItemCommand) return checkItemCommand(b);
    if (b.procedure != &fillCommand) return;
    for (const TransactionRecord& t : rec<CommandRecord>(b).transactions)
      for (auto items : {t.request, t.reply})
        for (const DataItemRow& i : items) {
          if (i.reference) checkReference(b.name, *i.reference);
          if (i.name.empty()) continue;
          if (i.name.front() == '[')
            refers(b.name, {i.name.substr(1, i.name.size() - 2)});
          else
            refers(b.name, {i.name});
        }
  }

  // Items naming registered variables, references their arrays and index variables, codes
  // ascending by value.
  void checkItemCommand(const Binding<_CCommand>& b) {
    const auto& r = rec<ItemCommandRecord>(b);
    for (const TransactionRow& t : r.transactions)
      for (auto items : {t.request, t.reply})
        for (const ItemRow& i : items) {
          if (i.reference) {
            refers(b.name, {i.reference->array, ddoKArrayDef});
            if (!i.reference->indexVariable.empty()) refers(b.name, {i.reference->indexVariable});
          } else if (!i.variable.empty()) {
            refers(b.name, {i.variable});
          }
        }
    for (std::size_t i = 1; i < r.codes.size(); ++i)
      if (r.codes[i].value <= r.codes[i - 1].value)
        findings_.push_back("\"" + std::string(b.name) + "\" has the response code " +
                            std::to_string(r.codes[i].value) + " out of order");
  }

  const Driver& d_;
  const Coverage coverage_;
  const std::span<const enumDDObjectKind> pending_;
  std::unordered_map<std::string, enumDDObjectKind> kinds_;
  std::unordered_map<std::string, std::string> folded_;
  std::vector<std::string> findings_;
};

}  // namespace

Counts countsOf(const Catalogue& c) {
  Counts n;
  n.variables = c.variables.size();
  n.commands = c.commands.size();
  n.menus = c.menus.size();
  n.editDisplays = c.editDisplays.size();
  n.methods = c.methods.size();
  for (const Item& i : c.relations) {
    if (i.kind == ddoKRefreshDef) ++n.refresh;
    if (i.kind == ddoKUnitDef) ++n.unit;
    if (i.kind == ddoKWriteAsOneDef) ++n.writeAsOne;
  }
  n.arrays = c.arrays.size();
  n.collections = c.collections.size();
  return n;
}

std::vector<std::string> consistencyFindings(const Driver& driver, Coverage coverage,
                                             std::span<const enumDDObjectKind> pending) {
  return Checker(driver, coverage, pending).run();
}

namespace {

// Whether a UTF-8 text holds a character of U+00C0 to U+00FF (the bytes 0xC3, then 0x80 to 0xBF).
bool holdsLatinRendering(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) == 0xC3 &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
      return true;
  return false;
}

// Each Russian part of Text: after "|ru|" up to the next "|xx|" or the end.
void checkRussianParts(std::string_view from, std::string_view text,
                       std::vector<std::string>* findings) {
  for (std::size_t at = text.find("|ru|"); at != std::string_view::npos;
       at = text.find("|ru|", at + 1)) {
    const std::size_t begin = at + 4;
    std::size_t end = begin;
    auto letter = [](char ch) { return ch >= 'a' && ch <= 'z'; };
    while (end < text.size() &&
           !(text[end] == '|' && end + 3 < text.size() && text[end + 3] == '|' &&
             letter(text[end + 1]) && letter(text[end + 2])))
      ++end;
    const std::string_view part = text.substr(begin, end - begin);
    if (holdsLatinRendering(part))
      findings->push_back("\"" + std::string(from) +
                          "\" has a Russian part in Latin-1 rendering: \"" + std::string(part) +
                          "\"");
  }
}

}  // namespace

std::vector<std::string> russianRenderingFindings(const Driver& driver) {
  std::vector<std::string> findings;
  for (const auto& b : driver.dispatch.arrays)
    if (b.procedure == &fillListedArray) {
      const auto& r = *static_cast<const ListedArrayRecord*>(b.record);
      for (std::string_view text : {r.label, r.help}) checkRussianParts(b.name, text, &findings);
      for (const ListedElement& e : r.elements)
        for (std::string_view text : {e.description, e.help})
          checkRussianParts(b.name, text, &findings);
    }
  for (const auto& b : driver.dispatch.collections)
    if (b.procedure == &fillMemberCollection) {
      const auto& r = *static_cast<const MemberCollectionRecord*>(b.record);
      for (std::string_view text : {r.label, r.help}) checkRussianParts(b.name, text, &findings);
      for (const MemberRecord& m : r.members)
        for (std::string_view text : {m.description, m.help})
          checkRussianParts(b.name, text, &findings);
    }
  return findings;
}

namespace {

// One text's faults: parts in pairs after the first, known languages, none empty, every symbol
// closed, no Latin-1 rendering in a Russian part.
void checkText(std::string_view where, std::string_view text,
               std::span<const std::string_view> languages, std::vector<std::string>& findings) {
  if (text.empty()) return;
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t bar = text.find('|', at);
    parts.push_back(text.substr(at, bar == std::string_view::npos ? bar : bar - at));
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  const auto fault = [&](std::string_view what, std::string_view of) {
    findings.push_back(std::string(where) + ": " + std::string(what) + " " + std::string(of));
  };
  if (parts.size() % 2 == 0) return fault("odd parts", text);
  const auto count = [](std::string_view body, std::string_view mark) {
    std::size_t n = 0;
    for (std::size_t p = body.find(mark); p != std::string_view::npos; p = body.find(mark, p + 1))
      ++n;
    return n;
  };
  for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
    const std::string_view lang = parts[i];
    const std::string_view body = parts[i + 1];
    if (std::find(languages.begin(), languages.end(), lang) == languages.end())
      fault("language", lang);
    if (body.empty()) fault("empty", lang);
    if (count(body, ".b.") != count(body, ".e.")) fault("symbol", body);
    if (lang == "ru" && body.find('\xC3') != std::string_view::npos) fault("Latin-1 in", body);
  }
}

}  // namespace

std::vector<std::string> variableTextFindings(const Driver& driver,
                                              std::span<const std::string_view> languages,
                                              std::size_t* records) {
  std::vector<std::string> findings;
  std::size_t seen = 0;
  for (const auto& b : driver.dispatch.variables) {
    if (b.procedure != &fillVarRecord || !b.record) continue;
    ++seen;
    const auto& r = *static_cast<const VarRecord*>(b.record);
    const std::string name(b.name);
    if (r.label) checkText(name + " label", *r.label, languages, findings);
    if (r.help) checkText(name + " help", *r.help, languages, findings);
    if (r.constantUnit) checkText(name + " unit", *r.constantUnit, languages, findings);
    for (const EnumRow& e : r.enumerators) {
      checkText(name + " " + std::to_string(e.value), e.description, languages, findings);
      checkText(name + " " + std::to_string(e.value) + " help", e.help, languages, findings);
    }
  }
  if (records) *records = seen;
  return findings;
}

}  // namespace DriverFramework
