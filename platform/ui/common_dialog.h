// The common dialog control of the form face and MsgBox: both ask through the thread's
// UserPrompt service (platform/win/prompt.h) and write the answer back.
//
// Contract:
// - ShowOpen and ShowSave ask a file question with DialogTitle, FileName (the proposed name),
//   Filter ("text|pattern|text|pattern"), FilterIndex, DefaultExt, InitDir and Flags; the answer
//   sets FileName, FileTitle (its name without the folder) and FilterIndex (when the answer names
//   one). DefaultExt is added to a chosen name that has no extension. A Filter with an odd
//   number of parts raises E_INVALIDARG before anything is asked.
// - ShowColor asks with Color as the initial colour and sets Color (0x00BBGGRR); ShowPrinter
//   asks for a printer (the drawing layer's one, "PDF") and the file it writes: FileName is the
//   file proposed, and the file answered (when the answer names one) becomes FileName and
//   FileTitle.
// - Cancel leaves FileName empty (Color as it was) or, with CancelError, raises 32755
//   "Cancel was selected.".
// - An answer of the wrong kind (a colour for a file question, a file for a colour question)
//   raises E_UNEXPECTED with nothing changed.
// - MsgBox asks a message question (buttons, icon and default button as MessageBox's style)
//   and answers the button, 1 to 7.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::int32_t cdlOFNReadOnly = 0x1;
inline constexpr std::int32_t cdlOFNOverwritePrompt = 0x2;
inline constexpr std::int32_t cdlOFNHideReadOnly = 0x4;
inline constexpr std::int32_t cdlOFNPathMustExist = 0x800;
inline constexpr std::int32_t cdlOFNFileMustExist = 0x1000;
inline constexpr std::int32_t cdlCancel = 32755;

class PLAT_API CommonDialog {
 public:
  std::string DialogTitle;
  std::string FileName;
  std::string FileTitle;
  std::string Filter;
  int FilterIndex = 0;
  std::string DefaultExt;
  std::string InitDir;
  std::int32_t Flags = 0;
  std::uint32_t Color = 0;
  bool CancelError = false;
  HWND hWndOwner = 0;

  void ShowOpen();
  void ShowSave();
  void ShowColor();
  void ShowPrinter();

 private:
  void showFile(bool save);
  void cancelled();
};

PLAT_API int MsgBox(std::string_view prompt, UINT buttons = MB_OK, std::string_view title = {});

}  // namespace plat
