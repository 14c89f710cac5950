// The business object of the diagnosis tests: the tests' driver behind the diagnosis data-model
// wrapper (its scenario set by each test before the instance is made), and, for the online
// members, the instance's communication on an emulated device of the tests' driver, connected
// by the instance's own connect job. Everything runs on the manual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/fdt12/tests/diagnosis_data_model.h"
#include "testing/business_object_probe.h"
#include "testing/emulated_line.h"
#include "testing/job_engine_probe.h"

namespace diagnosis_tests {

using business_object_tests::kDriverKeyPath;
using business_object_tests::kTag;
using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::clsFDT12BusinessObject;
using Lines = std::vector<std::string>;

class DiagnosisTest : public business_object_tests::BusinessObjectTest {
 protected:
  DiagnosisTest() {
    plat::registry()
        .createKey(kDriverKeyPath)
        .setString("DataModelWrapper", std::string(kDataModelWrapper));
    useScenario({});
  }
  ~DiagnosisTest() override {
    for (auto& bo : objects_) bo->PrepareTermination();
    frame->remove("DTM2");
    if (line) line->events = nullptr;
    line.reset();
  }

  // A configured instance whose communication is set on an emulated device of the profile; the
  // connect job has run when `connect` is set.
  ComPtr<clsFDT12BusinessObject> communicating(HartEmulator::DeviceProfile profile = {},
                                               bool connect = true) {
    auto bo = configured();
    line = std::make_unique<testing_support::EmulatedLine>(std::move(profile),
                                                           testing_support::kTestDriverDataModel);
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->SetCommunication(line->channel.get(), &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    if (connect) {
      runJobs(bo.get());
      EXPECT_EQ(bo->DtmState(), 7);
      line->device.clearTranscript();
    }
    frame->clearCalls();
    return bo;
  }
  // Runs the instance's job engine until its queue is empty (bounded).
  static void runJobs(clsFDT12BusinessObject* bo) {
    for (int i = 0; i < 400 && !VXRHCRVH__000Vav::JobEngineProbe::Jobs(
                                    *VXRHCRVH__000Vav::BusinessObjectProbe::JobEngine(*bo))
                                    .empty();
         ++i)
      plat::pumpMessagesFor(300);
    EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(
                    *VXRHCRVH__000Vav::BusinessObjectProbe::JobEngine(*bo))
                    .empty());
  }
  // A fault of the emulated device: the command (every command: kEveryCommand), what it
  // does, its argument, and how many requests it applies to.
  void fault(int command, HartEmulator::FaultKind kind, std::uint32_t arg, int times) {
    line->device.addFault({command, kind, arg, 0, times});
  }
  Lines frameCalls(std::string_view prefix) const {
    Lines out;
    for (const auto& c : frame->calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // The variable as the model's kernel gives it, without a device read.
  static ComPtr<VXRHartTypes::_CVariable> kernelVariable(VXRHartComps::IDDComponents* model,
                                                         std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return model->DDKernel()->GetVariable(d.get());
  }
  // Stores an available value in the model's data set.
  static void store(VXRHartComps::IDDComponents* model, std::string_view name, const Variant& v) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    model->DDWorkerDB()->WriteValue(d.get(), v);
    model->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  }

  std::unique_ptr<testing_support::EmulatedLine> line;
};

}  // namespace diagnosis_tests
