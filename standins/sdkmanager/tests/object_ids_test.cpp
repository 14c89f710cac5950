// The manager's DD object identifiers and object observers on the Vireo's business object: names
// found as the worker database finds them, one identifier per data set and name, the attributes
// each kind serves, and what the manager answers for objects it did not make and once it is
// released.
#include "platform/com/weak_ref.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

using SdkTypeCatalog::enumSDKStdAttributeObserver;
using SdkTypeCatalog::ISDKObjectObserver;

class ObjectIds : public SdkManagerTest {
 protected:
  void SetUp() override { instance(); }
};

TEST_F(ObjectIds, NamesAreFoundAsTheWorkerDatabaseFindsThem) {
  const struct Case {
    SdkTypeCatalog::enumSDKAccessType access;
    const char* name;
    plat::HRESULT answer;
  } cases[] = {
      {sdkAToffline, "damping", plat::S_OK},                   // a variable
      {sdkAToffline, "DAMPING", plat::S_OK},                   // in any case
      {sdkAToffline, "root_menu", plat::S_OK},                 // a menu
      {sdkAToffline, "TK_check_transmitter_rev", plat::S_OK},  // a method
      {sdkAToffline, "__VXR__FDTUserLevel", plat::S_OK},       // a host variable
      {sdkAToffline, "__VXR__LASTCOMMUNICATIONSTATUS", plat::S_OK},
      {sdkATonline, "level_value", plat::S_OK},  // the online data set
      {sdkAToffline, "no_such_variable", plat::E_INVALIDARG},
      {sdkAToffline, "", plat::E_INVALIDARG},
      {SdkTypeCatalog::sdkATunknown, "damping", plat::E_INVALIDARG},
      {static_cast<SdkTypeCatalog::enumSDKAccessType>(2), "damping", plat::E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.access));
    ComPtr<ISDKDDObjectID> out;
    EXPECT_EQ(manager()->GetObjectID(c.access, c.name, out.put()), c.answer);
    EXPECT_EQ(static_cast<bool>(out), c.answer == plat::S_OK);
  }
  EXPECT_EQ(manager()->GetObjectID(sdkAToffline, "damping", nullptr), plat::E_POINTER);
}

TEST_F(ObjectIds, OneIdentifierPerDataSetAndName) {
  ComPtr<ISDKDDObjectID> first = id(sdkAToffline, "damping");
  EXPECT_EQ(first.get(), id(sdkAToffline, "damping").get());
  EXPECT_EQ(first.get(), id(sdkAToffline, "Damping").get()) << "the database's name decides";
  ComPtr<ISDKDDObjectID> online = id(sdkATonline, "damping");
  EXPECT_NE(first.get(), online.get());
  EXPECT_NE(first.get(), id(sdkAToffline, "upperRange_value").get());
  // The observer of an object is one object, whoever asks.
  ComPtr<ISDKObjectObserver> a, b;
  ASSERT_EQ(manager()->GetObjectObserver(first.get(), a.put()), plat::S_OK);
  ASSERT_EQ(manager()->GetObjectObserver(first.get(), b.put()), plat::S_OK);
  EXPECT_EQ(a.get(), b.get());
}

TEST_F(ObjectIds, EachKindServesItsAttributesAndRefusesTheRest) {
  const struct Case {
    const char* name;
    std::vector<std::int32_t> served;
  } cases[] = {
      {"damping", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 30, 31}},
      {"root_menu", {5, 11, 12, 14, 31}},
      {"TK_check_transmitter_rev", {5, 6, 11, 31}},
      {"DTMData", {}},  // a collection
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<ISDKDDObjectID> object = id(sdkAToffline, c.name);
    ASSERT_TRUE(object);
    ComPtr<ISDKObjectObserver> objects;
    ASSERT_EQ(manager()->GetObjectObserver(object.get(), objects.put()), plat::S_OK);
    for (std::int32_t a = -1; a <= 43; ++a) {
      const bool served = std::find(c.served.begin(), c.served.end(), a) != c.served.end();
      ComPtr<ISDKObserver> o;
      EXPECT_EQ(
          objects->GetStdAttributeObserver(static_cast<enumSDKStdAttributeObserver>(a), o.put()),
          served ? plat::S_OK : plat::S_FALSE)
          << a;
      EXPECT_EQ(static_cast<bool>(o), served) << a;
    }
  }
}

TEST_F(ObjectIds, ObjectsTheManagerDidNotMakeAreRefused) {
  // Another instance's manager, and an object that is no identifier at all.
  ComPtr<ISDKManager> other = manager_;
  ComPtr<ISDKDDObjectID> foreign;
  ASSERT_EQ(other->GetObjectID(sdkAToffline, "damping", foreign.put()), plat::S_OK);
  FDT::FdtBool ok = 0;
  const std::size_t from = frame->calls().size();
  dtm->PrepareToRelease(&ok);
  ASSERT_TRUE(testing_support::frameTold(*frame, "OnPreparedToRelease " + std::string(kTag), from));
  frame->remove(kTag);
  dtm = nullptr;
  provider_ = nullptr;
  manager_ = nullptr;
  instance();
  ASSERT_NE(other.get(), manager());
  ComPtr<ISDKObjectObserver> objects;
  EXPECT_EQ(manager()->GetObjectObserver(foreign.get(), objects.put()), plat::E_INVALIDARG);
  EXPECT_FALSE(objects);
  EXPECT_EQ(manager()->GetObjectObserver(nullptr, objects.put()), plat::E_INVALIDARG);
  auto notAnId = plat::makeObject<RecordingCallback>();
  EXPECT_EQ(manager()->GetObjectObserver(
                reinterpret_cast<ISDKDDObjectID*>(static_cast<plat::Unknown*>(notAnId.get())),
                objects.put()),
            plat::E_INVALIDARG);
  EXPECT_EQ(manager()->GetObjectObserver(id(sdkAToffline, "damping").get(), nullptr),
            plat::E_POINTER);
}

TEST_F(ObjectIds, TheServicesOfModulesAnswerAnInstanceWithoutModulesOrChannel) {
  auto status = plat::makeObject<RecordingStatus>();
  EXPECT_EQ(manager()->RequestModule("TKCRVCOMMONBOLibrary", status.get()), plat::E_INVALIDARG)
      << "no module of that identifier is installed";
  ASSERT_FALSE(status->puts.empty());
  EXPECT_EQ(status->puts.back(), "Status -1");
  std::int32_t answer = 5;
  EXPECT_EQ(manager()->DestroyModule("TKCRVCOMMONBOLibrary", &answer), plat::S_OK);
  EXPECT_EQ(answer, 0) << "no such module";
  EXPECT_EQ(manager()->DestroyModule("TKCRVCOMMONBOLibrary", nullptr), plat::E_POINTER);
  EXPECT_EQ(manager()->get_DDInformation(nullptr), plat::E_POINTER);
  ComPtr<SdkTypeCatalog::ISDKCommServer> server;
  EXPECT_EQ(manager()->CreateCommunicationObject(server.put()), plat::E_FAIL)
      << "no communication is set";
  EXPECT_FALSE(server);
}

TEST_F(ObjectIds, TheManagerKeepsItsPersistentDataAndAnswersNothingOnceReleased) {
  auto internal = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager());
  ASSERT_TRUE(internal);
  Variant data;
  ASSERT_EQ(internal->put_PersistentData(Variant("kept")), plat::S_OK);
  ASSERT_EQ(internal->get_PersistentData(&data), plat::S_OK);
  EXPECT_EQ(data.toText(), "kept");

  ComPtr<ISDKDDObjectID> damping = id(sdkAToffline, "damping");
  ComPtr<ISDKObserver> value = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto callback = plat::makeObject<RecordingCallback>();
  const SDKHANDLE h = observe(value.get(), callback.get());
  ComPtr<ISDKDDProcessing> dd = processing();
  ComPtr<ISDKDDObjectID> root = id(sdkAToffline, "root_menu");
  ASSERT_EQ(internal->ReleaseDtm(), plat::S_OK);

  ComPtr<ISDKDDObjectID> out;
  EXPECT_EQ(manager()->GetObjectID(sdkAToffline, "damping", out.put()), plat::E_UNEXPECTED);
  ComPtr<ISDKObjectObserver> objects;
  EXPECT_EQ(manager()->GetObjectObserver(damping.get(), objects.put()), plat::E_UNEXPECTED);
  EXPECT_EQ(value->Enable(h), plat::E_UNEXPECTED);
  EXPECT_EQ(dd->StartMenu(root.get(), nullptr), plat::E_UNEXPECTED);
  EXPECT_EQ(internal->get_PersistentData(&data), plat::E_UNEXPECTED);
  // The business object's values change; nothing reaches the callback any more.
  callback->updates.clear();
  store(sdkAToffline, "damping", Variant(4.5));
  pump();
  EXPECT_TRUE(callback->updates.empty());
}

// The manager refers back to the instance that made it uncounted: a frame that lets the instance
// go without PrepareToRelease frees it, and the instance's end releases the manager.
TEST_F(ObjectIds, AnInstanceLetGoWithoutPrepareToReleaseIsFreedAndReleasesItsManager) {
  ComPtr<ISDKObserver> value = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto callback = plat::makeObject<RecordingCallback>();
  const SDKHANDLE h = observe(value.get(), callback.get());
  const plat::WeakRef<FDT::IDtm> instance(dtm.get());
  ComPtr<ISDKManager> kept = manager();
  provider_ = nullptr;
  manager_ = nullptr;
  frame->remove(kTag);
  dtm = nullptr;
  pump();
  EXPECT_FALSE(instance.get()) << "the instance is freed";
  ComPtr<ISDKDDObjectID> out;
  EXPECT_EQ(kept->GetObjectID(sdkAToffline, "damping", out.put()), plat::E_UNEXPECTED)
      << "the instance's end released its manager";
  EXPECT_EQ(value->Enable(h), plat::E_UNEXPECTED);
}

}  // namespace
}  // namespace sdk_manager_tests
