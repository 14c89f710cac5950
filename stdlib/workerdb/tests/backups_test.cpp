// Value backups of DD method runs: a method's changes are taken back when it ends without
// saving, and kept when it saves.
#include <gtest/gtest.h>

#include "stdlib/workerdb/tests/store_fixture.h"

namespace workerdb_tests {
namespace {

std::shared_ptr<plat::Collection> listOf(std::initializer_list<const char*> names) {
  auto list = std::make_shared<plat::Collection>();
  for (const char* n : names)
    list->Add(plat::Variant::dispatch(def(n)), plat::Variant(std::string(n)));
  return list;
}

// A method run: reads "device" and "readOnly" through the backups and changes both.
Model methodRun() {
  Model m;
  m.add({.name = "device", .value = plat::Variant(1.0), .available = true});
  m.add({.name = "readOnly", .value = plat::Variant(1.0), .available = true, .writable = false});
  for (const char* n : {"device", "readOnly"}) {
    ComPtr<_CVariable> first = m.db->ReadVariableWithBackup(def(n).get());
    EXPECT_EQ(first->Value().toR8(), 1.0);
    m.write(n, plat::Variant(2.0));
    m.db->ReadVariableWithBackup(def(n).get());  // a second read keeps the first copy
  }
  m.markShown();
  return m;
}

TEST(WorkerDBBackups, EndWithoutSavingPutsEveryChangedVariableBack) {
  Model m = methodRun();
  m.db->RestoreBackups(nullptr);
  for (const char* n : {"device", "readOnly"}) {
    EXPECT_EQ(m.var(n)->Value().toR8(), 1.0) << n;
    EXPECT_FALSE(m.var(n)->ToBeWritten()) << n;
    EXPECT_TRUE(m.var(n)->Available()) << n;
  }
  const std::vector<std::string> shown = m.shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "device"), 2);  // the write and the end

  // The backups are gone: a new run takes new copies.
  m.db->ReadVariableWithBackup(def("device").get());
  m.write("device", plat::Variant(3.0));
  m.db->RestoreBackups(nullptr);
  EXPECT_EQ(m.var("device")->Value().toR8(), 1.0);
}

TEST(WorkerDBBackups, WithAListOnlyVariablesToBeWrittenArePutBack) {
  Model m = methodRun();
  m.db->RestoreBackups(listOf({"device", "readOnly", "untouched"}));
  EXPECT_EQ(m.var("device")->Value().toR8(), 1.0);
  EXPECT_EQ(m.var("readOnly")->Value().toR8(), 2.0);  // kept, only shown again
  EXPECT_EQ(m.shown().back(), "readOnly");
  m.db->RestoreBackups(nullptr);  // nothing left to restore
  EXPECT_EQ(m.var("readOnly")->Value().toR8(), 2.0);
}

TEST(WorkerDBBackups, SavingKeepsTheChangesAndShowsThem) {
  for (bool withList : {false, true}) {
    Model m = methodRun();
    m.db->CommitBackups(withList ? listOf({"device", "readOnly"}) : nullptr);
    EXPECT_EQ(m.shown(), (std::vector<std::string>{"device", "readOnly"})) << withList;
    m.db->RestoreBackups(nullptr);
    EXPECT_EQ(m.var("device")->Value().toR8(), 2.0) << withList;
    EXPECT_TRUE(m.var("device")->ToBeWritten()) << withList;
  }
}

TEST(WorkerDBBackups, UnchangedVariableIsNeitherRestoredNorShown) {
  Model m;
  m.add({.name = "device", .value = plat::Variant(1.0), .available = true});
  m.db->ReadVariableWithBackup(def("device").get());
  m.markShown();
  const std::int32_t level = m.level();
  m.db->RestoreBackups(listOf({"device"}));
  EXPECT_TRUE(m.shown().empty());
  EXPECT_EQ(m.level(), level);
}

}  // namespace
}  // namespace workerdb_tests
