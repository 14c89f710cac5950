// The toolbar control: the hosted control that shows the frame's toolbar, its navigation
// buttons and a module's toolbar, created in an "AtlAxWin" window by its ProgID. Its window
// holds one "ToolbarWindow32" child (flat, with tooltips) that fills it.
//
// Contract (result-code interface, see interfaces/fdt/fdt.h; fifteen members after the dispatch
// members, in this order; window handles and resource instances travel as 32-bit integers; a
// value outside its range answers E_INVALIDARG and changes nothing, a null out-pointer
// E_POINTER):
//  1 GetMaxSize(out width, out height): the width and height of the visible buttons.
//  2 LoadImageList(instance, bitmap, cx, cy, grow, mask): starts the toolbar anew with the image
//    list cut from that library's bitmap resource in cells cx wide (1 to 256; cy 1 to 256), the
//    pixels of the mask colour transparent; the buttons added before go with the old list. A
//    library or bitmap that is not there answers E_INVALIDARG, the toolbar as it was.
//  3 AddButton(image, command, label identifier, command window, state, style): appends a
//    button: image -1 (none) or an index; command 0 to 65535 outside kFirstEntryCommand to
//    kLastEntryCommand; state TBSTATE_ bits (enabled 4, checked 1, hidden 8); style 0 button,
//    1 separator, 2 check button; the command window (a window, but for a separator) receives
//    its clicks as WM_COMMAND with the command as wParam and, for a check button, its new check
//    state as lParam (0 otherwise). Its tooltip is the model's GUI label of the label
//    identifier, or the identifier itself when the model has no such label or there is none.
//  4 AutoSize(instance): gives the toolbar its buttons' height.
//  5 RemoveButton(command), 6 GetState(command, out state), 7 SetCheck(command, checked),
//  8 SetState(command, state), 9 Enable(command, enabled): the first button of that command; a
//    command no button has answers E_INVALIDARG.
// 10 Initialize(model, command window): keeps both and appends, after a separator, the GUI
//    description's toolbar entries: buttons, separators and check buttons (rows of another kind
//    are left out) with their images cut in cells of the list's width (16 pixels without a
//    list) from the picture file the description names, 0x808000 transparent (a file that
//    cannot be read gives buttons without images), their caption as tooltip (when it is empty
//    the model's GUI label of the entry's identifier, for a module entry without one the
//    module's name, else the identifier). A click
//    sends the command window WM_COMMAND with WM_DISPLAYMODULE (1225) and the module
//    identifier's text for a module entry, WM_SETLANGUAGE (1236) and the language for a
//    language entry, kTargetCommand (1024) and the target for a dialog-box, function and online
//    function entry; sent, the text valid during the call. Without a model (or an object that
//    is no model) only the toolbar's own buttons stay.
// 11 LoadModuleToolbar(toolbar resource, library, module window, resource information, frame
//    toolbar hidden): starts the toolbar anew with the library's toolbar resource: its buttons
//    in order (command 0 a separator), the n-th button the n-th image of the resource's bitmap
//    (0x808000 transparent; a bitmap that is not there gives buttons without images), after a
//    separator unless the frame toolbar is hidden. Before each paint each command's
//    state is asked of the resource information (IResInfo::GetCommandState; used only when it
//    succeeds); a click calls IResInfo::OnCommand, or without resource information sends the
//    module window WM_COMMAND with the command. The tooltip is the library's string resource of
//    the command. A library without that toolbar answers E_INVALIDARG, the toolbar as it was.
// 12 SetWriteHandling(writable), 13 SetText(disabled functions), 15 OnConnectionStatusChange(bus,
//    state): the description's function and online function buttons are disabled while the
//    write handling is off (it is on at first); a function button whose target is a number the
//    text of disabled functions names is disabled (the text's numbers lead its words, which
//    blanks, commas and semicolons part; what follows a number in its word and words without
//    one are ignored); online function buttons are enabled only while the state is connected
//    (sdkCSConnected; disconnected at first).
// 14 SetModel(model): the model for the tooltips from now on; on a toolbar that Initialize
//    gave description entries they are replaced by the new model's (all removed without one).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace KWToolbarControl {

using plat::HRESULT;

inline constexpr std::string_view kToolbarControlProgId = "CRVH__000Gui.ToolbarControl";

// The command a dialog-box, function or online function entry of the description sends.
inline constexpr std::uint32_t kTargetCommand = 1024;
// The commands the control gives the description's entries on its own toolbar: no other button
// may take them.
inline constexpr std::int32_t kFirstEntryCommand = 0x7000, kLastEntryCommand = 0x7FFF;

struct IToolbarControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E223DC9-0B16-4365-A8C0-EFD2186B7E41}",
                       "{0821B07F-D0E2-408C-99FE-ADDFCF2E2AE0}");
  virtual HRESULT GetMaxSize(std::int32_t* width, std::int32_t* height) = 0;
  virtual HRESULT LoadImageList(std::int32_t instance, std::uint32_t bitmap, std::int32_t cx,
                                std::int32_t cy, std::int32_t grow, std::uint32_t mask) = 0;
  virtual HRESULT AddButton(std::int32_t image, std::int32_t command, std::string_view labelId,
                            std::int32_t commandWindow, std::uint8_t state, std::uint8_t style) = 0;
  virtual HRESULT AutoSize(std::int32_t instance) = 0;
  virtual HRESULT RemoveButton(std::int32_t command) = 0;
  virtual HRESULT GetState(std::int32_t command, std::uint8_t* state) = 0;
  virtual HRESULT SetCheck(std::int32_t command, std::uint8_t checked) = 0;
  virtual HRESULT SetState(std::int32_t command, std::uint8_t state) = 0;
  virtual HRESULT Enable(std::int32_t command, std::uint8_t enabled) = 0;
  virtual HRESULT Initialize(plat::Unknown* model, std::int32_t commandWindow) = 0;
  virtual HRESULT LoadModuleToolbar(std::uint32_t toolbar, std::int32_t library,
                                    std::int32_t moduleWindow, plat::Unknown* resourceInfo,
                                    std::uint8_t frameToolbarHidden) = 0;
  virtual HRESULT SetWriteHandling(std::uint8_t writable) = 0;
  virtual HRESULT SetText(std::string_view text) = 0;
  virtual HRESULT SetModel(plat::Unknown* model) = 0;
  virtual HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t state) = 0;
};

}  // namespace KWToolbarControl
