// Method runs of the model Kestrel R2 on the library's real kernel and builtin library (the
// shared method model of drivers/common/tests).
#pragma once

#include "drivers/common/tests/method_model.h"

namespace kestrel_tests {

using driver_tests::kNotePrompt;
using driver_tests::kWarningPrompt;
using driver_tests::padded;

struct KestrelMethodModel : driver_tests::MethodModel {
  KestrelMethodModel() : MethodModel("VXRHCRV00005600E20301.DDDataModel") {}
};

}  // namespace kestrel_tests
