// A real download of the model's upload list: the component model made by ProgID as the business
// object makes it (the library's kernel, its extension and worker database), the device scripted
// to accept every command of the driver.
#include <gtest/gtest.h>

#include <set>

#include "drivers/vireo3xr2/command_records.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/host_data_model_stub.h"
#include "testing/scripted_component_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using vireo_tests::VireoKernelModel;

const Vireo3xR2::CommandRecord& recordOf(const DriverFramework::Binding<_CCommand>& b) {
  return *static_cast<const Vireo3xR2::CommandRecord*>(b.record);
}

// The password stands first in the list, read-only: the download writes the list's other
// variables and never marks the password for writing. Its command (171) goes out once, from the
// download's password check before the writes, never as one of the writes.
TEST(VireoDownload, NeverMarksTheEnteredPasswordForWriting) {
  testing_support::ScopedHostDataModel host;
  testing_support::ScriptedComponentModel m("VXRHCRV56E50202.DDDataModel");
  testing_support::setHostVariable(m.db().get(), "__VXR__FDTUserLevel", plat::Variant(2));
  const DriverFramework::ContentTables tables = Vireo3xR2::assembledContent();
  for (const auto& b : tables.commands) {
    const Vireo3xR2::CommandRecord& r = recordOf(b);
    for (const Vireo3xR2::TransactionRow& t : r.transactions)
      m.comm().reply(r.number, t.number, testing_support::replyBytes(0, 0));
  }
  auto password = VireoKernelModel::def("EnteredPassword");
  m.db()->WriteValue(password.get(), plat::Variant(1234));
  m.db()->SetVariableToBeWritten(password.get(), false);

  m.components()->Download(VireoKernelModel::def("upload_variables", ddoKMenuDef).get());
  std::multiset<std::int16_t> sent;
  for (const testing_support::CommCall& c : m.comm().calls())
    if (c.member == "ExecuteCommand") sent.insert(c.command);
  EXPECT_EQ(sent.count(171), 1u) << "the password's write command";
  // The strapping pairs of the list, two by two (246 writes points 07 and 08).
  for (std::int16_t n = 234; n <= 252; n += 2) EXPECT_TRUE(sent.contains(n)) << n;
  EXPECT_FALSE(m.db()->ReadObject(password.get())->MakeVariable()->ToBeWritten());
}

}  // namespace
