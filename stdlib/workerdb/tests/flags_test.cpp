// The variable flags of the worker database, for one variable or all, and the state of the
// data set as a whole: dirty, synchronized, synchronous mode.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "stdlib/workerdb/extension_classes.h"
#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

namespace workerdb_tests {
namespace {

using testing_support::errorOf;

// A local, a read-only and a writable device variable, the host time variable and a command.
Model flagStore() {
  Model m;
  m.add({.name = "local", .local = true});
  m.add({.name = "readOnly", .writable = false});
  m.add({.name = "device"});
  m.add({.name = "__VXR__DynAvailTime", .value = plat::Variant(std::int32_t{10})});
  m.add("cmd", ddoKCommandDef);
  return m;
}

TEST(WorkerDBFlags, ToBeWrittenOnlyForWritableDeviceVariables) {
  const struct {
    const char* name;
    bool set;
    bool expected;
  } cases[] = {
      {"local", true, false},   {"readOnly", true, false}, {"device", true, true},
      {"device", false, false}, {"DEVICE", true, true},
  };
  for (const auto& c : cases) {
    Model m = flagStore();
    m.store->SetVariableToBeWritten(def("device").get(), !c.set);
    m.store->SetVariableToBeWritten(def(c.name).get(), c.set);
    EXPECT_EQ(m.var(c.name)->ToBeWritten(), c.expected) << c.name << " " << c.set;
  }
  Model m = flagStore();
  m.store->SetVariableToBeWritten(nullptr, true);
  EXPECT_EQ(m.var("device")->ToBeWritten(), true);
  EXPECT_EQ(m.var("local")->ToBeWritten(), false);
}

TEST(WorkerDBFlags, AllVariablesUnavailableButTheTimeVariableAndOneLevelUp) {
  testing_support::ScopedManualClock clock;
  Model m = flagStore();
  m.data->IsDirty(false);
  const std::int32_t before = m.level();
  m.store->SetVariableAvailable(nullptr, false);
  EXPECT_FALSE(m.var("device")->Available());
  EXPECT_FALSE(m.var("local")->Available());
  EXPECT_TRUE(m.var("__VXR__DynAvailTime")->Available());
  EXPECT_EQ(m.level(), before + 1);
  EXPECT_TRUE(m.data->IsDirty());

  m.store->SetVariableAvailable(nullptr, true);
  EXPECT_EQ(m.level(), before + 1);
  clock->advance(5000);  // the clocks restarted: a static variable never expires anyway
  EXPECT_TRUE(m.var("device")->Available());

  m.store->SetVariableAvailable(def("__VXR__DynAvailTime").get(), false);
  EXPECT_FALSE(m.var("__VXR__DynAvailTime")->Available());
  EXPECT_EQ(m.level(), before + 1);
}

TEST(WorkerDBFlags, ErrorsAndCheckedMarksTouchVariablesOnly) {
  Model m = flagStore();
  m.store->SetVariableError(nullptr, 12, "broken");
  EXPECT_EQ(m.var("device")->ErrorText(), "broken");
  EXPECT_EQ(m.var("local")->ErrorCode(), 12);
  m.store->SetVariableError(def("device").get(), 0, "");
  EXPECT_EQ(m.var("device")->ErrorText(), "");
  EXPECT_EQ(m.var("readOnly")->ErrorText(), "broken");

  EXPECT_EQ(errorOf([&] { m.store->SetVariableIsChecked(def("missing").get(), true); }), 0);
  EXPECT_EQ(errorOf([&] { m.store->SetVariableIsChecked(def("cmd").get(), true); }), 0);
  m.store->SetVariableIsChecked(nullptr, true);
  EXPECT_TRUE(m.var("readOnly")->IsChecked());
  m.store->SetVariableIsChecked(def("readonly").get(), false);
  EXPECT_FALSE(m.var("readOnly")->IsChecked());
  EXPECT_TRUE(m.var("device")->IsChecked());
}

TEST(WorkerDBDataSet, DirtyFromCreationUntilDeclaredCleanAndAgainAfterAWrite) {
  Model m = flagStore();
  EXPECT_TRUE(m.data->IsDirty());
  m.data->IsDirty(false);
  EXPECT_FALSE(m.data->IsDirty());
  m.write("device", m.var("device")->Value());  // unchanged, still a raise
  EXPECT_TRUE(m.data->IsDirty());
  m.data->IsDirty(false);
  m.data->IsDirty(true);
  EXPECT_TRUE(m.data->IsDirty());
}

TEST(WorkerDBDataSet, SynchronousModeMovesTheOnlineModeBetweenOneAndTwo) {
  const struct {
    std::int16_t mode;
    bool synchronous;
    std::int16_t after;
  } cases[] = {{1, true, 2}, {2, false, 1}, {0, true, 0}, {2, true, 2}};
  for (const auto& c : cases) {
    Model m;
    m.add({.name = "__VXR__OnlineMode",
           .value = plat::Variant(c.mode),
           .local = true,
           .type = ddvTEnumerator});
    m.data->IsSynchronized(true);
    m.data->SynchronousMode(c.synchronous);
    EXPECT_EQ(m.data->SynchronousMode(), c.synchronous);
    EXPECT_EQ(m.var("__VXR__OnlineMode")->Value().toI4(), c.after) << c.mode;
    EXPECT_TRUE(m.data->IsSynchronized());
  }
  Model without;
  EXPECT_EQ(errorOf([&] { without.data->SynchronousMode(true); }), plat::rt::ObjectNotSet);
  EXPECT_TRUE(without.data->SynchronousMode());
}

TEST(WorkerDBDataSet, ClassesAreCreatedByTheirIdentifiers) {
  ComPtr<IDataBaseExtension> created =
      plat::createObject<IDataBaseExtension>("VXRHCRVH__000Vav.CDDWorkerDB");
  EXPECT_TRUE(created->IsDirty());
  EXPECT_TRUE(plat::query<IDDWorkerDB>(created));
  EXPECT_TRUE(plat::createObject<VXRHCRVH__000Vav::IDataModelExtension>(
      "VXRHCRVH__000Vav.IDataModelExtension"));
  ComPtr<IDataBaseExtension> empty =
      plat::createObject<IDataBaseExtension>("VXRHCRVH__000Vav.IDataBaseExtension");
  EXPECT_FALSE(empty->IsDirty());
  EXPECT_FALSE(plat::query<IDDWorkerDB>(empty));
}

TEST(WorkerDBDataSet, EmptyExtensionClassesAnswerNothing) {
  auto data = plat::makeObject<VXRHCRVH__000Vav::CDataBaseExtension>();
  data->IsDirty(true);
  data->IsSynchronized(true);
  data->SynchronousMode(true);
  EXPECT_FALSE(data->IsDirty());
  EXPECT_FALSE(data->IsSynchronized());
  EXPECT_FALSE(data->SynchronousMode());

  auto model = plat::makeObject<VXRHCRVH__000Vav::CDataModelExtension>();
  model->WrappedObject(data.get());
  model->OpenPandorra(nullptr);
  model->ClosePandorra();
  EXPECT_FALSE(model->WrappedObject());
}

}  // namespace
}  // namespace workerdb_tests
