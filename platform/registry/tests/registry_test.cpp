#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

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
  k.setBinary("Long", std::vector<std::uint8_t>(100, 0xAB));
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
  registry().createKey("HKLM\\SOFTWARE\\Added").setDword("N", 7);
  saveRegistry();
  RegistryStore reread;
  reread.loadFile(path);
  EXPECT_EQ(reread.readDword("HKLM\\SOFTWARE\\Added", "N"), 7u);
  std::remove(path.c_str());
  useRegistryFile(path);  // a missing file is an empty store
  EXPECT_EQ(registry().openKey("HKLM\\SOFTWARE"), nullptr);
}
