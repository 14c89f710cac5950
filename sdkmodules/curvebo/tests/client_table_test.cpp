// The curve business object's client table and its members as an SDK module, in both builds:
// slots handed out from 0 and found again, caller errors refused with nothing changed, the two
// shared resources, the configuration an attach needs, and what the module answers its host.
#include "sdkmodules/curvebo/tests/curve_fixture.h"

namespace curve_bo_tests {
namespace {

template <class B>
class ClientTable : public CurveBoTest<B> {};
TYPED_TEST_SUITE(ClientTable, BothBuilds, BuildName);

TYPED_TEST(ClientTable, The501stAttachOfAnyKindFindsNoSlotAndAFreedSlotIsTheNextHandle) {
  this->initialize();
  auto c = this->client();
  for (std::int32_t i = 0; i < 500; ++i)
    ASSERT_EQ(i % 2 ? this->attachSave(c.get()) : this->attach(c.get()), i);
  EXPECT_EQ(this->attach(c.get()), -1);
  EXPECT_EQ(this->attachSave(c.get()), -1);
  ASSERT_EQ(this->bo_->Detach(6), plat::S_OK);
  ASSERT_EQ(this->bo_->DetachSaveModule(7), plat::S_OK);
  EXPECT_EQ(this->attachSave(c.get()), 6) << "the lowest free slot";
  EXPECT_EQ(this->attach(c.get()), 7);
  EXPECT_EQ(this->attach(c.get()), -1);
}

TYPED_TEST(ClientTable, AnAttachNeedsALoadedConfigurationAndAReadableRecord) {
  auto c = this->client();
  std::int32_t h = 9;
  EXPECT_EQ(this->bo_->Attach(c.get(), &h), plat::S_FALSE) << "before Initialize";
  EXPECT_EQ(h, -1);
  EXPECT_EQ(c->lines, (Lines{"Error 255"}));
  const struct Case {
    const char* file;  // nullptr: no file
    HRESULT answer;
    Lines heard;
  } cases[] = {
      {nullptr, plat::S_FALSE, {"Error 255"}},
      {"<Config><HARTCommands>", plat::S_FALSE, {"Error 255"}},  // does not parse
      {"<Config><HARTCommands/><ReadCurveData>70000</ReadCurveData></Config>", plat::S_FALSE, {}},
      {"<Config><HARTCommands/><ReadCurveData>226</ReadCurveData></Config>",
       plat::S_OK,
       {"Units -1"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file ? k.file : "no file");
    std::filesystem::remove(this->folder_ / "CRVModulesConfig.xml");
    if (k.file) this->configuration(k.file);
    this->initialize();
    c->lines.clear();
    h = 9;
    EXPECT_EQ(this->bo_->Attach(c.get(), &h), k.answer);
    EXPECT_EQ(h, k.answer == plat::S_OK ? 0 : -1);
    EXPECT_EQ(c->lines, k.heard);
  }
}

TYPED_TEST(ClientTable, EveryEchoClientHearsTheUnitCodeWhenAnotherAttaches) {
  this->initialize();
  auto first = this->client(), second = this->client(), saver = this->client();
  this->attach(first.get());
  this->attachSave(saver.get());
  this->attach(second.get());
  EXPECT_EQ(first->lines, (Lines{"Units -1", "Units -1"}));
  EXPECT_EQ(second->lines, (Lines{"Units -1"}));
  EXPECT_TRUE(saver->lines.empty());
}

TYPED_TEST(ClientTable, CallerErrorsAreRefusedWithNothingChanged) {
  this->online();
  auto c = this->client();
  const std::int32_t echo = this->attach(c.get());
  const std::int32_t saver = this->attachSave(c.get());
  auto& bo = *this->bo_;
  std::int32_t r = 5;
  const struct Case {
    const char* call;
    std::function<HRESULT(std::int32_t)> run;
    std::vector<std::int32_t> refused;  // besides -1, 500 and 9999
  } cases[] = {
      {"Detach", [&](std::int32_t h) { return bo.Detach(h); }, {saver}},
      {"DetachSaveModule", [&](std::int32_t h) { return bo.DetachSaveModule(h); }, {echo}},
      {"MakeSingleTransaction",
       [&](std::int32_t h) { return bo.MakeSingleTransaction(h, &r); },
       {saver}},
      {"MakeMultipleTransaction",
       [&](std::int32_t h) { return bo.MakeMultipleTransaction(h, &r); },
       {saver}},
      {"MakeTransaction", [&](std::int32_t h) { return bo.MakeTransaction(h, &r); }, {saver}},
      {"MakePartialTransaction",
       [&](std::int32_t h) { return bo.MakePartialTransaction(h, 0, 4, &r); },
       {saver}},
      {"CancelRequest", [&](std::int32_t h) { return bo.CancelRequest(h); }, {saver}},
      {"SetCyclicMode", [&](std::int32_t h) { return bo.SetCyclicMode(h, 1); }, {saver}},
      {"SetTargetRejection", [&](std::int32_t h) { return bo.SetTargetRejection(h, 1); }, {saver}},
      {"AllocateResource", [&](std::int32_t h) { return bo.AllocateResource(h, 0, 1, &r); }, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.call);
    std::vector<std::int32_t> refused = k.refused;
    for (std::int32_t h : {500, 9999}) refused.push_back(h);
    if (std::string_view(k.call) != "DetachSaveModule") refused.push_back(-1);
    for (std::int32_t h : refused) {
      r = 5;
      EXPECT_EQ(k.run(h), plat::E_INVALIDARG) << h;
      if (std::string_view(k.call).starts_with("Make") ||
          std::string_view(k.call) == "AllocateResource")
        EXPECT_EQ(r, 0) << h;
    }
    // A free slot's handle: nothing to do.
    r = 5;
    EXPECT_EQ(k.run(42), plat::S_OK);
  }
  EXPECT_EQ(bo.DetachSaveModule(-1), plat::S_OK) << "a negative handle does nothing";
  EXPECT_TRUE(this->server_->transactions(199).empty()) << "no read started";
  // Both clients are still there.
  EXPECT_EQ(this->single(echo), 1);
  EXPECT_EQ(bo.DetachSaveModule(saver), plat::S_OK);
  EXPECT_EQ(bo.Detach(echo), plat::S_OK);
}

TYPED_TEST(ClientTable, TheTwoResourcesHaveOneHolderEach) {
  this->initialize();
  auto c = this->client();
  const std::int32_t a = this->attach(c.get()), b = this->attach(c.get());
  const struct Step {
    std::int32_t handle, resource, allocate, answer;
  } steps[] = {
      {a, 1, 1, 1},   // a holds 1
      {a, 1, 1, 0},   // asked again by its holder: 0
      {b, 1, 1, 0},   // held
      {b, 0, 1, 1},   // b holds 0
      {a, 0, 1, 0},   //
      {b, 1, 0, 1},   // b releases 1, which a holds
      {b, 1, 1, 1},   // b holds 1
      {a, 7, 1, 1},   // another resource: 1, nothing else
      {a, -1, 0, 1},  //
      {a, 7, 1, 1},   //
      {b, 0, 0, 1},   // 0 free
      {a, 0, 1, 1},   // a holds 0
  };
  for (const Step& s : steps) {
    std::int32_t r = 9;
    EXPECT_EQ(this->bo_->AllocateResource(s.handle, s.resource, s.allocate, &r), plat::S_OK);
    EXPECT_EQ(r, s.answer) << s.handle << " " << s.resource << " " << s.allocate;
  }
  // Detaching releases what the handle holds: a held 0, b held 1.
  ASSERT_EQ(this->bo_->Detach(a), plat::S_OK);
  std::int32_t r = 9;
  EXPECT_EQ(this->bo_->AllocateResource(b, 0, 1, &r), plat::S_OK);
  EXPECT_EQ(r, 1);
  const std::int32_t saver = this->attachSave(c.get());
  EXPECT_EQ(this->bo_->AllocateResource(saver, 1, 1, &r), plat::S_OK);
  EXPECT_EQ(r, 0) << "b still holds 1";
  EXPECT_EQ(this->bo_->AllocateResource(saver, 0, 1, &r), plat::S_OK);
  EXPECT_EQ(r, 0);
  ASSERT_EQ(this->bo_->DetachSaveModule(saver), plat::S_OK);
  EXPECT_EQ(this->bo_->AllocateResource(saver, 1, 0, nullptr), plat::E_POINTER);
  // A free slot's handle that holds a resource loses it to its detach.
  ASSERT_EQ(this->bo_->AllocateResource(b, 1, 0, &r), plat::S_OK);
  ASSERT_EQ(this->bo_->AllocateResource(42, 1, 1, &r), plat::S_OK);
  ASSERT_EQ(r, 1);
  ASSERT_EQ(this->bo_->Detach(42), plat::S_OK);
  EXPECT_EQ(this->bo_->AllocateResource(b, 1, 1, &r), plat::S_OK);
  EXPECT_EQ(r, 1);
  // Disconnect frees every slot and what their handles held: b held both.
  ASSERT_EQ(this->module_->Disconnect(), plat::S_OK);
  this->initialize();
  const std::int32_t next = this->attach(c.get());
  for (const std::int32_t resource : {0, 1}) {
    EXPECT_EQ(this->bo_->AllocateResource(next, resource, 1, &r), plat::S_OK);
    EXPECT_EQ(r, 1) << resource;
  }
}

TYPED_TEST(ClientTable, TheSharedFlagsAndTheirNullPointers) {
  auto& bo = *this->bo_;
  std::int32_t v = 9;
  EXPECT_EQ(bo.GetOnlineStatus(nullptr), plat::S_OK);
  EXPECT_EQ(bo.get_GetDataActive(nullptr), plat::S_OK);
  EXPECT_EQ(bo.GetOnlineStatus(&v), plat::S_OK);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(bo.SetOnlineStatus(7), plat::S_OK);
  EXPECT_EQ(bo.GetOnlineStatus(&v), plat::S_OK);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(bo.get_GetDataActive(&v), plat::S_OK);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(bo.put_GetDataActive(-1), plat::S_OK);
  EXPECT_EQ(bo.get_GetDataActive(&v), plat::S_OK);
  EXPECT_EQ(v, 1);
  auto c = this->client();
  std::int32_t h = 0;
  EXPECT_EQ(bo.Attach(nullptr, &h), plat::E_POINTER);
  EXPECT_EQ(bo.Attach(c.get(), nullptr), plat::E_POINTER);
  EXPECT_EQ(bo.AttachSaveModule(nullptr, 0, &h), plat::E_POINTER);
  EXPECT_EQ(bo.MakeSingleTransaction(0, nullptr), plat::E_POINTER);
  EXPECT_EQ(bo.MakePartialTransaction(0, 0, 1, nullptr), plat::E_POINTER);
}

// SetOnlineStatus changes what a later attach tells its new reader, but no existing reader.
TYPED_TEST(ClientTable, SetOnlineStatusReachesOnlyLaterReaders) {
  this->initialize();
  auto c = this->client();
  const std::int32_t before = this->attach(c.get());
  ASSERT_EQ(this->bo_->SetOnlineStatus(1), plat::S_OK);
  EXPECT_EQ(this->single(before), 0) << "the reader still thinks it is offline";
  const std::int32_t after = this->attach(c.get());
  EXPECT_EQ(this->single(after), 1);
  EXPECT_EQ(this->server_->calls.front(), "Attach") << "only the later reader connected";
}

// The members the object does not serve, as its host calls them.
TYPED_TEST(ClientTable, TheModuleMembersAnswerAsTheObjectServesThem) {
  auto& m = *this->module_;
  EXPECT_EQ(m.Initialize("X", 0, "", nullptr), plat::E_FAIL) << "no manager";
  std::int16_t b = 9;
  Variant v;
  std::int32_t r = 9;
  EXPECT_EQ(m.OnIdle(3, &b), plat::S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(m.OnIdle(3, nullptr), plat::E_POINTER);
  EXPECT_EQ(m.LockGUI(), plat::E_NOTIMPL);
  EXPECT_EQ(m.UnlockGUI(), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(m.OnFdtPrint("<FDT/>", &b), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnFdtPrint("<FDT/>", nullptr), plat::E_POINTER);
  EXPECT_EQ(m.OnPrint(Variant(1), 0, &b), plat::E_NOTIMPL);
  EXPECT_EQ(m.OnPrint(Variant(1), 0, nullptr), plat::E_POINTER);
  EXPECT_EQ(m.GetPersistentData(&v), plat::E_NOTIMPL);
  EXPECT_EQ(m.GetPersistentData(nullptr), plat::E_POINTER);
  EXPECT_EQ(m.GetModuleKey(&v), plat::E_NOTIMPL);
  EXPECT_EQ(m.GetModuleKey(nullptr), plat::E_POINTER);
  EXPECT_EQ(m.SetPersistentData(Variant(1)), plat::E_NOTIMPL);
  EXPECT_EQ(m.QueryDestroyModule("X", nullptr), plat::E_POINTER);
  EXPECT_EQ(m.QueryDisconnect(nullptr), plat::E_POINTER);
  // The observed variables' members check their out-pointers first; a free slot's request is
  // not taken.
  auto c = this->client();
  std::int32_t h = 9;
  EXPECT_EQ(this->bo_->GetVariable(0, 1, "level", &r), plat::S_OK);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(this->bo_->GetVariable(0, 1, "level", nullptr), plat::E_POINTER);
  EXPECT_EQ(this->bo_->AttachTankView(nullptr, &h), plat::E_POINTER);
  EXPECT_EQ(this->bo_->AttachTankView(c.get(), nullptr), plat::E_POINTER);
}

// QueryDestroyModule compares its own identifier exactly; otherwise it leaves the answer.
TYPED_TEST(ClientTable, QueryDestroyModuleAnswersOnlyForItsOwnIdentifier) {
  this->initialize();
  const std::string own(TypeParam::kModuleIdentifier);
  std::string other = own;
  other[0] = static_cast<char>(std::tolower(other[0]));
  for (const std::string& id : {other, own + " ", std::string()}) {
    std::int32_t r = 99;
    EXPECT_EQ(this->module_->QueryDestroyModule(id, &r), plat::S_OK) << id;
    EXPECT_EQ(r, 99) << id;
  }
  std::int32_t r = 99;
  EXPECT_EQ(this->module_->QueryDestroyModule(own, &r), plat::S_OK);
  EXPECT_EQ(r, sdk::sdkQDRDisconnectPrepared);
}

// QueryDisconnect agrees only while every reader is released: never while one reads; with
// save-module clients alone at once.
TYPED_TEST(ClientTable, QueryDisconnectWaitsForEveryReader) {
  this->online();
  auto c = this->client();
  this->attachSave(c.get());
  EXPECT_EQ(this->queryDisconnect(), sdk::sdkQDRDisconnectPrepared);
  const std::int32_t echo = this->attach(c.get());
  ASSERT_EQ(this->single(echo), 1);  // the server answers later
  EXPECT_EQ(this->queryDisconnect(), sdk::sdkQDRPrepareDisconnect);
  this->server_->answerAll();
  EXPECT_EQ(c->lines.back(), "Finished");
  // The radar build releases a reader that waits for reads; the other only one never started.
  EXPECT_EQ(this->queryDisconnect(),
            TypeParam::kRadar ? sdk::sdkQDRDisconnectPrepared : sdk::sdkQDRPrepareDisconnect);
  ASSERT_EQ(this->bo_->Detach(echo), plat::S_OK);
  EXPECT_EQ(this->queryDisconnect(), sdk::sdkQDRDisconnectPrepared);
}

// Disconnect frees every slot, lets the manager go and drops the configuration: attaches then
// hear 255 until the next Initialize, which starts again from an empty table.
TYPED_TEST(ClientTable, DisconnectEndsTheUseAndInitializeStartsAgain) {
  this->online();
  auto c = this->client();
  const std::int32_t echo = this->attach(c.get());
  ASSERT_EQ(this->single(echo), 1);
  ASSERT_EQ(this->module_->Disconnect(), plat::S_OK);
  EXPECT_EQ(this->server_->calls.back(), "Detach") << "the reader's server let go";
  EXPECT_EQ(this->server_->answerAll(), 1);
  EXPECT_EQ(c->lines, (Lines{"Units -1"})) << "a late answer reaches nobody";
  std::int32_t h = 9;
  EXPECT_EQ(this->bo_->Attach(c.get(), &h), plat::S_FALSE);
  this->online();
  EXPECT_EQ(this->attach(c.get()), 0);
}

}  // namespace
}  // namespace curve_bo_tests
