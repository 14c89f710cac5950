// The messages reader of the echo control: texts by language with English as the fallback,
// variable names, and the key itself for a key or language a query could not quote.
#include <gtest/gtest.h>

#include "sdkmodules/gwrecho/src/gwr_xml_labels.h"
#include "testing/temp_folder.h"

namespace gwr_echo_tests {
namespace {

using TKCRVE5HEchoCurveGUI::clsXmlLabels;

constexpr std::string_view kMessages = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <LCID id="en">
    <Message id="Message.cmdRefresh">Refresh</Message>
    <Message id="Message.Header">Echo Curve</Message>
  </LCID>
  <LCID id="de">
    <Message id="Message.cmdRefresh">Aktualisieren</Message>
  </LCID>
  <VAR_NAMES>
    <VarName id="VarName.Tag">tag</VarName>
  </VAR_NAMES>
</Root>
)";

TEST(GwrEchoLabels, TextsComeInTheLanguageThenInEnglishThenEmpty) {
  clsXmlLabels labels;
  ASSERT_TRUE(labels.ReadLabelsFromText(kMessages));
  struct Case {
    std::string_view language, key, text;
  };
  for (const Case& c :
       {Case{"", "Message.cmdRefresh", "Refresh"},
        Case{"de", "Message.cmdRefresh", "Aktualisieren"},
        Case{"de", "Message.Header", "Echo Curve"}, Case{"ru", "Message.Header", "Echo Curve"},
        Case{"de", "Message.Missing", ""}, Case{"de", "Message.\"quoted", "Message.\"quoted"},
        Case{"d\"e", "Message.Header", "Message.Header"}}) {
    SCOPED_TRACE(std::string(c.language) + " " + std::string(c.key));
    labels.LanguageId(c.language);
    EXPECT_EQ(labels.GetLabel(c.key), c.text);
  }
  EXPECT_EQ(labels.GetVarName("VarName.Tag"), "tag");
  EXPECT_EQ(labels.GetVarName("VarName.Descriptor"), "");
  EXPECT_EQ(labels.GetVarName("VarName.\"Tag"), "VarName.\"Tag");
}

TEST(GwrEchoLabels, AMissingOrBrokenFileLeavesEveryTextEmpty) {
  testing_support::TempFolder folder;
  clsXmlLabels labels;
  labels.DataPath(folder.path() + "/");
  EXPECT_FALSE(labels.ReadLabels());
  EXPECT_EQ(labels.GetLabel("Message.cmdRefresh"), "");
  folder.make("CVEchoMessages.xml", "<Root><LCID id=\"en\">");
  EXPECT_FALSE(labels.ReadLabels());
  EXPECT_EQ(labels.GetLabel("Message.cmdRefresh"), "");
  folder.make("CVEchoMessages.xml", std::string(kMessages));
  EXPECT_TRUE(labels.ReadLabels());
  EXPECT_EQ(labels.GetLabel("Message.cmdRefresh"), "Refresh");
}

}  // namespace
}  // namespace gwr_echo_tests
