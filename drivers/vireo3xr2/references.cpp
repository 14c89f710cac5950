// Run-time references of the model Vireo 3x R2, resolved through the kernel.
#include "drivers/vireo3xr2/references.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using DriverFramework::Context;
using DriverFramework::definition;
using DriverFramework::kNothing;
using DriverFramework::reportEvaluationError;

namespace {

// The paths of the DD sources as the build of the description wrote them; the driver's own
// source is the running driver's.
constexpr std::string_view kSourcePaths[] = {
    "C:\\\\Corvane\\\\DD\\\\HCF\\\\universal.ddl",
    "C:\\\\Corvane\\\\DD\\\\HCF\\\\common_practice.ddl",
    {},
    "C:\\\\Corvane\\\\DD\\\\Vireo3xR2\\\\dtm_additions.ddl",
    "C:\\\\Corvane\\\\DD\\\\Include\\\\echo_curve.ddl",
    "C:\\\\Corvane\\\\DD\\\\Include\\\\history.ddl",
};
static_assert(std::size(kSourcePaths) == static_cast<std::size_t>(Source::History) + 1);

}  // namespace

std::string_view sourcePath(const DriverFramework::Driver& driver, Source source) {
  if (source == Source::Own) return driver.identity.ddSource;
  return kSourcePaths[static_cast<std::size_t>(source)];
}

ComPtr<_CDefinition> resolveReference(const Context& c, const Reference& r, const Target& target) {
  const std::string_view source = sourcePath(c.driver, r.source);
  auto report = [&](std::int16_t column, std::string_view message) {
    reportEvaluationError(c, source, r.line, column, message);
  };

  ComPtr<_CArray> array = c.kernel->GetArray(definition(r.array, ddoKArrayDef).get());
  ComPtr<_CObject> found;
  if (array) {
    ComPtr<_CObject> arrayObject = array->MakeObject();
    plat::Variant index(r.index);
    if (!r.indexVariable.empty())
      index = c.kernel->ReadVariable(definition(r.indexVariable, ddoKVariableDef).get())->Value();
    found = c.kernel->ReadArrayElement(arrayObject->MakeArray().get(), index);
  }
  if (!found) report(r.elementColumn, kNothing);
  for (std::string_view member : r.members) {
    if (member.empty()) break;
    if (found)
      found = c.kernel->ReadCollectionMember(found->MakeCollection().get(), plat::Variant(member));
    if (!found) report(r.memberColumn, kNothing);
  }
  if (!found) return {};
  ComPtr<_CDefinition> d = found->ObjectDefinition();
  if (target.variable && d->Kind() != ddoKVariableDef) {
    report(r.memberColumn, target.wrongKind);
    return {};
  }
  return d;
}

}  // namespace Vireo3xR2
