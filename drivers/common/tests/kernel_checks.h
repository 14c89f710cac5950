// Checks the drivers' tests run on a model filled by the library's kernel: a secret variable's
// value never shows in its text form or in the trace of a write through the kernel, and the
// entries of an enumeration or bit enumeration as value and description, in the order added.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "interfaces/hartcomps/kernel.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_gui.h"

namespace driver_framework_tests {

// The secret's filled variable shows the mask for a value, and a write of it through the kernel
// traces the mask, never the value.
inline void expectSecretNeverShown(VXRHartComps::IDDKernel* kernel,
                                   testing_support::ScriptedGuiManager* gui,
                                   std::string_view name) {
  using namespace VXRHartTypes;
  SCOPED_TRACE(std::string(name));
  plat::ComPtr<_CVariable> v =
      kernel->GetVariable(DriverFramework::definition(name, ddoKVariableDef).get());
  ASSERT_TRUE(v);
  // The audit trail and the parameter documents mask by the library's one rule, by name.
  EXPECT_TRUE(isSecretVariable(v->TypeInfo()->Kind(), name));
  v->Value(plat::Variant(static_cast<std::int32_t>(4711)));
  const std::string text = v->ToString(5).toText();
  EXPECT_EQ(text.find("4711"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(kSecretMask)), std::string::npos) << text;

  gui->recordingTracer()->clear();
  plat::ignoreErrors([&] {
    kernel->WriteVariable(DriverFramework::definition(name, ddoKVariableDef).get(),
                          plat::Variant(static_cast<std::int32_t>(4712)));
  });
  const std::vector<std::string> lines = gui->recordingTracer()->lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "TraceStack: > Val: " + std::string(kSecretMask)),
            lines.end());
  for (const std::string& line : lines) EXPECT_EQ(line.find("4712"), std::string::npos) << line;
}

// Value and description of each entry of an enumeration or bit enumeration, in the order added.
inline std::vector<std::pair<std::int32_t, std::string>> entriesOf(
    const plat::ComPtr<VXRHartTypes::_CType>& type) {
  using namespace VXRHartTypes;
  std::vector<std::pair<std::int32_t, std::string>> out;
  if (type->Kind() == ddvTBitEnumerator) {
    plat::ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i)
      out.emplace_back(set->Item(i)->Value(), set->Item(i)->Description());
  } else {
    plat::ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i)
      out.emplace_back(set->Item(i)->Value(), set->Item(i)->Description());
  }
  return out;
}

}  // namespace driver_framework_tests
