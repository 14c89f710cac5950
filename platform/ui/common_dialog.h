// The common dialog control of the form face and MsgBox: both ask through the thread's
// UserPrompt service (platform/win/prompt.h) and write the answer back.
//
// Contract:
// - ShowOpen and ShowSave ask a file question with DialogTitle, FileName (the proposed name),
//   Filter ("text|pattern|text|pattern"), FilterIndex, DefaultExt, InitDir and Flags; the answer
//   sets FileName, FileTitle (its name without the folder) and FilterIndex (when the answer names
//   one), the name taken as chosenFile takes it. A Filter with an odd number of parts raises
//   E_INVALIDARG before anything is asked.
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
#include <vector>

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

// The types of a file filter ("text|patterns|text|patterns ...", the patterns of a type joined
// by ";"), in order; a filter without one gives the type "All files (*.*)" of every name.
struct FileType {
  std::string text;
  std::vector<std::string> patterns;
};
PLAT_API std::vector<FileType> fileTypesOf(std::string_view filter);

// The file a file question's answer names, and its type (from 1). The extension of a name is
// what follows its last point, never its first. A name without one gets the extension of the
// chosen type (its first pattern "*.ext"), else the default extension. For a save, a name whose
// extension is one of the filter's types is written as that type (k2full.bmp is a bitmap
// whatever type was chosen); one whose extension no type names keeps it only where the chosen
// type takes every name, else gets the chosen type's extension after it, so that the file's
// last extension always names what it holds. An open takes a name as it stands where the file
// is there or the name has an extension.
struct ChosenFile {
  std::string path;
  int type = 1;
};
PLAT_API ChosenFile chosenFile(std::string_view path, std::string_view filter, int chosenType,
                               std::string_view defaultExt, bool save);

// The message box of a file that could not be written or read: what failed (in the language of
// the asking window), the file and the reason, one a line, with an error icon; answers the
// button pressed.
PLAT_API int FileFailureBox(HWND owner, std::string_view caption, std::string_view what,
                            std::string_view file, std::string_view reason, UINT buttons = MB_OK);

}  // namespace plat
