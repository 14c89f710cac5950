#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/com/server.h"
#include "platform/com/tests/sample_interfaces.h"
#include "platform/registry/registry.h"
#include "testing/registered_servers.h"

using namespace plat;
using testing_support::libraryPath;
using testing_support::runDtmreg;

namespace {

class Listener final : public Implements<SampleServer::IReleaseListener> {
 public:
  explicit Listener(int* count) : count_(count) {}
  void OnReleased(const std::string&) override { ++*count_; }

 private:
  int* count_;
};

class ServerRegistration : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = ::testing::TempDir() + "com_registry_" + std::to_string(::getpid()) + ".reg";
    std::remove(path_.c_str());
    ASSERT_EQ(runDtmreg(path_, "register", {libraryPath("SampleServer")}), 0);
    useRegistryFile(path_);
  }
  static void TearDownTestSuite() { std::remove(path_.c_str()); }
  static std::string path_;
};
std::string ServerRegistration::path_;

}  // namespace

TEST(Guid, ParsesAndWritesItsText) {
  auto g = Guid::parse("{6a0c1e52-7d1b-4f3a-9e55-0b7c2d4e8a11}");
  ASSERT_TRUE(g);
  EXPECT_EQ(*g, SampleServer::ICounter::clsid);
  EXPECT_EQ(g->toString(), "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A11}");
  EXPECT_EQ(Guid::parse("6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A11"), g);
  for (const char* bad :
       {"", "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A1}", "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A1G}",
        "(6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A11)", "{6A0C1E52+7D1B-4F3A-9E55-0B7C2D4E8A11}"})
    EXPECT_FALSE(Guid::parse(bad)) << bad;
  // Every field padded to its width with leading zeros, upper-case digits.
  for (const char* text :
       {"{00000000-0000-0000-0000-000000000000}", "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}",
        "{0000000A-000B-00C0-0D0E-0F1011121314}"}) {
    const auto parsed = Guid::parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->toString(), text);
  }
  Guid a = Guid::create(), b = Guid::create();
  EXPECT_NE(a, b);
  EXPECT_EQ(Guid::parse(a.toString()), a);
  for (const Guid& g : {a, b}) {  // random identifiers: version 4, variant 10
    EXPECT_EQ(g.data3 >> 12, 4u) << g.toString();
    EXPECT_EQ(g.data4[0] >> 6, 2u) << g.toString();
  }
}

TEST_F(ServerRegistration, RegistrationWritesTheClassKeys) {
  RegistryStore& r = registry();
  const std::string clsid = SampleServer::ICounter::clsid.toString();
  EXPECT_EQ(r.readString("HKCR\\SampleServer.Counter\\CLSID", ""), clsid);
  EXPECT_EQ(r.readString("HKCR\\SampleServer.Counter.1\\CLSID", ""), clsid);
  EXPECT_EQ(r.readString("HKCR\\SampleServer.Counter\\CurVer", ""), "SampleServer.Counter.1");
  EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel"),
            "Apartment");
  auto server = r.readString("HKCR\\CLSID\\" + clsid + "\\InprocServer32", "");
  ASSERT_TRUE(server);
  EXPECT_NE(server->find("SampleServer.so"), std::string::npos);

  std::string listing;
  EXPECT_EQ(runDtmreg(path_, "list", {}, &listing), 0);
  EXPECT_NE(listing.find("SampleServer.Counter.1"), std::string::npos) << listing;
}

TEST_F(ServerRegistration, CreatesByProgIdAndByClsidThroughTheRegistry) {
  ComPtr<Unknown> byName = CreateObject("sampleserver.COUNTER");
  ASSERT_TRUE(byName);
  auto counter = query<SampleServer::ICounter>(byName);
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->Next(), 1);
  EXPECT_EQ(counter->Next(), 2);

  ComPtr<Unknown> byClsid = CreateObject(SampleServer::ICounter::clsid.toString());
  ASSERT_TRUE(byClsid);
  EXPECT_FALSE(sameObject(byName.get(), byClsid.get()));
  EXPECT_EQ(query<SampleServer::ICounter>(byClsid)->Next(), 1);
  EXPECT_TRUE(CreateObject("SampleServer.Counter.1"));
}

TEST_F(ServerRegistration, QueriesSecondAndExtendedInterfacesAndRefusesOthers) {
  auto counter = createObject<SampleServer::ICounter>("SampleServer.Counter");
  auto named = query<SampleServer::INamed>(counter);
  auto namedEx = query<SampleServer::INamedEx>(counter);
  ASSERT_TRUE(named);
  ASSERT_TRUE(namedEx);
  EXPECT_EQ(named->Name(), "Counter");
  EXPECT_EQ(namedEx->FullName(), "SampleServer.Counter");
  EXPECT_TRUE(sameObject(named.get(), counter.get()));
  EXPECT_FALSE(query<SampleServer::INotImplemented>(counter));
  void* raw = reinterpret_cast<void*>(1);
  EXPECT_EQ(counter->QueryInterface(SampleServer::INotImplemented::iid, &raw), E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(ServerRegistration, ObjectIsReleasedExactlyOnceWhenTheLastReferenceGoes) {
  int released = 0;
  {
    auto counter = createObject<SampleServer::ICounter>("SampleServer.Counter");
    counter->SetListener(makeObject<Listener>(&released).get());
    auto named = query<SampleServer::INamed>(counter);
    counter = nullptr;
    EXPECT_EQ(released, 0);
    auto again = query<SampleServer::INamed>(named);
    named = nullptr;
    EXPECT_EQ(released, 0);
  }
  EXPECT_EQ(released, 1);
}

TEST_F(ServerRegistration, ErrorRaisedInsideTheServerArrivesIntact) {
  auto counter = createObject<SampleServer::ICounter>("SampleServer.Counter");
  try {
    counter->Fail(457);
    FAIL() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), 457);
    EXPECT_EQ(e.source(), "SampleServer.Counter");
    EXPECT_EQ(e.description(), "Counter failed on purpose");
  }
}

TEST_F(ServerRegistration, UnknownNamesAndUnregisteredClassesRaise429) {
  for (const char* name :
       {"SampleServer.Nothing", "{00000000-1111-2222-3333-444444444444}", "", "bad\\name"}) {
    try {
      CreateObject(name);
      ADD_FAILURE() << name;
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), rt::CannotCreateObject) << name;
    }
  }
}

TEST_F(ServerRegistration, UnregistrationRemovesTheKeys) {
  std::string copy = path_ + ".copy";
  {
    std::ifstream in(path_);
    std::ofstream out(copy);
    out << in.rdbuf();
  }
  ASSERT_EQ(runDtmreg(copy, "unregister", {libraryPath("SampleServer")}), 0);
  RegistryStore after;
  after.loadFile(copy);
  EXPECT_EQ(after.openKey("HKCR\\SampleServer.Counter"), nullptr);
  EXPECT_EQ(after.openKey("HKCR\\SampleServer.Counter.1"), nullptr);
  EXPECT_EQ(after.openKey("HKCR\\CLSID\\" + SampleServer::ICounter::clsid.toString()), nullptr);
  std::remove(copy.c_str());
}

TEST(ServerEntries, UnregistrationRemovesWhatItsPolicySaysAndRunsTheExtraStep) {
  static constexpr Clsid kProbe = guid("{0B1D2E3F-4A5B-4C6D-8E7F-901A2B3C4D60}");
  static constexpr Guid kLib = guid("{0B1D2E3F-4A5B-4C6D-8E7F-901A2B3C4D61}");
  static int extraSteps = 0;
  const ClassEntry classes[] = {
      {"Probe", kProbe, "Tests.Probe", "Tests.Probe.1", ThreadingModel::Apartment, nullptr}};
  const std::string clsidKey = "HKCR\\CLSID\\" + kProbe.toString();
  const std::string path =
      ::testing::TempDir() + "com_unregister_" + std::to_string(::getpid()) + ".reg";
  struct Case {
    Unregister policy;
    bool classKeysStay;
  } cases[] = {{Unregister::Everything, false}, {Unregister::TypeLibraryOnly, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classKeysStay ? "type library only" : "everything");
    std::remove(path.c_str());
    useRegistryFile(path);
    const ServerInfo server{"Probe", kLib, classes, nullptr, [](RegistryStore&) { ++extraSteps; },
                            c.policy};
    ASSERT_EQ(serverRegister(server, "/lib/Probe.so"), S_OK);
    ASSERT_TRUE(registry().openKey(clsidKey));
    extraSteps = 0;
    ASSERT_EQ(serverUnregister(server), S_OK);
    EXPECT_EQ(extraSteps, 1);
    EXPECT_EQ(registry().openKey("HKCR\\TypeLib\\" + kLib.toString()), nullptr);
    for (const std::string& key :
         {clsidKey, std::string("HKCR\\Tests.Probe"), std::string("HKCR\\Tests.Probe.1")})
      EXPECT_EQ(registry().openKey(key) != nullptr, c.classKeysStay) << key;
  }
  std::remove(path.c_str());
}

// The developer guide shows the sample server file as the pattern of every server; the file
// built and tested here must be the one the guide shows.
TEST(SampleServer, IsTheServerFileTheDeveloperGuideShows) {
  const char* source = std::getenv("DTM_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "DTM_SOURCE_DIR is not set";
  auto read = [&](const std::string& path) {
    std::ifstream in(std::string(source) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string server = read("platform/com/tests/sample_server.cpp");
  ASSERT_FALSE(server.empty());
  EXPECT_NE(read("docs/developing.md").find("```cpp\n" + server + "```"), std::string::npos);
}

namespace {
class LocalDouble final : public Implements<SampleServer::INamed> {
 public:
  std::string Name() override { return "double"; }
};
constexpr Clsid kDoubleClsid = guid("{0B1D2E3F-4A5B-4C6D-8E7F-901A2B3C4D5E}");
}  // namespace

TEST(ClassTable, ClassAddedInProcessNeedsNoRegistry) {
  std::string empty = ::testing::TempDir() + "com_empty_" + std::to_string(::getpid()) + ".reg";
  std::remove(empty.c_str());
  useRegistryFile(empty);
  addClass({"LocalDouble", kDoubleClsid, "Tests.LocalDouble", "", ThreadingModel::Apartment,
            &createInstance<LocalDouble>});
  auto named = createObject<SampleServer::INamed>("TESTS.localdouble");
  EXPECT_EQ(named->Name(), "double");
  EXPECT_EQ(clsidFromProgId("Tests.LocalDouble"), kDoubleClsid);
  EXPECT_EQ(progIdFromClsid(kDoubleClsid), "Tests.LocalDouble");
  EXPECT_EQ(registry().openKey("HKCR\\Tests.LocalDouble"), nullptr);
  removeClass(kDoubleClsid);
  EXPECT_THROW(CreateObject("Tests.LocalDouble"), ComError);
}

// What the table answers is the caller's own: a class removed after the look-up (by another
// thread, say) leaves the entry found whole, by identifier and by ProgID alike.
TEST(ClassTable, AnEntryFoundStaysWholeWhenTheClassIsRemovedAfterTheLookUp) {
  addClass({"LocalDouble", kDoubleClsid, "Tests.LocalDouble", "", ThreadingModel::Apartment,
            &createInstance<LocalDouble>});
  const auto byId = findClass(kDoubleClsid);
  const auto byProgId = findClass("tests.LOCALDOUBLE");
  removeClass(kDoubleClsid);
  EXPECT_FALSE(findClass(kDoubleClsid));
  for (const auto& found : {byId, byProgId}) {
    ASSERT_TRUE(found);
    EXPECT_EQ(found->clsid, kDoubleClsid);
    EXPECT_EQ(found->progId, "Tests.LocalDouble");
    ComPtr<SampleServer::INamed> named;
    ASSERT_EQ(found->create(SampleServer::INamed::iid, named.putVoid()), S_OK);
    EXPECT_EQ(named->Name(), "double");
  }
}

namespace {
// Three interfaces that extend one another, beside one of their own: an object of both lists
// the plain one first, so that it is the object's identity.
struct IShape : Unknown {
  PLAT_INTERFACE(Unknown, "{3F1A6C20-58B4-4D7E-A1C9-2E0B7D4F6A31}");
  virtual int Corners() = 0;
};
struct IPolygon : IShape {
  PLAT_INTERFACE(IShape, "{3F1A6C20-58B4-4D7E-A1C9-2E0B7D4F6A32}");
  virtual int Sides() = 0;
};
struct ISquare : IPolygon {
  PLAT_INTERFACE(IPolygon, "{3F1A6C20-58B4-4D7E-A1C9-2E0B7D4F6A33}");
  virtual int Side() = 0;
};
struct ILabel : Unknown {
  PLAT_INTERFACE(Unknown, "{3F1A6C20-58B4-4D7E-A1C9-2E0B7D4F6A34}");
  virtual std::string Text() = 0;
};
struct IAbsent : Unknown {
  PLAT_INTERFACE(Unknown, "{3F1A6C20-58B4-4D7E-A1C9-2E0B7D4F6A35}");
};
class Square final : public Implements<ILabel, ISquare> {
 public:
  int Corners() override { return 4; }
  int Sides() override { return 4; }
  int Side() override { return 2; }
  std::string Text() override { return "square"; }
};
}  // namespace

// Every interface of every chain answers, as the object's own base of that interface, and
// takes one reference; Unknown answers the identity (the first interface's); any other
// identifier answers E_NOINTERFACE with nothing and takes none. The count read in place is
// what an AddRef given back by a Release answers.
TEST(Implements, AnswersEachInterfaceOfItsChainsAndCountsTheReferencesGiven) {
  ComPtr<Square> square = makeObject<Square>();
  Square* s = square.get();
  const struct {
    const char* name;
    const Iid& iid;
    void* expected;
  } cases[] = {
      {"Unknown", Unknown::iid, static_cast<Unknown*>(static_cast<ILabel*>(s))},
      {"ILabel", ILabel::iid, static_cast<ILabel*>(s)},
      {"ISquare", ISquare::iid, static_cast<ISquare*>(s)},
      {"IPolygon", IPolygon::iid, static_cast<IPolygon*>(s)},
      {"IShape", IShape::iid, static_cast<IShape*>(s)},
      {"IAbsent", IAbsent::iid, nullptr},
  };
  std::vector<ComPtr<Unknown>> held;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint32_t before = s->referencesNow();
    void* out = reinterpret_cast<void*>(1);
    const HRESULT hr = s->QueryInterface(c.iid, &out);
    EXPECT_EQ(hr, c.expected ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(s->referencesNow(), before + (c.expected ? 1 : 0));
    if (out) held.push_back(ComPtr<Unknown>::attach(static_cast<Unknown*>(s->identity())));
  }
  EXPECT_EQ(s->referencesNow(), 6u);
  s->AddRef();
  EXPECT_EQ(s->Release(), s->referencesNow());
  held.clear();
  EXPECT_EQ(s->referencesNow(), 1u);
  EXPECT_EQ(query<IShape>(query<ISquare>(square))->Corners(), 4);
  EXPECT_EQ(s->referencesNow(), 1u);
}
