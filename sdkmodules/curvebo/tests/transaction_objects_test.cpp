// The status, client and HART protocol objects a curve read hands the communication server:
// made by their class identifiers, what a status put tells the owner, and what each keeps.
#include "sdkmodules/curvebo/src/transaction_objects.h"
#include "platform/com/classes.h"

namespace {

using TKCRVCOMMONBOHART::SDKAsyncStatus;
using TKCRVCOMMONBOHART::SDKCommClient;
using TKCRVCOMMONBOHART::SDKHartProtocol;
namespace sdk = SdkTypeCatalog;

class RecordingOwner final : public TKCRVCOMMONBOHART::StatusOwner {
 public:
  void statusEnded(bool completed) override { told.push_back(completed ? "Completed" : "Failed"); }
  std::vector<std::string> told;
};

TEST(StatusObject, OnlyTheEndingPutsReachTheOwnerAndOnlyWhileItHasOne) {
  const struct Case {
    std::int32_t status;
    const char* told;  // nullptr: nothing
  } cases[] = {{-1, "Failed"},   {2, nullptr}, {4, nullptr}, {5, "Completed"},
               {6, "Completed"}, {1, nullptr}, {3, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto status = plat::makeObject<SDKAsyncStatus>();
    RecordingOwner owner;
    status->setOwner(&owner);
    ASSERT_EQ(status->put_Status(static_cast<sdk::enumSDKAsyncStatus>(c.status)), plat::S_OK);
    EXPECT_EQ(owner.told, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    status->setOwner(nullptr);
    ASSERT_EQ(status->put_Status(static_cast<sdk::enumSDKAsyncStatus>(c.status)), plat::S_OK);
    EXPECT_EQ(owner.told.size(), c.told ? 1u : 0u) << "without an owner the put is only kept";
    sdk::enumSDKAsyncStatus kept = sdk::sdkASInitialized;
    ASSERT_EQ(status->get_Status(&kept), plat::S_OK);
    EXPECT_EQ(kept, c.status);
  }
}

TEST(StatusObject, KeepsCopiesAndStartsWithEmptyTexts) {
  auto status = plat::makeObject<SDKAsyncStatus>();
  plat::Variant v;
  for (auto get : {&SDKAsyncStatus::get_OwnerData, &SDKAsyncStatus::get_WorkerData,
                   &SDKAsyncStatus::get_Result}) {
    ASSERT_EQ(((*status).*get)(&v), plat::S_OK);
    EXPECT_EQ(v.vt(), plat::VT_BSTR);
    EXPECT_EQ(v.toText(), "");
    EXPECT_EQ(((*status).*get)(nullptr), plat::E_POINTER);
  }
  std::string text = "x";
  ASSERT_EQ(status->get_ErrorInformation(&text), plat::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(status->get_ErrorInformation(nullptr), plat::E_POINTER);
  EXPECT_EQ(status->get_Status(nullptr), plat::E_POINTER);
  status->put_Result(plat::Variant(true));
  status->put_OwnerData(plat::Variant(7));
  status->put_ErrorInformation("busy");
  status->get_Result(&v);
  EXPECT_TRUE(v.toBool());
  status->get_OwnerData(&v);
  EXPECT_EQ(v.toI4(), 7);
  status->get_ErrorInformation(&text);
  EXPECT_EQ(text, "busy");
}

TEST(ProtocolObject, KeepsEachValueOfItsOwn) {
  auto p = plat::makeObject<SDKHartProtocol>();
  p->put_Command(226);
  p->put_Status(8);
  p->put_DeviceStatus(0x40);
  const std::uint8_t bytes[] = {0, 1, 2};
  p->put_RequestData(plat::Variant::bytes(bytes, 3));
  std::int32_t n = 0;
  p->get_Command(&n);
  EXPECT_EQ(n, 226);
  p->get_Status(&n);
  EXPECT_EQ(n, 8);
  p->get_DeviceStatus(&n);
  EXPECT_EQ(n, 0x40) << "the device status is not the response status";
  plat::Variant v;
  p->get_RequestData(&v);
  EXPECT_EQ(v.array().size(), 3u);
  p->get_ReplyData(&v);
  EXPECT_EQ(v.vt(), plat::VT_EMPTY);
  for (auto get : {&SDKHartProtocol::get_Command, &SDKHartProtocol::get_Status,
                   &SDKHartProtocol::get_DeviceStatus})
    EXPECT_EQ(((*p).*get)(nullptr), plat::E_POINTER);
  EXPECT_EQ(p->get_ErrorCode(nullptr), plat::E_POINTER);
}

// Made in process by class identifier, as a transaction makes them; the client does nothing.
TEST(TransactionObjects, AreMadeByTheirClassIdentifiers) {
  for (const plat::Clsid& id :
       {SDKAsyncStatus::clsid, SDKCommClient::clsid, SDKHartProtocol::clsid}) {
    plat::ComPtr<plat::Unknown> made;
    EXPECT_EQ(plat::createInstance(id, plat::Unknown::iid, made.putVoid()), plat::S_OK);
    EXPECT_TRUE(made);
  }
  auto client = plat::makeObject<SDKCommClient>();
  std::int16_t alive = 5;
  EXPECT_EQ(client->OnExclusivePing(&alive), plat::S_OK);
  EXPECT_EQ(alive, 5);
  EXPECT_EQ(client->PrepareToReleaseCommServer(), plat::S_OK);
  EXPECT_EQ(client->ReleaseCommServer(), plat::S_OK);
}

}  // namespace
