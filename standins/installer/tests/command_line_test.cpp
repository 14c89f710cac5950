// msiexec.exe's command line, as the bootstrap program builds it and as users type it.
#include <gtest/gtest.h>

#include "standins/installer/command_line.h"

using MsiEngine::CommandLine;
using MsiEngine::InstallError;
using MsiEngine::Rows;
using MsiEngine::UiLevel;

TEST(MsiexecCommandLine, TheBootstrapProgramsLineParsesIntoItsParts) {
  const CommandLine cl = MsiEngine::parseCommandLine(
      " /lv setup.log /qr SILENT=TRUE SILENT_INSTALL_PATH=\"T\" /I \"P\" TRANSFORMS=\"X\" "
      "INSTALLLEVEL=\"3\"");
  EXPECT_EQ(cl.action, CommandLine::Action::Install);
  EXPECT_EQ(cl.package, "P");
  EXPECT_EQ(cl.logFile, "setup.log");
  EXPECT_EQ(cl.ui, UiLevel::Reduced);
  EXPECT_EQ(cl.properties, (Rows{{"SILENT", "TRUE"},
                                 {"SILENT_INSTALL_PATH", "T"},
                                 {"TRANSFORMS", "X"},
                                 {"INSTALLLEVEL", "3"}}));
}

TEST(MsiexecCommandLine, QuotesGroupAndOptionsIgnoreCase) {
  const CommandLine cl = MsiEngine::parseCommandLine(
      "/QN /x \"/opt/my packages/p.msi\" SILENT_INSTALL_PATH=\"/opt/a b\" EMPTY= X=1 X=2");
  EXPECT_EQ(cl.action, CommandLine::Action::Uninstall);
  EXPECT_EQ(cl.package, "/opt/my packages/p.msi");
  EXPECT_EQ(cl.ui, UiLevel::None);
  EXPECT_TRUE(cl.logFile.empty());
  EXPECT_EQ(cl.properties, (Rows{{"SILENT_INSTALL_PATH", "/opt/a b"}, {"EMPTY", ""}, {"X", "2"}}))
      << "a later value replaces an earlier one";

  const CommandLine plain = MsiEngine::parseArguments({"/i", "p.msi"});
  EXPECT_EQ(plain.ui, UiLevel::Full);
  EXPECT_EQ(plain.package, "p.msi");
}

TEST(MsiexecCommandLine, AnythingElseIsRefusedWith1639) {
  const char* refused[] = {
      "",                   // nothing to do
      "/qn",                // no package
      "/I",                 // an option without its argument
      "/I p.msi /lv",       //
      "/I \"\"",            // an empty package name
      "/I p.msi /x p.msi",  // both
      "/I p.msi /I q.msi",  //
      "/I p.msi /quiet",    // an unknown option
      "/I p.msi /q",        //
      "/I p.msi stray",     // neither option nor property
      "/I p.msi =value",    // no name
      "/I p.msi 1X=2",      // a name starting with a digit
      "/I p.msi A-B=2",     // a sign no name has
  };
  for (const char* line : refused) {
    SCOPED_TRACE(line);
    try {
      MsiEngine::parseCommandLine(line);
      ADD_FAILURE() << "taken";
    } catch (const InstallError& e) {
      EXPECT_EQ(e.code, MsiEngine::kInvalidCommandLine);
      EXPECT_FALSE(e.reason.empty());
    }
  }
}

TEST(MsiexecCommandLine, PropertiesOfAnAutomationCall) {
  EXPECT_EQ(MsiEngine::parseProperties(" A=1  B=\"x y\" "), (Rows{{"A", "1"}, {"B", "x y"}}));
  EXPECT_TRUE(MsiEngine::parseProperties("").empty());
  EXPECT_THROW(MsiEngine::parseProperties("A=1 /qn"), InstallError);
}
