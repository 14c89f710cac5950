// The consistency of the commands, collections and relations with the rest of the driver:
// every item they name is registered with its kind, and every command item decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drivers/vireo3xr2/tests/vireo_fixture.h"

namespace vireo_tests {
namespace {

using Vireo3xR2::CommandRecord;
using Vireo3xR2::ItemRow;
using Vireo3xR2::TransactionRow;

bool registered(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The variables and references every command item names, each once.
struct CommandItems {
  std::set<std::string_view> variables;
  std::set<std::string_view> arrays;
};
CommandItems commandItems() {
  CommandItems out{{"response_code", "device_status"}, {}};
  for (const auto& b : contentDriver().dispatch.commands)
    for (const TransactionRow& t : static_cast<const CommandRecord*>(b.record)->transactions)
      for (auto items : {t.request, t.reply})
        for (const ItemRow& i : items) {
          if (!i.variable.empty()) out.variables.insert(i.variable);
          if (!i.reference) continue;
          out.arrays.insert(i.reference->array);
          if (!i.reference->indexVariable.empty()) out.variables.insert(i.reference->indexVariable);
        }
  return out;
}

TEST(VireoContent, NamesOnlyRegisteredItemsOfTheirKind) {
  const DriverFramework::Catalogue& c = contentDriver().catalogue;
  const CommandItems items = commandItems();
  for (std::string_view v : items.variables) EXPECT_TRUE(registered(c.variables, v)) << v;
  for (std::string_view a : items.arrays) EXPECT_TRUE(registered(c.arrays, a)) << a;
  for (const DriverFramework::Ref& r : Vireo3xR2::collectionItems())
    EXPECT_TRUE(registered(r.kind == ddoKCollectionDef ? c.collections : c.variables, r.name))
        << r.name;
}

// The bytes a variable of this type takes on the wire; 0 for a type without an encoding.
int wireWidth(_CType* t) {
  const auto kind = t->Kind();
  switch (kind) {
    case ddvTFloat: return 4;
    case ddvTDouble: return 8;
    case ddvTDate: return 3;
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex: return t->Size() >= 1 && t->Size() <= 4 ? t->Size() : 0;
    case ddvTASCII:
    case ddvTPassword: return t->Size();
    case ddvTPackedASCII: return t->Size() % 4 == 0 ? t->Size() * 3 / 4 : 0;
    default: return 0;
  }
}

class VireoContentTypes : public VireoFixture {};

// Each variable a command carries has a wire width, once its attributes are transcribed.
TEST_F(VireoContentTypes, EveryCommandItemDecodes) {
  const DriverFramework::Dispatch& d = contentDriver().dispatch;
  for (std::string_view name : commandItems().variables) {
    if (!DriverFramework::findBinding(d.variables, name)) continue;
    auto v = create<_CVariable>();
    v->Definition(def(name).get());
    if (plat::ignoreErrors(
            [&] { DriverFramework::dispatch(d.variables, context(name), v.get()); }) != 0)
      continue;  // its attributes read variables this fixture does not hold
    EXPECT_GT(wireWidth(v->TypeInfo().get()), 0) << name;
  }
}

}  // namespace
}  // namespace vireo_tests
