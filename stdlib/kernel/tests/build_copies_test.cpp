// Component models of the model Vireo 3x R2 made as the business object makes them (the
// library's GUI manager and host data model; the driver behind a front that counts the builds
// it makes, which is how a copy is told from a build): a thread's first model is built and its
// build kept; the next one takes a copy in place of the build, which cannot be told from the build,
// also after the same change in both; a change reaches neither the kept copy nor a later model;
// another locale of the thread builds again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/automation/locale.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/tests/kernel_probe.h"
#include "testing/forwarding_data_model.h"
#include "testing/library_component_model.h"
#include "testing/locales.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace build_copy_tests {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

constexpr std::string_view kDataModelClass = "VXRHCRV56E50202.DDDataModel";
// The driver's project, so the model finds the driver's kernel information and defaults.
constexpr std::string_view kCountedClass = "VXRHCRV56E50202.CountedBuilds";

// The builds the model's driver made on this thread.
int& buildsOnThisThread() {
  static thread_local int builds = 0;
  return builds;
}
// The commands the model's driver filled on this thread, in order.
std::vector<std::string>& commandFillsOnThisThread() {
  static thread_local std::vector<std::string> fills;
  return fills;
}

struct _CountedBuilds : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{C1EC4551-60DF-483A-B50C-B8F8BEE52942}",
                       "{FACF51D6-20D3-4C4A-9AAF-FFFBB12D522E}");
};
// The model's driver, with its promise and its repeatable build, behind a data model that
// counts its builds: a model that takes a kept copy has its driver build nothing.
class CountedBuilds final
    : public testing_support::ForwardingDataModel<_CountedBuilds, VXRHartComps::IDDFillPromise,
                                                  VXRHartComps::IDDRepeatableBuild> {
 public:
  CountedBuilds()
      : promise_(plat::createObject<VXRHartComps::IDDFillPromise>(kDataModelClass)),
        repeatable_(plat::query<VXRHartComps::IDDRepeatableBuild>(promise_)) {
    inner_ = plat::query<VXRHartComps::IDDDataModel>(promise_);
  }
  void InitVariables(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    ++buildsOnThisThread();
    inner_->InitVariables(cm, c, r);
  }
  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                    _CCommand* o) override {
    commandFillsOnThisThread().emplace_back(n);
    return inner_->ComputeCmdAttrs(k, cm, n, o);
  }
  bool FillsReadThroughKernel() override { return promise_->FillsReadThroughKernel(); }
  std::uint64_t EvaluationErrorsReported() override { return promise_->EvaluationErrorsReported(); }
  bool EvaluationErrorTexts(std::uint64_t From, std::uint64_t To,
                            std::vector<std::string>& Texts) override {
    return promise_->EvaluationErrorTexts(From, To, Texts);
  }
  const void* BuildIdentity() override { return repeatable_->BuildIdentity(); }
  ComPtr<plat::Unknown> StateAfterRegistration() override {
    return repeatable_->StateAfterRegistration();
  }
  void TakeStateAfterRegistration(plat::Unknown* State) override {
    repeatable_->TakeStateAfterRegistration(State);
  }

 private:
  ComPtr<VXRHartComps::IDDFillPromise> promise_;
  ComPtr<VXRHartComps::IDDRepeatableBuild> repeatable_;
};

ComPtr<_CDefinition> def(std::string_view name) {
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  return d;
}

// A model as the business object makes it, with what the tests ask of it.
struct Model {
  VXRHCRVH__000Vav::CHARTKernel& kernel() const {
    auto kernel = plat::query<VXRHCRVH__000Vav::_CHARTKernel>(m->DDKernel());
    return dynamic_cast<VXRHCRVH__000Vav::CHARTKernel&>(*kernel);
  }
  // Whether the model took a kept copy in place of a build of its own.
  bool tookACopy() const { return tookACopy_; }
  bool keepsFillOf(std::string_view relation) const {
    return VXRHCRVH__000Vav::KernelProbe::keepsRelationFill(kernel(), relation);
  }
  // Every stored object as its trace text tells it, with its levels and state.
  std::vector<std::string> dataSet() const {
    ComPtr<VXRHartComps::IDDWorkerDB> db = m->DDWorkerDB();
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= db->Count(); ++i)
      out.push_back(db->Object(Variant(i))->ToString(3).toText());
    return out;
  }
  // The command as the kernel hands it out, with what its driver filled meanwhile.
  ComPtr<_CCommand> command(std::string_view name) const {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKCommandDef);
    return m->DDKernel()->GetCommand(d.get());
  }
  // Its number, operation and each transaction's items (what a fill sets).
  std::string commandText(std::string_view name) const {
    ComPtr<_CCommand> c = command(name);
    std::string text = c->ToString(3).toText() + " " + std::to_string(c->Number()) + " " +
                       std::to_string(static_cast<int>(c->Operation()));
    auto items = [&](_CDataItemList* list) {
      for (std::int32_t i = 1; i <= list->Count(); ++i) {
        ComPtr<_CDataItem> item = list->Item(Variant(i));
        text += " [" + std::to_string(static_cast<int>(item->Kind())) + " " +
                (item->Kind() == dddiTDefinition ? item->Definition()->Name()
                                                 : item->Value().toText()) +
                " " + std::to_string(item->Mask()) + (item->Info() ? " info" : "") +
                (item->Index() ? " index" : "") + "]";
      }
    };
    ComPtr<_CTransactionSet> transactions = c->Transactions();
    for (std::int32_t t = 1; t <= transactions->Count(); ++t) {
      ComPtr<_CTransaction> tr = transactions->Item(t);
      text += " T" + std::to_string(tr->TNo()) + " request";
      items(tr->Request().get());
      text += " reply";
      items(tr->Reply().get());
    }
    return text;
  }
  void write(std::string_view name, const Variant& value) {
    m->DDKernel()->WriteVariable(def(name).get(), value);
  }

  const int buildsBefore = buildsOnThisThread();
  testing_support::LibraryComponentModel library{kCountedClass};
  ComPtr<VXRHartComps::IDDComponents> m = library.model();
  const bool tookACopy_ = buildsOnThisThread() == buildsBefore;
};

struct _RefreshInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{5E2A9C14-7B38-4D06-A1F5-93C8E0B7D422}",
                       "{5E2A9C14-7B38-4D06-A1F5-93C8E0B7D423}");
};
// The model's driver, with its promise, behind a data model whose fill of the probe model's
// refresh relation also names the tag as changed: not the fill of the build's data model.
class RefreshInFront final : public testing_support::ForwardingPromisingDataModel<_RefreshInFront> {
 public:
  using ForwardingPromisingDataModel::ForwardingPromisingDataModel;
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                            _CRefresh* o) override {
    ComPtr<_CRefresh> r = inner_->ComputeRefreshSpecifier(k, cm, n, o);
    if (r && n == "ProbeModel_refresh") r->Changed()->Add(def("tag").get());
    return r;
  }
};

class ModelBuildCopies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing_support::registerServersForProcess({"VXRAsynchronizer"});
    plat::addClass(plat::classEntry<CountedBuilds>("CountedBuilds", kCountedClass));
  }
  // Runs f on a thread of its own, which has no build kept yet, under a manual clock.
  static void onANewThread(const std::function<void()>& f) {
    std::thread t([&] {
      testing_support::ScopedManualClock clock;
      f();
    });
    t.join();
  }
};

TEST_F(ModelBuildCopies, TheNextModelTakesACopyThatCannotBeToldFromTheBuild) {
  onANewThread([] {
    Model built;
    EXPECT_FALSE(built.tookACopy());
    const std::vector<std::string> asBuilt = built.dataSet();
    ASSERT_GT(asBuilt.size(), 1000u);
    Model copied;
    ASSERT_TRUE(copied.tookACopy());
    EXPECT_EQ(copied.dataSet(), asBuilt);

    // A unit the unit relations spread, and a local variable, written in both.
    for (Model* m : {&built, &copied}) {
      m->write("level_units", Variant(std::int32_t{44}));
      m->write("DTM_LED_Handling", Variant(std::int32_t{2}));
    }
    EXPECT_NE(built.dataSet(), asBuilt);
    EXPECT_EQ(copied.dataSet(), built.dataSet());

    Model later;
    EXPECT_TRUE(later.tookACopy());
    EXPECT_EQ(later.dataSet(), asBuilt);
  });
}

// The refresh relations are first filled at a model's first write, after its build: the fills
// a model of the build's data model kept go with the kept copy to the models that take it later,
// which then pass over the relations a write does not concern, as the model that filled them
// does, and take the arrays and collections it kept, and are told from a model that fills every
// refresh relation anew by nothing. A model given another data model shares nothing.
TEST_F(ModelBuildCopies, ALaterModelStartsWithTheRefreshFillsOfTheBuildsDataModel) {
  static constexpr std::string_view kArray = "deviceVariables";
  onANewThread([] {
    Model built;
    Model copied;
    Model fronted;
    ASSERT_TRUE(copied.tookACopy());
    ASSERT_TRUE(fronted.tookACopy());
    fronted.kernel().DataModel(
        plat::makeObject<RefreshInFront>(fronted.kernel().DataModel()).get());
    fronted.write("DTM_LED_Handling", Variant(std::int32_t{2}));
    EXPECT_TRUE(fronted.keepsFillOf("ProbeModel_refresh"));
    const void* frontedArray =
        VXRHCRVH__000Vav::KernelProbe::keptGroupFill(fronted.kernel(), kArray);
    ASSERT_NE(frontedArray, nullptr);
    const void* sharedArray = nullptr;
    {
      Model later;
      ASSERT_TRUE(later.tookACopy());
      EXPECT_FALSE(later.keepsFillOf("ProbeModel_refresh"));
      later.write("DTM_LED_Handling", Variant(std::int32_t{2}));
      sharedArray = VXRHCRVH__000Vav::KernelProbe::keptGroupFill(later.kernel(), kArray);
      ASSERT_NE(sharedArray, nullptr);
      EXPECT_NE(sharedArray, frontedArray);
    }
    EXPECT_FALSE(copied.keepsFillOf("ProbeModel_refresh"));
    built.write("DTM_LED_Handling", Variant(std::int32_t{2}));
    ASSERT_TRUE(built.keepsFillOf("ProbeModel_refresh"));

    Model later;
    ASSERT_TRUE(later.tookACopy());
    EXPECT_TRUE(later.keepsFillOf("ProbeModel_refresh"));
    EXPECT_EQ(later.dataSet(), copied.dataSet());
    // A local variable, a unit the unit relations spread and variables the refresh relations
    // watch, written in the model that fills anew and in the one that starts with the fills.
    const struct {
      const char* name;
      std::int32_t value;
    } writes[] = {{"DTM_LED_Handling", 2}, {"level_units", 44}, {"ProbeModel", 2},
                  {"MeasType", 1},         {"tag", 7},          {"ProbeLength", 3}};
    for (const auto& w : writes) {
      SCOPED_TRACE(w.name);
      for (Model* m : {&copied, &later}) m->write(w.name, Variant(w.value));
      EXPECT_EQ(later.dataSet(), copied.dataSet());
    }
    // The array the unit relations' fills look into is the one the first model of the build's
    // data model that filled it kept.
    EXPECT_EQ(VXRHCRVH__000Vav::KernelProbe::keptGroupFill(later.kernel(), kArray), sharedArray);
  });
}

// A command's fill that one model of the build kept serves the models that take the copy later:
// they get the command its driver would fill, without a fill, and their data sets cannot be told
// from the first model's. A command one model changes stays its own.
TEST_F(ModelBuildCopies, ALaterModelTakesTheCommandFillsAModelOfTheBuildKept) {
  // Commands of the universal set, of the common practice and of the model's own, read and
  // write.
  static constexpr std::string_view kCommands[] = {"read_unique_identifier",
                                                   "read_message",
                                                   "write_message",
                                                   "read_long_tag",
                                                   "read_tag_descriptor_date",
                                                   "read_final_assembly_number",
                                                   "read_loop_configuration",
                                                   "read_additional_device_status",
                                                   "read_ProbeModel",
                                                   "set_ProbeModel"};
  std::vector<std::string> fresh;
  onANewThread([&] {
    Model alone;
    for (std::string_view name : kCommands) fresh.push_back(alone.commandText(name));
  });
  onANewThread([&] {
    Model built;
    Model copied;
    ASSERT_TRUE(copied.tookACopy());
    std::vector<std::string>& fills = commandFillsOnThisThread();
    fills.clear();
    std::vector<std::string> filled;
    for (std::string_view name : kCommands) filled.push_back(built.commandText(name));
    EXPECT_EQ(filled, fresh);
    EXPECT_EQ(fills, std::vector<std::string>(std::begin(kCommands), std::end(kCommands)));

    Model later;
    ASSERT_TRUE(later.tookACopy());
    fills.clear();
    std::vector<std::string> taken;
    for (std::string_view name : kCommands) taken.push_back(later.commandText(name));
    EXPECT_EQ(fills, std::vector<std::string>{}) << "the kept fills stand in";
    EXPECT_EQ(taken, fresh);
    EXPECT_EQ(later.dataSet(), built.dataSet());
    // A model that took the copy before the fills were kept takes them too.
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
      EXPECT_EQ(copied.commandText(kCommands[i]), fresh[i]) << kCommands[i];
    EXPECT_EQ(fills, std::vector<std::string>{});

    // The commands a model hands out, changed there (in the model whose fills were kept and in
    // one that took them), are that model's alone.
    for (Model* m : {&built, &later})
      for (std::string_view name : kCommands) {
        ComPtr<_CCommand> c = m->command(name);
        c->Number(static_cast<std::int16_t>(c->Number() + 100));
        ComPtr<_CTransaction> first = c->Transactions()->Item(1);
        first->Reply()->Remove(Variant(first->Reply()->Count()));
        m->m->DDWorkerDB()->WriteObject(c->MakeObject().get());
      }
    Model third;
    ASSERT_TRUE(third.tookACopy());
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
      SCOPED_TRACE(kCommands[i]);
      EXPECT_NE(later.commandText(kCommands[i]), fresh[i]);
      EXPECT_NE(built.commandText(kCommands[i]), fresh[i]);
      EXPECT_EQ(third.commandText(kCommands[i]), fresh[i]);
      EXPECT_EQ(copied.commandText(kCommands[i]), fresh[i]);
    }
    EXPECT_EQ(fills, std::vector<std::string>{});
  });
}

TEST_F(ModelBuildCopies, AnotherLocaleOfTheThreadBuildsAgain) {
  onANewThread([] {
    Model english;
    plat::LocaleScope scope(testing_support::germanLocale());
    Model first;
    EXPECT_FALSE(first.tookACopy());
    Model second;
    EXPECT_TRUE(second.tookACopy());
    EXPECT_EQ(second.dataSet(), first.dataSet());
  });
}

}  // namespace
}  // namespace build_copy_tests
