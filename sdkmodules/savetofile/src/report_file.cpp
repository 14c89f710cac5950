#include "sdkmodules/savetofile/src/report_file.h"

#include <filesystem>
#include <system_error>

#include "platform/automation/codepage.h"
#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"

namespace TKCRVSaveToFile {
namespace {

constexpr std::string_view kNotInFileNames = " \\/:*?\"<>|";

bool padsTag(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The folder of the last report written in the process.
std::string& lastReportFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string TrimmedTag(std::string_view tag) {
  while (!tag.empty() && padsTag(tag.front())) tag.remove_prefix(1);
  while (!tag.empty() && padsTag(tag.back())) tag.remove_suffix(1);
  return std::string(tag);
}

std::string ProposedFileName(std::string_view message, std::string_view tag, double today) {
  std::string name(message);
  for (const char c : TrimmedTag(tag)) {
    const auto byte = static_cast<unsigned char>(c);
    name +=
        byte < 0x20 || byte == 0x7F || kNotInFileNames.find(c) != std::string_view::npos ? '_' : c;
  }
  name += "_" + std::to_string(plat::Year(today)) + "-" + std::to_string(plat::Month(today)) + "-" +
          std::to_string(plat::Day(today)) + ".rtf";
  return name;
}

std::string ReportFolder() {
  std::error_code failed;
  const std::string& last = lastReportFolder();
  if (!last.empty() && std::filesystem::is_directory(last, failed)) return last;
  return std::filesystem::current_path(failed).string();
}

void RememberReportFolder(std::string_view reportPath) {
  lastReportFolder() = std::filesystem::path(reportPath).parent_path().string();
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
  const char separator = folder.find('/') != std::string_view::npos ? '/' : '\\';
  return std::string(folder) + separator + std::string(name);
}

std::string WriteReportFile(std::string_view path, std::string_view rtf) {
  return plat::writeFileOrReason(path, plat::utf8ToAnsi(std::string(rtf) + "\r\n"));
}

}  // namespace TKCRVSaveToFile
