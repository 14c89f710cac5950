// The entry object: its registration, the family lookup, the business object's creation and
// the calls it answers itself or hands on.
#include <cstdlib>
#include <functional>

#include "fdtmain/tests/entry_fixture.h"

namespace entry_tests {
namespace {

using testing_support::DtmScript;
using testing_support::ScopedDtmClass;
using Calls = std::vector<std::string>;

constexpr std::string_view kClassKey =
    "HKEY_CLASSES_ROOT\\CLSID\\{DBDEB31E-F3C7-4FB1-948F-FC9DE6B90820}";

using EntryRegistration = EntryFixture;

TEST_F(EntryRegistration, IsCreatedByClassIdentifierAndByBothProgIds) {
  ASSERT_TRUE(newEntry());
  for (const char* progId : {"VXRHCRVFDT12Main.CFDT12BO", "VXRHCRVFDT12Main.CFDT12BO.1"}) {
    SCOPED_TRACE(progId);
    ComPtr<plat::Unknown> o = plat::CreateObject(progId);
    EXPECT_TRUE(plat::query<IFDT12BO>(o));
  }
  plat::Clsid clsid;
  EXPECT_EQ(as<plat::IPersistStreamInit>(newEntry())->GetClassID(&clsid), plat::S_OK);
  EXPECT_EQ(clsid, IFDT12BO::clsid);
}

TEST_F(EntryRegistration, WritesTheClassKeysAsTheFrameLooksForThem) {
  plat::RegistryStore& reg = plat::registry();
  EXPECT_EQ(reg.readString(kClassKey, ""), "CFDT12BO-Klasse");
  EXPECT_EQ(reg.readString(std::string(kClassKey) + "\\InprocServer32", "ThreadingModel"),
            "Apartment");
  EXPECT_EQ(reg.readString(std::string(kClassKey) + "\\ProgID", ""), "VXRHCRVFDT12Main.CFDT12BO.1");
  EXPECT_EQ(reg.readString(std::string(kClassKey) + "\\VersionIndependentProgID", ""),
            "VXRHCRVFDT12Main.CFDT12BO");
  EXPECT_EQ(reg.openKey(std::string(kClassKey) + "\\TypeLib"), nullptr);
  std::vector<std::string> categories;
  for (const auto& k : reg.openKey(std::string(kClassKey) + "\\Implemented Categories")->subKeys())
    categories.push_back(k->name());
  EXPECT_EQ(categories, (Calls{"{036D1490-387B-11D4-86E1-00E0987270B9}",
                               "{036D1491-387B-11D4-86E1-00E0987270B9}",
                               "{036D1498-387B-11D4-86E1-00E0987270B9}"}));
  EXPECT_EQ(reg.readString("HKEY_CLASSES_ROOT\\VXRHCRVFDT12Main.CFDT12BO", ""), "CFDT12BO-Klasse");
  EXPECT_EQ(reg.openKey("HKEY_CLASSES_ROOT\\VXRHCRVFDT12Main.CFDT12BO\\CurVer"), nullptr);
  EXPECT_EQ(reg.readString("HKEY_CLASSES_ROOT\\VXRHCRVFDT12Main.CFDT12BO.1", ""),
            "CFDT12BO-Klasse");
  EXPECT_TRUE(reg.openKey("HKEY_CLASSES_ROOT\\TypeLib\\{815D04F0-D516-4660-8B40-C2FEF43413AC}"));
}

TEST_F(EntryRegistration, AnswersItsPropertiesLateBoundByNameAndPosition) {
  ComPtr<IFDT12BO> entry = newEntry();
  plat::putProperty(entry.get(), "SubDeviceType", plat::Variant("DT5"));
  plat::putProperty(entry.get(), "minorversion", plat::Variant("12"));
  EXPECT_EQ(subDeviceType(entry), "DT5");
  EXPECT_EQ(plat::invokeById(entry.get(), 4, plat::DISPATCH_PROPERTYGET).str(), "DT5");
  EXPECT_EQ(plat::invokeById(entry.get(), 2, plat::DISPATCH_PROPERTYGET).toI4(), 12);
  EXPECT_TRUE(plat::invokeById(entry.get(), 3, plat::DISPATCH_PROPERTYGET).isNullString());
  plat::putProperty(entry.get(), "FDTClassName", plat::Variant::nullString());
  EXPECT_EQ(className(entry), std::nullopt);
}

// ---- the family lookup ---------------------------------------------------------------------

struct Family {
  std::string_view key, family, mainLib;
  std::vector<std::string_view> serves;
};
struct LookupCase {
  const char* name;
  std::vector<Family> families;
  std::string_view subDeviceType;
  OptionalText expected;  // the class name; nullopt: no family serves it
};

using FamilyLookup = EntryFixture;

TEST_F(FamilyLookup, TakesTheFamilyThatServesTheSubDeviceType) {
  const std::string longName(200, 'K');
  const std::string longLib(100, 'L');
  const LookupCase cases[] = {
      {"the key CORVANE before another family serving the same type",
       {{"Other", "CORVANE", "LibB", {"DT1"}}, {"CORVANE", "CORVANE", "LibA", {"DT1"}}},
       "DT1",
       "LibA.clsFDT12BusinessObject"},
      {"another family's key when CORVANE lacks the type",
       {{"CORVANE", "CORVANE", "LibA", {"DT2"}}, {"Other", "CORVANE", "LibB", {"DT1"}}},
       "DT1",
       "LibB.clsFDT12BusinessObject"},
      {"the first of two families in registry order",
       {{"Second", "CORVANE", "LibB", {"DT1"}}, {"First", "CORVANE", "LibC", {"DT1"}}},
       "DT1",
       "LibB.clsFDT12BusinessObject"},
      {"the key CORVANE whatever its Family value",
       {{"CORVANE", "Someone", "LibA", {"DT1"}}},
       "DT1",
       "LibA.clsFDT12BusinessObject"},
      {"a Family value differing in case only is never taken",
       {{"Other", "Corvane", "LibB", {"DT1"}}},
       "DT1",
       std::nullopt},
      {"a family of another maker is passed over",
       {{"Other", "ACME", "LibB", {"DT1"}}, {"Third", "CORVANE", "LibC", {"DT1"}}},
       "DT1",
       "LibC.clsFDT12BusinessObject"},
      {"no MainLib gives the default library",
       {{"Other", "CORVANE", "", {"DT1"}}},
       "DT1",
       "VXRHCRVLib.clsFDT12BusinessObject"},
      {"a MainLib too long for its buffer gives the default library",
       {{"Other", "CORVANE", std::string_view(longLib), {"DT1"}}},
       "DT1",
       "VXRHCRVLib.clsFDT12BusinessObject"},
      {"a key name too long for its buffer ends the enumeration",
       {{std::string_view(longName), "ACME", "", {}}, {"Other", "CORVANE", "LibB", {"DT1"}}},
       "DT1",
       std::nullopt},
      {"sub-device type keys compare without regard to case",
       {{"Other", "CORVANE", "LibB", {"dt1"}}},
       "DT1",
       "LibB.clsFDT12BusinessObject"},
      {"no family serves the type", {{"Other", "CORVANE", "LibB", {"DT2"}}}, "DT1", std::nullopt},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::registry().deleteKey(kFamilies);
    for (const Family& f : c.families) addFamily(f.key, f.family, f.mainLib, f.serves);
    ComPtr<IFDT12BO> entry = newEntry();
    FdtBool result = kTrue;
    // No family library is installed: InitNew answers the creation failure.
    EXPECT_EQ(initNew(entry, c.subDeviceType, &result), plat::E_UNEXPECTED);
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(className(entry), c.expected);
  }
}

TEST_F(FamilyLookup, KeepsThePersistedClassNameWhenNoFamilyServesTheType) {
  ScopedDtmClass persisted("Persisted.clsFDT12BusinessObject");
  addFamily("Other", "CORVANE", "LibB", {"DT2"});
  ComPtr<IFDT12BO> entry = newEntry();
  entry->put_FDTClassName(std::string("Persisted.clsFDT12BusinessObject"));
  FdtBool result = kFalse;
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(persisted.created(), 1);
  EXPECT_EQ(className(entry), "Persisted.clsFDT12BusinessObject");
}

struct DocumentCase {
  const char* name;
  std::string_view document;
  OptionalText subDeviceType;  // nullopt: the document names none
};

TEST_F(FamilyLookup, ReadsTheSubDeviceTypeInEveryForm) {
  ScopedDtmClass library("LibA.clsFDT12BusinessObject");
  addFamily("CORVANE", "CORVANE", "LibA", {"DT1", "A'B", "Ω-Тип"});
  const DocumentCase cases[] = {
      {"double quotes", "<x subDeviceType=\"DT1\"/>", "DT1"},
      {"apostrophes", "<x subDeviceType='DT1'/>", "DT1"},
      {"blanks around the equals sign", "<x subDeviceType = \"DT1\" />", "DT1"},
      {"the other quote inside", "<x subDeviceType=\"A'B\"/>", "A'B"},
      {"characters no ANSI code page holds", "<x subDeviceType=\"Ω-Тип\"/>", "Ω-Тип"},
      {"the first of two", "<x subDeviceType='DT1'/><y subDeviceType='DT2'/>", "DT1"},
      {"an empty value", "<x subDeviceType=\"\"/>", ""},
      {"no attribute", "<x deviceType=\"DT1\"/>", std::nullopt},
      {"no equals sign", "<x subDeviceType/>", std::nullopt},
      {"no quote after the equals sign", "<x subDeviceType=DT1/>", std::nullopt},
      {"no closing quote", "<x subDeviceType=\"DT1/>", std::nullopt},
  };
  for (const DocumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IFDT12BO> entry = newEntry();
    entry->put_SubDeviceType(std::string("before"));
    const int createdBefore = library.created();
    FdtBool result = kTrue;
    const HRESULT h = as<FDT::IDtm>(entry)->InitNew(c.document, &result);
    if (!c.subDeviceType) {
      EXPECT_EQ(h, plat::S_OK);
      EXPECT_EQ(result, kFalse);
      EXPECT_EQ(subDeviceType(entry), "before");
      EXPECT_EQ(library.created(), createdBefore);
    } else {
      EXPECT_EQ(subDeviceType(entry), c.subDeviceType);
      const bool served = !c.subDeviceType->empty();
      EXPECT_EQ(h, served ? plat::S_OK : plat::E_UNEXPECTED);
      EXPECT_EQ(result, served ? kTrue : kFalse);
      EXPECT_EQ(library.created(), createdBefore + (served ? 1 : 0));
    }
  }
}

// ---- Environment and release -------------------------------------------------------------

class EntryLifecycle : public EntryFixture {
 protected:
  EntryLifecycle() { addFamily("CORVANE", "CORVANE", "LibA", {"DT1"}); }
  ScopedDtmClass library_{"LibA.clsFDT12BusinessObject"};
  ComPtr<RecordingContainer> container_ = plat::makeObject<RecordingContainer>();
};

TEST_F(EntryLifecycle, AnswersEnvironmentItselfAndReplaysItOnTheNewBusinessObject) {
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);  // no class name yet: nothing is created
  FdtBool result = kFalse;
  EXPECT_EQ(dtm->Environment("TAG1", container_.get(), &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(library_.created(), 0);

  EXPECT_EQ(initNew(entry, "DT1", &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(library_.calls(), (Calls{"Environment TAG1",
                                     "InitNew <FDT><DtmDeviceType subDeviceType=\"DT1\"/></FDT>"}));
}

TEST_F(EntryLifecycle, HandsEnvironmentTwiceToABusinessObjectItCreatesInThatCall) {
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  entry->put_FDTClassName(std::string("LibA.clsFDT12BusinessObject"));
  FdtBool result = kFalse;
  EXPECT_EQ(dtm->Environment("TAG1", container_.get(), &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(library_.calls(), (Calls{"Environment TAG1", "Environment TAG1"}));
}

TEST_F(EntryLifecycle, ABusinessObjectRefusingTheReplayedEnvironmentIsNotUsed) {
  library_.script().environmentAnswer = kFalse;
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  FdtBool result = kFalse;
  dtm->Environment("TAG1", container_.get(), &result);
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::E_UNEXPECTED);
  EXPECT_EQ(result, kFalse);
  library_.clearCalls();

  result = kTrue;
  EXPECT_EQ(dtm->Config("<user/>", &result), plat::S_OK);
  EXPECT_EQ(result, kFalse);
  std::string text = "untouched";
  EXPECT_EQ(as<FDT::IDtmParameter>(entry)->GetParameters("FDT", &text), plat::S_OK);
  EXPECT_EQ(text, "untouched");
  EXPECT_TRUE(plat::query<IFDT12BO>(entry));  // its own interfaces again
  EXPECT_FALSE(plat::query<VXRHCRVFDT12Main::IInternalFDT12Util>(entry));
  EXPECT_EQ(library_.calls(), Calls{});
  EXPECT_EQ(library_.alive(), 1);  // still attached
}

TEST_F(EntryLifecycle, PrepareToReleaseWithoutBusinessObjectTellsTheContainer) {
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  FdtBool result = kFalse;
  dtm->Environment("TAG1", container_.get(), &result);
  EXPECT_EQ(dtm->PrepareToRelease(&result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(container_->calls, Calls{"OnPreparedToRelease TAG1"});

  // Released: no business object is made any more.
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::E_UNEXPECTED);
  EXPECT_EQ(library_.created(), 0);
  std::string info = "x";
  EXPECT_EQ(as<FDT::IDtmInformation>(entry)->GetInformation(&info), plat::S_OK);
  EXPECT_EQ(info, "");
}

TEST_F(EntryLifecycle, PrepareToReleaseWithoutContainerLeavesTheObjectUsable) {
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  FdtBool result = kTrue;
  EXPECT_EQ(dtm->PrepareToRelease(&result), plat::S_OK);
  EXPECT_EQ(result, kFalse);
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(library_.created(), 1);
}

TEST_F(EntryLifecycle, PrepareToReleaseAndDeleteGoToTheBusinessObjectThenRelease) {
  for (bool toDelete : {false, true}) {
    SCOPED_TRACE(toDelete ? "PrepareToDelete" : "PrepareToRelease");
    ComPtr<IFDT12BO> entry = newEntry();
    FdtBool result = kFalse;
    initNew(entry, "DT1", &result);
    library_.clearCalls();
    auto dtm = as<FDT::IDtm>(entry);
    EXPECT_EQ(toDelete ? dtm->PrepareToDelete(&result) : dtm->PrepareToRelease(&result),
              plat::S_OK);
    EXPECT_EQ(result, kTrue);
    std::string info = "x";
    EXPECT_EQ(as<FDT::IDtmInformation>(entry)->GetInformation(&info), plat::S_OK);
    EXPECT_EQ(info, "");
    EXPECT_EQ(dtm->Config("", &result), plat::S_OK);  // the attached one is still used
    EXPECT_EQ(library_.calls(),
              (Calls{toDelete ? "PrepareToDelete" : "PrepareToRelease", "Config"}));
  }
}

TEST_F(EntryLifecycle, PrepareToDeleteIsAnsweredItselfWhenNoBusinessObjectCanBeMade) {
  ComPtr<IFDT12BO> entry = newEntry();
  FdtBool result = kFalse;
  EXPECT_EQ(as<FDT::IDtm>(entry)->PrepareToDelete(&result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::E_UNEXPECTED);
  EXPECT_EQ(library_.created(), 0);
}

TEST_F(EntryLifecycle, ReleasingTheEntryObjectReleasesItsBusinessObject) {
  {
    ComPtr<IFDT12BO> entry = newEntry();
    FdtBool result = kFalse;
    initNew(entry, "DT1", &result);
    EXPECT_EQ(library_.alive(), 1);
  }
  EXPECT_EQ(library_.alive(), 0);
  EXPECT_EQ(library_.calls().back(), "Released");
}

// ---- interfaces ----------------------------------------------------------------------------

constexpr plat::Iid kIPersistStream = plat::guid("{00000109-0000-0000-C000-000000000046}");

TEST_F(EntryLifecycle, OffersItsOwnInterfacesWithoutBusinessObject) {
  ComPtr<IFDT12BO> entry = newEntry();
  ComPtr<plat::Unknown> face;
  EXPECT_EQ(entry->QueryInterface(FDT::IDtm::iid, face.putVoid()), plat::S_OK);
  EXPECT_TRUE(plat::query<plat::IPersistStorage>(entry));
  EXPECT_TRUE(plat::query<plat::IDispatch>(entry));
  EXPECT_EQ(entry->QueryInterface(VXRHCRVFDT12Main::IInternalFDT12Util::iid, face.putVoid()),
            plat::E_NOINTERFACE);
  EXPECT_EQ(entry->QueryInterface(kIPersistStream, face.putVoid()), plat::E_NOINTERFACE);
}

TEST_F(EntryLifecycle, OffersWhatTheBusinessObjectOffersButNeverIPersistStream) {
  library_.script().offersPersistStream = true;
  ComPtr<IFDT12BO> entry = newEntry();
  FdtBool result = kFalse;
  initNew(entry, "DT1", &result);
  ComPtr<plat::Unknown> face;
  EXPECT_EQ(entry->QueryInterface(kIPersistStream, face.putVoid()), plat::E_NOINTERFACE);
  // Its own implementation where it has one, the business object's where it has none.
  ASSERT_EQ(entry->QueryInterface(FDT::IDtm::iid, face.putVoid()), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(face.get(), entry.get()));
  ASSERT_EQ(entry->QueryInterface(VXRHCRVFDT12Main::IInternalFDT12Util::iid, face.putVoid()),
            plat::S_OK);
  EXPECT_FALSE(plat::sameObject(face.get(), entry.get()));
  // An interface the business object lacks is refused, the entry object's own IFDT12BO too.
  EXPECT_EQ(entry->QueryInterface(IFDT12BO::iid, face.putVoid()), plat::E_NOINTERFACE);
  ASSERT_EQ(entry->QueryInterface(plat::IPersistStreamInit::iid, face.putVoid()), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(face.get(), entry.get()));
  EXPECT_EQ(entry->QueryInterface(plat::IDispatch::iid, face.putVoid()), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(face.get(), entry.get()));
}

// ---- forwarding ----------------------------------------------------------------------------

struct ForwardCase {
  const char* member;
  // Calls the member; answers the result code and the result as text.
  std::function<std::pair<HRESULT, std::string>(const ComPtr<IFDT12BO>&)> call;
  const char* recorded;   // what the business object records
  const char* forwarded;  // the result through a business object
};

std::string flagText(FdtBool b) { return b == kTrue ? "True" : b == kFalse ? "False" : "unset"; }

template <class I, class Call>
auto flagCall(Call call) {
  return [call](const ComPtr<IFDT12BO>& e) {
    FdtBool r = 7;
    const HRESULT h = call(plat::query<I>(e).get(), &r);
    return std::pair{h, flagText(r)};
  };
}
template <class I, class Call>
auto textCall(Call call) {
  return [call](const ComPtr<IFDT12BO>& e) {
    std::string r = "unset";
    const HRESULT h = call(plat::query<I>(e).get(), &r);
    return std::pair{h, r};
  };
}

const std::vector<ForwardCase>& forwardCases() {
  using namespace FDT;
  static const std::vector<ForwardCase> cases = {
      {"Config", flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->Config("", r); }), "Config",
       "True"},
      {"SetCommunication",
       flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->SetCommunication(nullptr, r); }),
       "SetCommunication", "True"},
      {"PrepareToReleaseCommunication",
       flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->PrepareToReleaseCommunication(r); }),
       "PrepareToReleaseCommunication", "True"},
      {"ReleaseCommunication",
       flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->ReleaseCommunication(r); }),
       "ReleaseCommunication", "True"},
      {"SetLanguage", flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->SetLanguage(1031, r); }),
       "SetLanguage 1031", "True"},
      {"GetFunctions",
       textCall<IDtm>([](IDtm* d, std::string* r) { return d->GetFunctions("", r); }),
       "GetFunctions", "<GetFunctions>"},
      {"InvokeFunctionRequest",
       flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->InvokeFunctionRequest("I1", "", r); }),
       "InvokeFunctionRequest I1", "True"},
      {"PrivateDialogEnabled",
       flagCall<IDtm>([](IDtm* d, FdtBool* r) { return d->PrivateDialogEnabled(kTrue, r); }),
       "PrivateDialogEnabled 1", "True"},
      {"GetActiveXGuid",
       textCall<IDtmActiveXInformation>(
           [](IDtmActiveXInformation* a, std::string* r) { return a->GetActiveXGuid("", r); }),
       "GetActiveXGuid", "<GetActiveXGuid>"},
      {"GetActiveXProgId",
       textCall<IDtmActiveXInformation>(
           [](IDtmActiveXInformation* a, std::string* r) { return a->GetActiveXProgId("", r); }),
       "GetActiveXProgId", "<GetActiveXProgId>"},
      {"Verify", flagCall<IDtmDiagnosis>([](IDtmDiagnosis* d, FdtBool* r) { return d->Verify(r); }),
       "Verify", "True"},
      {"InitCompare",
       flagCall<IDtmDiagnosis>([](IDtmDiagnosis* d, FdtBool* r) { return d->InitCompare("T", r); }),
       "InitCompare", "True"},
      {"Compare",
       flagCall<IDtmDiagnosis>([](IDtmDiagnosis* d, FdtBool* r) { return d->Compare(r); }),
       "Compare", "True"},
      {"ReleaseCompare",
       flagCall<IDtmDiagnosis>([](IDtmDiagnosis* d, FdtBool* r) { return d->ReleaseCompare(r); }),
       "ReleaseCompare", "True"},
      {"GetDocumentation", textCall<IDtmDocumentation>([](IDtmDocumentation* d, std::string* r) {
         return d->GetDocumentation("", r);
       }),
       "GetDocumentation", "<GetDocumentation>"},
      {"online Compare", textCall<IDtmOnlineDiagnosis>([](IDtmOnlineDiagnosis* d, std::string* r) {
         return d->Compare(r);
       }),
       "OnlineCompare", "<OnlineCompare>"},
      {"GetDeviceStatus", textCall<IDtmOnlineDiagnosis>([](IDtmOnlineDiagnosis* d, std::string* r) {
         return d->GetDeviceStatus(r);
       }),
       "GetDeviceStatus", "<GetDeviceStatus>"},
      {"CancelAction", flagCall<IDtmOnlineParameter>([](IDtmOnlineParameter* p, FdtBool* r) {
         return p->CancelAction("I1", r);
       }),
       "CancelAction", "True"},
      {"DownloadRequest", flagCall<IDtmOnlineParameter>([](IDtmOnlineParameter* p, FdtBool* r) {
         return p->DownloadRequest("I2", "FDT", r);
       }),
       "DownloadRequest I2", "True"},
      {"UploadRequest", flagCall<IDtmOnlineParameter>([](IDtmOnlineParameter* p, FdtBool* r) {
         return p->UploadRequest("I3", "FDT", r);
       }),
       "UploadRequest I3", "True"},
      {"SetParameters", flagCall<IDtmParameter>([](IDtmParameter* p, FdtBool* r) {
         return p->SetParameters("FDT", "<x/>", r);
       }),
       "SetParameters", "True"},
      {"OnUnlockDataSet", flagCall<IFdtEvents>([](IFdtEvents* e, FdtBool* r) {
         return e->OnUnlockDataSet("T", "", r);
       }),
       "OnUnlockDataSet", "True"},
      {"OnTransactionResponse",
       [](const ComPtr<IFDT12BO>& e) {
         return std::pair{
             plat::query<IFdtCommunicationEvents>(e)->OnTransactionResponse("I4", "<r/>"),
             std::string("none")};
       },
       "OnTransactionResponse I4", "none"},
  };
  return cases;
}

TEST_F(EntryLifecycle, ForwardsEveryCallToTheBusinessObject) {
  ComPtr<IFDT12BO> entry = newEntry();
  FdtBool result = kFalse;
  initNew(entry, "DT1", &result);
  for (const ForwardCase& c : forwardCases()) {
    SCOPED_TRACE(c.member);
    library_.clearCalls();
    const auto [h, text] = c.call(entry);
    EXPECT_EQ(h, plat::S_OK);
    EXPECT_EQ(text, c.forwarded);
    EXPECT_EQ(library_.calls(), Calls{c.recorded});
  }
}

TEST_F(EntryLifecycle, AnswersForAnAbsentBusinessObjectWithoutCreatingOne) {
  ComPtr<IFDT12BO> entry = newEntry();
  for (const ForwardCase& c : forwardCases()) {
    SCOPED_TRACE(c.member);
    const auto [h, text] = c.call(entry);
    EXPECT_EQ(h, plat::S_OK);
    const std::string expected = c.forwarded == std::string("True")   ? "False"
                                 : c.forwarded == std::string("none") ? "none"
                                                                      : "unset";
    EXPECT_EQ(text, expected);
  }
  EXPECT_EQ(library_.created(), 0);
}

TEST_F(EntryLifecycle, AnErrorOfTheBusinessObjectIsAFailureExceptForEnvironment) {
  library_.script().raises = true;
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  FdtBool result = kTrue;
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::E_FAIL);
  EXPECT_EQ(result, kFalse);
  result = kTrue;
  EXPECT_EQ(dtm->Config("", &result), plat::E_FAIL);
  EXPECT_EQ(result, kFalse);
  result = 7;
  EXPECT_EQ(dtm->Environment("TAG2", container_.get(), &result), plat::S_OK);
  EXPECT_EQ(result, 7);
}

TEST_F(EntryLifecycle, ABusinessObjectRaisingOnTheReplayedEnvironmentIsNotUsed) {
  library_.script().raises = true;
  ComPtr<IFDT12BO> entry = newEntry();
  FdtBool result = kFalse;
  as<FDT::IDtm>(entry)->Environment("TAG1", container_.get(), &result);
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::E_UNEXPECTED);
  EXPECT_EQ(library_.calls(), Calls{"Environment TAG1"});
  EXPECT_EQ(library_.alive(), 1);
}

TEST_F(EntryLifecycle, CommunicationEventsNeedTheBusinessObjectsInterface) {
  library_.script().offersCommunicationEvents = false;
  ComPtr<IFDT12BO> entry = newEntry();
  auto events = as<FDT::IFdtCommunicationEvents>(entry);  // its own, while none exists
  FdtBool result = kFalse;
  initNew(entry, "DT1", &result);
  EXPECT_EQ(events->OnAbort("ref"), plat::E_NOTIMPL);
  EXPECT_EQ(events->OnConnectResponse("I1", ""), plat::E_NOTIMPL);
}

TEST_F(EntryLifecycle, NullResultPointersAreRefused) {
  ComPtr<IFDT12BO> entry = newEntry();
  auto dtm = as<FDT::IDtm>(entry);
  EXPECT_EQ(dtm->Environment("T", nullptr, nullptr), plat::E_POINTER);
  EXPECT_EQ(dtm->InitNew("<x subDeviceType='DT1'/>", nullptr), plat::E_POINTER);
  EXPECT_EQ(dtm->PrepareToRelease(nullptr), plat::E_POINTER);
  EXPECT_EQ(as<FDT::IDtmInformation>(entry)->GetInformation(nullptr), plat::E_POINTER);
  EXPECT_EQ(entry->get_MajorVersion(nullptr), plat::E_POINTER);
  EXPECT_EQ(entry->get_InternalDtmData(nullptr), plat::E_POINTER);
  EXPECT_EQ(library_.created(), 0);
}

}  // namespace
}  // namespace entry_tests

namespace entry_tests {
namespace {

// The installation's default registry names the family the entry object looks up first, with
// the library whose business object serves it, and the library key (the build registers the
// deliverables on top of it).
TEST(DefaultRegistry, InstallsTheFamilyKeyAndTheLibraryKey) {
  plat::RegistryStore store;
  store.loadFile(std::string(std::getenv("DTM_SOURCE_DIR")) + "/data/registry/default.reg");
  const std::string family = std::string(kFamilies) + "\\CORVANE";
  EXPECT_EQ(store.readString(family, "Family"), "CORVANE");
  EXPECT_EQ(store.readString(family, "MainLib"), "VXRHCRVH__000Vav");
  // The family names each sub-device type as the documents announce it: the driver key's name.
  EXPECT_TRUE(store.openKey(family + "\\VXRHCRV56E50202.DDDataModel"));
  EXPECT_TRUE(store.openKey(std::string(kFamilies) + "\\CRVH__000\\VXRHCRV56E50202.DDDataModel"));
  EXPECT_TRUE(store.openKey(std::string(kFamilies) + "\\CRVH__000"));
  // The library key is no family: the catalogue passes it over.
  EXPECT_EQ(store.readString(std::string(kFamilies) + "\\CRVH__000", "Family"), std::nullopt);
}

}  // namespace
}  // namespace entry_tests
