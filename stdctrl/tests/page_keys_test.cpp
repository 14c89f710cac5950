// The container's keys: the function identifier of a function call, page keys and the SDK
// configuration's function numbers.
#include <gtest/gtest.h>

#include "platform/errors/errors.h"
#include "stdctrl/fuzz/function_call_entry.h"
#include "stdctrl/support/page_keys.h"
#include "testing/corpus_replay.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl;

TEST(CtrlFunctionCall, ReadsTheIdentifierAfterTheFunctionIdAttribute) {
  struct Case {
    std::string_view call;
    std::optional<std::int32_t> id;
  };
  const Case cases[] = {
      {R"(<FDT><FDTFunctionCall func:functionId="64"/></FDT>)", 64},
      {R"(<FDT><FDTFunctionCall func:functionId='1'/></FDT>)", 1},
      {R"(<FDT><FDTFunctionCall functionId="64"/></FDT>)", std::nullopt},
      {R"(<FDT><FDTFunctionCall func:functionId=""/></FDT>)", std::nullopt},
      {R"(<FDT><FDTFunctionCall func:functionId="abc"/></FDT>)", 0},
      {R"(<FDT func:functionId "64"/>)", std::nullopt},
      {R"(func:functionId=64)", std::nullopt},
      {R"(func:functionId="20001)", 20001},
      {R"(func:functionId = " -20001 " func:functionId="5")", -20001},
      {R"(func:functionId="2.5")", 2},
      {R"(func:functionId="3.5")", 4},
      {R"(func:functionId="1e3")", 1000},
      {R"(func:functionId="12abc")", 12},
      {R"(func:functionId="2147483647")", 2147483647},
      {R"(func:functionId="-2147483648")", -2147483647 - 1},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FunctionIdOfCall(c.call), c.id) << c.call;

  for (std::string_view call : {R"(func:functionId="2147483648")", R"(func:functionId="-1e10")",
                                R"(func:functionId="9e99999999")"}) {
    plat::ComError e = testing_support::raised([&] { FunctionIdOfCall(call); });
    EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80041004u) << call;
  }
}

TEST(CtrlFunctionCall, EverySeedOfTheFuzzCorpusReads) {
  EXPECT_GE(
      testing_support::replayCorpus("stdctrl/fuzz/function_call_corpus", fuzz::readFunctionCall),
      10u);
}

TEST(CtrlPopToken, SplitsOffTheTextUpToTheSeparator) {
  struct Case {
    std::string_view text, separator;
    bool trim;
    std::string_view token, rest;
    bool found;
  };
  const Case cases[] = {
      {"a,b,c", ",", false, "a", "b,c", true}, {"abc", ",", false, "abc", "", false},
      {" a ;b", ";", true, "a", "b", true},    {" a ;b", ";", false, " a ", "b", true},
      {"x==y", "==", false, "x", "y", true},   {"", ",", false, "", "", false},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    bool found = !c.found;
    EXPECT_EQ(PopToken(text, c.separator, &found, c.trim), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
    EXPECT_EQ(found, c.found) << c.text;
  }
}

TEST(CtrlPageKey, JoinsMenuLibraryAndClassWithoutLeadingUnderscores) {
  struct Case {
    std::string_view hartName, progId;
    std::string_view key;
  };
  const Case cases[] = {
      {"device_setup", "VXRHCRVH__000Ctrl.ctrlStdParam",
       "device_setup_VXRHCRVH__000Ctrl_ctrlStdParam"},
      {"__VXR__connection_menu", "VXRHCRVH__000Ctrl.ctrlStdParam",
       "VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam"},
      {"", "TestPages.Recording", "TestPages_Recording"},
      {"menu", "Lib.Class.2", "menu_Lib_Class"},
      {"menu", "NoPoint", "menu_NoPoint"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakePageKey(c.hartName, c.progId, true), c.key) << c.progId;
  EXPECT_EQ(testing_support::errorOf([] { MakePageKey("menu", "NoPoint", false); }), 9);
  EXPECT_EQ(MakePageKey("menu", "Lib.Class", false), "menu_Lib_Class");
}

TEST(CtrlSdkConfFunctionId, MapsTheStandardFunctionsAndKeepsTheOthers) {
  struct Case {
    std::string_view fdt, sdk;
  };
  const Case cases[] = {
      {"1", "4"},         {"2", "9"},           {"16", "6"},    {"32", "8"},   {"64", "2"},
      {"256", "14"},      {"1024", "13"},       {"2048", "3"},  {" 64 ", "2"}, {"128", "128"},
      {"20001", "20001"}, {" 20001 ", "20001"}, {"064", "064"},
  };
  for (const Case& c : cases) EXPECT_EQ(SdkConfFunctionId(c.fdt), c.sdk) << c.fdt;
}
