// The component model: wiring of its parts, the kernel information's class, the kernel
// extension, the upload menu name, builtin libraries and termination.
#include "stdlib/kernel/tests/component_model_fixture.h"

#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/secure_kernel.h"
#include "testing/doubles/scripted_kernel.h"

namespace component_model_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing_support::errorOf;

// A kernel that notes, when it is asked to fill the database, which parts the model has.
class WiringKernel final : public testing_support::ScriptedKernel {
 public:
  static inline std::vector<std::string> log;
  void ComponentModel(IDDComponents* v) override {
    log.push_back(v ? "kernel joins" : "kernel leaves");
    ScriptedKernel::ComponentModel(v);
  }
  ComPtr<IDDComponents> ComponentModel() override { return ScriptedKernel::ComponentModel(); }
  void InitializeDB(std::string_view dataModelClass) override {
    ComPtr<IDDComponents> m = ComponentModel();
    auto* comm = dynamic_cast<testing_support::ScriptedCommWrapper*>(m->HARTComm().get());
    bool commInitialised = false;
    for (const auto& c : comm->calls()) commInitialised |= c.member == "Initialize";
    log.push_back("InitializeDB " + std::string(dataModelClass) +
                  (m->DDKernelExtension() ? " extension" : "") +
                  (m->KernelInformation() ? " information" : "") +
                  (m->DDWorkerDB() ? " database" : "") + (m->DDGUI() ? " gui" : "") +
                  (commInitialised ? " comm-initialised" : " comm"));
  }
};
struct WiringKernelClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000011}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000012}");
};

// The kernel information of a driver without an upload menu entry (the call fails).
class NoMenuInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return {}; }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return {}; }
  std::string DeviceDescription() override { return {}; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys) override {
    plat::raiseError(plat::rt::InvalidCall, "NoMenuInformation");
  }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return {}; }
  std::string ServerName() override { return "VXRHCRVNoMenu.so"; }
  std::string GetLocalVersion() override { return {}; }
};
struct NoMenuInformationClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000021}",
                       "{C0FFEE01-5A1E-4C3B-9D2A-7E6F10000022}");
};

class ComponentModelTest : public ComponentsTest {
 protected:
  static void SetUpTestSuite() {
    ComponentsTest::SetUpTestSuite();
    static const plat::ClassEntry kTestClasses[] = {
        plat::classEntry<WiringKernel, WiringKernelClass>("WiringKernel",
                                                          "VXRHCRVTests.WiringKernel"),
        plat::classEntry<NoMenuInformation, NoMenuInformationClass>(
            "KernelInformation", "VXRHCRVNoMenu.KernelInformation"),
    };
    plat::addClasses(kTestClasses);
  }
};

TEST_F(ComponentModelTest, InitializeWiresEveryPartToTheModel) {
  auto m = newModel();
  m->Initialize(true);
  ComPtr<IDDComponents> c = components(m.get());
  ASSERT_TRUE(plat::query<VXRHCRVH__000Vav::_CHARTKernel>(m->DDKernel().get()));
  ASSERT_TRUE(plat::query<VXRHCRVH__000Vav::_clsSecureKernel>(m->DDKernelExtension().get()));
  EXPECT_EQ(m->DDKernel()->ComponentModel(), c);
  EXPECT_EQ(m->DDKernelExtension()->ComponentModel(), c);
  EXPECT_EQ(m->DDWorkerDB()->ComponentModel(), c);
  EXPECT_EQ(m->DDDTMGUI()->ComponentModel(), c);
  EXPECT_EQ(m->HARTCommWrapper()->ComponentModel(), c);
  EXPECT_EQ(m->DDDTMGUI().get(), lastGui());
  EXPECT_EQ(c->DDGUI(), m->DDDTMGUI());
  EXPECT_EQ(c->HARTComm(), m->HARTCommWrapper());
  ASSERT_TRUE(m->KernelInformation());
  EXPECT_EQ(m->KernelInformation()->ServerName(), "VXRHCRVTestDriver.so");
  // The driver's objects are in the worker database, every variable unavailable.
  ComPtr<_CObject> tag = m->DDWorkerDB()->ReadObject(def("tag").get());
  ASSERT_TRUE(tag);
  EXPECT_FALSE(tag->MakeVariable()->Available());
  EXPECT_THAT(commOf(m.get())->calls(), Contains(testing_support::CommCall{"Initialize"}));
  EXPECT_EQ(m->DDBuitlinLibName(), "VXRHCRVH__000Vav.CDDBuiltinLib");
  EXPECT_EQ(m->UpDownloadMenuName(), "upload_menu");
  EXPECT_EQ(m->KernelClass(), "VXRHCRVH__000Vav.CHARTKernel");
}

TEST_F(ComponentModelTest, TheKernelFillsTheDatabaseOnceEveryOtherPartIsThere) {
  WiringKernel::log.clear();
  auto m = newModel();
  m->KernelClass("VXRHCRVTests.WiringKernel");
  m->Initialize(true);
  m->PrepareTermination();
  EXPECT_THAT(WiringKernel::log,
              ElementsAre("kernel joins",
                          "InitializeDB VXRHCRVTestDriver.DDDataModel extension information "
                          "database gui comm",
                          "kernel leaves"));
}

TEST_F(ComponentModelTest, AnUnregisteredDataModelClassFailsWithTheCreationError) {
  auto m = newModel("VXRHCRVNoSuchDriver.DDDataModel");
  EXPECT_EQ(errorOf([&] { m->Initialize(true); }), plat::rt::CannotCreateObject);
  EXPECT_TRUE(m->DDKernel());
  EXPECT_TRUE(m->DDKernelExtension());
  EXPECT_FALSE(m->KernelInformation());
  EXPECT_FALSE(m->DDWorkerDB());
}

TEST(KernelInformationClass, IsTheDataModelClassUpToItsFirstPoint) {
  struct Case {
    const char* dataModelClass;
    const char* informationClass;
  };
  const Case cases[] = {
      {"VXRHCRV56E50202.DDDataModel", "VXRHCRV56E50202.KernelInformation"},
      {"VXRHCRV56E50202", "VXRHCRV56E50202.KernelInformation"},
      {"VXRHCRV56E50202.Sub.DDDataModel", "VXRHCRV56E50202.KernelInformation"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VXRHCRVH__000Vav::kernelInformationClassOf(c.dataModelClass), c.informationClass)
        << c.dataModelClass;
}

TEST_F(ComponentModelTest, WithoutTheSecureKernelTheKernelIsItsOwnExtension) {
  auto m = newModel();
  m->Initialize(false);
  EXPECT_EQ(m->DDKernelExtension(), m->DDKernel());
  ComPtr<VXRHartComps::IDDKernel> k = m->DDKernel();
  m->PrepareTermination();  // tells the one object twice
  EXPECT_FALSE(k->ComponentModel());
}

TEST_F(ComponentModelTest, TheExtensionIsTheClassNamedAndCSecureKernelByDefault) {
  auto named = newModel();
  named->Initialize();
  EXPECT_NE(named->DDKernelExtension(), named->DDKernel());
  EXPECT_TRUE(plat::query<VXRHCRVH__000Vav::_clsSecureKernel>(named->DDKernelExtension().get()));

  auto byDefault = newModel();
  byDefault->KernelExtensionClass("VXRHCRVH__000Vav.CSecureKernel");
  auto fresh = plat::createObject<_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
  EXPECT_EQ(fresh->KernelExtensionClass(), "VXRHCRVH__000Vav.CSecureKernel");
  byDefault->Initialize();
  EXPECT_TRUE(plat::query<VXRHCRVH__000Vav::_CSecureKernel>(byDefault->DDKernelExtension().get()));
}

TEST_F(ComponentModelTest, AFailingUploadMenuEntryKeepsTheHostUploadMenu) {
  auto m = newModel("VXRHCRVNoMenu.DDDataModel");
  m->KernelClass("VXRHCRVTests.WiringKernel");
  m->Initialize(true);
  EXPECT_EQ(m->UpDownloadMenuName(), "__VXR__upload_variables");
}

TEST_F(ComponentModelTest, EveryBuiltinLibraryIsANewOne) {
  auto m = newModel();
  m->Initialize(true);
  ComPtr<IDDComponents> c = components(m.get());
  ComPtr<VXRHartComps::IDDBuiltinLib> first = c->DDBuiltinLib(nullptr, "method_calibrate");
  ComPtr<VXRHartComps::IDDBuiltinLib> second = c->DDBuiltinLib(nullptr, "method_failing");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->ComponentModel(), c);
  EXPECT_EQ(second->ComponentModel(), c);
}

TEST_F(ComponentModelTest, AfterTerminationOnlyTheKernelInformationIsLeft) {
  auto m = newModel();
  m->Initialize(true);
  ComPtr<VXRHartComps::IDDKernel> extension = m->DDKernelExtension();
  m->PrepareTermination();
  ComPtr<IDDComponents> c = components(m.get());
  EXPECT_FALSE(c->DDKernel());
  EXPECT_FALSE(c->DDKernelExtension());
  EXPECT_FALSE(c->DDWorkerDB());
  EXPECT_FALSE(c->DDGUI());
  EXPECT_FALSE(c->HARTComm());
  EXPECT_TRUE(c->KernelInformation());
  EXPECT_FALSE(extension->ComponentModel());
  EXPECT_FALSE(lastGui()->ComponentModel());
  m->PrepareTermination();  // again, on parts that are gone
}

TEST_F(ComponentModelTest, AMissingOptimisationFileIsTracedAfterItsHeading) {
  auto m = newModel();
  m->Initialize(true);
  std::vector<testing_support::TraceCall> reports;
  for (const auto& call : lastGui()->recordingTracer()->calls())
    if (call.text.starts_with("Errors reading optimization data: \r\n")) reports.push_back(call);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].member, "TraceText");
  EXPECT_EQ(reports[0].level, -1);
  EXPECT_GT(reports[0].text.size(),
            std::string_view("Errors reading optimization data: \r\n").size());
}

}  // namespace
}  // namespace component_model_tests
