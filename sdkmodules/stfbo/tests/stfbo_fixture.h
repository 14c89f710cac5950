// The save-to-file business object created through the registry, as the SDK manager creates it,
// and a client that writes down what it hears: "Variable <name> <validity> <value> '<unit>'
// <type> <items>" (values as shownValue writes them) and "Method <result>".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/stf_bo.h"
#include "platform/com/classes.h"
#include "testing/registered_servers.h"

namespace stfbo_tests {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using Lines = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;

// Every server the program's tests create through the registry, registered once.
void registerProgramServers();

// A value with its type: "-" for an empty one, "I4:3", "R4:2.5", "'text'", arrays as "[...]".
inline std::string shownValue(const Variant& v) {
  if (v.isArray()) {
    std::string out = "[";
    const plat::SafeArray& a = v.array();
    for (std::size_t i = 0; i < a.size(); ++i) out += (i ? "," : "") + shownValue(a.at(i));
    return out + "]";
  }
  switch (v.vt()) {
    case plat::VT_EMPTY: return "-";
    case plat::VT_BSTR: return "'" + v.str() + "'";
    case plat::VT_BOOL: return v.toBool() ? "True" : "False";
    case plat::VT_I2: return "I2:" + v.toText();
    case plat::VT_I4: return "I4:" + v.toText();
    case plat::VT_R4: return "R4:" + v.toText();
    default: return "VT" + std::to_string(v.vt()) + ":" + v.toText();
  }
}

class RecordingClient final : public plat::Implements<TKCRVSTFBOLibrary::ICRVBOSTFCallback> {
 public:
  HRESULT OnGetVariable(std::string_view name, const Variant& validity, const Variant& value,
                        std::string_view unit, const Variant& type, const Variant& items) override {
    lines.push_back("Variable " + std::string(name) + " " + shownValue(validity) + " " +
                    shownValue(value) + " '" + std::string(unit) + "' " + shownValue(type) + " " +
                    shownValue(items));
    return plat::S_OK;
  }
  HRESULT OnExecuteMethod(const Variant& result) override {
    lines.push_back("Method " + shownValue(result));
    return plat::S_OK;
  }
  Lines lines;
};

}  // namespace stfbo_tests
