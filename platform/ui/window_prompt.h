// A prompt that asks in windows: each question of plat::UserPrompt becomes a modal form of the
// window layer built from its intrinsic controls, for a program that shows windows (the frame's
// window step installs it as the thread's prompt). Tests drive it headless through the harness.
//
// Contract:
// - Message box: the icon of its style, the text wrapped, the buttons of its style in their
//   usual order (OK; OK Cancel; Abort Retry Ignore; Yes No Cancel; Yes No; Retry Cancel) with
//   the default one (MB_DEFBUTTON*) focused and Enter's; Esc and the close box answer Cancel
//   where there is one (OK for a box with OK alone) and do nothing otherwise.
// - Input box: the text, a text box with the proposed text; OK answers the text, Cancel, Esc
//   and the close box IDCANCEL with no text.
// - File open and save: the folder's path, a list of its folders ("[name]", "[..]" first) and
//   of the files that match the chosen filter, the filter as a drop-down list, the name field
//   holding the proposed name (without its folder) selected, so that typing replaces it.
//   A click on a row puts its name into the field; Enter or a double click on a folder enters
//   it (so does OK with a folder's name in the field). The answer is the chosen file's path and
//   type as chosenFile (common_dialog.h) takes the name typed and the filter chosen (a name
//   without an extension gets the chosen type's; a save named with the extension of another
//   type answers that type). With cdlOFNOverwritePrompt a save over that file asks
//   "<path> already exists. Do you want to replace it?" (No stays);
//   with cdlOFNFileMustExist an open of a missing file says "<path>: the file does not exist."
//   and stays. A folder question lists folders only and answers the folder shown.
// - Colour: the 48 basic colours as a grid (a click takes one) and fields for red, green and
//   blue (0 to 255; other text keeps the colour); OK answers the colour.
// - Printer: the one printer ("PDF") and the orientation, titled "Print" unless the question has a
//   title; OK answers the printer.
// - Every question's window is owned by the question's owner, centred on it (on the screen
//   without one), and gone when the answer is given.
#pragma once

#include "platform/draw/colors.h"
#include "platform/errors/errors.h"
#include "platform/win/prompt.h"

namespace plat::ui {

// The colours of the colour dialog's grid, 0x00BBGGRR, row by row (8 a row).
PLAT_API const COLORREF* basicColours();
inline constexpr int kBasicColourCount = 48;

class PLAT_API WindowPrompt final : public UserPrompt {
 public:
  PromptAnswer ask(const Prompt& p) override;
};

}  // namespace plat::ui
