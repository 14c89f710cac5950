// The extraction of a disk set, on sets of the tests' own: the list walked to its first gap,
// files cut across volumes, the volume prompt, the checks of the free space, the list and the
// volumes, and the clean-up of what was extracted.
#include <gtest/gtest.h>

#include <algorithm>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/setup_messages.h"
#include "installer/setup/tests/setup_fixture.h"
#include "installer/setup/tests/setup_probe.h"

using setup_tests::bytesOf;
using setup_tests::namesBelow;
using setup_tests::SetFile;
using setup_tests::writeDiskSet;
using testing_support::TempFolder;

namespace {

// An extractor of a set in <folder>/set into <folder>/out, recording what its callbacks hear.
struct Extraction {
  explicit Extraction(const TempFolder& f) : folder(f) {
    std::filesystem::create_directories(out());
    extractor.SetFolders(set(), out());
    Setup::ExtractionCallbacks c;
    c.totalProgress = [this](std::int64_t total, std::int64_t done) {
      totals.emplace_back(total, done);
      return true;
    };
    c.diskProgress = [this](std::int64_t size, std::int64_t offset) {
      disks.emplace_back(size, offset);
      return diskGoesOn();
    };
    c.volume = [this](int number, bool prompt) {
      volumes.emplace_back(number, prompt);
      return prompt ? answerPrompt(number) : true;
    };
    c.message = [this](int id) { messages.push_back(id); };
    extractor.SetCallbacks(std::move(c));
  }
  std::string set() const { return folder / "set"; }
  std::string out() const { return folder / "out"; }
  std::string extracted(const std::string& rel) const {
    return TempFolder::read(out() + "/" + rel);
  }

  const TempFolder& folder;
  std::atomic<std::int64_t> free{std::int64_t{1} << 40};
  Setup::DiskSetExtractor extractor{[this](const std::string&) -> std::optional<std::int64_t> {
    const std::int64_t b = free;
    return b < 0 ? std::nullopt : std::optional<std::int64_t>(b);
  }};
  std::function<bool(int)> answerPrompt = [](int) { return false; };
  std::function<bool()> diskGoesOn = [] { return true; };
  std::vector<std::pair<std::int64_t, std::int64_t>> totals, disks;
  std::vector<std::pair<int, bool>> volumes;
  std::vector<int> messages;
};

using Volumes = std::vector<std::pair<int, bool>>;

}  // namespace

TEST(DiskSetExtraction, TheListIsWalkedFromEntryOneToItsFirstGap) {
  TempFolder folder;
  {
    Extraction e(folder);
    writeDiskSet(e.set(), {}, {}, "2,a.txt,3\n3,b.txt,4\n");
    EXPECT_TRUE(e.extractor.Extract()) << "no entry 1: nothing to do";
    EXPECT_TRUE(namesBelow(e.out()).empty());
    EXPECT_TRUE(e.volumes.empty());
  }
  {
    Extraction e(folder);
    // Entries 1, 2 and 4: the volumes hold what the walk reads, 1 and 2.
    writeDiskSet(e.set(), {{"one.txt", "111"}, {"two.txt", "2222"}}, {}, "4,four.txt,5\n");
    EXPECT_TRUE(e.extractor.Extract());
    EXPECT_EQ(Setup::SetupProbe::TotalSize(e.extractor), 7) << "only 1 and 2 count";
    EXPECT_EQ(namesBelow(e.out()), (std::vector<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(e.extracted("two.txt"), "2222");
  }
}

// A file that ends where its volume ends leaves the next file to begin in the next volume; a
// file across three volumes reads each in turn. Each missing volume is asked for once, and
// Retry with the volume now there goes on.
TEST(DiskSetExtraction, FilesAreCutAcrossVolumesAndAMissingVolumeIsAskedFor) {
  TempFolder folder;
  Extraction e(folder);
  const std::string big = bytesOf('b', 120'000);
  writeDiskSet(e.set(), {{"Setup.msi", bytesOf('a', 1000)}, {"Bootstrap\\Msi\\big.bin", big}},
               {1000, 50'000, 50'000});
  // Disk.2 and Disk.3 are "in the drive" only once they are asked for.
  const std::string volume2 = TempFolder::read(e.set() + "/Disk.2");
  const std::string volume3 = TempFolder::read(e.set() + "/Disk.3");
  std::filesystem::remove(e.set() + "/Disk.2");
  std::filesystem::remove(e.set() + "/Disk.3");
  e.answerPrompt = [&](int number) {
    TempFolder::write(e.set() + "/Disk." + std::to_string(number), number == 2 ? volume2 : volume3);
    return true;  // Retry
  };
  ASSERT_TRUE(e.extractor.Extract());
  EXPECT_EQ(e.extracted("Setup.msi"), bytesOf('a', 1000));
  EXPECT_EQ(e.extracted("Bootstrap/Msi/big.bin"), big);
  EXPECT_EQ(e.volumes,
            (Volumes{{1, false}, {2, true}, {2, false}, {3, true}, {3, false}, {4, false}}));
  EXPECT_EQ(e.totals.back(), (std::pair<std::int64_t, std::int64_t>{121'000, 121'000}));
  // The disk progress counts within each volume: Disk.4 holds the last 20,000 bytes.
  EXPECT_EQ(e.disks.back(), (std::pair<std::int64_t, std::int64_t>{20'000, 20'000}));
  // Blocks of 51,200 bytes: Disk.2's 50,000 in one, the first file's 1,000 in one.
  EXPECT_EQ(e.disks.front(), (std::pair<std::int64_t, std::int64_t>{1000, 1000}));
  EXPECT_EQ(e.disks[1], (std::pair<std::int64_t, std::int64_t>{50'000, 50'000}));
}

TEST(DiskSetExtraction, CancelAtTheVolumePromptFailsAndSizeZeroOnlyDeletes) {
  TempFolder folder;
  Extraction e(folder);
  writeDiskSet(e.set(), {{"a.txt", "aaaa"}, {"empty.txt", ""}, {"b.txt", "bbbb"}}, {4});
  TempFolder::write(e.out() + "/empty.txt", "left by an earlier run");
  std::filesystem::remove(e.set() + "/Disk.2");
  EXPECT_FALSE(e.extractor.Extract()) << "Cancel at the prompt for Disk.2";
  EXPECT_EQ(e.volumes, (Volumes{{1, false}, {2, true}}));
  EXPECT_FALSE(std::filesystem::exists(e.out() + "/empty.txt")) << "deleted, not created";
  EXPECT_EQ(e.extracted("a.txt"), "aaaa");
}

// The list and the volumes must agree: a volume that ends early, a byte after the last file
// and a volume nobody needed each fail the extraction; a path that leaves the extraction
// folder refuses the list before anything is written.
TEST(DiskSetExtraction, ASetWhoseListAndVolumesDisagreeFails) {
  struct Case {
    const char* what;
    std::function<void(const std::string& set)> spoil;
    bool listRefused = false;
  };
  const auto appendLine = [](const char* line) {
    return [line](const std::string& set) {
      std::ofstream(set + "/Files.id", std::ios::app) << line << '\n';
    };
  };
  const Case cases[] = {
      {"a short volume (the bytes missing are asked for in a volume after it)",
       [](const std::string& set) { std::filesystem::resize_file(set + "/Disk.2", 10); }},
      {"a byte after the last file",
       [](const std::string& set) { std::ofstream(set + "/Disk.2", std::ios::app) << 'x'; }},
      {"a volume beyond the last one needed",
       [](const std::string& set) { TempFolder::write(set + "/Disk.3", "x"); }},
      {"..\\x", appendLine("9,..\\x,0"), true},
      {"\\x", appendLine("9,\\x,0"), true},
      {"C:\\x", appendLine("9,C:\\x,0"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Extraction e(folder);
    writeDiskSet(e.set(), {{"a.txt", bytesOf('a', 30)}, {"b.txt", bytesOf('b', 30)}}, {40});
    c.spoil(e.set());
    EXPECT_FALSE(e.extractor.Extract());
    if (c.listRefused) EXPECT_TRUE(namesBelow(e.out()).empty()) << "refused before any write";
  }
}

// The free space of the extraction folder is asked before every block: too little for the
// block shows message 11 and fails; so does a query that cannot answer.
TEST(DiskSetExtraction, TooLittleFreeSpaceDuringTheCopyShowsMessage11) {
  for (const std::int64_t free : {std::int64_t{51'200}, std::int64_t{-1}}) {
    TempFolder folder;
    Extraction e(folder);
    writeDiskSet(e.set(), {{"big.bin", bytesOf('z', 120'000)}}, {});
    int blocks = 0;
    e.diskGoesOn = [&] {
      if (++blocks == 1) e.free = free;  // the disk fills after the first block
      return true;
    };
    EXPECT_FALSE(e.extractor.Extract()) << free;
    EXPECT_EQ(e.messages, std::vector<int>{Setup::kMsgNoTempSpace});
    EXPECT_EQ(Setup::SetupProbe::TotalDone(e.extractor), 51'200)
        << "the block that did not fit was not written";
  }
}

// A stop asked by the disk progress takes effect at the end of the block being copied.
TEST(DiskSetExtraction, AStopTakesEffectAtTheEndOfTheBlock) {
  TempFolder folder;
  Extraction e(folder);
  writeDiskSet(e.set(), {{"big.bin", bytesOf('z', 200'000)}}, {});
  e.diskGoesOn = [] { return false; };
  EXPECT_FALSE(e.extractor.Extract());
  EXPECT_EQ(Setup::SetupProbe::TotalDone(e.extractor), Setup::kCopyBlock);
  EXPECT_EQ(e.totals.size(), 1u) << "both callbacks heard of the one block";
}

// The clean-up deletes the file of every line and then the folders of the paths, deepest
// first; a folder something else is in stays.
TEST(DiskSetExtraction, TheCleanUpRemovesTheFilesAndTheirEmptyFolders) {
  TempFolder folder;
  Extraction e(folder);
  writeDiskSet(e.set(),
               {{"Setup.msi", "m"},
                {"Bootstrap\\Msi\\WinNT\\a.exe", "a"},
                {"Bootstrap\\b.exe", "b"},
                {"Keep\\c.txt", "c"}},
               {});
  ASSERT_TRUE(e.extractor.Extract());
  TempFolder::write(e.out() + "/Keep/mine.txt", "not the set's");
  Setup::DeleteExtractedFiles(e.extractor.FileList(), e.out());
  Setup::RemoveExtractedFolders(e.extractor.FileList(), e.out());
  EXPECT_EQ(namesBelow(e.out()), (std::vector<std::string>{"Keep", "Keep/mine.txt"}));
}

TEST(DiskSetExtraction, AFolderChainIsMadeUpToTheLastSeparator) {
  TempFolder folder;
  EXPECT_TRUE(Setup::CreateFolderChain("  " + folder / "a/b/c/"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
  EXPECT_TRUE(Setup::CreateFolderChain(folder / "a/b/file")) << "the folders before the name";
  EXPECT_FALSE(std::filesystem::exists(folder / "a/b/file"));
  EXPECT_TRUE(Setup::CreateFolderChain(folder / "a/b/c/")) << "there already";
  EXPECT_FALSE(Setup::CreateFolderChain("   "));
  EXPECT_FALSE(Setup::CreateFolderChain("/proc/no/such/"));
}

// Before an extraction: a query that cannot answer shows message 10; too little space asks
// for another folder until one has room (a folder that is not there is made), and Exit gives
// up.
TEST(DiskSetExtraction, TheFreeSpaceCheckAsksForAnotherFolderUntilOneHasRoom) {
  TempFolder folder;
  std::vector<int> messages;
  const auto message = [&](int id) { messages.push_back(id); };
  std::map<std::string, std::int64_t> space = {{folder / "small/", 100'000}};
  const Setup::FreeSpaceQuery query = [&](const std::string& f) -> std::optional<std::int64_t> {
    if (!std::filesystem::is_directory(f)) return std::nullopt;
    const auto it = space.find(Setup::withOneSeparator(f));
    return it == space.end() ? std::int64_t{1} << 40 : it->second;
  };
  std::vector<std::string> asked;
  std::vector<std::optional<std::string>> answers;
  const auto ask = [&](const std::string& current) -> std::optional<std::string> {
    asked.push_back(current);
    const auto a = answers.front();
    answers.erase(answers.begin());
    return a;
  };
  std::vector<std::string> created{"stale"};

  std::string f = folder / "missing/";
  EXPECT_FALSE(Setup::EnsureTempSpace(f, 10, query, ask, message, created));
  EXPECT_EQ(messages, std::vector<int>{Setup::kMsgFreeSpaceUnknown});

  std::filesystem::create_directories(folder / "small");
  std::filesystem::create_directories(folder / "alsosmall");
  space[folder / "alsosmall/"] = 5;
  f = folder / "small/";
  answers = {folder / "alsosmall", folder / "new/deeper"};
  EXPECT_TRUE(Setup::EnsureTempSpace(f, 1, query, ask, message, created));
  EXPECT_EQ(f, folder / "new/deeper/");
  EXPECT_EQ(created, (std::vector<std::string>{folder / "new", folder / "new/deeper"}));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new/deeper"));
  EXPECT_EQ(asked, (std::vector<std::string>{folder / "small/", folder / "small/"}))
      << "a folder without room is not taken: the dialog shows the previous one again";

  f = folder / "small/";
  answers = {folder / "alsosmall/", std::nullopt};
  asked.clear();
  EXPECT_FALSE(Setup::EnsureTempSpace(f, 1, query, ask, message, created)) << "Exit";
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(f, folder / "small/");

  f = folder / "small/";
  answers = {folder / "new/deeper/"};
  EXPECT_TRUE(Setup::EnsureTempSpace(f, 1, query, ask, message, created));
  EXPECT_TRUE(created.empty()) << "it was there before this check";
}

// What the check makes for a folder it does not take goes again at once: for a folder made
// without room, before the next question, and before Exit. Of the folders on the way to the
// folder taken, only those it made are handed on, and removed (each only when empty) they
// leave the tree as it was.
TEST(DiskSetExtraction, TheFreeSpaceCheckLeavesNoFolderItDoesNotTake) {
  TempFolder folder;
  // The folders named "full" and "small" have too little room; a folder not there, none known.
  const Setup::FreeSpaceQuery query = [](const std::string& f) -> std::optional<std::int64_t> {
    if (!std::filesystem::is_directory(f)) return std::nullopt;
    const std::string name =
        std::filesystem::path(Setup::withOneSeparator(f)).parent_path().filename();
    return name == "full" || name == "small" ? 5 : std::int64_t{1} << 40;
  };
  std::filesystem::create_directories(folder / "full");
  std::filesystem::create_directories(folder / "there");
  const std::vector<std::string> before = {"full", "there"};
  struct Case {
    const char* what;
    std::vector<std::optional<std::string>> answers;  // below the test's folder
    bool taken;
    std::vector<std::string> made;  // below the test's folder
  };
  const Case cases[] = {
      {"made without room, then Exit", {"a/b/small/", std::nullopt}, false, {}},
      {"made without room, then made with room", {"a/small", "a/roomy/"}, true, {"a", "a/roomy"}},
      {"below a folder that was there", {"there/x/small/", "there/y/"}, true, {"there/y"}},
      {"below a folder that was there, then Exit", {"there/small", std::nullopt}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::optional<std::string>> answers;
    for (const auto& a : c.answers) answers.push_back(a ? std::optional(folder / *a) : a);
    const auto ask = [&](const std::string&) {
      const auto a = answers.front();
      answers.erase(answers.begin());
      return a;
    };
    std::string f = folder / "full/";
    std::vector<std::string> made;
    EXPECT_EQ(Setup::EnsureTempSpace(
                  f, 1, query, ask, [](int) {}, made),
              c.taken);
    EXPECT_TRUE(answers.empty());
    std::vector<std::string> expected, left = before;
    for (const std::string& m : c.made) expected.push_back(folder / m);
    EXPECT_EQ(made, expected);
    left.insert(left.end(), c.made.begin(), c.made.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(namesBelow(folder.path()), left)
        << "only the folder taken and the folders on its way";
    Setup::RemoveMadeFolders(made);
    EXPECT_EQ(namesBelow(folder.path()), before);
  }
}
