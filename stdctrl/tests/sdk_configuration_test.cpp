// The SDK configuration as the function window reads an entry and a modal function's label.
#include "stdctrl/src/sdk_configuration.h"

#include <gtest/gtest.h>

#include "stdctrl/fuzz/sdk_configuration_entry.h"
#include "testing/corpus_replay.h"
#include "testing/error_of.h"

namespace VXRHCRVH__000Ctrl {
namespace {

std::unique_ptr<plat::XmlDocument> document(const std::string& text) {
  auto d = std::make_unique<plat::XmlDocument>();
  EXPECT_TRUE(d->loadXML(text)) << text;
  return d;
}

TEST(CtrlSdkConfiguration, AnEntryIsTheFirstGuiChildOfItsFunctionWithItsSettings) {
  struct Case {
    std::string text;
    std::optional<std::string> progId;  // nullopt: no entry
    bool isOnline, requiresOnline;
    std::optional<std::int32_t> bottomBar;
  };
  const auto none = std::nullopt;
  const Case cases[] = {
      {R"(<C><GUI functionID="7"><ProgID value="A.B"/></GUI></C>)", "A.B", true, true, none},
      {R"(<C><GUI functionID="7"><IsOnline value="0"/><RequiresOnline value="2"/>)"
       R"(<BottomBarStyle value="1.5"/><ProgID value="A.B"/></GUI></C>)",
       "A.B", false, true, 2},
      {R"(<C><GUI functionID="7"><BottomBarStyle value="2.5"/><IsOnline value="on"/></GUI></C>)",
       "", false, true, 2},
      // The first entry of the function counts; a later setting replaces an earlier one.
      {R"(<C><GUI functionID="7"><ProgID value="A.B"/><ProgID value="C.D"/></GUI>)"
       R"(<GUI functionID="7"><ProgID value="E.F"/></GUI></C>)",
       "C.D", true, true, none},
      // The identifier is compared as text, and only among the document element's children.
      {R"(<C><GUI functionID="07"><ProgID value="A.B"/></GUI></C>)", none, true, true, none},
      {R"(<C><G><GUI functionID="7"><ProgID value="A.B"/></GUI></G></C>)", none, true, true, none},
  };
  for (const Case& c : cases) {
    const std::optional<SdkEntry> entry = FindSdkEntry(*document(c.text), "7");
    ASSERT_EQ(entry.has_value(), c.progId.has_value()) << c.text;
    if (!entry) continue;
    EXPECT_EQ(entry->progId, *c.progId) << c.text;
    EXPECT_EQ(entry->isOnline, c.isOnline) << c.text;
    EXPECT_EQ(entry->requiresOnline, c.requiresOnline) << c.text;
    EXPECT_EQ(entry->bottomBarStyle, c.bottomBar) << c.text;
  }
}

TEST(CtrlSdkConfiguration, ABottomBarStyleThatIsNoWholeNumberIsAnError) {
  struct Case {
    std::string value;
    std::int32_t error;
  };
  for (const Case& c : {Case{"wide", plat::rt::TypeMismatch}, Case{"1e300", plat::rt::Overflow},
                        Case{"2147483648", plat::rt::Overflow}}) {
    const auto d = document(R"(<C><GUI functionID="7"><BottomBarStyle value=")" + c.value +
                            R"("/></GUI></C>)");
    plat::ComError e = testing_support::raised([&] { FindSdkEntry(*d, "7"); });
    EXPECT_EQ(e.number(), c.error) << c.value;
  }
}

TEST(CtrlSdkConfiguration, TheModalLabelIsThatOfTheFirstModalEntryOfTheNumber) {
  struct Case {
    std::string text;
    std::string label;
  };
  const Case cases[] = {
      {R"(<C><GUI functionID="7"><Label value="A"/><Modal value="1"/></GUI></C>)", "A"},
      {R"(<C><GUI functionID="7.0"><Modal value="1"/><Label value="A"/></GUI></C>)", "A"},
      {R"(<C><GUI functionID="7"><Label value="A"/><Modal value="2"/></GUI>)"
       R"(<G><GUI functionID="7"><Label value="B"/><Modal value="1"/></GUI></G></C>)",
       "B"},
      {R"(<C><GUI functionID="x"><Label value="A"/><Modal value="1"/></GUI></C>)", ""},
      {R"(<C><GUI functionID="7"><Label value="A"/><Modal value="yes"/></GUI></C>)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ModalSdkLabel(*document(c.text), 7), c.label) << c.text;
}

TEST(CtrlSdkConfiguration, EverySeedOfTheFuzzCorpusReads) {
  EXPECT_GE(testing_support::replayCorpus("stdctrl/fuzz/sdk_configuration_corpus",
                                          fuzz::readSdkConfiguration),
            6u);
}

}  // namespace
}  // namespace VXRHCRVH__000Ctrl
