// A value as a text that shows its type, for tests that compare what a callback was handed:
// "-" for an empty value, "I4:47", "R4:12.5", "R8:100", "UI1:2", "I2:0", "True", "'text'", any
// other type as "VT<number>:<text>", arrays as "[...]" of their elements separated by commas.
#pragma once

#include <string>

#include "platform/automation/variant.h"

namespace testing_support {

inline std::string typedValueText(const plat::Variant& v) {
  if (v.isArray()) {
    std::string out = "[";
    const plat::SafeArray& a = v.array();
    for (std::size_t i = 0; i < a.size(); ++i) out += (i ? "," : "") + typedValueText(a.at(i));
    return out + "]";
  }
  switch (v.vt()) {
    case plat::VT_EMPTY: return "-";
    case plat::VT_BSTR: return "'" + v.str() + "'";
    case plat::VT_I2: return "I2:" + v.toText();
    case plat::VT_I4: return "I4:" + v.toText();
    case plat::VT_UI1: return "UI1:" + v.toText();
    case plat::VT_R4: return "R4:" + v.toText();
    case plat::VT_R8: return "R8:" + v.toText();
    case plat::VT_BOOL: return v.toBool() ? "True" : "False";
    default: return "VT" + std::to_string(v.vt()) + ":" + v.toText();
  }
}

}  // namespace testing_support
