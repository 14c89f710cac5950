// The earlier Kestrel's items other models bind: its device id write (command 164, in the Kestrel
// R2's record form) and the bodies of its loop test, DAC trim and way back from a fixed loop
// current (the framework's loop bodies at the places of the common-practice methods).
#include <cstdint>
#include <string_view>

#include "drivers/common/loop_bodies.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/shared/kestrelr2_command_records.h"
#include "drivers/shared/shared_content.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;
using KestrelR2Commands::CommandRecord;
using KestrelR2Commands::Rc;
using LoopBodies::LoopCurrentSites;

namespace {

// ---- commands ---------------------------------------------------------------------------------

constexpr KestrelR2Commands::ItemRow kDeviceId[] = {KestrelR2Commands::item("device_id")};
constexpr Rc kWriteRestricted[] = {Rc::k0, Rc::k5, Rc::k16};
constexpr CommandRecord kCmd164{164, ddcoTWrite, KestrelR2Commands::kWriteOnce<kDeviceId>,
                                kWriteRestricted};

constexpr Binding<_CCommand> kCommands[] = {KestrelR2Commands::command("set_device_id", kCmd164)};
static_assert(bindsExactly(kCommands, kKestrelCommandNames));

// ---- bodies -----------------------------------------------------------------------------------

constexpr std::string_view kCommonMethodsSource = "C:\\Corvane\\DD\\HCF\\common_methods.ddl";

// The loop current dynamic_variables[1].ANALOG_VALUE at one place of the common-practice
// methods: the element's site and the member's, six columns on.
constexpr BodyReference methodsAt(std::int32_t line, std::int32_t column) {
  return LoopBodies::loopCurrentAt(line, column, column + 6, kCommonMethodsSource);
}
constexpr LoopCurrentSites kLoopSites{
    .loopTestAt4mA = methodsAt(64, 79),
    .loopTestAt20mA = methodsAt(68, 79),
    .loopTestOther = methodsAt(73, 103),
    .loopTestFixed = methodsAt(107, 84),
    .leave = LoopBodies::loopCurrentAt(435, 63, 69, LoopBodies::kCommonTablesSource),
    .trimAt4mA = methodsAt(152, 63),
    .trimId = methodsAt(165, 69),
    .trimAt20mA = methodsAt(191, 63),
    .zeroMeter = methodsAt(169, 95),
    .zeroLevel = methodsAt(171, 71),
    .gainMeter = methodsAt(203, 95),
    .gainLevel = methodsAt(205, 71)};

void dacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { LoopBodies::dacTrim(run, kLoopSites); });
}
void loopTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { LoopBodies::loopTest(run, kLoopSites); });
}
void leaveFixedCurrentMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { LoopBodies::leaveFixedCurrentMode(run, kLoopSites); });
}

constexpr BodyBinding kBodies[] = {
    {"dac_trim", &dacTrim},
    {"loop_test", &loopTest},
    {"leave_fixed_current_mode", &leaveFixedCurrentMode},
};
static_assert(bindsExactly(kBodies, kKestrelBodyNames));

}  // namespace

constinit const Bindings<_CCommand> kKestrelCommands = kCommands;
constinit const Bodies kKestrelBodies = kBodies;

}  // namespace SharedContent
