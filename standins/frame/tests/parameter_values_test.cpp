// The values of a download step in the DTM's parameter document: an enumerator takes its index
// or the name or description of one of its entries, and a text that is neither is refused
// naming the variable and the entries it takes.
#include "standins/frame/parameter_values.h"

#include <gtest/gtest.h>

#include "standins/frame/frame_container.h"

namespace FdtFrame {
namespace {

// A parameter document with one enumerator whose present value is 47 ("in").
std::string unitsDocument(std::string_view present = "47") {
  return "<FDT xmlns:fdt=\"urn:parameters\"><fdt:DtmVariable name=\"level_units\"><fdt:Value "
         "readAccess=\"1\" writeAccess=\"1\"><fdt:Variant dataType=\"enumerator\">"
         "<fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"" +
         std::string(present) +
         "\" name=\"in\" descriptor=\"Inches\"/></fdt:Variable><fdt:EnumeratorEntries>"
         "<fdt:EnumeratorEntry index=\"47\" name=\"in\" descriptor=\"Inches\"/>"
         "<fdt:EnumeratorEntry index=\"48\" name=\"cm\" descriptor=\"Centimeters\"/>"
         "<fdt:EnumeratorEntry index=\"45\" name=\"m\" descriptor=\"Meters\"/>"
         "</fdt:EnumeratorEntries></fdt:EnumeratorVariable></fdt:Variant></fdt:Value>"
         "</fdt:DtmVariable></FDT>";
}

std::string presentIndex(const std::string& doc) {
  const std::string mark = "<fdt:Variable><fdt:EnumeratorEntry index=\"";
  const std::size_t at = doc.find(mark);
  if (at == std::string::npos) return "(none)";
  const std::size_t start = at + mark.size();
  return doc.substr(start, doc.find('"', start) - start);
}

TEST(DownloadValues, AnEnumeratorTakesItsIndexOrTheNameOrDescriptionOfAnEntry) {
  const std::string schemas = FrameContainer::defaultSchemaFolder();
  const std::pair<std::string, std::string> cases[] = {
      {"48", "48"},
      {"cm", "48"},
      {"CM", "48"},
      {"meters", "45"},
      {"Inches", "47"},
      // An index the variable does not list goes to the DTM, which decides.
      {"99", "99"},
  };
  for (const auto& [given, index] : cases) {
    SCOPED_TRACE(given);
    const std::string doc = withValues(unitsDocument(), schemas, {{"level_units", given}});
    EXPECT_EQ(presentIndex(doc), index);
    // The DTM that holds that index took the value as given.
    EXPECT_TRUE(valuesNotTaken(unitsDocument(index), schemas, {{"level_units", given}}).empty());
  }
}

TEST(DownloadValues, AnEnumeratorTextThatNamesNoEntryIsRefusedWithTheEntries) {
  const std::string schemas = FrameContainer::defaultSchemaFolder();
  for (const char* given : {"bogus", "-1", "4294967296", "4 8", ""}) {
    SCOPED_TRACE(given);
    try {
      withValues(unitsDocument(), schemas, {{"level_units", given}});
      ADD_FAILURE() << "taken";
    } catch (const ValueRefused& e) {
      EXPECT_EQ(std::string(e.what()), "the variable \"level_units\" has no value \"" +
                                           std::string(given) +
                                           "\": it takes 47 (in), 48 (cm), 45 (m)");
    }
  }
  // A DTM that kept its own value is named with what it holds.
  EXPECT_EQ(valuesNotTaken(unitsDocument("47"), schemas, {{"level_units", "cm"}}),
            std::vector<std::string>{"level_units=cm (it holds 47)"});
}

// A document with a device element tagged "LT-101  ", the tag, a descriptor of the same text and a
// number.
std::string deviceDocument() {
  auto text = [](std::string_view name) {
    return "<fdt:DtmVariable name=\"" + std::string(name) +
           "\"><fdt:Value writeAccess=\"1\"><fdt:Variant dataType=\"packedAscii\">"
           "<fdt:StringData string=\"LT-101  \"/></fdt:Variant></fdt:Value></fdt:DtmVariable>";
  };
  return "<FDT xmlns:fdt=\"urn:parameters\"><DtmDevice fdt:tag=\"LT-101  \">" + text("tag") +
         text("descriptor") +
         "<fdt:DtmVariable name=\"damping\"><fdt:Value writeAccess=\"1\"><fdt:Variant "
         "dataType=\"float\"><fdt:NumberData number=\"1\"/></fdt:Variant></fdt:Value>"
         "</fdt:DtmVariable></DtmDevice></FDT>";
}

TEST(DownloadValues, ANumberTakesADecimalNumberOnlyAndOtherTextIsRefusedNamingWhatItHolds) {
  const std::string schemas = FrameContainer::defaultSchemaFolder();
  for (const char* given : {"2.5", "-3", "+4", "1e3", ".5", "7.", "1E-2"}) {
    SCOPED_TRACE(given);
    const std::string doc = withValues(deviceDocument(), schemas, {{"damping", given}});
    EXPECT_NE(doc.find("number=\"" + std::string(given) + "\""), std::string::npos) << doc;
  }
  for (const char* given : {"abc", "1,5", "0x10", "inf", "nan", "", " 1", "1 ", "--1", "1e", "."}) {
    SCOPED_TRACE(given);
    try {
      withValues(deviceDocument(), schemas, {{"damping", given}});
      ADD_FAILURE() << "taken";
    } catch (const ValueRefused& e) {
      EXPECT_EQ(std::string(e.what()), "the variable \"damping\" takes a number: \"" +
                                           std::string(given) + "\" is not a number (it holds 1)");
    }
  }
}

// The DTM takes the device's tag from the device element: the tag is set there as well, and only
// the tag.
TEST(DownloadValues, TheTagIsSetOnTheDeviceElementAsWell) {
  const std::string schemas = FrameContainer::defaultSchemaFolder();
  const std::string tagged = withValues(deviceDocument(), schemas, {{"tag", "NEWTAG"}});
  EXPECT_NE(tagged.find("<DtmDevice fdt:tag=\"NEWTAG\">"), std::string::npos) << tagged;
  EXPECT_TRUE(valuesNotTaken(tagged, schemas, {{"tag", "NEWTAG"}}).empty());
  const std::string described = withValues(deviceDocument(), schemas, {{"descriptor", "TANK"}});
  EXPECT_NE(described.find("<DtmDevice fdt:tag=\"LT-101  \">"), std::string::npos) << described;
}

}  // namespace
}  // namespace FdtFrame
