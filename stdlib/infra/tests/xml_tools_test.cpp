// XML text tools: values as XML text, the template folder and reading templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "platform/sys/process.h"
#include "stdlib/infra/xml_simple_variable.h"
#include "stdlib/infra/xml_tools.h"
#include "testing/error_of.h"
#include "testing/locales.h"
#include "testing/temp_folder.h"

namespace VXRHCRVH__000Vav {
namespace {

namespace fs = std::filesystem;
using plat::Variant;

TEST(XmlEscape, ReplacesTheSpecialCharactersAndBlanksControlCharacters) {
  struct Case {
    Variant value;
    const char* expected;
  } cases[] = {
      {Variant("a\"b&c'd/e<f=g>h"), "a&quot;b&amp;c&apos;d&#47;e&lt;f&#61;g&gt;h"},
      {Variant(" !#$%()*+,-.09:;?@AZ[\\]^_`az{|}~"), " !#$%()*+,-.09:;?@AZ[\\]^_`az{|}~"},
      {Variant("tab\there\r\nline"), "tab here  line"},
      {Variant(std::string("nul\0end", 7)), "nul end"},
      // Documents are UTF-8: characters outside ASCII stay as they are, also those no ANSI
      // code page has.
      {Variant("Füllstand Уровень 液位 €"), "Füllstand Уровень 液位 €"},
      // Characters XML does not allow become "?", one per ill-formed byte.
      {Variant("a\uFFFFb\uFFFEc\uFFFDd"), "a?b?c\uFFFDd"},
      {Variant("x\xFFy\xC3"), "x?y?"},
      {Variant("\xED\xA0\x80<"), "???&lt;"},
      {Variant("\xC0\xAF&\xF0\x9F\x98\x80"), "??&amp;\U0001F600"},
      {Variant(""), ""},
      {Variant(), ""},
      {Variant::null(), ""},
      {Variant(true), "True"},
      {Variant(false), "False"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(xmlTools::XmlEscape(c.value), c.expected);
  }
  // Also on a locale whose code page lacks the characters.
  plat::LocaleScope russian(testing_support::russianLocale());
  EXPECT_EQ(xmlTools::XmlEscape(Variant("液位 & Füllstand")), "液位 &amp; Füllstand");
}

TEST(XmlEscape, NumbersAndDatesAreLocaleIndependent) {
  plat::LocaleScope german(testing_support::germanLocale());
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Variant value;
    const char* expected;
  } cases[] = {
      {Variant(std::int32_t{-5}), "-5"},
      {Variant(std::int16_t{32767}), "32767"},
      {Variant(std::uint8_t{7}), "7"},
      {Variant(0.5), ".5"},
      {Variant(-0.25), "-.25"},
      {Variant(12.5), "12.5"},
      {Variant(1234567.0), "1234567"},
      {Variant(0.1f), ".1"},
      {Variant(1e20), "1E+20"},
      {Variant(inf), ""},
      {Variant(-inf), ""},
      {Variant(std::nan("")), ""},
      {Variant(static_cast<float>(inf)), ""},
      {Variant::currency(-2500), "-.25"},
      {Variant::currency(123450000), "12345"},
      {Variant::date(plat::DateSerial(2024, 3, 1) + plat::TimeSerial(13, 45, 0)), "2024-03-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(xmlTools::XmlEscape(c.value), c.expected);
  }
  // A reference gives the value it refers to.
  std::int32_t n = 42;
  EXPECT_EQ(xmlTools::XmlEscape(Variant::byRef(&n)), "42");
  // Values without text give an empty text.
  EXPECT_EQ(xmlTools::XmlEscape(Variant::bytes(reinterpret_cast<const std::uint8_t*>("ab"), 2)),
            "");
  EXPECT_EQ(xmlTools::XmlEscape(Variant::dispatch(nullptr)), "");
}

TEST(XmlEscape, EveryAsciiByteHasItsForm) {
  for (int c = 0; c < 0x80; ++c) {
    std::string expected(1, static_cast<char>(c));
    if (c < 0x20) expected = " ";
    switch (c) {
      case '"': expected = "&quot;"; break;
      case '&': expected = "&amp;"; break;
      case '\'': expected = "&apos;"; break;
      case '/': expected = "&#47;"; break;
      case '<': expected = "&lt;"; break;
      case '=': expected = "&#61;"; break;
      case '>': expected = "&gt;"; break;
      default: break;
    }
    const std::string text = std::string("a") + static_cast<char>(c) + "b";
    EXPECT_EQ(xmlTools::XmlEscape(Variant(text)), "a" + expected + "b") << c;
    EXPECT_EQ(xmlTools::XmlEscape(Variant(std::string(3, static_cast<char>(c)))),
              expected + expected + expected)
        << c;
  }
}

TEST(XmlEscape, NumbersAppendToWhatIsThere) {
  struct Case {
    Variant value;
    const char* expected;
  } cases[] = {
      {Variant(0.5), "x=\".5"},
      {Variant(-0.25), "x=\"-.25"},
      {Variant(10.5), "x=\"10.5"},
      {Variant(0.0), "x=\"0"},
      {Variant(1e-20), "x=\"1E-20"},
      {Variant(0.125f), "x=\".125"},
      {Variant(46375.0 + 1.0 / 86400.0), "x=\"46375.0000115741"},
  };
  for (const auto& c : cases) {
    std::string out = "x=\"";
    xmlTools::AppendXmlEscape(out, c.value);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(XmlEscape, LongTextsGrowTheResult) {
  EXPECT_EQ(xmlTools::XmlEscape(Variant(std::string(5000, '&'))).size(), 25000u);
  std::string mixed;
  for (int i = 0; i < 3000; ++i) mixed += "a\"";
  const std::string out = xmlTools::XmlEscape(Variant(mixed));
  EXPECT_EQ(out.size(), 3000u * 7);
  EXPECT_EQ(out.substr(out.size() - 7), "a&quot;");
}

class TemplateFolder : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder / "Sub"); }
  void write(const fs::path& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  testing_support::TempFolder temp_;
  fs::path folder{temp_.path()};
};

TEST_F(TemplateFolder, PathDefaultsToTheFolderBesideTheLibrary) {
  std::string empty;
  const std::string path = xmlTools::GetTemplatePath("SDKConf.xml", empty);
  std::string library =
      plat::moduleFolderOf(reinterpret_cast<const void*>(&xmlTools::DefaultTemplateFolder));
  library.pop_back();  // the trailing separator
  EXPECT_EQ(empty, library + "\\VXRHCRVH__000Vav");
  EXPECT_EQ(path, library + "\\VXRHCRVH__000Vav\\SDKConf.xml");

  std::string given = "/opt/templates";
  EXPECT_EQ(xmlTools::GetTemplatePath("Func.XML", given), "/opt/templates\\Func.XML");
  EXPECT_EQ(given, "/opt/templates");
}

TEST_F(TemplateFolder, ReadsTemplatesWholeWithEitherSeparator) {
  write("Func.XML", "<Function id=\"$(ID)\">\r\n</Function>");
  write("Sub/Ansi.xml", std::string("<a n=\"F\xFCllstand\"/>"));                  // Windows-1252
  write("Sub/Utf8.xml", std::string("\xEF\xBB\xBF<a n=\"F\xC3\xBCllstand\"/>"));  // UTF-8 with BOM
  std::string dir = folder.string();
  EXPECT_EQ(xmlTools::ReadTemplateFile("Func.XML", dir), "<Function id=\"$(ID)\">\r\n</Function>");
  std::string sub = folder.string() + "\\Sub";
  EXPECT_EQ(xmlTools::ReadTemplateFile("Ansi.xml", sub), "<a n=\"Füllstand\"/>");
  EXPECT_EQ(xmlTools::ReadTemplateFile("Utf8.xml", sub), "<a n=\"Füllstand\"/>");
  // A name differing in case is found as the folder holds it.
  EXPECT_EQ(xmlTools::ReadTemplateFile("func.xml", dir), "<Function id=\"$(ID)\">\r\n</Function>");
}

TEST_F(TemplateFolder, MissingOrUnreadableTemplatesGiveAnEmptyTextAndAreNotCreated) {
  std::string dir = folder.string();
  EXPECT_EQ(xmlTools::ReadTemplateFile("Absent.xml", dir), "");
  EXPECT_FALSE(fs::exists(folder / "Absent.xml"));
  EXPECT_EQ(xmlTools::ReadTemplateFile("Sub", dir), "");  // a folder
  std::string missingFolder = (folder / "none").string();
  EXPECT_EQ(xmlTools::ReadTemplateFile("x.xml", missingFolder), "");
  EXPECT_FALSE(fs::exists(folder / "none"));
}

TEST_F(TemplateFolder, NamesThatLeaveTheFolderAreRefused) {
  write("secret.xml", "<secret/>");
  write("Sub/Inner.xml", "<inner/>");
  const std::string sub = (folder / "Sub").string();
  const char* names[] = {
      "../secret.xml",
      "..\\secret.xml",
      "Inner/../../secret.xml",
      "Inner\\..\\..\\secret.xml",
      "..",
      "/etc/passwd",
      "\\secret.xml",
      "\\\\server\\share\\a.xml",
      "C:secret.xml",
      "c:\\secret.xml",
      "Z:/secret.xml",
  };
  for (const char* name : names) {
    std::string given = sub;
    const plat::ComError e =
        testing_support::raised([&] { xmlTools::ReadTemplateFile(name, given); });
    EXPECT_EQ(e.number(), plat::rt::InvalidCall) << name;
    EXPECT_NE(e.description().find("leaves the template folder"), std::string::npos) << name;
    EXPECT_EQ(testing_support::errorOf([&] { xmlTools::GetTemplatePath(name, given); }),
              plat::rt::InvalidCall)
        << name;
    std::string empty;
    EXPECT_EQ(testing_support::errorOf([&] { xmlTools::GetTemplatePath(name, empty); }),
              plat::rt::InvalidCall)
        << name;
    EXPECT_EQ(empty, "") << name;  // the folder is not defaulted for a refused name
  }
  // Names that merely contain dots stay inside.
  std::string given = sub;
  EXPECT_EQ(xmlTools::ReadTemplateFile("Inner.xml", given), "<inner/>");
  EXPECT_EQ(xmlTools::GetTemplatePath("..a.xml", given), sub + "\\..a.xml");
  EXPECT_EQ(xmlTools::GetTemplatePath("a..\\b.xml", given), sub + "\\a..\\b.xml");
}

TEST(CXSimpleVariable, KeepsNameAndPlainValueOrObject) {
  auto v = plat::makeObject<CXSimpleVariable>();
  v->Name("Tag");
  double d = 2.5;
  v->Value(Variant::byRef(&d));
  d = 7;
  EXPECT_EQ(v->Name(), "Tag");
  EXPECT_EQ(v->Value().toR8(), 2.5);  // a copy of the value, not the reference
  auto other = plat::makeObject<CXSimpleVariable>();
  v->SetValue(plat::ComPtr<plat::Unknown>(other.get()));
  EXPECT_EQ(v->Value().objectPtr(), static_cast<plat::Unknown*>(other.get()));
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
