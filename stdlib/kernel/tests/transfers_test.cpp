// The component model's synchronous upload, download and write-back on the tests' driver.
#include <algorithm>

#include "ddtypes/ddtypes.h"
#include "interfaces/library/data_extensions.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/tests/component_model_fixture.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/manual_clock.h"

namespace component_model_tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::errorOf;

class TransferTest : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    model = newModel();
    model->Initialize();
    db = model->DDWorkerDB();
    gui = lastGui();
    comm = commOf(model.get());
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    hostVariable("__VXR__FDTUserLevel", plat::Variant(2));  // menus are editable
    gui->recordingTracer()->clear();
    gui->recordingTracer()->TraceInfoLevel(1);  // values show in the trace
  }
  // a's relations hold b: a is written only after b.
  void dependsOn(std::string_view a, std::string_view b) {
    ComPtr<_CObject> o = db->ReadObject(def(a).get());
    o->MakeVariable()->Relations()->Add(def(b).get());
    db->WriteObject(o.get());
  }
  // The device writes sent (tag: 18, settings: 131, password: 150).
  std::vector<std::string> writes() const {
    std::vector<std::string> out;
    for (const std::string& e : exchanges())
      if (e == "18" || e == "131" || e == "150") out.push_back(e);
    return out;
  }
  void hostVariable(std::string_view name, const plat::Variant& value) {
    testing_support::setHostVariable(db.get(), name, value);
  }
  // A method of the host data model whose fill runs the step.
  void hostMethod(std::string name, std::function<void()> step) {
    auto m = create<_CMethod>();
    m->Definition(def(name, ddoKMethodDef).get());
    db->AddObject(m->MakeObject().get());
    host_.last()->hook(std::move(name), std::move(step));
  }
  ComPtr<_CVariable> stored(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  std::vector<std::string> exchanges() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls())
      if (c.member == "ExecuteCommand") out.push_back(std::to_string(c.command));
    return out;
  }
  // The progress values written, in order.
  std::vector<std::string> progress() const {
    std::vector<std::string> out;
    bool inProgressWrite = false;
    for (const std::string& line : gui->recordingTracer()->lines()) {
      if (line.starts_with("TraceStack: > Def: "))
        inProgressWrite = line.find("__VXR__ProgressValue") != std::string::npos;
      if (inProgressWrite && line.starts_with("TraceStack: > Val: ")) {
        out.push_back(line.substr(19));
        inProgressWrite = false;
      }
    }
    return out;
  }
  void replySettingsWrite() {
    testing_support::CommReply r;
    r.data = testing_support::replyBytes(0, 0, std::vector<std::uint8_t>(9, 0));
    comm->reply(131, 0, r);
  }
  void replyTagWrite() {
    testing_support::CommReply r;
    r.data = testing_support::replyBytes(0, 0, testing_support::packedText("TTTTTTTT", 8));
    comm->reply(18, 0, r);
  }
  void replyReads() {
    for (std::int16_t command : {0, 1, 13, 130, 132}) {
      testing_support::CommReply r;
      r.data = testing_support::replyBytes(0, 0, std::vector<std::uint8_t>(20, 0));
      comm->reply(command, 0, r);
    }
  }
  bool synchronized() {
    return plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(db.get())->IsSynchronized();
  }
  // Every operation ends with the locks given back and the progress reset.
  void expectCleanEnd() {
    EXPECT_THAT(gui->heldLocks(), IsEmpty());
    EXPECT_FALSE(gui->LockUpdate());
    EXPECT_DOUBLE_EQ(stored("__VXR__ProgressValue")->Value().toR8(), -1.0);
    EXPECT_EQ(stored("__VXR__ProgressTitle")->Value().toText(), "");
  }

  ComPtr<_CDDComponents> model;
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  testing_support::ScriptedGuiManager* gui = nullptr;
  testing_support::ScriptedCommWrapper* comm = nullptr;
};

TEST_F(TransferTest, UploadWithoutDefinitionReadsTheDriversUploadMenuAndHandsItBack) {
  replyReads();
  auto nameless = create<_CDefinition>();
  components(model.get())->Upload(nameless.get());
  EXPECT_EQ(nameless->Name(), "upload_menu");
  for (const char* name : {"tag", "mode", "damping"})
    EXPECT_TRUE(stored(name)->Available()) << name;
  EXPECT_TRUE(synchronized());
  expectCleanEnd();
}

TEST_F(TransferTest, UploadOfAnUnknownMenuReadsEveryReadableStaticVariable) {
  replyReads();
  components(model.get())->Upload(def("no_such_menu", ddoKMenuDef).get());
  for (const char* name : {"manufacturer_id", "tag", "mode", "limit"})
    EXPECT_TRUE(stored(name)->Available()) << name;  // limit is never valid: the final pass
}

// Each exchange outlasts the values read before it: a read pass brings back values the run
// already had, and only values available for the first time keep the passes going. Past a
// bound the clock stands still, so an upload that would loop ends there instead.
TEST_F(TransferTest, AnUploadWhoseValuesExpireBetweenPassesEnds) {
  testing_support::ScopedManualClock clock;
  replyReads();
  hostVariable("__VXR__StaticAvailTime", plat::Variant(1));  // a value lasts one second
  int seen = 0;
  comm->decoder([&](VXRHartTypes::_CTransaction* t, const std::vector<std::uint8_t>& data) {
    if (++seen <= 40) clock->advance(2000);
    testing_support::decodeTestDriverReply(t, data);
  });
  components(model.get())->Upload(def("upload_menu", ddoKMenuDef).get());
  // Two passes and the final one; counting every available value instead would keep the
  // passes going until the clock stands still, past forty exchanges.
  EXPECT_THAT(exchanges(), ElementsAre("130", "13", "130", "13", "130", "13", "130", "1"));
  expectCleanEnd();
}

// service_value is valid only in service mode, which the read of damping brings: a later pass
// reads it and writes a progress; the final pass, which writes none, then reaches only the
// never-valid retired_value (reported, not read from the device).
TEST_F(TransferTest, AVariableMadeValidByAnotherReadIsReadInALaterPass) {
  testing_support::CommReply normal, service, value;
  normal.data = testing_support::replyBytes(0, 0, std::vector<std::uint8_t>(20, 0));
  std::vector<std::uint8_t> inService(20, 0);
  inService[0] = 1;
  service.data = testing_support::replyBytes(0, 0, inService);
  value.data = testing_support::replyBytes(0, 0, testing_support::floatBytes(7.5f));
  comm->reply(130, 0, normal).reply(130, 0, service).reply(133, 0, value);
  // Validity follows the mode it read.
  plat::query<VXRHCRVH__000Vav::_CHARTKernel>(model->DDKernel())->DetectConditionalObjects(true);
  model->DDKernel()->ReadVariable(def("mode").get());  // normal mode, outside the menu
  const std::size_t before = exchanges().size();
  components(model.get())->Upload(def("service_menu", ddoKMenuDef).get());
  std::vector<std::string> upload = exchanges();
  upload.erase(upload.begin(), upload.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_THAT(upload, ElementsAre("130", "133"));
  EXPECT_DOUBLE_EQ(stored("service_value")->Value().toR8(), 7.5);
  EXPECT_EQ(stored("service_value")->ErrorCode(), 0);
  // One progress after each read of a pass (damping, then service_value), then the reset.
  EXPECT_THAT(progress(), ElementsAre(testing::_, testing::_, "-1"));
  std::vector<std::string> reported;
  for (const auto& c : gui->callsOf("ObjectError")) reported.push_back(c.text);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), "retired_value");  // last of all, in the final pass
  EXPECT_EQ(std::count(reported.begin(), reported.end(), "retired_value"), 1);
  EXPECT_TRUE(stored("retired_value")->Available());
  expectCleanEnd();
}

TEST_F(TransferTest, TheFirstProgressOfAThreeItemMenuIsAQuarter) {
  replyReads();
  components(model.get())->Upload(def("settings_menu", ddoKMenuDef).get());
  ASSERT_FALSE(progress().empty());
  EXPECT_EQ(progress().front(), "25");
  EXPECT_EQ(progress().back(), "-1");
}

TEST_F(TransferTest, AFailingHookEndsTheUploadWithLocksAndProgressReset) {
  replyReads();
  bool ran = false;
  hostMethod("__VXR__post_upload", [&] {
    ran = true;
    plat::raiseError(4711, "hook");
  });
  EXPECT_EQ(
      errorOf([&] { components(model.get())->Upload(def("settings_menu", ddoKMenuDef).get()); }),
      4711);
  EXPECT_TRUE(ran);
  expectCleanEnd();
}

TEST_F(TransferTest, DownloadOfAnUnknownMenuDoesNothing) {
  components(model.get())->Download(def("no_such_menu", ddoKMenuDef).get());
  EXPECT_THAT(exchanges(), IsEmpty());
  EXPECT_TRUE(gui->callsOf("StopCurrentEditing").empty());
}

TEST_F(TransferTest, DownloadWritesOnlyWritableItemsThatAreNotReadOnly) {
  replySettingsWrite();
  replyTagWrite();
  // The upload menu keeps its fill across value changes; its tag item is read-only.
  plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get())->StaticObjects()->Add(
      plat::Variant("upload_menu"), plat::Variant("upload_menu"));
  ComPtr<_CMenu> menu = model->DDKernel()->GetMenu(def("upload_menu", ddoKMenuDef).get());
  ComPtr<_CObject> o = db->ReadObject(def("upload_menu", ddoKMenuDef).get());
  o->MakeMenu()->Items()->Item(plat::Variant(1))->Qualification(ddmiqTReadOnly, true);
  db->WriteObject(o.get());
  components(model.get())->Download(nullptr);
  EXPECT_THAT(exchanges(), testing::Each("131"));  // no tag (18), pv has no write handling
  EXPECT_FALSE(exchanges().empty());
  EXPECT_FALSE(stored("pv")->ToBeWritten());
  EXPECT_TRUE(synchronized());
  expectCleanEnd();
}

TEST_F(TransferTest, WriteChangesWritesAVariableAfterTheOnesItsRelationsHold) {
  replyTagWrite();
  testing_support::CommReply r;
  r.data = testing_support::replyBytes(0, 0);
  comm->reply(150, 0, r);
  db->SetVariableToBeWritten(def("tag").get(), true);
  db->SetVariableToBeWritten(def("password").get(), true);
  components(model.get())->WriteChanges();
  EXPECT_THAT(writes(), ElementsAre("18", "150"));  // database order

  db->SetVariableToBeWritten(def("tag").get(), true);
  db->SetVariableToBeWritten(def("password").get(), true);
  dependsOn("tag", "password");
  components(model.get())->WriteChanges();
  // The tag's reply leaves its mark on the test driver, so later passes may write it again:
  // what counts is that the password came first.
  std::vector<std::string> second = writes();
  second.erase(second.begin(), second.begin() + 2);
  ASSERT_GE(second.size(), 2u);
  EXPECT_THAT(std::vector<std::string>(second.begin(), second.begin() + 2),
              ElementsAre("150", "18"));
  EXPECT_TRUE(synchronized());
  expectCleanEnd();
}

TEST_F(TransferTest, WriteChangesNeverWritesVariablesThatWaitForEachOther) {
  db->SetVariableToBeWritten(def("tag").get(), true);
  db->SetVariableToBeWritten(def("mode").get(), true);
  dependsOn("tag", "mode");
  dependsOn("mode", "tag");
  components(model.get())->WriteChanges();
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_TRUE(synchronized());
  expectCleanEnd();
}

}  // namespace
}  // namespace component_model_tests
