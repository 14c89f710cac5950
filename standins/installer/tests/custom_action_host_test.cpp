// The custom-action functions over the host's handle table, called as an action calls them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interfaces/installer/custom_action.h"
#include "standins/installer/custom_action_host.h"

using MsiEngine::CustomActionHost;
using MsiEngine::Message;

namespace {

// The host the entries below run on, and what they found.
CustomActionHost* gHost = nullptr;
std::string gFound;

// Reads "Name" with buffers of several sizes, as an action that does not know its length does.
unsigned readWithTheSizeProtocol(MSIHANDLE install) {
  uint32_t size = 0;
  if (MsiGetPropertyA(install, "Name", nullptr, &size) != ERROR_MORE_DATA || size != 5) return 1;
  char small[5];
  size = sizeof small;
  if (MsiGetPropertyA(install, "Name", small, &size) != ERROR_MORE_DATA || size != 5) return 2;
  if (std::strcmp(small, "valu") != 0) return 3;  // as much as fits, ended by a zero
  char exact[6];
  size = sizeof exact;
  if (MsiGetPropertyA(install, "Name", exact, &size) != ERROR_SUCCESS || size != 5) return 4;
  gFound = exact;
  size = sizeof exact;
  if (MsiGetPropertyA(install, "Unset", exact, &size) != ERROR_SUCCESS || size != 0 || exact[0])
    return 5;
  if (MsiGetPropertyA(install, nullptr, exact, &size) != ERROR_INVALID_PARAMETER) return 6;
  if (MsiGetPropertyA(install + 1000, "Name", exact, &size) != ERROR_INVALID_HANDLE) return 7;
  return 0;
}

// Records of n fields have the fields 0 to n; other fields and other handles are refused.
unsigned useRecords(MSIHANDLE install) {
  const MSIHANDLE record = MsiCreateRecord(2);
  if (!record || gHost->openRecords() != 1) return 1;
  if (MsiRecordSetStringA(record, 0, "template") != ERROR_SUCCESS) return 2;
  if (MsiRecordSetInteger(record, 2, -7) != ERROR_SUCCESS) return 3;
  if (MsiRecordSetInteger(record, 3, 1) != ERROR_INVALID_PARAMETER) return 4;
  if (MsiRecordSetStringA(install, 1, "x") != ERROR_INVALID_HANDLE) return 5;
  if (MsiRecordSetStringA(record, 1, "text") != ERROR_SUCCESS) return 6;
  if (MsiRecordSetStringA(record, 1, nullptr) != ERROR_SUCCESS) return 7;  // empties it
  if (MsiProcessMessage(install, INSTALLMESSAGE_INFO, record) != IDOK) return 8;
  if (MsiProcessMessage(record, INSTALLMESSAGE_INFO, record) != -1) return 9;
  if (MsiProcessMessage(install, INSTALLMESSAGE_INFO, install) != -1) return 10;
  if (MsiCloseHandle(record) != ERROR_SUCCESS || gHost->openRecords() != 0) return 11;
  if (MsiCloseHandle(record) != ERROR_INVALID_HANDLE) return 12;
  if (MsiCloseHandle(0) != ERROR_SUCCESS) return 13;
  if (MsiCloseHandle(install) != ERROR_SUCCESS) return 14;  // the installation's stays open
  uint32_t size = 0;
  if (MsiGetPropertyA(install, "Name", nullptr, &size) != ERROR_MORE_DATA) return 15;
  MsiCreateRecord(1);  // left open: the host closes it
  return 0;
}

unsigned sendProgress(MSIHANDLE install) {
  const MSIHANDLE record = MsiCreateRecord(3);
  // Flags in the low bytes (buttons, icons) do not change the kind.
  const int answer = MsiProcessMessage(install, INSTALLMESSAGE_PROGRESS | 0x31, record);
  MsiCloseHandle(record);
  return static_cast<unsigned>(answer);
}

}  // namespace

TEST(CustomActionHost, PropertiesAreReadWithTheBufferSizeProtocol) {
  CustomActionHost host({{"Name", "value"}}, {});
  EXPECT_EQ(host.run(&readWithTheSizeProtocol), 0u);
  EXPECT_EQ(gFound, "value");
}

TEST(CustomActionHost, RecordsAndHandlesOfTheInstallation) {
  std::vector<Message> seen;
  CustomActionHost host({{"Name", "value"}}, [&](const Message& m) {
    seen.push_back(m);
    return IDOK;
  });
  gHost = &host;
  EXPECT_EQ(host.run(&useRecords), 0u);
  gHost = nullptr;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, INSTALLMESSAGE_INFO);
  using F = MsiEngine::RecordField;
  EXPECT_EQ(seen[0].record.fields,
            (std::vector<F>{F{F::Kind::Text, "template", 0}, F{}, F{F::Kind::Integer, {}, -7}}));
  EXPECT_EQ(host.openRecords(), 1u);

  // No action runs: no record can be made; a gone host's handles are unknown.
  EXPECT_EQ(MsiCreateRecord(1), 0u);
  MSIHANDLE gone;
  {
    CustomActionHost other({}, {});
    gone = other.installHandle();
  }
  uint32_t size = 0;
  EXPECT_EQ(MsiGetPropertyA(gone, "Name", nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_NE(host.installHandle(), gone);
}

TEST(CustomActionHost, TheHandlerAnswersEachMessage) {
  CustomActionHost ok({}, {});
  EXPECT_EQ(ok.run(&sendProgress), static_cast<unsigned>(IDOK)) << "without a handler: IDOK";
  int kind = 0;
  CustomActionHost cancelling({}, [&](const Message& m) {
    kind = m.kind;
    return IDCANCEL;
  });
  EXPECT_EQ(cancelling.run(&sendProgress), static_cast<unsigned>(IDCANCEL));
  EXPECT_EQ(kind, INSTALLMESSAGE_PROGRESS);
}
