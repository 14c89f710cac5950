// The public tools class: standard texts, menu entries, control characters and display texts
// of DD values, called through its interface as the GUI controls call it.
#include <gtest/gtest.h>

#include <climits>

#include "ddtypes/ddtypes.h"
#include "platform/com/classes.h"
#include "stdlib/infra/tools.h"
#include "testing/registered_servers.h"

namespace VXRHCRVH__000Vav {
namespace {

using namespace VXRHartTypes;

class ToolsClass : public ::testing::Test {
 protected:
  plat::ComPtr<_Tools> tools_ = plat::createObject<_Tools>("VXRHCRVH__000Vav.Tools");
};

TEST_F(ToolsClass, StandardTextsAndDDErrorTextsInTheirStoredForm) {
  EXPECT_EQ(tools_->AccessStandardString(1362).str(), "OK");
  EXPECT_EQ(tools_->AccessStandardString(99999).vt(), plat::VT_BSTR);
  EXPECT_EQ(tools_->AccessStandardString(99999).str(), "");
  EXPECT_EQ(tools_->GetDDErrorCode(1).substr(0, 40), "impossible to read variable from device|");
  EXPECT_EQ(tools_->GetDDErrorCode(-2), tools_->AccessStandardString(1198).str());
  EXPECT_EQ(tools_->GetDDErrorCode(5000), "");
  try {
    tools_->GetDDErrorCode(INT_MAX);
    ADD_FAILURE();
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.number(), plat::rt::Overflow);
  }
  EXPECT_EQ(tools_->LangText(tools_->AccessStandardString(1101).str(), plat::Variant("kt")),
            "baltufwa- o-ba-huro-");
}

TEST_F(ToolsClass, MenuEntryPartsAndControlCharacters) {
  EXPECT_EQ(tools_->StripMenuName("Device Setup [ctrlStdParam]"), "Device Setup");
  EXPECT_EQ(tools_->StripMenuGuiClass("Device Setup [ctrlStdParam]"), "ctrlStdParam");
  EXPECT_EQ(tools_->StripMenuGuiClass("Device Setup"), "");
  EXPECT_EQ(tools_->StripMenuGuiClass(" Device Setup ", " ctrlDefault "), "ctrlDefault");
  EXPECT_EQ(tools_->StripMenuGuiClass("Setup [ ]", "ctrlDefault"), "");
  EXPECT_EQ(tools_->StripMenuName("[ctrlStdParam] Setup"), "");
  EXPECT_THROW(tools_->StripMenuGuiClass("Setup [ctrl", "x"), plat::ComError);

  std::string s = "\t\tA\nB";
  EXPECT_EQ(tools_->FilterCtrlChars(s), " A B");
  EXPECT_EQ(s, "");
  s = std::string("A\0B", 3);
  EXPECT_EQ(tools_->FilterCtrlChars(s), "A");
  EXPECT_EQ(s, "B");
  EXPECT_EQ(tools_->CFormatToVBFormat("6.2f"), "##0.00");
}

class ToolsWithDDTypes : public ToolsClass {
 protected:
  testing_support::RegisteredServers servers_{{"VXRHartTypes", "VXRHCRVH__000Vav"}};
};

TEST_F(ToolsWithDDTypes, DisplayTextsOfValuesAndVariablesFollowTheirTypes) {
  auto type = create<_CType>();
  type->Kind(ddvTEnumerator);
  auto set = create<_CEnumeratorSet>();
  for (auto [value, text] : {std::pair{1, "One|de|Eins"}, std::pair{2, "Two"}}) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(text);
    set->Add(e.get());
  }
  type->EnumeratorSet(set.get());
  EXPECT_EQ(tools_->GetValueDisplayString(plat::Variant(std::int16_t{1}), type.get()),
            "One|de|Eins");
  EXPECT_EQ(tools_->GetValueDisplayString(plat::Variant(std::int32_t{7}), type.get()), "7");

  auto var = create<_CVariable>();
  auto real = create<_CType>();
  real->Kind(ddvTFloat);
  real->DisplayFormat("6.2f");
  var->TypeInfo(real.get());
  var->Value(plat::Variant(3.14159));
  EXPECT_EQ(tools_->GetVariableDisplayString(var.get()), "3.14");

  EXPECT_THROW(tools_->GetValueDisplayString(plat::Variant(1), nullptr), plat::ComError);
  EXPECT_THROW(tools_->GetVariableDisplayString(nullptr), plat::ComError);
  auto bare = create<_CType>();
  bare->Kind(ddvTEnumerator);
  EXPECT_EQ(tools_->GetValueDisplayString(plat::Variant(1), bare.get()), "1");
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
