// The parameter information read from the scripted description model: the texts and the
// arguments kept, the further reads a data type asks for, the model missing or failing, the
// conditional labels and their map, and the tooltip's variable name.
#include <gtest/gtest.h>

#include "guifw/base/cond_label_map.h"
#include "guifw/base/tests/description_bench.h"
#include "guifw/base/tests/link_bench.h"
#include "testing/error_of.h"
#include "testing/table_step.h"

namespace guifw_base_testing {
namespace {

using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::CondLabelMap;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

ScriptedModel::Parameter levelTexts() {
  ScriptedModel::Parameter p;
  p.value = "v";
  p.label = "Level";
  p.tooltip = "Tip";
  p.helpTopic = "level.htm";
  p.helpRef = "ref";
  p.conditionalLabel = 3;
  return p;
}

TEST(ParameterInfo, ReadsTheDescriptionsTextsAndKeepsTheArguments) {
  DescriptionBench b;
  b.model->parameters["level"] = levelTexts();
  EXPECT_EQ(b.info.ReadParameterInfo("level", "tagLabel", "1.2", guixml::PAR_VARIABLE,
                                     b.model->identity()),
            S_OK);
  EXPECT_EQ(b.model->calls(), Calls{"GetParameterInfo level tagLabel 1.2 2"});
  EXPECT_EQ(b.info.variableName() + "|" + b.info.labelReference() + "|" + b.info.legend() + "|" +
                b.info.m_strLabel + "|" + b.info.m_strTooltip + "|" + b.info.m_strHelpTopic,
            "level|tagLabel|1.2|Level|Tip|level.htm");
  EXPECT_EQ(b.info.m_strValue + "|" + b.info.m_strHelpRef, "v|ref");
  EXPECT_EQ(b.info.m_bConditionalLabel, 1);

  // A parameter the model does not know: its answer, the texts empty, the arguments kept.
  EXPECT_EQ(b.info.ReadParameterInfo("other", "", "", guixml::PAR_METHODE, b.model->identity()),
            S_FALSE);
  EXPECT_EQ(b.info.variableName() + "|" + b.info.m_strLabel + "|" + b.info.m_strTooltip, "other||");
  EXPECT_EQ(b.info.m_bConditionalLabel, 0);
}

TEST(ParameterInfo, TheDataTypeDecidesWhatIsReadAfterIt) {
  struct Case {
    const char* what;
    guixml::VarType type;
    guixml::ParType asked;
    bool withItems;
    std::vector<std::pair<const char*, plat::HRESULT>> answers;
    plat::HRESULT result;
    Calls calls;
    std::string format;  // "keep": not read
    std::int32_t items;
  } cases[] = {
      {"a bit enumeration reads its declaration and items as a variable, never a format",
       guixml::TYPE_DD_BIT_ENUM16,
       guixml::PAR_MODULE,
       true,
       {},
       S_OK,
       {"GetParameterType x 4", "GetParameterDatatype x 2", "GetParameterEnumItems x 2"},
       "keep",
       2},
      {"an enumeration without items answers the items' result",
       guixml::TYPE_DD_ENUM8,
       guixml::PAR_VARIABLE,
       false,
       {},
       S_FALSE,
       {"GetParameterType x 2", "GetParameterDatatype x 2", "GetParameterEnumItems x 2"},
       "keep",
       0},
      {"a float reads its format",
       guixml::TYPE_DD_FLOAT,
       guixml::PAR_VARIABLE,
       true,
       {},
       S_OK,
       {"GetParameterType x 2", "GetParameterFormat x 2"},
       "5.2f",
       0},
      {"a format read that answers S_FALSE leaves the type's result",
       guixml::TYPE_DD_FLOAT,
       guixml::PAR_META,
       true,
       {{"GetParameterFormat", S_FALSE}},
       S_OK,
       {"GetParameterType x 1", "GetParameterFormat x 1"},
       "5.2f",
       0},
      {"the type's own S_FALSE is the answer",
       guixml::TYPE_DD_INT16,
       guixml::PAR_VARIABLE,
       true,
       {{"GetParameterType", S_FALSE}},
       S_FALSE,
       {"GetParameterType x 2", "GetParameterFormat x 2"},
       "5.2f",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DescriptionBench b;
    ScriptedModel::Parameter p;
    p.type = c.type;
    p.declaredType = c.type;
    p.handling = guixml::kREADWRITE;
    p.sizeInBit = 16;
    p.storage = "STATIC";
    p.handlingText = "READWRITE";
    p.format = "5.2f";
    if (c.withItems) p.enumItems = itemTable({{"Off", 0, "", "off"}, {"On", 1, "", "on"}});
    b.model->parameters["x"] = p;
    for (const auto& [member, answer] : c.answers) b.model->answer(member, answer);
    b.info.m_strFormat = "keep";
    EXPECT_EQ(b.info.ReadParameterType("x", c.asked, b.model->identity()), c.result);
    EXPECT_EQ(b.model->calls(), c.calls);
    EXPECT_EQ(b.info.m_strFormat, c.format);
    EXPECT_EQ(b.info.m_eVarType, c.type);
    EXPECT_EQ(b.info.m_eHandlingType, guixml::kREADWRITE);
    EXPECT_EQ(b.info.m_items.Count(), c.items);
  }
  // The declaration's texts and numbers.
  DescriptionBench b;
  ScriptedModel::Parameter p;
  p.type = guixml::TYPE_DD_ENUM8;
  p.declaredType = guixml::TYPE_DD_ENUM16;
  p.sizeInBit = 16;
  p.conditionalAttribute = 4;
  p.storage = "DYNAMIC";
  p.handlingText = "READONLY";
  b.model->parameters["x"] = p;
  b.info.ReadParameterType("x", guixml::PAR_VARIABLE, b.model->identity());
  EXPECT_EQ(b.info.m_eVarType, guixml::TYPE_DD_ENUM16);
  EXPECT_EQ(b.info.m_nSizeInBit, 16);
  EXPECT_EQ(b.info.m_nConditionalAttribute, 4);
  EXPECT_EQ(b.info.m_strStorage + "|" + b.info.m_strHandling, "DYNAMIC|READONLY");
  p.format = "x";
  p.alignment = "LEFT";
  p.style = "BOLD";
  p.displayCondition = guixml::kDISPLAYNOTZERO;
  p.conditionalFormat = 1;
  b.model->parameters["y"] = p;
  EXPECT_EQ(b.info.ReadParameterFormat("y", guixml::PAR_VARIABLE, b.model->identity()), S_OK);
  EXPECT_EQ(b.info.m_strFormat + "|" + b.info.m_strAlignment + "|" + b.info.m_strStyle,
            "x|LEFT|BOLD");
  EXPECT_EQ(b.info.m_eDisplayCondition, guixml::kDISPLAYNOTZERO);
  EXPECT_EQ(b.info.m_bConditionalFormat, 1);
}

// Every read the parameter information makes, on the model given.
using Read = testing_support::TableStep<void(CEnumParameterInfo&, plat::Unknown*, CondLabelMap&)>;
struct NamedRead {
  const char* member;
  Read read;
};
const NamedRead kReads[] = {
    {"GetParameterInfo",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) {
       EXPECT_EQ(i.ReadParameterInfo("x", "", "", guixml::PAR_VARIABLE, m), S_FALSE);
     }},
    {"GetParameterType",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) {
       EXPECT_EQ(i.ReadParameterType("x", guixml::PAR_VARIABLE, m), S_FALSE);
     }},
    {"GetParameterDatatype",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) {
       EXPECT_EQ(i.ReadParameterDatatype("x", guixml::PAR_VARIABLE, m), S_FALSE);
     }},
    {"GetParameterFormat",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) {
       EXPECT_EQ(i.ReadParameterFormat("x", guixml::PAR_VARIABLE, m), S_FALSE);
     }},
    {"GetParameterEnumItems",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) {
       EXPECT_EQ(i.ReadParameterEnumItems("x", guixml::PAR_VARIABLE, m), S_FALSE);
     }},
    {"GetConditionalLabelData", [](CEnumParameterInfo& i, plat::Unknown* m,
                                   CondLabelMap& map) { i.ReadConditionalLabels("x", m, map); }},
    {"GetLanguage",
     [](CEnumParameterInfo& i, plat::Unknown* m, CondLabelMap&) { i.ReadLanguage(m); }},
    {"GetHelpFilePath", [](CEnumParameterInfo& i, plat::Unknown* m,
                           CondLabelMap&) { EXPECT_EQ(i.PrepareParameterHelp(m), S_FALSE); }},
};

// The fields a read may change, as one text.
std::string fieldsOf(const CEnumParameterInfo& i, const CondLabelMap& map) {
  return i.m_strLabel + "|" + std::to_string(i.m_eVarType) + "|" + i.m_strStorage + "|" +
         i.m_strFormat + "|" + std::to_string(i.m_varEnumItems.vt()) + "|" + i.m_strLanguage + "|" +
         i.m_strHelpCommand + "|" + std::to_string(map.entries().size());
}

void fill(CEnumParameterInfo& i, CondLabelMap& map) {
  i.m_strLabel = "Label";
  i.m_eVarType = guixml::TYPE_DD_INT8;
  i.m_strStorage = "STATIC";
  i.m_strFormat = "d";
  i.m_varEnumItems = Variant(1);
  i.m_strLanguage = "de";
  i.m_strHelpCommand = "help";
  i.m_bConditionalLabel = 1;
  map.Insert("1", "One", "");
}

TEST(ParameterInfo, WithoutTheModelsInterfaceNothingIsReadAndTheAnswerIs1) {
  for (const bool null : {true, false}) {
    for (const NamedRead& r : kReads) {
      SCOPED_TRACE(std::string(r.member) + (null ? " null" : " no interface"));
      GuiFrameworkBase::LibraryShare share;
      CEnumParameterInfo info(share);
      CondLabelMap map;
      fill(info, map);
      auto refusing = plat::makeObject<RefusingObject>(plat::E_NOINTERFACE);
      r.read(info, null ? nullptr : refusing.get(), map);
      // Only the language is set, to English.
      std::string expected = "Label|3|STATIC|d|3|de|help|1";
      if (std::string_view(r.member) == "GetLanguage") expected = "Label|3|STATIC|d|3|en|help|1";
      EXPECT_EQ(fieldsOf(info, map), expected);
    }
  }
}

TEST(ParameterInfo, AModelFailureIsRaisedWithTheModelsErrorAndTheFieldsReadBeforeStay) {
  for (const NamedRead& r : kReads) {
    SCOPED_TRACE(r.member);
    DescriptionBench b;
    CondLabelMap map;
    fill(b.info, map);
    b.model->parameters["x"] = ScriptedModel::Parameter{};
    b.model->answer(r.member, plat::E_INVALIDARG, "No such parameter");
    const plat::ComError e =
        testing_support::raised([&] { r.read(b.info, b.model->identity(), map); });
    EXPECT_EQ(e.hresult(), plat::E_INVALIDARG);
    EXPECT_EQ(e.source(), "{08489A39-7B55-418F-97CE-3A8A477893DA}");
    EXPECT_EQ(e.description(), "No such parameter");
    const std::string language = std::string_view(r.member) == "GetLanguage" ? "en" : "de";
    EXPECT_EQ(fieldsOf(b.info, map), "Label|3|STATIC|d|3|" + language + "|help|1");
  }
  // A question for the interface that fails otherwise is raised the same way.
  GuiFrameworkBase::LibraryShare share;
  CEnumParameterInfo info(share);
  auto refusing = plat::makeObject<RefusingObject>(plat::E_FAIL);
  const plat::ComError e = testing_support::raised(
      [&] { info.ReadParameterInfo("x", "", "", guixml::PAR_VARIABLE, refusing.get()); });
  EXPECT_EQ(e.hresult(), plat::E_FAIL);
  EXPECT_EQ(e.source(), "{08489A39-7B55-418F-97CE-3A8A477893DA}");
}

std::vector<std::string> entriesOf(const CondLabelMap& map) {
  std::vector<std::string> out;
  for (const auto& [key, texts] : map.entries())
    out.push_back(key + "|" + texts.label + "|" + texts.tooltip);
  return out;
}

TEST(ParameterInfo, ConditionalLabelsFillTheMapOnlyFromAnAnswerOf0) {
  const Variant rows = ScriptedModel::table({
      {Variant("2"), Variant("Two"), Variant("Tip two")},
      {Variant(""), Variant("dropped"), Variant("dropped")},
      {Variant(3), Variant::nullString(), Variant(7)},
      {Variant("2"), Variant(""), Variant("Tip again")},
      {Variant("4")},
  });
  struct Case {
    const char* what;
    std::int32_t conditional;
    Variant labels;
    plat::HRESULT answer;
    Calls calls;
    std::vector<std::string> entries;
  } cases[] = {
      {"a label without variants asks nothing", 0, rows, S_OK, {}, {"old|Old|"}},
      {"an answer of S_FALSE leaves the map",
       1,
       rows,
       S_FALSE,
       {"GetConditionalLabelData x"},
       {"old|Old|"}},
      {"an answer of 0 without a table empties the map",
       1,
       Variant(5),
       S_OK,
       {"GetConditionalLabelData x"},
       {}},
      {"the rows: an empty key dropped, a repeated key takes its texts that are not empty",
       1,
       rows,
       S_OK,
       {"GetConditionalLabelData x"},
       {"2|Two|Tip again", "3||7", "4||"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DescriptionBench b;
    ScriptedModel::Parameter p;
    p.conditionalLabels = c.labels;
    b.model->parameters["x"] = p;
    b.model->answer("GetConditionalLabelData", c.answer);
    CondLabelMap map;
    map.Insert("old", "Old", "");
    b.info.m_bConditionalLabel = static_cast<std::uint8_t>(c.conditional);
    b.info.ReadConditionalLabels("x", b.model->identity(), map);
    EXPECT_EQ(b.model->calls(), c.calls);
    EXPECT_EQ(entriesOf(map), c.entries);
  }
}

TEST(ParameterInfo, TheLabelMapLooksUpTrimmedKeysAndFallsBackToTheLastOne) {
  CondLabelMap map;
  map.Insert("2", "Two", "Tip two");
  map.Insert("10", "Ten", "");
  std::string label = "none", tooltip = "none";
  EXPECT_FALSE(map.Lookup("   ", &label, &tooltip));  // no key looked up yet
  EXPECT_EQ(label + tooltip, "nonenone");
  EXPECT_TRUE(map.Lookup(" 2\t", &label, &tooltip));
  EXPECT_EQ(label + "|" + tooltip + "|" + map.m_strLastKey, "Two|Tip two|2");
  label = tooltip = "";
  EXPECT_TRUE(map.Lookup("", &label, &tooltip));  // '2' again
  EXPECT_EQ(label, "Two");
  EXPECT_FALSE(map.Lookup("9", &label, &tooltip));
  EXPECT_EQ(label + "|" + map.m_strLastKey, "Two|9");
  EXPECT_TRUE(map.Lookup("10", &label, &tooltip));
  EXPECT_FALSE(map.Lookup("1", &label, &tooltip));  // exact keys only

  // Keys in the order of their UTF-16 forms: a character beyond U+FFFF (a surrogate pair)
  // before one of U+E000 to U+FFFF, which its UTF-8 bytes would put after it.
  CondLabelMap ordered;
  for (const char* key : {"\xEF\xBC\xA1", "b", "\xF0\x9F\x98\x80", "a"})
    ordered.Insert(key, "", "");
  std::vector<std::string> keys;
  for (const auto& [key, texts] : ordered.entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
}

TEST(ParameterInfo, TheVariableNameGoesBelowATooltipThatHasText) {
  GuiFrameworkBase::LibraryShare share;
  CEnumParameterInfo info(share);
  info.SetVariableName("level");
  const std::pair<std::string, std::string> cases[] = {
      {"", "Variable: level"},
      {"The level", "The level\r\n\r\nVariable: level"},
  };
  for (const auto& [tooltip, expected] : cases) {
    std::string text = tooltip;
    info.AppendVariableName(text);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace guifw_base_testing
