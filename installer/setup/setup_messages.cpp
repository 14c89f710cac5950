#include "installer/setup/setup_messages.h"

#include <string>

#include "platform/win/prompt.h"

namespace Setup {

namespace {

constexpr plat::UINT kErrorStyle = plat::MB_OK | plat::MB_ICONERROR | plat::MB_SYSTEMMODAL;

constexpr plat::StringEntry kStrings[] = {
    {kMsgUnsupportedOs, "You are using unsupported OS"},
    {kMsgInstallerMissing,
     "Windows Installer 2.0 service not found or version wrong. Installation is impossible."},
    {kMsgInstallerInit, "Windows Installer initialization error"},
    {kMsgNoPackage, "Installation package not found"},
    {kMsgPackageOpen, "Error opening installation package (may be corrupted)."},
    {kMsgPackageClose, "Error working with installation package (may be corrupted)"},
    {kMsgNoLanguage, "No availiable language found."},
    {kMsgWrongLanguage, "A wrong language was selected"},
    {kMsgCopyFailed, "Error copying files from disks. Installation failed."},
    {kMsgFreeSpaceUnknown, "Error determining free disk space. Installation failed."},
    {kMsgNoTempSpace, "Not enough free space for temporary files."},
    {kMsgNoTransform, "Language not found. Installation is impossible."},
    {kMsgServicePack,
     "Required NT Service Pack 6 not found ! Please install this before starting the "
     "installation."},
};

struct ErrorKey {
  std::string_view key;
  std::string_view text;
};
constexpr ErrorKey kErrorKeys[] = {
    {"InstallProduct,PackagePath,PropertyValues", ""},
    {"No_enough_mem", "No enough memory."},
    {"Er_load_res", "Error loading resources."},
    {"Er_init_inst", "Error init installer mechanism"},
};

}  // namespace

const plat::StringTable kSetupStrings{kStrings};

std::optional<std::string_view> setupString(int id) {
  for (const plat::StringEntry& e : kStrings)
    if (static_cast<int>(e.number) == id)
      return e.text.empty() ? std::nullopt : std::optional<std::string_view>(e.text);
  return std::nullopt;
}

std::string_view errorKeyText(std::string_view key) {
  for (const ErrorKey& k : kErrorKeys)
    if (k.key == key) return k.text;
  return kUnknownErrorText;
}

void ShowErrorById(int id) { ShowErrorById(id, {}); }

void ShowErrorById(int id, std::string_view systemReason) {
  if (const auto text = setupString(id))
    plat::MessageBox(0,
                     systemReason.empty() ? std::string(*text)
                                          : std::string(*text) + "\n\n" + std::string(systemReason),
                     kErrorTitle, kErrorStyle);
  else
    plat::MessageBox(0, kUnexpectedText, kKeyTitle, kErrorStyle);
}

void ShowErrorByKey(std::string_view key) {
  const std::string_view text = errorKeyText(key);
  if (!text.empty()) plat::MessageBox(0, text, kKeyTitle, kErrorStyle);
}

bool VolumePrompt(int number) {
  const std::string text = "Please insert disk number " + std::to_string(number) + "     ";
  return plat::MessageBox(0, text, kVolumeTitle,
                          plat::MB_RETRYCANCEL | plat::MB_ICONQUESTION | plat::MB_TOPMOST) ==
         plat::IDRETRY;
}

}  // namespace Setup
