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
#include "testing/typed_value_text.h"

namespace stfbo_tests {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using Lines = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;

// Every server the program's tests create through the registry, registered once.
void registerProgramServers();

// A value with its type (testing/typed_value_text.h).
inline std::string shownValue(const Variant& v) { return testing_support::typedValueText(v); }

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
