// Component models of the model Vireo 3x R2 made as the business object makes them (the
// library's GUI manager and host data model): a thread's first model is built and its build
// kept; the next one takes a copy in place of the build, which cannot be told from the build,
// also after the same change in both; a change reaches neither the kept copy nor a later model;
// another locale of the thread builds again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/automation/locale.h"
#include "platform/win/clock.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/hart_kernel.h"
#include "testing/library_component_model.h"
#include "testing/registered_servers.h"

namespace build_copy_tests {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

constexpr std::string_view kDataModelClass = "VXRHCRV56E50202.DDDataModel";

ComPtr<_CDefinition> def(std::string_view name) {
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  return d;
}

// A model as the business object makes it, with what the tests ask of it.
struct Model {
  bool tookACopy() const {
    auto kernel = plat::query<VXRHCRVH__000Vav::_CHARTKernel>(m->DDKernel());
    return dynamic_cast<VXRHCRVH__000Vav::CHARTKernel&>(*kernel).tookBuildCopy();
  }
  // Every stored object as its trace text tells it, with its levels and state.
  std::vector<std::string> dataSet() const {
    ComPtr<VXRHartComps::IDDWorkerDB> db = m->DDWorkerDB();
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= db->Count(); ++i)
      out.push_back(db->Object(Variant(i))->ToString(3).toText());
    return out;
  }
  void write(std::string_view name, const Variant& value) {
    m->DDKernel()->WriteVariable(def(name).get(), value);
  }

  testing_support::LibraryComponentModel library{kDataModelClass};
  ComPtr<VXRHartComps::IDDComponents> m = library.model();
};

class ModelBuildCopies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::registerServersForProcess({"VXRAsynchronizer"}); }
  // Runs f on a thread of its own, which has no build kept yet, under a manual clock.
  static void onANewThread(const std::function<void()>& f) {
    std::thread t([&] {
      plat::ScopedManualClock clock;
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

TEST_F(ModelBuildCopies, AnotherLocaleOfTheThreadBuildsAgain) {
  onANewThread([] {
    Model english;
    plat::LocaleScope scope(plat::Locale::german());
    Model first;
    EXPECT_FALSE(first.tookACopy());
    Model second;
    EXPECT_TRUE(second.tookACopy());
    EXPECT_EQ(second.dataSet(), first.dataSet());
  });
}

}  // namespace
}  // namespace build_copy_tests
