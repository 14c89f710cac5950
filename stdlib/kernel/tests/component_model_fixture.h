// Component models made by ProgID as the business object makes them, on the tests' hand-made
// driver: the GUI manager comes from the class factory (a scripted one, the last made kept),
// the communication wrapper is a scripted one put into the class table, the host data model a
// stub. Models made through the fixture are terminated when the test ends.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/component_model.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/error_of.h"
#include "testing/host_data_model_stub.h"
#include "testing/registered_servers.h"
#include "testing/scripted_component_model.h"
#include "testing/test_driver/test_driver.h"

namespace component_model_tests {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHCRVH__000Vav::_CDDComponents;

inline constexpr std::string_view kCommClass = testing_support::kScriptedCommClass;
inline constexpr std::string_view kSecureKernelClass = testing_support::kSecureKernelClass;
using TestCommClass = testing_support::ScriptedCommClass;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class ComponentsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ =
          new testing_support::RegisteredServers({std::string(testing_support::kTestDriverServer)});
    testing_support::addScriptedCommClass();
  }
  void SetUp() override {
    previousGui_ = VXRHCRVH__000Vav::ClassFactory::installGuiManager([this] {
      guis_.push_back(plat::makeObject<testing_support::ScriptedGuiManager>());
      return plat::ComPtr<VXRHartComps::IDDDTMGUI>(guis_.back());
    });
  }
  void TearDown() override {
    for (auto& m : models_) m->PrepareTermination();
    models_.clear();
    VXRHCRVH__000Vav::ClassFactory::installGuiManager(std::move(previousGui_));
  }

  // A configured model (not initialised) for the driver's data model.
  ComPtr<_CDDComponents> newModel(
      std::string_view dataModel = testing_support::kTestDriverDataModel) {
    auto m = plat::createObject<_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    m->DataModelClass(dataModel);
    m->KernelExtensionClass(kSecureKernelClass);
    m->CommWrapperClass(kCommClass);
    models_.push_back(m);
    return m;
  }
  static ComPtr<IDDComponents> components(_CDDComponents* m) {
    return plat::query<IDDComponents>(m);
  }
  testing_support::ScriptedGuiManager* lastGui() const {
    return guis_.empty() ? nullptr : guis_.back().get();
  }
  static testing_support::ScriptedCommWrapper* commOf(_CDDComponents* m) {
    return dynamic_cast<testing_support::ScriptedCommWrapper*>(m->HARTCommWrapper().get());
  }

  testing_support::ScopedHostDataModel host_;
  std::vector<plat::ComPtr<testing_support::ScriptedGuiManager>> guis_;
  std::vector<ComPtr<_CDDComponents>> models_;
  VXRHCRVH__000Vav::ClassFactory::GuiManagerMaker previousGui_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace component_model_tests
