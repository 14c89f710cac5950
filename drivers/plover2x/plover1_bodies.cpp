// The model's own method bodies: the download check, which compares the device's model with the
// data set's and sends nothing else (no password, no abort method), and the revision check of a
// driver for device revision 1.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/plover2x/plover1_content.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2x {

using namespace DriverFramework;
using VXRHartTypes::_CObject;

namespace {

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 1. Your device shows device rev. "
    "%{0}.|ru|Этот DTM подходит к приборам с версией 1. Ваш прибор показывает версию %{0}.";
constexpr std::int32_t kMatchingRevision = 1;

void PreDownload(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ignoreAllStatus(run.lib());
    Plover2xR2::Bodies::refuseAnotherModel(run);
  });
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kMatchingRevision, kRevisionMismatch);
  });
}

constexpr Replacement<BodyBinding> kBodies[] = {
    {"TK_check_transmitter_rev", {"TK_check_transmitter_rev", &CheckTransmitterRev}},
    {"__VXR__pre_download", {"__VXR__pre_download", &PreDownload}},
};

}  // namespace

const std::span<const Replacement<BodyBinding>> kOwnBodies = kBodies;

}  // namespace Plover2x
