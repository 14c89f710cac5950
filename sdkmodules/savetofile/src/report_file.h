// What the save of a report decides before and after its dialog: the proposed file name and
// folder, and the writing of the file.
//
// Contract:
// - TrimmedTag(tag): the device's tag without the blanks that pad it.
// - ProposedFileName(message, tag, today): the message, the trimmed tag (each blank, path
//   separator, control character and ": * ? \" < > |" of it made "_", so that the device's tag
//   cannot name another folder), "_", today's year, month and day in decimal without leading
//   zeros, joined by "-", and ".rtf".
// - ReportFolder(): the folder of the last report RememberReportFolder(path) was given in this
//   process, while that folder exists; else the working folder. JoinFolder puts a name into a
//   folder with the separator the folder uses ("/" where it holds one, else "\").
// - WriteReportFile(path, rtf): the rich text and CR LF in the thread locale's ANSI code page,
//   replacing the file in one step; "" once written, else the system's reason why not, the old
//   file kept.
#pragma once

#include <string>
#include <string_view>

namespace TKCRVSaveToFile {

std::string TrimmedTag(std::string_view tag);
std::string ProposedFileName(std::string_view message, std::string_view tag, double today);
std::string ReportFolder();
void RememberReportFolder(std::string_view reportPath);
std::string JoinFolder(std::string_view folder, std::string_view name);
std::string WriteReportFile(std::string_view path, std::string_view rtf);

}  // namespace TKCRVSaveToFile
