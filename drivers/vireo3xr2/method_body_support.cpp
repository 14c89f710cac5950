// Array elements of the Vireo 3x R2 method bodies.
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using DriverFramework::BodyReference;
using DriverFramework::MethodRun;

std::string elementName(const MethodRun& run, const BodyReference& reference, std::int32_t index) {
  return DriverFramework::referencedName(run.context(), reference, plat::Variant(index));
}

}  // namespace Vireo3xR2
