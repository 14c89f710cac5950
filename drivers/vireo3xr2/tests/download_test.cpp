// A real download of the model's upload list: the component model made by ProgID as the business
// object makes it (the library's kernel, its extension and worker database), the device scripted
// to accept every command of the driver.
#include <gtest/gtest.h>

#include <set>

#include "drivers/vireo3xr2/command_records.h"
#include "drivers/vireo3xr2/content.h"
#include "stdlib/kernel/tests/component_model_fixture.h"

namespace {

using namespace VXRHartTypes;
using component_model_tests::def;
using plat::ComPtr;

const Vireo3xR2::CommandRecord& recordOf(const DriverFramework::Binding<_CCommand>& b) {
  return *static_cast<const Vireo3xR2::CommandRecord*>(b.record);
}

class VireoDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    static const plat::ClassEntry kComm = plat::classEntry<testing_support::ScriptedCommWrapper,
                                                           component_model_tests::TestCommClass>(
        "CommWrapper", component_model_tests::kCommClass);
    plat::addClass(kComm);
    previousGui_ = VXRHCRVH__000Vav::ClassFactory::installGuiManager([this] {
      gui_ = plat::makeObject<testing_support::ScriptedGuiManager>();
      return ComPtr<VXRHartComps::IDDDTMGUI>(gui_);
    });
    model_ = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    model_->DataModelClass("VXRHCRV56E50202.DDDataModel");
    model_->KernelExtensionClass(component_model_tests::kSecureKernelClass);
    model_->CommWrapperClass(component_model_tests::kCommClass);
    model_->Initialize();
    db_ = model_->DDWorkerDB();
    comm_ = dynamic_cast<testing_support::ScriptedCommWrapper*>(model_->HARTCommWrapper().get());
    comm_->decoder(&testing_support::decodeTestDriverReply);
    comm_->completeSynchronously(true);
    testing_support::setHostVariable(db_.get(), "__VXR__FDTUserLevel", plat::Variant(2));
    for (const auto& b : Vireo3xR2::kCommandBlock.attrs) {
      const Vireo3xR2::CommandRecord& r = recordOf(b);
      for (const Vireo3xR2::TransactionRow& t : r.transactions)
        comm_->reply(r.number, t.number, testing_support::replyBytes(0, 0));
    }
  }
  void TearDown() override {
    model_->PrepareTermination();
    VXRHCRVH__000Vav::ClassFactory::installGuiManager(std::move(previousGui_));
  }

  testing_support::ScopedHostDataModel host_;
  ComPtr<VXRHCRVH__000Vav::_CDDComponents> model_;
  ComPtr<VXRHartComps::IDDWorkerDB> db_;
  ComPtr<testing_support::ScriptedGuiManager> gui_;
  testing_support::ScriptedCommWrapper* comm_ = nullptr;
  VXRHCRVH__000Vav::ClassFactory::GuiManagerMaker previousGui_;
};

// The password stands first in the list, read-only: the download writes the list's other
// variables and never marks the password for writing, so its command is never sent.
TEST_F(VireoDownload, NeverMarksTheEnteredPasswordForWriting) {
  db_->WriteValue(def("EnteredPassword").get(), plat::Variant(1234));
  db_->SetVariableToBeWritten(def("EnteredPassword").get(), false);
  plat::query<VXRHartComps::IDDComponents>(model_.get())
      ->Download(def("upload_variables", ddoKMenuDef).get());
  std::set<std::int16_t> sent;
  for (const testing_support::CommCall& c : comm_->calls())
    if (c.member == "ExecuteCommand") sent.insert(c.command);
  EXPECT_FALSE(sent.contains(171)) << "the password's write command";
  // The strapping pairs of the list, two by two (246 writes points 07 and 08).
  for (std::int16_t n = 234; n <= 252; n += 2) EXPECT_TRUE(sent.contains(n)) << n;
  ComPtr<_CVariable> password = db_->ReadObject(def("EnteredPassword").get())->MakeVariable();
  EXPECT_FALSE(password->ToBeWritten());
}

}  // namespace
