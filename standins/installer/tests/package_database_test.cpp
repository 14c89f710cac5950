// The package database and the language transforms: the product's own validate and apply;
// anything that breaks the schemas or their rules is refused with the installation's code.
#include <gtest/gtest.h>

#include "standins/installer/engine_texts.h"
#include "standins/installer/package_database.h"
#include "testing/installer_packages.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

using MsiEngine::ActionKind;
using MsiEngine::Database;
using MsiEngine::InstallError;
using MsiEngine::Rows;
using testing_support::TempFolder;

namespace {

constexpr const char* kProductCode = "{8E4B1C27-6A3D-4F59-B0E2-7C19D5A3F460}";

std::string productFile(const std::string& name) {
  return TempFolder::read((testing_support::sourceTree() / "installer/package" / name).string());
}

unsigned refusalOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const InstallError& e) {
    EXPECT_FALSE(e.reason.empty());
    return e.code;
  }
  return 0;
}

}  // namespace

// The database the build makes of its servers, and the transforms beside the package.
TEST(PackageDatabase, TheProductsDatabaseAndTransformsValidateAndApply) {
  const std::string text =
      TempFolder::read(testing_support::buildDir() + "/package_database/Package.xml");
  ASSERT_FALSE(text.empty());
  Database db = MsiEngine::readDatabase(text);
  EXPECT_EQ(db.property("ProductCode"), kProductCode);
  EXPECT_EQ(db.property("ProductLanguage"), "1033");
  EXPECT_FALSE(db.property("INSTALLDIR").empty());
  EXPECT_EQ(db.uiText, (Rows{{"Lang0009", "English"}, {"Lang0007", "Deutsch"}}));
  ASSERT_EQ(db.customActions.size(), 4u);
  const ActionKind kinds[] = {ActionKind::Rollback, ActionKind::Deferred,
                              ActionKind::UninstallRollback, ActionKind::Uninstall};
  const char* entries[] = {"RegisterRollbackCOMInteropAssembly", "RegisterCOMInteropAssembly",
                           "UnregisterRollbackCOMInteropAssembly", "UnregisterCOMInteropAssembly"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(db.customActions[i].kind, kinds[i]);
    EXPECT_EQ(db.customActions[i].entry, entries[i]);
    EXPECT_EQ(db.customActions[i].library, "lib/InteropRegistrar.so");
    EXPECT_NE(db.customActions[i].data.find("?[TARGETDIR]lib/VXRHCRV56E50202.so?"),
              std::string::npos);
    EXPECT_EQ(db.customActions[i].data.find(i < 2 ? "[RegisterDescription]*[TARGETDIR]lib/"
                                                  : "[UnregisterDescription]*[TARGETDIR]lib/"),
              0u);
  }
  EXPECT_EQ(db.customActions[0].data, db.customActions[1].data);
  EXPECT_EQ(db.customActions[2].data, db.customActions[3].data);

  Database german = db;
  MsiEngine::applyTransform(
      german, MsiEngine::readTransform(productFile("0007_l.mst"), "0007_l.mst"), "0007_l.mst");
  EXPECT_EQ(german.property("ProductLanguage"), "1031");
  ASSERT_GE(german.uiText.size(), 2u);
  EXPECT_EQ(Rows(german.uiText.begin(), german.uiText.begin() + 2),
            (Rows{{"Lang0009", "Englisch"}, {"Lang0007", "Deutsch"}}));
  // The German transform has a text for everything the engine shows (its texts and the reasons
  // of its failures), and nothing else; and the actions' descriptions in German.
  std::set<std::string> engineKeys, germanKeys;
  for (const std::string_view key : MsiEngine::engineTextKeys()) engineKeys.emplace(key);
  for (auto it = german.uiText.begin() + 2; it != german.uiText.end(); ++it)
    germanKeys.insert(it->first);
  EXPECT_EQ(germanKeys, engineKeys);
  EXPECT_EQ(db.property("RegisterDescription"), "Registering the device managers");
  EXPECT_EQ(german.property("RegisterDescription"), "Die Gerätemanager werden registriert");
  EXPECT_EQ(german.property("UnregisterDescription"), "Die Gerätemanager werden abgemeldet");
  MsiEngine::applyTransform(db, MsiEngine::readTransform(productFile("0009_l.mst"), "0009_l.mst"),
                            "0009_l.mst");
  EXPECT_EQ(db.property("ProductLanguage"), "1033");
  EXPECT_EQ(db.uiText, (Rows{{"Lang0009", "English"}, {"Lang0007", "German"}}));
}

TEST(PackageDatabase, TablesAnswerTheirRowsInColumnOrder) {
  const Database db = MsiEngine::readDatabase(installer_tests::database(
      installer_tests::kTestProduct, "/opt/x",
      "<UIText Key=\"Lang0009\" Text=\"English\"/>"
      "<CustomAction Name=\"Act\" Kind=\"uninstall-rollback\" Library=\"lib/a.so\" Entry=\"Go\"/>"));
  EXPECT_EQ(*db.table("UIText"), (std::vector<std::vector<std::string>>{{"Lang0009", "English"}}));
  EXPECT_EQ(
      *db.table("CustomAction"),
      (std::vector<std::vector<std::string>>{{"Act", "uninstall-rollback", "lib/a.so", "Go", ""}}));
  EXPECT_EQ(db.table("Property")->size(), 5u);
  EXPECT_EQ(db.table("Property")->front(),
            (std::vector<std::string>{"ProductName", "Test product"}));
  EXPECT_FALSE(db.table("File"));
  EXPECT_FALSE(db.table("uitext")) << "table names as written";
}

TEST(PackageDatabase, ADatabaseThatBreaksItsRulesIsRefusedWith1603) {
  const std::string code = installer_tests::kTestProduct;
  auto action = [](const std::string& attributes) {
    return "<CustomAction Name=\"A\" Kind=\"deferred\" Entry=\"Go\" " + attributes + "/>";
  };
  const std::string refused[] = {
      "",
      "not xml",
      "<Package/>",
      "<Other><Property Name=\"A\" Value=\"1\"/></Other>",
      installer_tests::database(code, "/opt/x", "<Property Name=\"ProductName\" Value=\"again\"/>"),
      installer_tests::database(code, "/opt/x", "<Unknown/>"),
      installer_tests::database(code, "/opt/x", "<Property Name=\"1st\" Value=\"x\"/>"),
      installer_tests::database("not a code", "/opt/x"),
      installer_tests::database("{11111111-2222-3333-4444-55555555555g}", "/opt/x"),
      installer_tests::database(code, ""),
      installer_tests::database(code, "/opt/x", action("Library=\"../lib/a.so\"")),
      installer_tests::database(code, "/opt/x", action("Library=\"lib/../../a.so\"")),
      installer_tests::database(code, "/opt/x", action("Library=\"/lib/a.so\"")),
      installer_tests::database(code, "/opt/x", action("Library=\"lib\\a.so\"")),
      installer_tests::database(code, "/opt/x", action("Library=\"lib/a.so\" Kind2=\"x\"")),
      installer_tests::database(
          code, "/opt/x",
          "<CustomAction Name=\"A\" Kind=\"later\" Library=\"lib/a.so\" Entry=\"Go\"/>"),
      installer_tests::database(
          code, "/opt/x",
          "<CustomAction Name=\"A\" Kind=\"deferred\" Library=\"lib/a.so\" Entry=\"Go;rm\"/>"),
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_EQ(refusalOf([&] { MsiEngine::readDatabase(text); }), MsiEngine::kInstallFailure);
  }
}

// An entity of the document never brings in a file of the machine.
TEST(PackageDatabase, ExternalEntitiesAreNotRead) {
  std::string text = installer_tests::database();
  text.replace(text.find("Test product"), 12, "&e;");
  text.insert(text.find("<Package>"),
              "<!DOCTYPE Package [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>\n");
  const std::string hostname = TempFolder::read("/etc/hostname");
  try {
    const Database db = MsiEngine::readDatabase(text);
    EXPECT_TRUE(hostname.empty() ||
                db.property("ProductName").find(hostname.substr(0, 3)) == std::string::npos)
        << db.property("ProductName");
  } catch (const InstallError& e) {
    EXPECT_EQ(e.code, MsiEngine::kInstallFailure);
  }
}

TEST(PackageDatabase, ATransformOfAnotherProductOrThatDoesNotValidateIsRefusedWith1624) {
  Database db = MsiEngine::readDatabase(installer_tests::database());
  const std::string other = "<Transform ProductCode=\"{99999999-2222-3333-4444-555555555555}\"/>";
  EXPECT_EQ(refusalOf([&] {
              MsiEngine::applyTransform(db, MsiEngine::readTransform(other, "t.mst"), "t.mst");
            }),
            MsiEngine::kTransformFailure);
  for (const char* text : {"", "<Transform/>", "<Package/>",
                           "<Transform ProductCode=\"{11111111-2222-3333-4444-555555555555}\">"
                           "<CustomAction/></Transform>"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(refusalOf([&] { MsiEngine::readTransform(text, "t.mst"); }),
              MsiEngine::kTransformFailure);
  }
  const MsiEngine::Transform t = MsiEngine::readTransform(
      "<Transform ProductCode=\"{11111111-2222-3333-4444-555555555555}\">"
      "<Property Name=\"INSTALLDIR\" Value=\"/opt/y\"/><Property Name=\"New\" Value=\"1\"/>"
      "</Transform>",
      "t.mst");
  MsiEngine::applyTransform(db, t, "t.mst");
  EXPECT_EQ(db.property("INSTALLDIR"), "/opt/y");
  EXPECT_EQ(db.properties.back(), (std::pair<std::string, std::string>{"New", "1"}));
}

TEST(PackageDatabase, TreePathsStayInsideTheirFolder) {
  const struct {
    std::string path;
    std::string normal;  // empty: refused (or the folder itself)
  } cases[] = {
      {"lib/a.so", "lib/a.so"},
      {"./lib//a.so/", "lib/a.so"},
      {"Package.xml", "Package.xml"},
      {".", ""},
      {"..", ""},
      {"../x", ""},
      {"a/../x", ""},
      {"/x", ""},
      {"a\\..\\x", ""},
      {std::string("a\0b", 3), ""},
      {"", ""},
      {"a/..b", "a/..b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(MsiEngine::normalTreePath(c.path), c.normal);
  }
}
