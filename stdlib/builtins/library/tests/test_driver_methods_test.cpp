// Method runs on the library's kernel and worker database with the tests' hand-made driver:
// its method bodies get their builtin library from the component-model double by ProgID.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/builtins/library/tests/method_run_doubles.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace builtins_test {
namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  return definition(name, kind);
}

class DriverMethodRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRHCRVTestDriver"});
  }
  DriverMethodRun() {
    model->workerDB(plat::query<IDDWorkerDB>(db));
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    gui->LanguageID("en");
    comm->decoder(&testing_support::decodeTestDriverReply);
    kernel->InitializeDB(testing_support::kTestDriverDataModel);
  }
  ~DriverMethodRun() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
    model->workerDB(nullptr);
  }
  Variant stored(std::string_view name) {
    return plat::query<IDDWorkerDB>(db)->ReadObject(def(name).get())->MakeVariable()->Value();
  }
  void reply(std::int16_t command, std::uint8_t response, std::uint8_t deviceStatus,
             std::vector<std::uint8_t> payload = {}) {
    testing_support::CommReply r;
    r.status = {static_cast<std::uint8_t>(response & 0x80 ? 0 : response),
                static_cast<std::uint8_t>(response & 0x80 ? response : 0), deviceStatus};
    r.data = testing_support::replyBytes(response, deviceStatus, std::move(payload));
    comm->reply(command, 0, r);
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> db = VXRHCRVH__000Vav::newWorkerDB();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel = plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
};

TEST_F(DriverMethodRun, AbortingBodyRunsItsAbortMethod) {
  kernel->ExecuteMethod(def("method_aborting", ddoKMethodDef).get(), nullptr, false);
  // Each body appends its name to the log.
  EXPECT_EQ(stored("method_log").toText(), "method_aborting;method_abort_cleanup;");
  EXPECT_EQ(model->calls(), std::vector<std::string>{"DDBuiltinLib method_aborting"});
  EXPECT_TRUE(gui->messages().empty());
}

// A body of our own on the driver: a reference that fails aborts the run, and the abort test
// that follows still runs the driver's abort method.
TEST_F(DriverMethodRun, FailedReferenceStillRunsTheDriversAbortMethod) {
  auto lib = model->DDBuiltinLib(nullptr, "loop_test");
  lib->AddAbortMethod("method_abort_cleanup");
  EXPECT_EQ(lib->IntValue("loop_count_misspelt"), 0);
  ASSERT_TRUE(lib->IsAbort());
  auto aborts = lib->AbortMethodsList();
  for (std::int32_t i = 1; i <= aborts->Count(); ++i)
    kernel->ExecuteMethod(aborts->Item(Variant(i)).get(), nullptr, true);
  EXPECT_EQ(stored("method_log").toText(), "method_abort_cleanup;");
  ASSERT_EQ(gui->callsOf("EvaluationError").size(), 1u);
  EXPECT_EQ(gui->callsOf("EvaluationError")[0].text,
            "DTM Internal Error!\r\nCurrent action aborted.\r\n"
            "Variable \"loop_count_misspelt\" not defined!");
}

TEST_F(DriverMethodRun, SendsAreJudgedByTheStatusTheKernelDecoded) {
  struct Case {
    std::uint8_t response, deviceStatus;
    bool aborts;
    std::vector<std::uint8_t> status;
  };
  const Case cases[] = {
      {0, 0, false, {0, 0, 0}},      {32, 0, false, {32, 0, 0}},    {16, 0, true, {16, 0, 0}},
      {0, 0x80, true, {0, 0, 0x80}}, {0x82, 0, true, {0, 0x82, 0}},
  };
  for (const Case& c : cases) reply(42, c.response, c.deviceStatus);
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.response});
    auto lib = model->DDBuiltinLib(nullptr, "reset_method");
    auto status = create<_CCharArray>();
    status->Size(3);
    EXPECT_EQ(lib->Send(42, status.get()), BI_SUCCESS);
    EXPECT_EQ(lib->IsAbort(), c.aborts);
    std::vector<std::uint8_t> got;
    for (std::int32_t i = 0; i < 3; ++i) got.push_back(status->Char(i));
    EXPECT_EQ(got, c.status);
  }
}

TEST_F(DriverMethodRun, ValuesReadThroughTheKernelAndUnsavedChangesGoBack) {
  reply(130, 0, 0,
        {1, 0x40, 0x20, 0, 0, 0x3F, 0x80, 0, 0, 0x12, 0, 0});  // mode, damping 2.5, limit 1 ...
  {
    auto lib = model->DDBuiltinLib(nullptr, "tune");
    EXPECT_EQ(lib->IntValue("mode"), 1);
    EXPECT_DOUBLE_EQ(lib->FloatValue("damping"), 2.5);
    EXPECT_TRUE(lib->AssignDouble("damping", 4.0));
    EXPECT_DOUBLE_EQ(stored("damping").toR8(), 4.0);
    EXPECT_FALSE(lib->IsAbort());
  }
  EXPECT_DOUBLE_EQ(stored("damping").toR8(), 2.5);
}

// A prompt names a listed variable by its value and by its label.
TEST_F(DriverMethodRun, APromptShowsTheValueAndTheLabelOfAListedVariable) {
  reply(130, 0, 0, {1, 0x40, 0x20, 0, 0, 0x3F, 0x80, 0, 0, 0x12, 0, 0});  // mode 1: Service
  auto lib = model->DDBuiltinLib(nullptr, "method_calibrate");
  const std::int16_t mode = lib->VARID("mode");
  ASSERT_GT(mode, 0);
  Variant ids = Variant::array(plat::VT_I2, 0, 1);
  ids.arrayForWrite().put(0, Variant(mode));
  gui->answer(BI_SUCCESS);
  EXPECT_EQ(lib->Acknowledge("Now %{0} (%[L]{0})", ids), BI_SUCCESS);
  ASSERT_FALSE(gui->messages().empty());
  EXPECT_EQ(gui->messages().back().prompt, "Now Service (mode)");
}

}  // namespace
}  // namespace builtins_test
