// The typed writes of the parameter information on the scripted SDK manager (what type of
// value reaches the manager, a text read in the user's notation) and the state colour of a
// value by data type, in both classes.
#include <gtest/gtest.h>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/tests/link_bench.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"
#include "testing/table_step.h"

namespace guifw_base_testing {
namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::CParameterInfo;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

using Write = testing_support::TableStep<HRESULT(CParameterInfo&, plat::Unknown*)>;

TEST(TypedWrites, EachWriteHandsTheManagerItsTypeOfValue) {
  struct Case {
    const char* what;
    guixml::VarType type;
    Write write;
    plat::VarType vt;
    std::string shown;
  } cases[] = {
      {"a double", guixml::TYPE_DD_FLOAT,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteDouble(1.5, 1, s); }, plat::VT_R8,
       "1,5"},
      {"an unsigned long", guixml::TYPE_DD_UINT32,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteULong(4294967295u, 1, s); },
       plat::VT_UI4, "4294967295"},
      {"a long", guixml::TYPE_DD_INT32,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteLong(-7, 1, s); }, plat::VT_I4,
       "-7"},
      {"a double's text in the user's notation", guixml::TYPE_DD_DOUBLE,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteText("1.234,5", 1, s); },
       plat::VT_R8, "1234,5"},
      {"a float's text with a number at its start", guixml::TYPE_DD_FLOAT,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteText(" 2,5 kg", 1, s); },
       plat::VT_R8, "2,5"},
      {"an int16's text, for the manager to convert", guixml::TYPE_DD_INT16,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteText("1.234,5", 1, s); },
       plat::VT_BSTR, "1.234,5"},
      {"an enumeration's text", guixml::TYPE_DD_ENUM8,
       [](CParameterInfo& i, plat::Unknown* s) { return i.WriteText("2", 0, s); }, plat::VT_BSTR,
       "2"},
  };
  // German separators: ',' for decimals, '.' for thousands.
  plat::LocaleScope german(testing_support::germanLocale());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBench b;
    CEnumParameterInfo info(b.share);
    info.m_eVarType = c.type;
    b.ready(info);
    // Outside an entered element nothing is written.
    EXPECT_EQ(c.write(info, b.status.get()), S_FALSE);
    EXPECT_EQ(info.EnterMenuObject(0), S_OK);
    EXPECT_EQ(c.write(info, b.status.get()), S_OK);
    ASSERT_EQ(b.manager->written().size(), 1u);
    const Variant& sent = b.manager->written()[0];
    EXPECT_EQ(sent.vt(), c.vt);
    EXPECT_EQ(sent.toText(), c.shown);
    EXPECT_EQ(b.status->puts, (Calls{"Result True", "Status 5"}));
  }
  // A text write keeps what it wrote in the link's value.
  WriteBench b;
  CEnumParameterInfo info(b.share);
  info.m_eVarType = guixml::TYPE_DD_DOUBLE;
  b.ready(info);
  info.EnterMenuObject(1);
  info.WriteText("2,25", 1, nullptr);
  EXPECT_EQ(info.value().vt(), plat::VT_R8);
  EXPECT_EQ(info.value().toR8(), 2.25);
  EXPECT_EQ(b.calls().back(), "ExecuteMenuObject menuOn level 2,25");
}

// A number field emptied, or holding no number, writes nothing: the manager is not called, the
// link keeps the value it last wrote, and the caller is told of the mismatch.
TEST(TypedWrites, ATextWithoutANumberWritesNothingToAFloatingPointVariable) {
  struct Case {
    const char* text;
    guixml::VarType type;
  } cases[] = {
      {"", guixml::TYPE_DD_FLOAT},      {"   ", guixml::TYPE_DD_FLOAT},
      {"abc", guixml::TYPE_DD_FLOAT},   {"", guixml::TYPE_DD_DOUBLE},
      {",", guixml::TYPE_DD_DOUBLE},    {"-", guixml::TYPE_DD_DOUBLE},
      {"kg 2", guixml::TYPE_DD_DOUBLE},
  };
  plat::LocaleScope german(testing_support::germanLocale());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    WriteBench b;
    CEnumParameterInfo info(b.share);
    info.m_eVarType = c.type;
    b.ready(info);
    EXPECT_EQ(info.EnterMenuObject(1), S_OK);
    EXPECT_EQ(info.WriteText("2,25", 1, b.status.get()), S_OK);
    EXPECT_EQ(info.WriteText(c.text, 1, b.status.get()), plat::DISP_E_TYPEMISMATCH);
    EXPECT_EQ(b.manager->written().size(), 1u) << "only the number reached the manager";
    EXPECT_EQ(info.value().toR8(), 2.25) << "the link keeps the value it wrote";
  }
  // Any other type's text still goes to the manager, which converts it.
  WriteBench b;
  CEnumParameterInfo info(b.share);
  info.m_eVarType = guixml::TYPE_DD_INT16;
  b.ready(info);
  info.EnterMenuObject(1);
  EXPECT_EQ(info.WriteText("", 1, b.status.get()), S_OK);
  ASSERT_EQ(b.manager->written().size(), 1u);
  EXPECT_EQ(b.manager->written()[0].vt(), plat::VT_BSTR);
}

TEST(ValueStates, TheStateColourOfAValueByDataTypeInBothClasses) {
  constexpr std::int32_t kUntouched = 99;
  const plat::HRESULT mismatch = plat::DISP_E_TYPEMISMATCH;
  struct Case {
    guixml::VarType type;
    Variant value;
    std::int32_t infoState;
    plat::HRESULT infoResult;
    std::int32_t enumState;
    plat::HRESULT enumResult;
  } cases[] = {
      {guixml::TYPE_DD_FLOAT, Variant("abc"), 13, S_OK, 13, S_OK},
      {guixml::TYPE_DD_DOUBLE, Variant(0), 13, S_OK, 13, S_OK},
      {guixml::TYPE_DD_INT8_FP, Variant(0), 13, S_OK, 13, S_OK},
      {guixml::TYPE_DD_UINT32_FP, Variant(1), 13, S_OK, 13, S_OK},
      {guixml::TYPE_DD_UINT8, Variant(0), 12, S_OK, 12, S_OK},
      {guixml::TYPE_DD_UINT8, Variant(5), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_INT8, Variant("-3"), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_ULONG, Variant("abc"), kUntouched, mismatch, kUntouched, S_OK},
      {guixml::TYPE_DD_INT32, Variant(3e9), kUntouched, plat::DISP_E_OVERFLOW, kUntouched, S_OK},
      {guixml::TYPE_DD_INDEX, Variant(0.0), 12, S_OK, 12, S_OK},
      {guixml::TYPE_DD_ENUM8, Variant(0), 12, S_OK, 12, S_OK},
      {guixml::TYPE_DD_ENUM16, Variant(3), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_ENUM8, Variant("abc"), 13, mismatch, kUntouched, mismatch},
      {guixml::TYPE_DD_ENUM32, Variant::null(), 13, mismatch, kUntouched, mismatch},
      {guixml::TYPE_DD_ENUM24, Variant("abc"), 13, mismatch, 13, S_OK},
      {guixml::TYPE_DD_BIT_ENUM8, Variant("abc"), 13, mismatch, 13, S_OK},
      {guixml::TYPE_DD_BIT_ENUM32, Variant(0), 12, S_OK, 12, S_OK},
      {guixml::TYPE_UNKNOWN, Variant(0), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_DATE, Variant(0), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_VISIBLE_STR, Variant(0), 14, S_OK, 14, S_OK},
      {guixml::TYPE_DD_PASSWORD, Variant("x"), 14, S_OK, 14, S_OK},
      {static_cast<guixml::VarType>(43), Variant(0), 14, S_OK, 14, S_OK},
  };
  GuiFrameworkBase::LibraryShare share;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + plat::vtName(c.value.vt()));
    CParameterInfo info(share);
    CEnumParameterInfo enumeration(share);
    info.m_eVarType = enumeration.m_eVarType = c.type;
    std::int32_t infoState = kUntouched, enumState = kUntouched;
    EXPECT_EQ(info.GetValueState(c.value, &infoState), c.infoResult);
    EXPECT_EQ(infoState, c.infoState);
    EXPECT_EQ(enumeration.GetValueState(c.value, &enumState), c.enumResult);
    EXPECT_EQ(enumState, c.enumState);
  }
}

}  // namespace
}  // namespace guifw_base_testing
