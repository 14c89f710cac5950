// The echo curve control as an SDK module: when its first read starts, its own status object,
// the header by the function identifier and what its shutdown lets go.
#include "sdkmodules/echocurve/tests/echo_control_fixture.h"

namespace echo_control_tests {
namespace {

constexpr std::string_view kReadDisabled[] = {
    "cmdRefresh", "cbxChangeMode", "chkDisplayEchoRejection",
    "cmdPrint",   "cmdSave",       "cmdComments",
    "cmdTR",      "cmdZoomIn",     "cmdZoomOut",
    "ctrlHScroll"};

class EchoLife : public EchoControlTest {};

// An object that answers none of the business object's interfaces.
class NotABusinessObject final : public plat::Implements<sdk::ISDKObserverCallback> {
 public:
  plat::HRESULT Update(sdk::SDKHANDLE, const Variant&) override { return plat::S_OK; }
};

TEST_F(EchoLife, TheFirstReadStartsInInitializeWhenTheBusinessObjectCameInsideTheRequest) {
  TKCVEchoCtrl& c = started();
  EXPECT_EQ(bo->take(), (Lines{"Attach", "MakeTransaction 7"}));
  EXPECT_EQ(EchoControlProbe::boHandle(c), 7);
  EXPECT_TRUE(EchoControlProbe::transactionRunning(c));
  for (std::string_view name : kReadDisabled) EXPECT_FALSE(enabled(name)) << name;
  EXPECT_TRUE(enabled("chkCyclicUpdate")) << "the cyclic box stays usable";
  finished();
  EXPECT_FALSE(EchoControlProbe::transactionRunning(c));
  EXPECT_TRUE(enabled("cmdRefresh"));
  EXPECT_TRUE(enabled("cmdTR"));
  EXPECT_EQ(bo->take(), (Lines{"AllocateResource 7 0 0"})) << "the resource given back";
}

TEST_F(EchoLife, ABusinessObjectDeliveredLaterWaitsForRefreshOrTheConnection) {
  manager->moduleLater(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier));
  started();
  EXPECT_TRUE(bo->take().empty()) << "nothing to read from yet";
  EXPECT_EQ(module->OnConnectionStatusChange("HART", 0), plat::S_OK) << "no read, no failure";
  click("cmdRefresh");
  EXPECT_TRUE(bo->take().empty());
  ASSERT_EQ(manager->deliverModule(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier),
                                   ComPtr<plat::Unknown>(bo)),
            1u);
  EXPECT_EQ(bo->take(), (Lines{"Attach"})) << "attached, the chart set up, no read";
  EXPECT_FALSE(EchoControlProbe::transactionRunning(*control));
  // A status other than connected starts nothing; connected reads in the Kestrel build only.
  for (std::int32_t status : {1, 2, 21, -1}) {
    EXPECT_EQ(module->OnConnectionStatusChange("HART", status), plat::S_OK);
    EXPECT_TRUE(bo->take().empty()) << status;
  }
  EXPECT_EQ(module->OnConnectionStatusChange("HART", 0), plat::S_OK);
  EXPECT_EQ(bo->take(), kKestrelBuild ? Lines{"MakeTransaction 7"} : Lines{});
  if (kKestrelBuild) finished();
  bo->take();
  click("cmdRefresh");
  EXPECT_EQ(bo->take(), (Lines{"MakeTransaction 7"})) << "the user's Refresh";
}

TEST_F(EchoLife, AReadTheBusinessObjectRefusesOrEndsInsideTheRequestLeavesTheControlsEnabled) {
  bo->readAnswer = 0;
  started();
  EXPECT_FALSE(EchoControlProbe::transactionRunning(*control));
  EXPECT_TRUE(enabled("cmdRefresh")) << "disabled only when the business object answered True";
  // A server that answers at once: the read ends inside MakeTransaction.
  bo->readAnswer = 1;
  bo->onRead = [](ScriptedCurveBO::Callback& client, bool) { client.OnDataFinished(); };
  bo->take();
  click("cmdRefresh");
  EXPECT_EQ(bo->take(), (Lines{"MakeTransaction 7", "AllocateResource 7 0 0"}));
  EXPECT_FALSE(EchoControlProbe::transactionRunning(*control));
  for (std::string_view name : {"cmdRefresh", "cmdTR", "chkDisplayEchoRejection", "cbxChangeMode"})
    EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(EchoLife, TheStatusObjectTakesOnlyBusinessObjectsAndDropsOneResultAfterEchoRej) {
  started();
  finished();
  bo->take();
  auto status = plat::query<sdk::ISDKAsyncStatus>(module);
  ASSERT_TRUE(status);
  // Every property but Result drops what is written and answers empty.
  EXPECT_EQ(status->put_Status(sdk::sdkASDone), plat::S_OK);
  EXPECT_EQ(status->put_ErrorInformation("x"), plat::S_OK);
  EXPECT_EQ(status->put_OwnerData(Variant(3)), plat::S_OK);
  sdk::enumSDKAsyncStatus s = sdk::sdkASDone;
  std::string text = "y";
  Variant v(1);
  EXPECT_EQ(status->get_Status(&s), plat::S_OK);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(status->get_ErrorInformation(&text), plat::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(status->get_Result(&v), plat::S_OK);
  EXPECT_TRUE(v.isEmpty());
  // A value that is no business object is an error to the writer; the business object stays.
  const ComPtr<plat::Unknown> other(plat::makeObject<NotABusinessObject>());
  for (const Variant& wrong : {Variant(5), Variant(), Variant::dispatch(other)}) {
    EXPECT_TRUE(plat::failed(status->put_Result(wrong)));
    EXPECT_TRUE(EchoControlProbe::attached(*control));
  }
  click("cmdRefresh");
  EXPECT_EQ(bo->take(), (Lines{"MakeTransaction 7"})) << "still the first business object";
  finished();
  bo->take();
  // "Echo Rej": the answer to its request is dropped, the one after it attaches again.
  manager->module("5000", other);
  managerCalls();
  click("cmdTR");
  EXPECT_EQ(managerCalls("RequestModule"), (Lines{"RequestModule 5000"}));
  EXPECT_TRUE(bo->take().empty()) << "the result of the request is dropped";
  ComPtr<ScriptedCurveBO> second = plat::makeObject<ScriptedCurveBO>();
  second->handle = 9;
  ASSERT_EQ(status->put_Result(Variant::dispatch(ComPtr<plat::Unknown>(second))), plat::S_OK);
  EXPECT_EQ(second->take(), (Lines{"Attach"}));
  EXPECT_EQ(EchoControlProbe::boHandle(*control), 9);
  click("cmdRefresh");
  EXPECT_EQ(second->take(), (Lines{"MakeTransaction 9"}));
  ASSERT_EQ(second->client->OnDataFinished(), plat::S_OK);
  second->client = nullptr;
}

TEST_F(EchoLife, TheFunctionIdentifierShowsOrHidesTheHeaderIcon) {
  const struct Case {
    std::int32_t function;
    bool icon;
    double labelLeft;
  } cases[] = {{19999, false, 8}, {20000, true, 56}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.function);
    host();
    EXPECT_FALSE(visible("imgIcon")) << "hidden as designed";
    started(k.function);
    EXPECT_EQ(visible("imgIcon"), k.icon);
    EXPECT_EQ(left("lblHeader"), k.labelLeft);
    EXPECT_TRUE(property("imgIcon", "Picture").isObject())
        << "the icon list's first picture, or the older build's designed icon";
    finished();
    std::int32_t answer = 0;
    module->QueryDisconnect(&answer);
    form.Controls().Remove("Echo");
    control = nullptr;
    module = nullptr;
  }
}

TEST_F(EchoLife, AFailureOfTheManagersServicesGoesToTheCallerAndTheRestEndsQuietly) {
  host();
  EXPECT_TRUE(plat::failed(module->Initialize("20000", 20000, "", nullptr)));
  // A messages file that names no variables: the observation cannot start (every name the
  // same), Initialize ends there, answering success, and reads nothing.
  folder.make("CVEchoMessages.xml", "<Root/>");
  EXPECT_EQ(module->Initialize("20000", 20000, "", manager.get()), plat::S_OK);
  EXPECT_EQ(bo->take(), (Lines{"Attach"}));
  EXPECT_EQ(caption("cmdRefresh"), "") << "the captions of the file, empty";
}

TEST_F(EchoLife, QueryDisconnectLetsGoOfEverythingItHolds) {
  started();
  finished();
  bo->take();
  managerCalls();
  std::int32_t answer = 0;
  ASSERT_EQ(module->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, 4);
  EXPECT_EQ(bo->take(), (Lines{"Detach 7"}));
  EXPECT_FALSE(EchoControlProbe::attached(*control));
  EXPECT_EQ(EchoControlProbe::summary(*control), nullptr);
  const Lines detached = managerCalls("Detach");
  EXPECT_EQ(detached.size(), kKestrelBuild ? 6u : 5u) << "every observed variable";
  // What comes later finds nothing to use and fails nowhere (the harness fails the test for
  // an error that escapes a handler).
  click("cmdRefresh");
  click("cmdTR");
  click("chkDisplayEchoRejection");
  click("chkCyclicUpdate");
  EXPECT_TRUE(bo->take().empty());
  form.Controls().Move("Echo", 0, 0, 900 * 15, 650 * 15);
  ui.advance(1000);  // the layout timer's ticks
  plat::InvalidateRect(control->hWnd(), nullptr);
  ui.pump();
  EXPECT_EQ(module->QueryDisconnect(&answer), plat::S_OK) << "a second time: nothing more";
  EXPECT_EQ(module->QueryDisconnect(nullptr), plat::E_POINTER);
}

}  // namespace
}  // namespace echo_control_tests
