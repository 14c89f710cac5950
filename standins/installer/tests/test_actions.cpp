// Custom actions of the engine's tests, loaded by the engine from a test package's tree.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include <cstdio>
#include <string>
#include <vector>

#include "interfaces/installer/custom_action.h"

#define TEST_ACTION extern "C" __attribute__((visibility("default"))) unsigned

namespace {

std::string propertyOf(MSIHANDLE install, const char* name) {
  uint32_t size = 0;
  char probe[1];
  if (MsiGetPropertyA(install, name, probe, &size) != ERROR_MORE_DATA) return probe;
  std::vector<char> value(size + 1);
  size = static_cast<uint32_t>(value.size());
  MsiGetPropertyA(install, name, value.data(), &size);
  return std::string(value.data(), size);
}

int sendProgress(MSIHANDLE install) {
  const MSIHANDLE record = MsiCreateRecord(3);
  MsiRecordSetInteger(record, 1, 2);
  MsiRecordSetInteger(record, 2, 1);
  MsiRecordSetInteger(record, 3, 0);
  const int answer = MsiProcessMessage(install, INSTALLMESSAGE_PROGRESS, record);
  MsiCloseHandle(record);
  return answer;
}

}  // namespace

// "FILE*TEXT" in CustomActionData: appends TEXT and a line end to FILE.
TEST_ACTION RecordData(MSIHANDLE install) {
  const std::string data = propertyOf(install, "CustomActionData");
  const std::size_t star = data.find('*');
  if (star == std::string::npos) return ERROR_INSTALL_FAILURE;
  std::FILE* f = std::fopen(data.substr(0, star).c_str(), "a");
  if (!f) return ERROR_INSTALL_FAILURE;
  std::fprintf(f, "%s\n", data.substr(star + 1).c_str());
  return std::fclose(f) == 0 ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

TEST_ACTION FailAction(MSIHANDLE) { return ERROR_INSTALL_FAILURE; }

// Reports error 1904 with its data, and answers success.
TEST_ACTION ReportError(MSIHANDLE install) {
  const MSIHANDLE record = MsiCreateRecord(3);
  MsiRecordSetInteger(record, 1, 1904);
  MsiRecordSetStringA(record, 2, propertyOf(install, "CustomActionData").c_str());
  MsiProcessMessage(install, INSTALLMESSAGE_ERROR, record);
  MsiCloseHandle(record);
  return ERROR_SUCCESS;
}

// What a user's Ctrl+C, a closed terminal or a stop request does while the action runs: the
// signal numbered in CustomActionData (SIGINT without one) to the process, then the action's
// next progress message, which answers whether to go on.
TEST_ACTION InterruptInstallation(MSIHANDLE install) {
  const std::string data = propertyOf(install, "CustomActionData");
  ::raise(data.empty() ? SIGINT : std::atoi(data.c_str()));
  return sendProgress(install) == IDCANCEL ? ERROR_INSTALL_USEREXIT : ERROR_SUCCESS;
}

// Holds the installation in its actions until the test lets it go: "READY GO" in
// CustomActionData are two inherited descriptors; the action writes a byte to READY, reads GO
// to its end, then sends a progress message, which answers whether to go on.
TEST_ACTION HoldUntilReleased(MSIHANDLE install) {
  const std::string data = propertyOf(install, "CustomActionData");
  const int ready = std::atoi(data.c_str());
  const int go = std::atoi(data.c_str() + data.find(' ') + 1);
  if (::write(ready, "r", 1) != 1) return ERROR_INSTALL_FAILURE;
  ::close(ready);
  char c;
  while (::read(go, &c, 1) > 0) {
  }
  ::close(go);
  return sendProgress(install) == IDCANCEL ? ERROR_INSTALL_USEREXIT : ERROR_SUCCESS;
}

// "N*TEXT*CAUSE" in CustomActionData: reports error 1904 N times (for TEXT1 ... TEXTN, each with
// CAUSE as its third field), as a registration does whose every library fails for one cause,
// and answers success.
TEST_ACTION ReportErrors(MSIHANDLE install) {
  const std::string data = propertyOf(install, "CustomActionData");
  const std::size_t first = data.find('*'), second = data.find('*', first + 1);
  if (second == std::string::npos) return ERROR_INSTALL_FAILURE;
  const int n = std::atoi(data.c_str());
  for (int i = 1; i <= n; ++i) {
    const MSIHANDLE record = MsiCreateRecord(3);
    MsiRecordSetInteger(record, 1, 1904);
    MsiRecordSetStringA(record, 2,
                        (data.substr(first + 1, second - first - 1) + std::to_string(i)).c_str());
    MsiRecordSetStringA(record, 3, data.substr(second + 1).c_str());
    MsiProcessMessage(install, INSTALLMESSAGE_ERROR, record);
    MsiCloseHandle(record);
  }
  return ERROR_SUCCESS;
}

// Fills the file system of the file CustomActionData names with that file, until a write finds
// no room; answers success.
TEST_ACTION FillDisk(MSIHANDLE install) {
  std::FILE* f = std::fopen(propertyOf(install, "CustomActionData").c_str(), "w");
  if (!f) return ERROR_INSTALL_FAILURE;
  static const std::string block(1 << 16, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
  }
  std::fclose(f);
  return ERROR_SUCCESS;
}
