// Every message Setup shows: its string table of error messages, the error keys of the
// failures its libraries raise, and the volume prompt. Each box goes through the prompt
// service (plat::UserPrompt) on the thread that shows it.
//
// - ShowErrorById(id): the string's text titled "Installation Error"; a missing or empty string
//   shows "Critical unexpected error!" titled "Error". Given the system's words for what failed,
//   they follow the text after an empty line. Error boxes have no owner, an OK button and the
//   error icon, and are system-modal.
// - ShowErrorByKey(key): the text of the key (exact comparison), titled "Error"; the key whose
//   text is empty shows nothing; any other key shows "Unknown error".
// - VolumePrompt(n): "Please insert disk number " + n + five blanks, titled "Please Insert Disk",
//   Retry and Cancel, the question icon, topmost; true for Retry.
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/resources.h"

namespace Setup {

enum MessageId : int {
  kMsgUnsupportedOs = 1,
  kMsgInstallerMissing = 2,
  kMsgInstallerInit = 3,
  kMsgNoPackage = 4,
  kMsgPackageOpen = 5,
  kMsgPackageClose = 6,
  kMsgNoLanguage = 7,
  kMsgWrongLanguage = 8,
  kMsgCopyFailed = 9,
  kMsgFreeSpaceUnknown = 10,
  kMsgNoTempSpace = 11,
  kMsgNoTransform = 12,
  kMsgServicePack = 13,
};

inline constexpr std::string_view kErrorTitle = "Installation Error";
inline constexpr std::string_view kUnexpectedText = "Critical unexpected error!";
inline constexpr std::string_view kKeyTitle = "Error";
inline constexpr std::string_view kUnknownErrorText = "Unknown error";
inline constexpr std::string_view kVolumeTitle = "Please Insert Disk";

// The string table: numbers 1 to 13.
extern const plat::StringTable kSetupStrings;
// The text a string number shows; nothing for a number the table lacks or whose text is empty.
std::optional<std::string_view> setupString(int id);
// The text an error key shows (empty: nothing is shown).
std::string_view errorKeyText(std::string_view key);

void ShowErrorById(int id);
// The same with the system's words for what failed (a reason of the system's) after the text.
void ShowErrorById(int id, std::string_view systemReason);
void ShowErrorByKey(std::string_view key);
bool VolumePrompt(int number);

}  // namespace Setup
