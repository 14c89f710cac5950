// Typed INI entries: every type code written and read back under a point and a comma locale,
// whole sections read into collections, and the INI file name of a program file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "platform/automation/locale.h"
#include "platform/com/classes.h"
#include "platform/win/clock.h"
#include "stdlib/infra/ini_collection.h"
#include "testing/locales.h"
#include "testing/temp_folder.h"

namespace VXRHCRVH__000Vav {
namespace {

class IniFile : public ::testing::Test {
 protected:
  void write(const std::string& content) { testing_support::TempFolder::write(file_, content); }

  testing_support::TempFolder folder_;
  std::string file_ = folder_ / "Dev.ini";
};

plat::Variant decimalOf(const char* text) {
  return plat::Variant(text).changeType(plat::VT_DECIMAL);
}

TEST_F(IniFile, EveryTypeCodeRoundTripsUnderPointAndCommaLocales) {
  const plat::Variant values[] = {
      plat::Variant(std::int16_t{-1234}),
      plat::Variant(std::int32_t{70000}),
      plat::Variant(1.5f),
      plat::Variant(-2.25e-3),
      plat::Variant::currency(123456789),
      plat::Variant::date(plat::oleDateFromParts(2024, 2, 29, 13, 45, 30)),
      plat::Variant("text with = sign; and Ünïcödé"),
      plat::Variant(true),
      plat::Variant(false),
      decimalOf("12.75"),
      plat::Variant(std::uint8_t{200}),
  };
  for (const plat::Locale& locale : {plat::Locale::english(), testing_support::germanLocale()}) {
    plat::LocaleScope scope(locale);
    auto ini = plat::makeObject<CIniCollection>();
    int n = 0;
    for (const plat::Variant& v : values) {
      const std::string name = "v" + std::to_string(n++);
      SCOPED_TRACE(name + " " + plat::vtName(v.vt()) + " under " + locale.decimalSeparator);
      ASSERT_TRUE(ini->WriteIniFileTypedEntry(file_, "Defaults", name, v));
      plat::Variant back;
      ASSERT_TRUE(ini->ReadIniFileTypedEntry(file_, "Defaults", name, back));
      EXPECT_EQ(back.vt(), v.vt());
      if (v.vt() == plat::VT_DATE)
        EXPECT_NEAR(back.dateValue(), v.dateValue(), 1e-9);
      else
        EXPECT_TRUE(back.identical(v)) << back.toText();
    }
  }
}

TEST_F(IniFile, PointsAreDecimalSeparatorsUnderEveryLocale) {
  write(
      "[D]\nr.TYPE=5\nr.Value=1.5\nc.TYPE=5\nc.Value=1,5\nf.TYPE=4\nf.Value=0.25\nm.TYPE=14\nm.Value=2.5\n"
      "g.TYPE=5\ng.Value=1.234,5\n");
  struct Case {
    const char* name;
    double english;
    double german;
  };
  // "1.234,5" is grouped German text: it reads under the comma locale only.
  const Case cases[] = {
      {"r", 1.5, 1.5}, {"c", 1.5, 1.5}, {"f", 0.25, 0.25}, {"m", 2.5, 2.5}, {"g", 0.0, 1234.5}};
  for (bool german : {false, true}) {
    plat::LocaleScope scope(german ? testing_support::germanLocale() : plat::Locale::english());
    auto ini = plat::makeObject<CIniCollection>();
    for (const Case& c : cases) {
      plat::Variant v;
      EXPECT_TRUE(ini->ReadIniFileTypedEntry(file_, "D", c.name, v));
      EXPECT_DOUBLE_EQ(v.toR8(), german ? c.german : c.english) << c.name << " german=" << german;
    }
  }
}

TEST_F(IniFile, TextsThatDoNotConvertGiveTheDefaultsOfTheirTypes) {
  write(
      "[D]\ni.TYPE=2\ni.Value=abc\nd.TYPE=7\nd.Value=soon\nb.TYPE=11\nb.Value=maybe\nr.TYPE=5\nr.Value=x\n"
      "o.TYPE=99\no.Value=1\nn.TYPE=-3\nn.Value=1\nt.TYPE=notanumber\nt.Value=1\nu.Value=free\n"
      "e.TYPE=8\ne.Value=\ny.TYPE=17\ny.Value=300\n");
  auto ini = plat::makeObject<CIniCollection>();
  struct Case {
    const char* name;
    bool found;
    plat::Variant expected;
  };
  const Case cases[] = {
      {"i", true, plat::Variant(std::int16_t{0})},
      {"d", true, plat::Variant::date(plat::oleDateFromParts(2000, 1, 1))},
      {"b", true, plat::Variant(false)},
      {"r", true, plat::Variant(std::int16_t{0})},
      {"o", true, plat::Variant()},
      {"n", true, plat::Variant()},
      {"t", true, plat::Variant()},
      {"u", true, plat::Variant()},  // no type entry: Empty
      {"e", false, plat::Variant("")},
      {"y", true, plat::Variant(std::int16_t{0})},  // out of the byte range
      {"missing", false, plat::Variant()},
  };
  for (const Case& c : cases) {
    plat::Variant v = plat::Variant("stale");
    EXPECT_EQ(ini->ReadIniFileTypedEntry(file_, "D", c.name, v), c.found) << c.name;
    EXPECT_TRUE(v.identical(c.expected)) << c.name << ": " << plat::vtName(v.vt());
  }
}

TEST_F(IniFile, LongValuesComeBackWhole) {
  auto ini = plat::makeObject<CIniCollection>();
  const std::string longText(1000, 'x');
  ASSERT_TRUE(ini->WriteIniFileTypedEntry(file_, "S", "long", plat::Variant(longText)));
  plat::Variant v;
  ASSERT_TRUE(ini->ReadIniFileTypedEntry(file_, "S", "long", v));
  EXPECT_EQ(v.str(), longText);
}

TEST_F(IniFile, WritingEmptyAndUnwritableValues) {
  auto ini = plat::makeObject<CIniCollection>();
  EXPECT_TRUE(ini->WriteIniFileTypedEntry(file_, "S", "nothing", plat::Variant()));
  plat::Variant v("stale");
  EXPECT_FALSE(ini->ReadIniFileTypedEntry(file_, "S", "nothing", v));
  EXPECT_TRUE(v.isEmpty());

  EXPECT_FALSE(ini->WriteIniFileTypedEntry(file_, "S", "null", plat::Variant::null()));
  EXPECT_FALSE(
      ini->WriteIniFileTypedEntry(file_, "S", "array", plat::Variant::array(plat::VT_I4, 0, 2)));
  // A file that cannot be written: the type entry fails and so does the call.
  EXPECT_FALSE(
      ini->WriteIniFileTypedEntry(folder_ / "no/such/folder/x.ini", "S", "v", plat::Variant(1)));
  EXPECT_FALSE(ini->WriteIniFileTypedEntry(file_, "S", "bad\nname", plat::Variant(1)));
}

TEST_F(IniFile, ReadIniFileCollectsNamesInTheOrderOfTheirFirstLines) {
  write(
      "[Other]\nz.TYPE=2\nz.Value=9\n[Defaults]\na.TYPE=2\na.Value=1\nb.Value=two\na.Comment=x\n"
      "myvar.TYPE=8\nmyvar.Value=mine\nvar.TYPE=3\nvar.Value=7\nonlytype.TYPE=2\n.hidden=1\nr.TYPE=5\nr.Value=0.5\n");
  auto ini = plat::makeObject<CIniCollection>();
  plat::Collection col;
  col.Add(plat::Variant("left over"));
  ASSERT_TRUE(ini->ReadIniFile(file_, "defaults", col));
  ASSERT_EQ(col.Count(), 5);
  const char* names[] = {"a", "b", "myvar", "var", "r"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(col.KeyAt(i + 1), names[i]);
  EXPECT_TRUE(col.Item(plat::Variant("A")).identical(plat::Variant(std::int16_t{1})));
  EXPECT_TRUE(col.Item(plat::Variant("b")).isEmpty());
  EXPECT_EQ(col.Item(plat::Variant("myvar")).str(), "mine");
  EXPECT_TRUE(col.Item(plat::Variant("var")).identical(plat::Variant(std::int32_t{7})));
  EXPECT_DOUBLE_EQ(col.Item(plat::Variant("r")).toR8(), 0.5);

  EXPECT_TRUE(ini->ReadIniFile(file_, "NoSuchSection", col));
  EXPECT_EQ(col.Count(), 0);
  EXPECT_TRUE(ini->ReadIniFile(folder_ / "missing.ini", "Defaults", col));
  EXPECT_EQ(col.Count(), 0);
}

TEST_F(IniFile, ReadIniFileMatchesTheSuffixesWithTheirCase) {
  write(
      "[S]\nexact.TYPE=3\nexact.Value=7\nlowertype.type=3\nlowertype.Value=7\n"
      "uppervalue.TYPE=3\nuppervalue.VALUE=7\nboth.Type=3\nboth.value=7\n"
      "later.value=1\nlater.TYPE=3\nlater.Value=8\n");
  struct Case {
    const char* name;
    bool collected;
    plat::Variant value;
  } cases[] = {
      {"exact", true, plat::Variant(std::int32_t{7})},
      {"lowertype", true, plat::Variant()},  // no type entry: type code 0
      {"uppervalue", false, {}},
      {"both", false, {}},
      {"later", true, plat::Variant(std::int32_t{8})},
  };
  auto ini = plat::makeObject<CIniCollection>();
  plat::Collection col;
  ASSERT_TRUE(ini->ReadIniFile(file_, "S", col));
  EXPECT_EQ(col.Count(), 3);
  for (const Case& c : cases) {
    ASSERT_EQ(col.Contains(c.name), c.collected) << c.name;
    if (c.collected) {
      EXPECT_TRUE(col.Item(plat::Variant(c.name)).identical(c.value)) << c.name;
    }
  }
}

// A date serial outside 0100-01-01 .. 9999-12-31 is no date: the entry reads as missing (the
// default date) and a section read leaves it out, instead of a value that fails when used.
TEST_F(IniFile, DatesOutsideTheDateRangeAreNotFound) {
  write(
      "[D]\nlow.TYPE=7\nlow.Value=-657435\nhigh.TYPE=7\nhigh.Value=2958466\nhuge.TYPE=7\n"
      "huge.Value=1e300\nfirst.TYPE=7\nfirst.Value=-657434\nlast.TYPE=7\nlast.Value=2958465.5\n");
  auto ini = plat::makeObject<CIniCollection>();
  struct Case {
    const char* name;
    bool found;
    double serial;
  };
  const Case cases[] = {
      {"low", false, plat::oleDateFromParts(2000, 1, 1)},
      {"high", false, plat::oleDateFromParts(2000, 1, 1)},
      {"huge", false, plat::oleDateFromParts(2000, 1, 1)},
      {"first", true, -657434.0},
      {"last", true, 2958465.5},
  };
  for (const Case& c : cases) {
    plat::Variant v("stale");
    EXPECT_EQ(ini->ReadIniFileTypedEntry(file_, "D", c.name, v), c.found) << c.name;
    EXPECT_TRUE(v.identical(plat::Variant::date(c.serial))) << c.name;
  }
  plat::Collection col;
  ASSERT_TRUE(ini->ReadIniFile(file_, "D", col));
  ASSERT_EQ(col.Count(), 2);
  EXPECT_EQ(col.KeyAt(1), "first");
  EXPECT_EQ(col.KeyAt(2), "last");
}

TEST(IniFileName, ProgramFileNamesBecomeIniFileNames) {
  auto ini = plat::makeObject<CIniCollection>();
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"C:\\Drivers\\Dev.dll", "C:\\Drivers\\Dev.ini"},
      {"C:\\Drivers\\Dev", "C:\\Drivers\\Dev.ini"},
      {"a.b.c", "a.b.ini"},
      {"C:\\Drivers\\", "C:\\Drivers\\$$$.ini"},
      {"", "$$$.ini"},
      {"C:\\x.d\\Dev", "C:\\x.d\\Dev.ini"},
      {"/opt/x.d/Dev", "/opt/x.d/Dev.ini"},
      {"/opt/x.d/Dev.so", "/opt/x.d/Dev.ini"},
      {"/opt/dtm/", "/opt/dtm/$$$.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(ini->ApplicationToInifileName(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace VXRHCRVH__000Vav

namespace VXRHCRVH__000Vav {
namespace {

TEST(IniFileName, TheClassIsCreatedByItsProgId) {
  auto ini = plat::createObject<_CIniCollection>("VXRHCRVH__000Vav.CIniCollection");
  EXPECT_EQ(ini->ApplicationToInifileName("Dev.dll"), "Dev.ini");
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
