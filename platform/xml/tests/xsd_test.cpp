#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/xml/xml.h"
#include "testing/temp_folder.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

constexpr const char* kXsd =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <xs:element name=\"SDKConf\">\n"
    "    <xs:complexType><xs:sequence>\n"
    "      <xs:element name=\"GUI\" maxOccurs=\"unbounded\">\n"
    "        <xs:complexType>\n"
    "          <xs:sequence><xs:element name=\"Label\" minOccurs=\"0\"/></xs:sequence>\n"
    "          <xs:attribute name=\"functionID\" type=\"xs:int\" use=\"required\"/>\n"
    "          <xs:attribute name=\"id\" type=\"xs:string\"/>\n"
    "        </xs:complexType>\n"
    "      </xs:element>\n"
    "    </xs:sequence></xs:complexType>\n"
    "  </xs:element>\n"
    "</xs:schema>\n";

class XsdFolder : public ::testing::Test {
 protected:
  void SetUp() override { write("SDKConf.xsd", kXsd); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  }
  std::string xsd() const { return (folder / "SDKConf.xsd").string(); }

  testing_support::TempFolder temp_;
  fs::path folder{temp_.path()};
};

}  // namespace

TEST_F(XsdFolder, ValidFileIsValid) {
  std::string xml = write("SDKConf.xml",
                          "<SDKConf><GUI functionID=\"20000\" id=\"a\"><Label/></GUI>"
                          "<GUI functionID=\"23000\"/></SDKConf>");
  XsdValidation r = validateWithXsd(xml, xsd());
  EXPECT_TRUE(r.valid()) << r.reason;
  EXPECT_EQ(r.reason, "");
}

TEST_F(XsdFolder, InvalidFilesGiveTheReason) {
  struct Case {
    const char* what;
    const char* text;
    const char* inReason;
    long line;
  };
  const Case cases[] = {
      {"missing required attribute", "<SDKConf>\n<GUI id=\"a\"/>\n</SDKConf>", "functionID", 2},
      {"attribute of the wrong type", "<SDKConf>\n\n<GUI functionID=\"x\"/></SDKConf>", "'x'", 3},
      {"unexpected element", "<SDKConf><GUI functionID=\"1\"/><Other/></SDKConf>", "Other", 1},
      {"wrong document element", "<Config/>", "Config", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XsdValidation r = validateWithXsd(write("bad.xml", c.text), xsd());
    EXPECT_EQ(r.outcome, XsdValidation::Outcome::Invalid);
    EXPECT_NE(r.reason.find(c.inReason), std::string::npos) << r.reason;
    EXPECT_EQ(r.line, c.line);
  }
}

TEST_F(XsdFolder, UnreadableFilesAreToldApart) {
  std::string good = write("good.xml", "<SDKConf><GUI functionID=\"1\"/></SDKConf>");
  XsdValidation r = validateWithXsd((folder / "missing.xml").string(), xsd());
  EXPECT_EQ(r.outcome, XsdValidation::Outcome::DocumentUnreadable);
  EXPECT_NE(r.reason.find("missing.xml"), std::string::npos);

  r = validateWithXsd(write("broken.xml", "<SDKConf><GUI></SDKConf>"), xsd());
  EXPECT_EQ(r.outcome, XsdValidation::Outcome::DocumentUnreadable);
  EXPECT_FALSE(r.reason.empty());

  r = validateWithXsd(good, (folder / "missing.xsd").string());
  EXPECT_EQ(r.outcome, XsdValidation::Outcome::SchemaUnreadable);

  r = validateWithXsd(good, write("notxsd.xsd", "<xs:schema xmlns:xs=\"urn:wrong\"/>"));
  EXPECT_EQ(r.outcome, XsdValidation::Outcome::SchemaUnreadable);
  EXPECT_FALSE(r.reason.empty());

  r = validateWithXsd(good, write("broken.xsd", "<xs:schema"));
  EXPECT_EQ(r.outcome, XsdValidation::Outcome::SchemaUnreadable);
}
