#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "testing/error_of.h"
#include "testing/registry_values.h"
#include "testing/temp_folder.h"

using namespace plat;

namespace {

const char* kSample = R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART]
@="Default text"
"Timeout"=dword:0000001e
"Path"="C:\\Program Files\\Vexor \"DTM\""
"Blob"=hex:00,01,7f,80,ff

[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\Zeta]
"Family"="CORVANE"

[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\Alpha]
"Family"="CORVANE"
"Multi"="line one"

[HKEY_CLASSES_ROOT\Some.Class\Clsid]
@="{11111111-2222-3333-4444-555555555555}"
)";

}  // namespace

TEST(RegistryStore, ReadsValuesOfEveryKind) {
  RegistryStore s;
  s.loadText(kSample);
  const char* hart = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART";
  EXPECT_EQ(s.readString(hart, ""), "Default text");
  EXPECT_EQ(s.readDword(hart, "Timeout"), 30u);
  EXPECT_EQ(s.readString(hart, "Path"), "C:\\Program Files\\Vexor \"DTM\"");
  const RegValue* blob = s.openKey(hart)->value("Blob");
  ASSERT_NE(blob, nullptr);
  EXPECT_EQ(blob->type, RegType::Binary);
  EXPECT_EQ(blob->bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0x7f, 0x80, 0xff}));
  EXPECT_EQ(s.readString("HKCR\\Some.Class\\Clsid", ""), "{11111111-2222-3333-4444-555555555555}");
}

TEST(RegistryStore, FindsKeysAndValuesWhateverTheirCase) {
  RegistryStore s;
  s.loadText(kSample);
  EXPECT_EQ(s.readDword("hkey_local_machine\\software\\VEXOR\\hart", "TIMEOUT"), 30u);
  EXPECT_EQ(s.readString("HKLM\\Software\\Vexor\\Hart\\dtms\\ALPHA", "family"), "CORVANE");
  EXPECT_EQ(s.openKey("HKLM\\Software\\Nothing"), nullptr);
  EXPECT_EQ(s.openKey("NOHIVE\\Software"), nullptr);
}

// A key is named by its hive (long or short form, any case) and its keys' names; trailing
// backslashes are dropped, an empty name anywhere names no key, whether or not the keys before
// it are there.
TEST(RegistryStore, OpensAKeyByItsPathInEveryForm) {
  RegistryStore s;
  s.loadText(kSample);
  const RegKey* hart = s.openKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART");
  ASSERT_NE(hart, nullptr);
  const RegKey* machine = s.openKey("HKEY_LOCAL_MACHINE");
  ASSERT_NE(machine, nullptr);
  struct Case {
    const char* path;
    const RegKey* expected;
  };
  const Case cases[] = {
      {"HKLM\\SOFTWARE\\Vexor\\HART", hart},
      {"hklm\\software\\vexor\\hart", hart},
      {"HKLM\\SOFTWARE\\Vexor\\HART\\", hart},
      {"HKLM\\SOFTWARE\\Vexor\\HART\\\\\\", hart},
      {"HKLM", machine},
      {"hkey_local_machine\\", machine},
      {"HKLM\\SOFTWARE\\\\Vexor\\HART", nullptr},
      {"HKLM\\Nothing\\\\HART", nullptr},
      {"HKLM\\Nothing\\HART", nullptr},
      {"\\HKLM\\SOFTWARE\\Vexor\\HART", nullptr},
      {"HKLMX\\SOFTWARE", nullptr},
      {"SOFTWARE\\Vexor", nullptr},
      {"", nullptr},
      {"\\", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(s.openKey(c.path), c.expected) << c.path;
  EXPECT_NE(s.openKey("HKCR\\Some.Class"), nullptr);
  EXPECT_EQ(s.openKey("HKCU\\Some.Class"), nullptr);
}

TEST(RegistryStore, EnumeratesInInsertionOrder) {
  RegistryStore s;
  s.loadText(kSample);
  RegKey* dtms = s.openKey("HKLM\\SOFTWARE\\Vexor\\HART\\DTMs");
  ASSERT_NE(dtms, nullptr);
  ASSERT_EQ(dtms->subKeys().size(), 2u);
  EXPECT_EQ(dtms->subKeys()[0]->name(), "Zeta");
  EXPECT_EQ(dtms->subKeys()[1]->name(), "Alpha");
  s.createKey("HKLM\\SOFTWARE\\Vexor\\HART\\DTMs\\Beta");
  EXPECT_EQ(dtms->subKeys()[2]->name(), "Beta");
}

TEST(RegistryStore, RoundTripsThroughItsText) {
  RegistryStore s;
  s.loadText(kSample);
  RegKey& k = s.createKey("HKLM\\SOFTWARE\\Round");
  k.setString("Control", "two\nlines");  // kept as a hex(1) value
  testing_support::setBinary(k, "Long", std::vector<std::uint8_t>(100, 0xAB));
  k.setString("Unicode", "Füllstand м³/ч");
  RegValue multi;
  multi.name = "Multi";
  multi.type = RegType::MultiString;
  multi.text = std::string("a\0b", 3);
  k.setValue(multi);
  std::string text = s.toText();

  RegistryStore t;
  t.loadText(text);
  EXPECT_EQ(t.toText(), text);
  EXPECT_EQ(t.readString("HKLM\\SOFTWARE\\Round", "Control"), "two\nlines");
  EXPECT_EQ(t.readString("HKLM\\SOFTWARE\\Round", "Unicode"), "Füllstand м³/ч");
  EXPECT_EQ(t.readString("HKLM\\SOFTWARE\\Round", "Multi"), std::string("a\0b", 3));
  EXPECT_EQ(t.openKey("HKLM\\SOFTWARE\\Round")->value("Long")->bytes.size(), 100u);
  EXPECT_EQ(t.readString("HKLM\\SOFTWARE\\Vexor\\HART", "Path"),
            "C:\\Program Files\\Vexor \"DTM\"");
}

TEST(RegistryStore, HexTextFormsReadLittleEndianUtf16) {
  struct Case {
    const char* bytes;
    std::string text;
  } cases[] = {
      {"41,00,42,00", "AB"},
      {"41,00,42", "A"},  // an odd last byte is dropped
      {"3c,04,b3,00", "\xD0\xBC\xC2\xB3"},
      {"3d,d8,00,de", "\xF0\x9F\x98\x80"},  // a surrogate pair
      {"00,d8,41,00",
       "\xEF\xBF\xBD"
       "A"},  // an unpaired surrogate
  };
  for (const Case& c : cases) {
    RegistryStore s;
    s.loadText(std::string("Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=hex(1):") +
               c.bytes + "\n");
    EXPECT_EQ(s.readString("HKLM\\A", "x"), c.text) << c.bytes;
  }
}

TEST(RegistryStore, MalformedLineFailsWithItsNumberAndLeavesTheStoreAlone) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:zz\n", 4},
      {"Windows Registry Editor Version 5.00\n\"x\"=\"no key\"\n", 2},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=\"open\n", 3},
      {"Windows Registry Editor Version 5.00\n[NOWHERE\\A]\n", 2},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=hex:01,0\n", 3},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=hex:01,\\\n  02,zz\n\"y\"=\"ok\"\n",
       3},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A\n", 2},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A]\nname=\"unquoted\"\n", 3},
      {"Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=\"a\\nb\"\n", 3},
  };
  for (const auto& c : cases) {
    RegistryStore s;
    s.loadText(kSample);
    std::string before = s.toText();
    try {
      s.loadText(c.text, "bad.reg");
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const RegistryFormatError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.reg:"), std::string::npos);
    }
    EXPECT_EQ(s.toText(), before);
  }
}

TEST(RegistryStore, BrokenFileIsAComErrorAndLeavesTheCurrentStoreAlone) {
  std::string good = ::testing::TempDir() + "registry_good_" + std::to_string(::getpid()) + ".reg";
  std::string bad = ::testing::TempDir() + "registry_bad_" + std::to_string(::getpid()) + ".reg";
  std::ofstream(good) << kSample;
  std::ofstream(bad) << "Windows Registry Editor Version 5.00\n[HKLM\\A]\n\"x\"=dword:zz\n";
  useRegistryFile(good);
  try {
    useRegistryFile(bad);
    ADD_FAILURE() << "a broken file loaded";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), E_FAIL);
    EXPECT_EQ(e.source(), "Registry");
    EXPECT_NE(e.description().find(":3: "), std::string::npos) << e.description();
  }
  EXPECT_EQ(registryPath(), good);
  EXPECT_EQ(registry().readDword("HKLM\\SOFTWARE\\Vexor\\HART", "Timeout"), 30u);
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

TEST(RegistryStore, DeletionLinesRemoveKeysAndValues) {
  RegistryStore s;
  s.loadText(std::string(kSample) +
             "\n[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\Zeta]\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART]\n\"Timeout\"=-\n");
  EXPECT_EQ(s.openKey("HKLM\\SOFTWARE\\Vexor\\HART\\DTMs\\Zeta"), nullptr);
  EXPECT_FALSE(s.readDword("HKLM\\SOFTWARE\\Vexor\\HART", "Timeout"));
  EXPECT_TRUE(s.deleteKey("HKLM\\SOFTWARE\\Vexor"));
  EXPECT_EQ(s.openKey("HKLM\\SOFTWARE\\Vexor\\HART"), nullptr);
  EXPECT_FALSE(s.deleteKey("HKLM"));
}

TEST(RegistryStore, CurrentStoreFollowsTheFileItIsPointedAt) {
  std::string path =
      ::testing::TempDir() + "registry_current_" + std::to_string(::getpid()) + ".reg";
  { std::ofstream(path) << kSample; }
  useRegistryFile(path);
  EXPECT_EQ(registryPath(), path);
  EXPECT_EQ(registry().readDword("HKLM\\SOFTWARE\\Vexor\\HART", "Timeout"), 30u);
  testing_support::setDword(registry().createKey("HKLM\\SOFTWARE\\Added"), "N", 7);
  saveRegistry();
  RegistryStore reread;
  reread.loadFile(path);
  EXPECT_EQ(reread.readDword("HKLM\\SOFTWARE\\Added", "N"), 7u);
  std::remove(path.c_str());
  useRegistryFile(path);  // a missing file is an empty store
  EXPECT_EQ(registry().openKey("HKLM\\SOFTWARE"), nullptr);
}

// A settings file that is there but cannot be read must never load as an empty store: the
// next save would replace every key it holds.
TEST(RegistryStore, FileThatCannotBeReadFailsTheLoadAndKeepsTheStore) {
  testing_support::TempFolder folder;
  const std::string good = folder.make("good.reg", kSample);
  const std::string fifo = folder / "fifo.reg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = folder.make("locked.reg", kSample);
  ::chmod(locked.c_str(), 0);
  struct Case {
    const char* what;
    std::string path;
  };
  std::vector<Case> cases = {{"a folder", folder.path()}, {"a FIFO", fifo}};
  // Whoever may read every file (root) is refused nothing by the permission bits.
  if (::geteuid() != 0) cases.push_back({"a file without read permission", locked});
  useRegistryFile(good);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ComError e = testing_support::raised([&] { useRegistryFile(c.path); });
    EXPECT_EQ(e.number(), STG_E_READFAULT);
    EXPECT_NE(e.description().find(c.path), std::string::npos) << e.description();
    EXPECT_EQ(registryPath(), good);
    EXPECT_EQ(registry().readDword("HKLM\\SOFTWARE\\Vexor\\HART", "Timeout"), 30u);

    RegistryStore store;
    store.loadText(kSample);
    EXPECT_THROW(store.loadFile(c.path), ComError);
    EXPECT_NE(store.openKey("HKLM\\SOFTWARE\\Vexor\\HART\\DTMs\\Alpha"), nullptr);
  }
  RegistryStore missing;
  missing.loadText(kSample);
  missing.loadFile(folder / "not-there.reg");
  EXPECT_TRUE(missing.hives().empty()) << "a missing file is an empty store";
}

// Saving never replaces a registry file the user made read-only, keeps the file's permissions
// and writes a linked file at its target, leaving the link in place.
TEST(RegistryStore, SaveKeepsReadOnlyFilesPermissionsAndLinks) {
  testing_support::TempFolder folder;
  RegistryStore store;
  store.loadText(kSample);
  const std::string locked = folder.make("locked.reg", "old");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  ComError e = testing_support::raised([&] { store.saveFile(locked); });
  EXPECT_EQ(e.number(), STG_E_WRITEFAULT);
  EXPECT_NE(e.description().find(locked), std::string::npos) << e.description();
  EXPECT_EQ(testing_support::TempFolder::read(locked), "old");

  const std::string real = folder.make("data/real.reg", "old");
  ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
  const std::string link = folder / "link.reg";
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  store.saveFile(link);
  RegistryStore reread;
  reread.loadFile(real);
  EXPECT_EQ(reread.toText(), store.toText());
  EXPECT_TRUE(testing_support::TempFolder::isLink(link));
  EXPECT_EQ(testing_support::TempFolder::modeOf(real), 0604u);
}

// Key paths are bounded: the deepest allowed round-trips through the text, a deeper one is
// refused with a clear error wherever it comes from, and no walk of the tree recurses deeper.
TEST(RegistryStore, KeyPathsRoundTripUpToTheDepthLimitAndAreRefusedBeyond) {
  auto pathOf = [](std::size_t levels) {
    std::string p = "HKEY_LOCAL_MACHINE";
    for (std::size_t i = 0; i < levels; ++i) p += "\\K" + std::to_string(i % 10);
    return p;
  };
  RegistryStore store;
  const std::string deepest = pathOf(kMaxRegistryKeyDepth);
  store.createKey(deepest).setString("Leaf", "here");
  RegistryStore reread;
  reread.loadText(store.toText());
  EXPECT_EQ(reread.readString(deepest, "Leaf"), "here");

  const std::string tooDeep = pathOf(kMaxRegistryKeyDepth + 1);
  EXPECT_EQ(testing_support::errorOf([&] { store.createKey(tooDeep); }), E_INVALIDARG);
  EXPECT_EQ(store.openKey(tooDeep), nullptr);

  // A hostile file: one key line a hundred thousand levels deep.
  const std::string hostile =
      "Windows Registry Editor Version 5.00\n\n[" + pathOf(100000) + "]\n\"x\"=\"y\"\n";
  ComError e = testing_support::raised([&] { reread.loadText(hostile, "hostile.reg"); });
  EXPECT_NE(e.description().find("hostile.reg:3: "), std::string::npos) << e.description();
  EXPECT_EQ(reread.readString(deepest, "Leaf"), "here") << "the store stays as it was";
}

// Many sibling keys are found by name whatever their case, also after some are removed, and
// still enumerate in the order they were added.
TEST(RegistryStore, ManySiblingsAreFoundByNameAndKeepTheirOrder) {
  RegistryStore store;
  RegKey& parent = store.createKey("HKLM\\SOFTWARE\\Many");
  for (int i = 0; i < 100; ++i) parent.createSubKey("Key" + std::to_string(i));
  EXPECT_EQ(&parent.createSubKey("KEY42"), parent.subKey("key42")) << "no second key of a name";
  for (int i = 0; i < 100; i += 3) EXPECT_TRUE(parent.removeSubKey("kEy" + std::to_string(i)));
  EXPECT_FALSE(parent.removeSubKey("Key0"));
  std::vector<std::string> names;
  for (const auto& k : parent.subKeys()) names.push_back(k->name());
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i)
    if (i % 3 != 0) expected.push_back("Key" + std::to_string(i));
  EXPECT_EQ(names, expected);
  for (int i = 0; i < 100; ++i) {
    RegKey* k = store.openKey("HKLM\\Software\\MANY\\key" + std::to_string(i));
    if (i % 3 == 0) {
      EXPECT_EQ(k, nullptr) << i;
    } else {
      ASSERT_NE(k, nullptr) << i;
      EXPECT_EQ(k->name(), "Key" + std::to_string(i));
    }
  }
  parent.createSubKey("Key0");
  EXPECT_EQ(parent.subKeys().back()->name(), "Key0") << "a key added again goes last";
}
