// The header area's entries, the lookups of a header place by mode and mapping, a module's
// header references and the logos.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

// The fields of each header entry, in their order, joined by "|": mapping, reference, status
// reference, use, origin, header variable type, module identifier, ProgID, initialisation
// string, width, height.
std::vector<std::string> headerEntriesOf(ReadModel& read) {
  std::vector<std::string> out;
  for (const auto& e : read.store().headerEntries)
    out.push_back(e->mapping + "|" + e->reference + "|" + e->statusRef + "|" + e->use + "|" +
                  std::to_string(e->origin) + "|" + std::to_string(e->varType) + "|" + e->moduleId +
                  "|" + e->moduleProgId + "|" + e->moduleInit + "|" + std::to_string(e->width) +
                  "|" + std::to_string(e->height));
  return out;
}

TEST(HeaderArea, EntriesAsTheirElementsSayTable) {
  expectEveryCase(
      {
          {"the origins",
           R"(<HEADER_AREA USE="ONLINE"><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN="META"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="b" VAR_REF="y" ORIGIN="METHODS"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="c" VAR_REF="z" ORIGIN="VARIABLE"/></HEADER_AREA>)",
           false,
           {"a|x||ONLINE|1|0||||0|0", "b|y||ONLINE|3|0||||0|0", "c|z||ONLINE|2|0||||0|0"}},
          {"any other origin is a variable",
           R"(<HEADER_AREA USE="GENERAL"><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN=""/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="b" VAR_REF="y" ORIGIN="meta"/></HEADER_AREA>)",
           true,
           {"a|x||GENERAL|2|0||||0|0", "b|y||GENERAL|2|0||||0|0"}},
          {"the header variable types",
           R"(<HEADER_AREA USE="GENERAL">
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN="VARIABLE" HEADER_VAR_TYPE="STATIC"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="b" VAR_REF="x" ORIGIN="VARIABLE" HEADER_VAR_TYPE="LED"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="c" VAR_REF="x" ORIGIN="VARIABLE" HEADER_VAR_TYPE="LED_HANDLING"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="d" VAR_REF="x" ORIGIN="VARIABLE" HEADER_VAR_TYPE="MODULE"/>
          </HEADER_AREA>)",
           false,
           {"a|x||GENERAL|2|1||||0|0", "b|x||GENERAL|2|2||||0|0", "c|x||GENERAL|2|3||||0|0",
            "d|x||GENERAL|2|4||||0|0"}},
          {"a header variable type in lower case",
           R"(<HEADER_AREA USE="GENERAL"><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN="VARIABLE" HEADER_VAR_TYPE="led"/></HEADER_AREA>)",
           true,
           {"a|x||GENERAL|2|0||||0|0"}},
          {"status, module and size",
           R"(<HEADER_AREA USE="OFFLINE"><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN="VARIABLE"
            VAR_STATUS="st" MOD_ID="mod" MOD_PROGID="Mod.Ctrl" MOD_INITSTRING="i=1" WIDTH="120" HEIGHT="40"/></HEADER_AREA>)",
           false,
           {"a|x|st|OFFLINE|2|0|mod|Mod.Ctrl|i=1|120|40"}},
          {"an image entry",
           R"(<HEADER_AREA USE="ONLINE"><IMAGE_HEADER LAYOUT_POSITION="logo" IMAGE_REF="pic"/></HEADER_AREA>)",
           false,
           {"logo|pic||ONLINE|5|0||||0|0"}},
          {"entries without a required attribute are dropped",
           R"(<HEADER_AREA USE="ONLINE"><VARIABLE_HEADER VAR_REF="x" ORIGIN="VARIABLE"/>
          <VARIABLE_HEADER STYLEGUIDE_MAPPING="a" ORIGIN="VARIABLE"/><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x"/>
          <IMAGE_HEADER LAYOUT_POSITION="p"/><IMAGE_HEADER IMAGE_REF="i"/>
          <OTHER/><VARIABLE_HEADER STYLEGUIDE_MAPPING="kept" VAR_REF="x" ORIGIN="VARIABLE"/></HEADER_AREA>)",
           true,
           {"kept|x||ONLINE|2|0||||0|0"}},
          {"an area without USE gives an empty use",
           R"(<HEADER_AREA><VARIABLE_HEADER STYLEGUIDE_MAPPING="a" VAR_REF="x" ORIGIN="VARIABLE"/></HEADER_AREA>
          <HEADER_AREA USE="ONLINE"><VARIABLE_HEADER STYLEGUIDE_MAPPING="b" VAR_REF="y" ORIGIN="VARIABLE"/></HEADER_AREA>)",
           false,
           {"a|x|||2|0||||0|0", "b|y||ONLINE|2|0||||0|0"}},
      },
      headerEntriesOf);
}

const char* kHeader = R"(
  <HEADER_AREA USE="ONLINE">
    <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="onlineVar" ORIGIN="META" VAR_STATUS="st"
      HEADER_VAR_TYPE="LED" MOD_ID="m1" MOD_PROGID="P.One" MOD_INITSTRING="x=1" WIDTH="10" HEIGHT="20"/>
    <VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="second" ORIGIN="VARIABLE" MOD_ID="m2"/>
    <IMAGE_HEADER LAYOUT_POSITION="L" IMAGE_REF="pic"/>
  </HEADER_AREA>
  <HEADER_AREA USE="OFFLINE"><VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="offlineVar" ORIGIN="VARIABLE" MOD_ID="m3"/></HEADER_AREA>
  <HEADER_AREA USE="GENERAL"><VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="generalVar" ORIGIN="METHODS" MOD_ID="m4"/></HEADER_AREA>
  <HEADER_AREA><VARIABLE_HEADER STYLEGUIDE_MAPPING="B" VAR_REF="noUse" ORIGIN="VARIABLE" MOD_ID="m5"/></HEADER_AREA>)";

TEST(HeaderArea, LookupsByModeAndMappingTable) {
  ReadModel read(kHeader);
  ASSERT_EQ(read.result, S_OK);
  struct Row {
    std::int32_t mode;
    const char* mapping;
    plat::HRESULT result;
    // Control info: identifier|ProgID|initialisation|width|height; variable reference:
    // parameter|origin|label reference|status|type. "keep" where nothing is written.
    const char* control;
    const char* variable;
  } rows[] = {
      {MODE_ONLINE, "A", S_OK, "m1|P.One|x=1|10|20", "onlineVar|1||st|2"},
      {MODE_OFFLINE, "A", S_OK, "m3|||0|0", "offlineVar|2|||0"},
      {MODE_GENERAL, "A", S_OK, "m4|||0|0", "generalVar|3|||0"},
      {7, "A", S_OK, "m4|||0|0", "generalVar|3|||0"},
      // An image entry takes part: its texts are empty.
      {MODE_ONLINE, "L", S_OK, "|||0|0", "pic|5|||0"},
      {MODE_OFFLINE, "L", S_FALSE, "keep", "keep"},
      // An entry whose area had no USE is matched by no mode.
      {MODE_GENERAL, "B", S_FALSE, "keep", "keep"},
      {MODE_ONLINE, "a", S_FALSE, "keep", "keep"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.mode) + " " + r.mapping);
    std::string id = "keep", progId = "keep", init = "keep";
    std::int32_t width = -7, height = -7;
    EXPECT_EQ(read.model->GetHeaderCtrlInfo(static_cast<Mode>(r.mode), r.mapping, &id, &progId,
                                            &init, &width, &height),
              r.result);
    EXPECT_EQ(r.result == S_OK ? id + "|" + progId + "|" + init + "|" + std::to_string(width) +
                                     "|" + std::to_string(height)
                               : id,
              r.control);
    std::string par = "keep", label = "keep", status = "keep";
    ParType origin = PAR_UNKNOWN;
    HeaderVarType type = HEADERVARTYPE_UNDEF;
    EXPECT_EQ(read.model->GetHeaderVarRef(static_cast<Mode>(r.mode), r.mapping, &par, &origin,
                                          &label, &status, &type),
              r.result);
    EXPECT_EQ(r.result == S_OK ? par + "|" + std::to_string(origin) + "|" + label + "|" + status +
                                     "|" + std::to_string(type)
                               : par + label + status,
              r.result == S_OK ? std::string(r.variable) : std::string("keepkeepkeep"));
  }
  // Null outputs are skipped where they may be.
  EXPECT_EQ(
      read.model->GetHeaderCtrlInfo(MODE_ONLINE, "A", nullptr, nullptr, nullptr, nullptr, nullptr),
      S_OK);
  std::string par, label;
  ParType origin = PAR_UNKNOWN;
  HeaderVarType type = HEADERVARTYPE_UNDEF;
  EXPECT_EQ(read.model->GetHeaderVarRef(MODE_ONLINE, "A", &par, &origin, &label, nullptr, &type),
            S_OK);
  EXPECT_EQ(par, "onlineVar");
}

TEST(HeaderArea, ModuleHeaderReferencesTable) {
  struct Row {
    const char* name;
    const char* refs;
    plat::HRESULT result;
    const char* offline;
    const char* online;
  } rows[] = {
      {"both", R"(<HEADER_REF ONLINE="on" OFFLINE="off"/>)", S_OK, "off", "on"},
      // Only the non-empty ones are written; the online one alone empties the offline one.
      {"online only", R"(<HEADER_REF OFFLINE="off"/><HEADER_REF ONLINE="on"/>)", S_OK, "keep",
       "on"},
      {"both empty changes nothing",
       R"(<HEADER_REF ONLINE="on"/><HEADER_REF ONLINE="" OFFLINE=""/>)", S_OK, "keep", "on"},
      {"a later one replaces both",
       R"(<HEADER_REF ONLINE="a" OFFLINE="b"/><HEADER_REF OFFLINE="c"/>)", S_OK, "c", "keep"},
      {"none", "", S_FALSE, "keep", "keep"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(
        std::string(
            R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="m"/></FUNCTION_ID><MODULE_DEC MOD_ID="m">)") +
        r.refs + "</MODULE_DEC>");
    ASSERT_EQ(read.result, S_OK);
    std::string offline = "keep", online = "keep";
    EXPECT_EQ(read.model->GetHeaderRefs("m", &offline, &online), r.result);
    EXPECT_EQ(offline, r.offline);
    EXPECT_EQ(online, r.online);
    EXPECT_EQ(read.model->GetHeaderRefs("other", &offline, &online), S_FALSE);
  }
}

std::vector<std::string> textsOf(const Variant& list) {
  std::vector<std::string> out;
  const auto& a = list.array();
  for (std::uint32_t i = 0; i < a.count(1); ++i)
    out.push_back(a.get(static_cast<std::int32_t>(i)).toText());
  return out;
}

TEST(Logos, ByTypeWithTheDataDirectory) {
  ReadModel read(R"(<METAINFORMATION><AUX_FILES>
      <LOGO TYPE="VENDOR" HREF="vendor.bmp"/><LOGO TYPE="DEVICE" HREF="device.bmp"/>
      <LOGO TYPE="VENDOR" HREF=""/><LOGO TYPE="VENDOR" HREF="second.bmp"/>
    </AUX_FILES></METAINFORMATION>)");
  ASSERT_EQ(read.result, S_OK);
  const std::string dir = read.store().dataDirectory;
  Variant vendors, devices;
  EXPECT_EQ(read.model->GetLogo(LOGO_VENDOR, &vendors), S_OK);
  EXPECT_EQ(textsOf(vendors),
            (std::vector<std::string>{dir + "vendor.bmp", "", dir + "second.bmp"}));
  EXPECT_EQ(read.model->GetLogo(LOGO_DEVICE, &devices), S_OK);
  EXPECT_EQ(textsOf(devices), (std::vector<std::string>{dir + "device.bmp"}));
}

TEST(Logos, OnlyVendorLogosNoLogosAndUnknownTypes) {
  ReadModel vendorOnly(
      R"(<METAINFORMATION><AUX_FILES><LOGO TYPE="VENDOR" HREF="v.bmp"/></AUX_FILES></METAINFORMATION>)");
  Variant list(7);
  EXPECT_EQ(vendorOnly.model->GetLogo(LOGO_DEVICE, &list), S_OK);
  EXPECT_TRUE(list.isArray());
  EXPECT_TRUE(textsOf(list).empty());

  ReadModel none("");
  Variant untouched(7);
  EXPECT_EQ(none.model->GetLogo(LOGO_VENDOR, &untouched), S_FALSE);
  EXPECT_EQ(untouched.toText(), "7");

  // A logo of another type is kept but is neither a vendor nor a device logo; one without TYPE
  // or HREF is not kept.
  ReadModel other(R"(<METAINFORMATION><AUX_FILES><LOGO TYPE="vendor" HREF="v.bmp"/>
      <LOGO HREF="x.bmp"/><LOGO TYPE="DEVICE"/></AUX_FILES></METAINFORMATION>)",
                  1, true);
  ASSERT_EQ(other.store().logos.size(), 1u);
  for (LogoType type : {LOGO_VENDOR, LOGO_DEVICE}) {
    Variant logos(7);
    EXPECT_EQ(other.model->GetLogo(type, &logos), S_OK);
    EXPECT_TRUE(textsOf(logos).empty());
  }
}

}  // namespace
