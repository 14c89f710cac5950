#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/objects/guid.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::TempFolder;

TEST(Process, LibraryAndProgramFiles) {
  const std::string lib = moduleFileOf(reinterpret_cast<const void*>(&joinPath));
  EXPECT_EQ(fileNameOf(lib), "libplat_sys.so");
  EXPECT_EQ(lib.front(), '/');
  EXPECT_EQ(moduleFolderOf(reinterpret_cast<const void*>(&joinPath)), folderOf(lib));
  EXPECT_EQ(programName(), "plat_sys_tests");
  EXPECT_TRUE(fileExists(programFile()));
  EXPECT_EQ(moduleFileOf(nullptr), "");
}

// Components name a library by its folder and "<name>.dll"; the file is the loaded library's
// own, else the platform's library file of that name, else the path as it names a file.
TEST(Process, LibraryFileOfAComponentsPath) {
  const std::string lib = moduleFileOf(reinterpret_cast<const void*>(&joinPath));
  const std::string folder(folderOf(lib));
  EXPECT_EQ(libraryFileOf(joinPath(folder, "libplat_sys.dll")), lib);
  EXPECT_EQ(libraryFileOf(joinPath(folder, "LIBPLAT_SYS.DLL")), lib) << "letters in any case";
  EXPECT_EQ(libraryFileOf(folder + "libplat_sys.so"), lib);

  TempFolder temp;
  const std::string own = temp.make("Driver.so", "not loaded");
  const std::string named = temp.make("Named.dll", "as named");
  EXPECT_EQ(libraryFileOf(temp.path() + "\\Driver.dll"), own);
  EXPECT_EQ(libraryFileOf(temp.path() + "\\Named.dll"), named);
  EXPECT_EQ(libraryFileOf(temp.path() + "\\libplat_sys.dll"), "")
      << "a library loaded from another folder is not the one named";
  EXPECT_EQ(libraryFileOf(temp.path() + "\\Missing.dll"), "");
  EXPECT_EQ(libraryFileOf(""), "");
}

TEST(Process, GuidTexts) {
  const std::string braced = newGuidText(true), bare = newGuidText(false);
  EXPECT_EQ(braced.size(), 38u);
  EXPECT_EQ(bare.size(), 36u);
  EXPECT_TRUE(Guid::parse(braced).has_value());
  EXPECT_TRUE(Guid::parse(bare).has_value());
  EXPECT_NE(braced.substr(1, 36), bare);
}

class OpenDocument : public ::testing::Test {
 protected:
  OpenDocument() : record(folder / "record") {
    ::setenv("RECORD_ARGS_FILE", record.c_str(), 1);
    setDocumentOpener({RECORD_ARGS_PROGRAM});
  }
  ~OpenDocument() override {
    setDocumentOpener({});
    ::unsetenv("RECORD_ARGS_FILE");
  }
  // Opens the document and answers what the opener was given, run by run.
  std::string runOpener(std::string_view document) {
    const int pid = openDocument(document);
    EXPECT_GT(pid, 0);
    EXPECT_EQ(waitForOpenedDocument(pid), 0);
    return TempFolder::read(record);
  }
  TempFolder folder;
  std::string record;
};

TEST_F(OpenDocument, OneProgramGetsTheNameAsOneArgument) {
  const std::string name = "Help \"quoted\" 'single' $(touch pwned) ; rm x | & *.pdf";
  folder.make("Docs/" + name, "%PDF");
  const std::string asWritten = folder.path() + "\\docs\\" + name;
  const std::string expected = folder.path() + "/Docs/" + name;
  EXPECT_EQ(runOpener(asWritten), "1:" + expected + std::string(1, '\0') + "\n");
  EXPECT_FALSE(fileExists(folder / "pwned"));
  EXPECT_FALSE(fileExists("pwned"));
}

TEST_F(OpenDocument, OptionLikeNamesAndUrls) {
  EXPECT_EQ(runOpener("-n"), "1:./-n" + std::string(1, '\0') + "\n");
  ::unlink(record.c_str());
  EXPECT_EQ(runOpener("https://example.org/help?a=1&b=2"),
            "1:https://example.org/help?a=1&b=2" + std::string(1, '\0') + "\n");
}

TEST_F(OpenDocument, MissingOpenerStartsNothing) {
  setDocumentOpener({folder / "no-such-opener"});
  EXPECT_EQ(openDocument("x.pdf"), 0);
  EXPECT_EQ(openDocument(""), 0);
  EXPECT_EQ(waitForOpenedDocument(12345678), -1);
}

// A named program gets the document as its one argument, taken as the opener takes it; the
// program's own name is not split either.
TEST_F(OpenDocument, StartProgramPassesOneArgument) {
  const std::string name = "Manual $(touch pwned) ; a b.pdf";
  folder.make(name, "%PDF");
  const std::string viewer = folder / "my viewer";
  ASSERT_EQ(::symlink(RECORD_ARGS_PROGRAM, viewer.c_str()), 0);
  struct Case {
    std::string program, argument, recorded;
  };
  const Case cases[] = {
      {viewer, folder / name, "1:" + (folder / name) + std::string(1, '\0') + "\n"},
      {RECORD_ARGS_PROGRAM, "-v", "1:./-v" + std::string(1, '\0') + "\n"},
      {RECORD_ARGS_PROGRAM, "https://example.org/a b",
       "1:https://example.org/a b" + std::string(1, '\0') + "\n"},
  };
  for (const Case& c : cases) {
    ::unlink(record.c_str());
    const int pid = startProgram(c.program, c.argument);
    ASSERT_GT(pid, 0) << c.program;
    EXPECT_EQ(waitForOpenedDocument(pid), 0);
    EXPECT_EQ(TempFolder::read(record), c.recorded) << c.program;
  }
  EXPECT_FALSE(fileExists(folder / "pwned"));
  EXPECT_EQ(startProgram(folder / "no-such-viewer", "x.pdf"), 0);
  EXPECT_EQ(startProgram("no-such-viewer-on-the-path", "x.pdf"), 0);
  EXPECT_EQ(startProgram("", "x.pdf"), 0);
  EXPECT_EQ(startProgram(RECORD_ARGS_PROGRAM, ""), 0);
}
