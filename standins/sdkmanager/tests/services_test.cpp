// What the manager serves its modules beside the DD objects, on a Vireo 3x R2 instance of the
// stand-in frame: communication servers on the DTM's channel, the driver's data folder and the
// DTM's language, the frame's error messages, message boxes through the prompt service, the
// private-dialog switch and the connection a module asks for.
#include <algorithm>

#include "interfaces/hartcomps/driver.h"
#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"
#include "testing/scripted_prompt.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace sdk_manager_tests {
namespace {

namespace sdk = SdkTypeCatalog;
using Lines = std::vector<std::string>;

// The record of one HART transaction.
class TransactionRecord final : public plat::Implements<sdk::ISDKHProtocol> {
 public:
  std::int32_t command = 0, status = -1, deviceStatus = 0;
  Variant request, reply, errorCode;

  plat::HRESULT get_Command(std::int32_t* v) override { return out(v, command); }
  plat::HRESULT put_Command(std::int32_t v) override { return in(command, v); }
  plat::HRESULT get_RequestData(Variant* v) override { return out(v, request); }
  plat::HRESULT put_RequestData(const Variant& v) override { return in(request, v); }
  plat::HRESULT get_ReplyData(Variant* v) override { return out(v, reply); }
  plat::HRESULT put_ReplyData(const Variant& v) override { return in(reply, v); }
  plat::HRESULT get_Status(std::int32_t* v) override { return out(v, status); }
  plat::HRESULT put_Status(std::int32_t v) override { return in(status, v); }
  plat::HRESULT get_ErrorCode(Variant* v) override { return out(v, errorCode); }
  plat::HRESULT put_ErrorCode(const Variant& v) override { return in(errorCode, v); }
  plat::HRESULT get_DeviceStatus(std::int32_t* v) override { return out(v, deviceStatus); }
  plat::HRESULT put_DeviceStatus(std::int32_t v) override { return in(deviceStatus, v); }

 private:
  template <class T>
  static plat::HRESULT out(T* to, const T& v) {
    if (!to) return plat::E_POINTER;
    *to = v;
    return plat::S_OK;
  }
  template <class T>
  static plat::HRESULT in(T& to, const T& v) {
    to = v;
    return plat::S_OK;
  }
};

class Services : public SdkManagerTest {
 protected:
  ComPtr<sdk::ISDKUserInteraction> user() {
    auto out = plat::query<sdk::ISDKUserInteraction>(manager());
    EXPECT_TRUE(out) << "the manager answers the user interaction itself";
    return out;
  }
  ComPtr<sdk::ISDKDDInformation> information() {
    ComPtr<sdk::ISDKDDInformation> out;
    EXPECT_EQ(manager()->get_DDInformation(out.put()), plat::S_OK);
    return out;
  }
  std::string dataPath() {
    std::string path = "untouched";
    EXPECT_EQ(information()->get_DataPath(&path), plat::S_OK);
    return path;
  }
  std::string language() {
    std::string code = "untouched";
    EXPECT_EQ(information()->get_LanguageIdentifier(&code), plat::S_OK);
    return code;
  }
  bool frameHeard(const std::string& call) const {
    return std::find(frame->calls().begin(), frame->calls().end(), call) != frame->calls().end();
  }
};

TEST_F(Services, ACommunicationServerOfTheChannelRunsAModulesTransactionOnTheDevice) {
  connectedInstance();
  ComPtr<sdk::ISDKCommServer> server, second;
  ASSERT_EQ(manager()->CreateCommunicationObject(server.put()), plat::S_OK);
  ASSERT_TRUE(server);
  ASSERT_EQ(manager()->CreateCommunicationObject(second.put()), plat::S_OK);
  EXPECT_FALSE(plat::sameObject(server.get(), second.get())) << "one server for each call";
  second->Detach();
  second = nullptr;

  auto status = plat::makeObject<RecordingStatus>();
  auto record = plat::makeObject<TransactionRecord>();
  record->command = 0;
  const std::size_t sent = line->device.transcript().size();
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), record.get()), plat::S_OK);
  for (int i = 0; i < 50 && status->status != SdkTypeCatalog::sdkASDone; ++i)
    plat::pumpMessagesFor(100);
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone) << ::testing::PrintToString(status->puts);
  EXPECT_TRUE(status->result.toBool());
  ASSERT_EQ(line->device.transcript().size(), sent + 1);
  EXPECT_EQ(line->device.transcript().back().command, 0);
  ASSERT_TRUE(record->reply.isArray());
  const plat::SafeArray& reply = record->reply.array();
  ASSERT_GE(reply.size(), 3u);
  EXPECT_EQ(reply.bytes()[0], 0xFE) << "the identity reply";
  EXPECT_EQ(reply.bytes()[2], line->device.state().profile.deviceType & 0xFF);
  EXPECT_EQ(record->status, 0);
  server->Detach();
  server = nullptr;

  disconnect();
  ComPtr<sdk::ISDKCommServer> none;
  EXPECT_EQ(manager()->CreateCommunicationObject(none.put()), plat::E_FAIL)
      << "no channel once the communication is released";
  EXPECT_FALSE(none);
  EXPECT_EQ(manager()->CreateCommunicationObject(nullptr), plat::E_POINTER);
}

TEST_F(Services, TheDataPathIsTheDriversDataFolderWithTheShippedConfiguration) {
  instance();
  const std::string path = dataPath();
  ComPtr<VXRHartComps::IKernelInformation> driver = provider_->InformationObject();
  ASSERT_TRUE(driver);
  EXPECT_EQ(path, VXRHartComps::DriverDataFolder(*driver));
  ASSERT_FALSE(path.empty());
  EXPECT_NE(path.back(), '\\');
  EXPECT_NE(path.back(), '/');
  EXPECT_TRUE(path.ends_with(std::string(kVireoServer)));
  // The modules append the separator and a file name.
  const std::string shipped = plat::resolvePath(path + "\\SDKConf.xml");
  EXPECT_EQ(testing_support::TempFolder::read(shipped),
            testing_support::TempFolder::read(testing_support::sourceTree() /
                                              "data/drivers/VXRHCRV56E50202/SDKConf.xml"));
  EXPECT_TRUE(plat::fileExists(path + "/SDKConf.xsd"));
  EXPECT_EQ(information()->get_DataPath(nullptr), plat::E_POINTER);
}

TEST_F(Services, TheLanguageIdentifierFollowsTheDtmsLanguage) {
  instance();
  EXPECT_EQ(language(), "en");
  FDT::FdtBool taken = 0;
  ASSERT_EQ(dtm->SetLanguage(1031, &taken), plat::S_OK);
  ASSERT_TRUE(taken);
  EXPECT_EQ(language(), "de");
  ASSERT_EQ(dtm->SetLanguage(1033, &taken), plat::S_OK);
  EXPECT_EQ(language(), "en");
}

TEST_F(Services, AnErrorMessageReachesTheFrameAsItsText) {
  instance();
  const std::string text = "The curve <b>cannot</b> be read & %1 stays";
  EXPECT_EQ(user()->ErrorMessage("TestModule", text), plat::S_OK);
  EXPECT_TRUE(frameHeard("OnErrorMessage DTM1 " + text))
      << ::testing::PrintToString(frame->calls());
}

TEST_F(Services, AMessageBoxAsksTheUserWithTheButtonsOfItsGroup) {
  instance();
  testing_support::ScopedScriptedPrompt prompt;
  const struct Case {
    sdk::enumSDKMessageBoxTypes type;
    sdk::enumSDKMessageBoxButtonGroup group;
    sdk::enumSDKMessageBoxButton defaultButton;
    int pressed;  // the user's answer
    plat::UINT style;
    sdk::enumSDKMessageBoxButton answer;
  } cases[] = {
      {sdk::sdkMBTnone, sdk::sdkMBBGok, sdk::sdkMBBok, plat::IDOK, plat::MB_OK, sdk::sdkMBBok},
      {sdk::sdkMBTinformation, sdk::sdkMBBGokcancel, sdk::sdkMBBcancel, plat::IDCANCEL,
       plat::MB_OKCANCEL | plat::MB_ICONINFORMATION | plat::MB_DEFBUTTON2, sdk::sdkMBBcancel},
      {sdk::sdkMBTwarning, sdk::sdkMBBGyesno, sdk::sdkMBByes, plat::IDNO,
       plat::MB_YESNO | plat::MB_ICONWARNING, sdk::sdkMBBno},
      {sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel, sdk::sdkMBBcancel, plat::IDYES,
       plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON3, sdk::sdkMBByes},
      {sdk::sdkMBTerror, sdk::sdkMBBGyesnocancel, sdk::sdkMBBno, plat::IDCANCEL,
       plat::MB_YESNOCANCEL | plat::MB_ICONERROR | plat::MB_DEFBUTTON2, sdk::sdkMBBcancel},
      // A default that is none of the group's buttons leaves the first one the default.
      {sdk::sdkMBTquestion, sdk::sdkMBBGyesno, sdk::sdkMBBok, plat::IDYES,
       plat::MB_YESNO | plat::MB_ICONQUESTION, sdk::sdkMBByes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.group));
    prompt->answerButton(c.pressed);
    sdk::enumSDKMessageBoxButton pressed{};
    ASSERT_EQ(user()->MessageBox("Trend recorder", "Save the <recording>?", c.type, c.group,
                                 c.defaultButton, &pressed),
              plat::S_OK);
    EXPECT_EQ(pressed, c.answer);
    const plat::Prompt& asked = prompt->questions().back();
    EXPECT_EQ(asked.kind, plat::PromptKind::Message);
    EXPECT_EQ(asked.title, "Trend recorder") << "the module passes the title";
    EXPECT_EQ(asked.text, "Save the <recording>?");
    EXPECT_EQ(asked.style, c.style);
  }
  const std::size_t asked = prompt->questions().size();
  sdk::enumSDKMessageBoxButton pressed{};
  EXPECT_EQ(user()->MessageBox("T", "?", sdk::sdkMBTquestion,
                               static_cast<sdk::enumSDKMessageBoxButtonGroup>(2), sdk::sdkMBBok,
                               &pressed),
            plat::E_INVALIDARG);
  EXPECT_EQ(user()->MessageBox("T", "?", static_cast<sdk::enumSDKMessageBoxTypes>(5),
                               sdk::sdkMBBGok, sdk::sdkMBBok, &pressed),
            plat::E_INVALIDARG);
  EXPECT_EQ(prompt->questions().size(), asked) << "nothing asked";
  EXPECT_EQ(user()->MessageBox("T", "?", sdk::sdkMBTnone, sdk::sdkMBBGok, sdk::sdkMBBok, nullptr),
            plat::E_POINTER);
}

TEST_F(Services, PrivateDialogsFollowTheBusinessObject) {
  instance();
  for (FDT::FdtBool enabled : {plat::VARIANT_TRUE, plat::VARIANT_FALSE}) {
    FDT::FdtBool ok = 0;
    ASSERT_EQ(dtm->PrivateDialogEnabled(enabled, &ok), plat::S_OK);
    std::int16_t answer = 5;
    ASSERT_EQ(user()->PrivateDialogEnabled(&answer), plat::S_OK);
    EXPECT_EQ(answer, enabled);
  }
}

TEST_F(Services, AnOnlineRequestAnswersWhetherTheDtmIsConnectedNow) {
  instance();
  auto online = plat::query<sdk::ISDKOnlineRequest>(manager());
  ASSERT_TRUE(online);
  auto before = plat::makeObject<RecordingStatus>();
  ASSERT_EQ(online->RequestOnlineConnection("Trend", -1, before.get()), plat::S_OK);
  EXPECT_EQ(before->puts, (Lines{"Result False", "Status 5"}));
  connect();
  ASSERT_FALSE(HasFatalFailure());
  auto connected = plat::makeObject<RecordingStatus>();
  ASSERT_EQ(online->RequestOnlineConnection("Trend", -1, connected.get()), plat::S_OK);
  EXPECT_EQ(connected->puts, (Lines{"Result True", "Status 5"}));
  EXPECT_EQ(online->RequestOnlineConnection("Trend", 0, nullptr), plat::S_OK);
}

TEST_F(Services, AReleasedManagerServesNothingMore) {
  instance();
  ComPtr<sdk::ISDKDDInformation> kept = information();
  ComPtr<sdk::ISDKUserInteraction> interaction = user();
  auto internal = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager());
  ASSERT_EQ(internal->ReleaseDtm(), plat::S_OK);
  std::string text;
  EXPECT_EQ(kept->get_DataPath(&text), plat::E_UNEXPECTED);
  EXPECT_EQ(kept->get_LanguageIdentifier(&text), plat::E_UNEXPECTED);
  std::int16_t flag = 0;
  EXPECT_EQ(interaction->PrivateDialogEnabled(&flag), plat::E_UNEXPECTED);
  EXPECT_EQ(interaction->ErrorMessage("T", "x"), plat::E_UNEXPECTED);
  ComPtr<sdk::ISDKCommServer> server;
  EXPECT_EQ(manager()->CreateCommunicationObject(server.put()), plat::E_UNEXPECTED);
  EXPECT_EQ(manager()->RequestModule("LabelModule", nullptr), plat::E_UNEXPECTED);
}

}  // namespace
}  // namespace sdk_manager_tests
