// The automation object as a late-bound caller uses it: created by ProgID, every member called
// by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "interfaces/installer/engine_version.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "testing/error_of.h"
#include "testing/installer_packages.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/temp_registry.h"

using installer_tests::database;
using installer_tests::file;
using plat::Variant;
using testing_support::TempFolder;

namespace {

plat::ComPtr<plat::Unknown> objectOf(const Variant& v) {
  return plat::ComPtr<plat::Unknown>(v.objectPtr());
}

std::string languagePackage(const TempFolder& folder) {
  return installer_tests::writePackage(
      folder, "languages.msi",
      {file("Package.xml", database(installer_tests::kTestProduct, "/nonexistent",
                                    "<UIText Key=\"Lang0009\" Text=\"English\"/>\n"
                                    "<UIText Key=\"Lang0007\" Text=\"Deutsch\"/>\n"
                                    "<UIText Key=\"Title\" Text=\"Setup\"/>\n"))});
}

}  // namespace

// The engine's library registers its class under the ProgID, with its own path as the server.
TEST(InstallerAutomation, TheLibraryRegistersItsProgId) {
  testing_support::TempRegistry registry;
  ASSERT_EQ(testing_support::runDtmreg(registry.path(), "register", {MSI_LIBRARY}), 0);
  const std::string text = TempFolder::read(registry.path());
  EXPECT_NE(text.find("WindowsInstaller.Installer"), std::string::npos) << text;
  EXPECT_NE(text.find(std::filesystem::canonical(MSI_LIBRARY).string()), std::string::npos);
  EXPECT_EQ(std::filesystem::path(MSI_LIBRARY).parent_path().filename(), "system");
}

TEST(InstallerAutomation, TheDatabaseIsReadThroughViewsOfItsTables) {
  TempFolder folder;
  const std::string package = languagePackage(folder);
  const auto installer = plat::CreateObject("WindowsInstaller.Installer");
  ASSERT_TRUE(installer);

  EXPECT_EQ(plat::getProperty(installer.get(), "UILevel").toI4(), 5);
  plat::putProperty(installer.get(), "UILevel", Variant(34));
  EXPECT_EQ(plat::getProperty(installer.get(), "UILevel").toI4(), 34);

  const auto db =
      objectOf(plat::callByName(installer.get(), "OpenDatabase", {Variant(package), Variant(0)}));
  ASSERT_TRUE(db);
  const auto view =
      objectOf(plat::callByName(db.get(), "OpenView", {Variant("SELECT * FROM UIText")}));
  ASSERT_TRUE(view);
  EXPECT_NE(testing_support::errorOf([&] { plat::callByName(view.get(), "Fetch"); }), 0)
      << "not executed yet";
  plat::callByName(view.get(), "Execute");
  std::vector<std::pair<std::string, std::string>> rows;
  for (;;) {
    const Variant fetched = plat::callByName(view.get(), "Fetch");
    const auto record = objectOf(fetched);
    if (!record) {
      EXPECT_EQ(fetched.vt(), plat::VT_DISPATCH) << "Nothing after the last row";
      break;
    }
    rows.emplace_back(plat::getProperty(record.get(), "StringData", {Variant(1)}).toText(),
                      plat::getProperty(record.get(), "StringData", {Variant(2)}).toText());
    EXPECT_EQ(plat::getProperty(record.get(), "StringData", {Variant(3)}).toText(), "");
    EXPECT_EQ(plat::getProperty(record.get(), "StringData", {Variant(0)}).toText(), "");
  }
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                      {"Lang0009", "English"}, {"Lang0007", "Deutsch"}, {"Title", "Setup"}}));
  EXPECT_FALSE(objectOf(plat::callByName(view.get(), "Fetch"))) << "still Nothing";
  plat::callByName(view.get(), "Close");
  EXPECT_NE(testing_support::errorOf([&] { plat::callByName(view.get(), "Fetch"); }), 0);
  plat::callByName(db.get(), "Commit");

  const auto props =
      objectOf(plat::callByName(db.get(), "OpenView", {Variant("select * from Property")}));
  plat::callByName(props.get(), "Execute");
  const auto first = objectOf(plat::callByName(props.get(), "Fetch"));
  EXPECT_EQ(plat::getProperty(first.get(), "StringData", {Variant(1)}).toText(), "ProductName");

  for (const char* statement :
       {"SELECT Key FROM UIText", "DELETE FROM UIText", "SELECT * FROM File",
        "SELECT * FROM UIText WHERE Key='x'", "SELECT *"}) {
    SCOPED_TRACE(statement);
    EXPECT_NE(testing_support::errorOf(
                  [&] { plat::callByName(db.get(), "OpenView", {Variant(statement)}); }),
              0);
  }
}

TEST(InstallerAutomation, OnlyWholePackagesOpenAndOnlyReadOnly) {
  TempFolder folder;
  const std::string package = languagePackage(folder);
  const auto installer = plat::CreateObject("WindowsInstaller.Installer");
  EXPECT_NE(testing_support::errorOf([&] {
              plat::callByName(installer.get(), "OpenDatabase", {Variant(package), Variant(1)});
            }),
            0);
  const std::string noDatabase =
      installer_tests::writePackage(folder, "empty.msi", {file("lib/x", "x")});
  const std::string invalid =
      installer_tests::writePackage(folder, "invalid.msi", {file("Package.xml", "<Package/>")});
  for (const std::string& path : {noDatabase, invalid, folder / "missing.msi"}) {
    SCOPED_TRACE(path);
    const plat::ComError e = testing_support::raised([&] {
      plat::callByName(installer.get(), "OpenDatabase", {Variant(path), Variant(0)});
    });
    EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
  }
}

// A prerequisite package installed through the object, as msiexec.exe would install it.
TEST(InstallerAutomation, InstallProductInstallsAPackage) {
  TempFolder folder;
  // The engine records the installation in a product database of the test's own.
  const char* outer = std::getenv("MSI_STATE_FOLDER");
  const std::string previous = outer ? outer : "";
  ::setenv("MSI_STATE_FOLDER", (folder / "products").c_str(), 1);
  const std::string package = installer_tests::writePackage(
      folder, "prerequisite.msi",
      {file("Package.xml", database()), file("bin/tool", "tool", 0755)});
  const auto installer = plat::CreateObject("WindowsInstaller.Installer");
  plat::putProperty(installer.get(), "UILevel", Variant(34));
  const std::string target = folder / "installed";
  plat::callByName(installer.get(), "InstallProduct",
                   {Variant(package), Variant("SILENT_INSTALL_PATH=\"" + target + "\"")});
  EXPECT_EQ(TempFolder::read(target + "/bin/tool"), "tool");
  const plat::ComError e = testing_support::raised([&] {
    plat::callByName(installer.get(), "InstallProduct", {Variant(package), Variant("/qn")});
  });
  EXPECT_FALSE(e.description().empty());
  const plat::ComError refused = testing_support::raised([&] {
    plat::callByName(installer.get(), "InstallProduct",
                     {Variant(package), Variant("SILENT_INSTALL_PATH=" + target + "/../other")});
  });
  EXPECT_NE(refused.description().find("1603"), std::string::npos) << refused.description();
  EXPECT_FALSE(std::filesystem::exists(folder / "other"));
  EXPECT_TRUE(std::filesystem::exists(folder / "products"));
  if (outer)
    ::setenv("MSI_STATE_FOLDER", previous.c_str(), 1);
  else
    ::unsetenv("MSI_STATE_FOLDER");
}

TEST(InstallerAutomation, TheLibraryAnswersVersion31) {
  void* handle = dlopen(MSI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_TRUE(handle) << "the tests link the engine's library";
  auto entry = reinterpret_cast<DllGetVersionEntry>(dlsym(handle, "DllGetVersion"));
  ASSERT_TRUE(entry);
  InstallerEngineVersion v{};
  EXPECT_EQ(entry(&v), 0);
  EXPECT_EQ(v.major, 3);
  EXPECT_EQ(v.minor, 1);
  EXPECT_EQ(v.build, 0);
  EXPECT_EQ(v.revision, 0);
  EXPECT_EQ(entry(nullptr), -1);
}
