// The Plover 2x R2's items other models bind: the private label distributor, the custom unit
// relation and the body of the header LED's method.
#include <array>
#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/shared_content.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The distributors: their descriptions copied from the manufacturer table by value, read anew
// for each.
constexpr auto kDistributorRows = [] {
  std::array<EnumRow, 79> out{};
  for (std::int32_t i = 0; i < 74; ++i) out[i] = {i + 1, ""};
  out[74] = {100, ""};
  for (std::int32_t i = 0; i < 4; ++i) out[75 + i] = {250 + i, ""};
  return out;
}();
constexpr VarRecord kPrivateLabelDistributor{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-",
    .help =
        "Private Label Distributor- References the company that is responsible for the distribution of this Field Device to customers.|fr|Distributeur- Référence de la société responsable de la distribution de l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende Feldgerät zuständig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.",
    .enumerators = kDistributorRows,
    .copiedFrom = "company_identification_code"};
constexpr Binding<_CVariable> kVariables[] = {
    var("private_label_distributor", kPrivateLabelDistributor)};

constexpr std::string_view kCustomUnitVariables[] = {"custom_unit_value"};
constexpr UnitRecord kCustomUnitsRelation{"custom_unit_text", kCustomUnitVariables};
constexpr Binding<_CUnit> kUnits[] = {unit("custom_units_relation", kCustomUnitsRelation)};

// The LED from the fault and warning words, warnings up to bit 15.
void triggerHeaderLed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::triggerHeaderLed(run, 15); });
}
constexpr BodyBinding kBodyBindings[] = {{"Trigger_Header_LED", &triggerHeaderLed}};

}  // namespace

constinit const Bindings<_CVariable> kPlover2xR2Variables = kVariables;
constinit const Bindings<_CUnit> kPlover2xR2Units = kUnits;
constinit const Bodies kPlover2xR2Bodies = kBodyBindings;

}  // namespace SharedContent
