// Shared bindings: the one way a driver reaches another model's procedures. An entry names the
// item in this driver, the other model's dispatch table and the item's name there ("our name,
// their block, their name"); the driver binds its name to what that table binds the other name
// to, procedure and record alike, so the procedure runs with this driver's Context (the name it
// was asked for, this driver as the running one) and the other model's record. No driver
// copies another's records or procedures.
//
// Contract:
// - assembleTable puts the driver's own bindings and its shared entries, resolved, into one
//   table in the catalogue's order, and answers one finding per fault: a shared entry whose
//   name the other table lacks (it is left out: never a name that runs nothing), a name the
//   catalogue lacks, a name bound twice. The table holds every name bound, no other.
// - shareEach makes one entry per name of a list, each bound to the same name in their table.
// - unboundNames lists the names of a catalogue that neither the own bindings nor the shared
//   entries given bind, in the catalogue's order (a revision's items that stay as its base
//   binds them); a count other than the one asked for does not compile.
// - A driver assembles its tables once, in its prepare (driver_frame.h), before they are first
//   used; sharedFindings lets a test sweep the same entries without a kernel.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drivers/common/driver_frame.h"
#include "drivers/common/name_lists.h"

namespace DriverFramework {

template <class Obj>
struct SharedBinding {
  std::string_view name;                        // this driver's item
  const std::span<const Binding<Obj>>* theirs;  // the other model's dispatch table
  std::string_view theirName = {};              // empty: the same name
  std::string_view boundName() const { return theirName.empty() ? name : theirName; }
};

// One shared entry for each name of a list, each bound to the same name in their table.
template <class Obj, std::size_t N>
constexpr std::array<SharedBinding<Obj>, N> shareEach(const std::span<const Binding<Obj>>* theirs,
                                                      const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<Obj>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], theirs};
  return out;
}

// The names of a catalogue no own binding and no shared entry names: M of them.
template <std::size_t M, class Obj, std::size_t N>
constexpr std::array<std::string_view, M> unboundNames(
    const std::array<std::string_view, N>& catalogue, std::span<const Binding<Obj>> own,
    std::span<const SharedBinding<Obj>> shared) {
  const CatalogueIndex<N> index(catalogue);
  std::array<bool, N + 1> bound{};  // N: the names the catalogue lacks
  for (const Binding<Obj>& b : own) bound[index.placeOf(b.name)] = true;
  for (const SharedBinding<Obj>& e : shared) bound[index.placeOf(e.name)] = true;
  std::array<std::string_view, M> out{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (bound[i]) continue;
    if (at == M) throw "more unbound names than asked for";
    out[at++] = catalogue[i];
  }
  if (at != M) throw "fewer unbound names than asked for";
  return out;
}

// Whether a list holds the name.
template <std::size_t N>
constexpr bool holdsName(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::string_view n : list)
    if (n == name) return true;
  return false;
}

// The binding a shared entry stands for; null where their table lacks the name.
template <class Obj>
const Binding<Obj>* resolveShared(const SharedBinding<Obj>& entry) {
  return findBinding(*entry.theirs, entry.boundName());
}

template <class Obj>
std::vector<Binding<Obj>> assembleTable(std::span<const std::string_view> catalogue,
                                        std::span<const Binding<Obj>> own,
                                        std::span<const SharedBinding<Obj>> shared,
                                        std::vector<std::string>* findings = nullptr) {
  auto note = [&](std::string text) {
    if (findings) findings->push_back(std::move(text));
  };
  std::unordered_map<std::string_view, std::size_t> place;
  for (std::size_t i = 0; i < catalogue.size(); ++i) place.emplace(catalogue[i], i);
  std::vector<std::pair<std::size_t, Binding<Obj>>> keyed;
  keyed.reserve(own.size() + shared.size());
  auto add = [&](const Binding<Obj>& b) {
    const auto at = place.find(b.name);
    if (at == place.end()) return note("\"" + std::string(b.name) + "\" is no catalogue name");
    keyed.emplace_back(at->second, b);
  };
  for (const Binding<Obj>& b : own) add(b);
  for (const SharedBinding<Obj>& e : shared) {
    const Binding<Obj>* theirs = resolveShared(e);
    if (!theirs || !theirs->procedure) {
      note("\"" + std::string(e.name) + "\" shares \"" + std::string(e.boundName()) +
           "\", which the other table does not bind");
      continue;
    }
    add(Binding<Obj>{e.name, theirs->procedure, theirs->record});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Binding<Obj>> table;
  table.reserve(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i > 0 && keyed[i].first == keyed[i - 1].first) {
      note("\"" + std::string(keyed[i].second.name) + "\" is bound twice");
      continue;
    }
    table.push_back(keyed[i].second);
  }
  return table;
}

}  // namespace DriverFramework
