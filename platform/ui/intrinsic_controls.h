// The intrinsic controls of the form face, by ProgID: what a form or user control places with
// ControlHost::Add or a designed-control row. Each is a thin layer over a window class of the
// layer (control_messages.h): a property sends the class's message, an event is raised from a
// message or notification its window gets, so a subclass that swallows the message swallows
// the event.
//
// Contract:
// - Every ControlHost can create them (the classes are in the process's class table once the
//   first host is made).
// - Refresh (every control but the timer) paints the control at once: its window, or for a
//   windowless one its container's.
// - A property set to the value it has sends nothing and raises nothing. A value out of its
//   range raises 380 ("Invalid property value") and changes nothing.
// - The events of each control are in its event table (IControlEvents): Click, DblClick,
//   MouseDown, MouseMove, MouseUp (Button, Shift, X, Y: X and Y in the container's scale,
//   from the control's top left), KeyDown and KeyUp (KeyCode by reference, Shift), KeyPress
//   (KeyAscii by reference: 0 swallows the character), and each control's own; GotFocus and
//   LostFocus are raised as the focus comes and goes.
// - Every control has a Font (an object of platform/draw/font_object.h, the container's ambient
//   font until it is given one): kept in its saved properties as "Font" (written when it is not
//   the ambient font), assigned by reference (the controls given one object share it, and a
//   change of the object shows on each), another value than a font object raises 380.
//   FontName, FontSize and FontBold read the font and change the object. Saved properties
//   without a "Font" (a design table's) may give FontName, FontSize, FontBold, FontItalic and
//   FontUnderline over the ambient font (an empty name or a size out of range: 380).
// - Text box ("PlatUi.TextBox", the edit class): Text, SelStart, SelLength, SelText, MaxLength,
//   Locked, PasswordChar, MultiLine (fixed when the window is made), ScrollBars (fixed so too:
//   1 horizontal, 2 vertical, 3 both; a multi-line box's own bars, a horizontal one ending the
//   wrapping; a single-line box keeps it and shows none),
//   Alignment (0 left, 1 right, 2 centre), BorderStyle (0 none, 1 fixed single) with
//   Appearance (0 flat, 1 3-D), HideSelection, BackColor, ForeColor, FontName, FontSize,
//   FontBold, hWnd; Change after every change of the text (EN_CHANGE).
// - Scroll bars ("PlatUi.HScrollBar", "PlatUi.VScrollBar", the scroll-bar class): Min, Max,
//   Value, SmallChange, LargeChange (32-bit; Min above Max reverses the bar); setting Min or
//   Max so that Value lies outside moves Value to the nearest end and raises Change; Change
//   after each change of Value by code or by a user action (a thumb drag: at its end), Scroll
//   for each move of a dragged thumb.
// - Timer ("PlatUi.Timer", no window of its own that shows: a hidden one for its window
//   timer): Interval (ms, 0 stops it), Enabled; Timer each time the interval has passed;
//   changing Interval or Enabled restarts the count.
// - Command button ("PlatUi.CommandButton", the button class): Caption ("&" marks the access
//   key), Value (True clicks it), Style (0 standard, 1 graphical: kept), BackColor;
//   Default and Cancel are the extender's. Click from BN_CLICKED: a left release inside after
//   a press inside, Space released, Enter while it is the Default or the focused button, its
//   access key, BM_CLICK.
// - Check box ("PlatUi.CheckBox"): Caption, Value (0, 1, 2 grayed; another raises 380), Style
//   (1: drawn as a button that stays down while checked); Click on every change of Value, by
//   code or by the user (a click gives 1 from 0 and 0 otherwise), never for the value it has.
// - Option button ("PlatUi.OptionButton"): Caption, Value (True clears the other option buttons
//   of its container), Style; Click when it becomes True. The arrows move among the option
//   buttons of one container.
// - Frame ("PlatUi.Frame", a group box): Caption; BorderStyle (0: neither edge nor caption, 1)
//   and Appearance (0: a flat edge, 1: etched), which move none of its controls; a container
//   of controls (placed in twips of its client area); disabling it stops the input to its
//   controls, whose Enabled stays.
// - Label ("PlatUi.Label", windowless: its container paints it and never gives it the focus):
//   Caption (CR LF breaks lines; it wraps at the label's width unless AutoSize without
//   WordWrap), Alignment (0 left, 1 right, 2 centre), BackStyle (0 transparent: the
//   container's pixels show; 1 opaque), BorderStyle, AutoSize (the size follows the caption,
//   the top left corner stays: without WordWrap its widest line and its lines, with WordWrap
//   the width stays and the height takes the wrapped lines; also as it is added), WordWrap,
//   UseMnemonic (True: the "&" key is the label's access key, which passes the focus to the
//   next control after the label in its container's tab order; False: "&" marks shown as they
//   are), Enabled (disabled text embossed, no access key), BackColor, ForeColor, the font;
//   Click, DblClick and the mouse events.
// - Picture box ("PlatUi.PictureBox"): a window and a container of controls placed in its own
//   scale: ScaleMode, ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight. A control's Left and Top
//   (its extender's) are its offset in the client area plus ScaleLeft and ScaleTop; changing
//   them moves no control and repaints nothing. BorderStyle (0, 1) with Appearance (0 flat: one
//   pixel, 1 3-D: two), BackColor, Picture (drawn at the top left of the client area), AutoSize
//   (the window takes the picture's size), AutoRedraw (the drawing goes to a persistent image
//   a repaint shows without Paint), the drawing methods Cls, Line, PSet, Circle, Print,
//   TextWidth, TextHeight, Image and hDC (platform/draw/form_drawing.h, gdi.h); it takes the
//   focus and the keys; Click, DblClick, mouse (in its own scale), key, Resize and Paint events.
// - Image ("PlatUi.Image", windowless): Picture, Stretch (False: the control takes the
//   picture's size; True: the picture fills the control), BorderStyle; Click, DblClick and the
//   mouse events. Placed partly outside its container, it shows the part inside.
// - Line ("PlatUi.Line", windowless): X1, Y1, X2, Y2 in the container's scale (the control's
//   place follows them), BorderColor, BorderWidth, BorderStyle (0 transparent, 1 solid, 2 dash,
//   3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid), DrawMode (the pen's raster operation).
// - Shape ("PlatUi.Shape", windowless): Shape (0 rectangle, 1 square, 2 oval, 3 circle, 4
//   rounded rectangle, 5 rounded square; the rounded ones drawn with square corners),
//   BackStyle, BackColor, FillStyle (0 solid, 1 transparent, 2 to 7 hatched), FillColor,
//   BorderColor, BorderWidth, BorderStyle.
// - Combo box ("PlatUi.ComboBox", the combo class: Style 0 a drop-down combo, 1 simple, 2 a
//   drop-down list) and list box ("PlatUi.ListBox", the list class: Style 0 standard, 1 check
//   boxes): AddItem (text, index), RemoveItem, Clear, List(i), ListCount, ListIndex (-1 none;
//   below -1 or past the end 380), ItemData(i), NewIndex, Sorted; an index outside the list
//   raises 381, AddItem past ListCount 5. Click on every change of the selection, by code or by
//   the user. The combo: Text (style 2: the text of an item selects it, another raises 383),
//   Locked (the user can neither select nor open the list), DropDown before the list opens,
//   Change for typing; a set Height is ignored (it follows the font). The list box: Selected(i)
//   (style 1: the check, raising ItemCheck(Item) for each change by code or user), SelCount,
//   MultiSelect (0, 1, 2), TopIndex, IntegralHeight; DblClick, Scroll.
// - Tab strip ("PlatUi.TabStrip", the tab control class): Tabs (Add(Index, Key, Caption, Image),
//   Remove, Clear, Count, Item by index from 1 or key; keys compared ignoring case; 35600,
//   35601, 35602 for a bad index, a missing key, a duplicate key, with nothing changed); a tab's
//   Caption, Key, Tag, Index, Selected, ToolTipText, Image, Left, Top, Width, Height;
//   SelectedItem (set: Click); ClientLeft, ClientTop, ClientWidth, ClientHeight; Style,
//   Placement (0 top, 1 bottom), MultiRow, TabWidthStyle, TabFixedWidth, ImageList (an image
//   list control). The first tab added is selected without Click; removing the selected tab
//   selects the one that takes its place (else the new last) without Click; Clear leaves none.
//   The user's change raises BeforeClick(Cancel) and, not cancelled, Click.
// - Image list ("PlatUi.ImageList", no window that shows): ListImages (Add(Index, Key,
//   Picture), Remove, Clear, Count, Item by index or key), a ListImage's Picture, Key, Tag,
//   Index, Draw(hDC, x, y, style); ImageWidth, ImageHeight (fixed by the first picture),
//   MaskColor, UseMaskColor, BackColor, hImageList (the list a tab strip shares).
// - Progress bar ("PlatUi.ProgressBar", the progress class): Min, Max, Value (outside the range
//   380), Scrolling (0 blocks, 1 smooth), Orientation (0 horizontal, 1 vertical).
// - Rich text box ("PlatUi.RichTextBox", the rich-edit class, which it loads): Text, TextRTF,
//   SelRTF, SelStart, SelLength, SelText and the Sel* formatting of the rich-text model (Null
//   where the selection mixes values), Locked, MultiLine, ScrollBars, BorderStyle, Appearance,
//   HideSelection, RightMargin (twips; 0 wraps at the width), MaxLength; Change, SelChange.
#pragma once

#include <string_view>

#include "platform/errors/errors.h"

namespace plat::ui {

inline constexpr std::string_view kTextBoxProgId = "PlatUi.TextBox";
inline constexpr std::string_view kHScrollBarProgId = "PlatUi.HScrollBar";
inline constexpr std::string_view kVScrollBarProgId = "PlatUi.VScrollBar";
inline constexpr std::string_view kTimerProgId = "PlatUi.Timer";
inline constexpr std::string_view kCommandButtonProgId = "PlatUi.CommandButton";
inline constexpr std::string_view kCheckBoxProgId = "PlatUi.CheckBox";
inline constexpr std::string_view kOptionButtonProgId = "PlatUi.OptionButton";
inline constexpr std::string_view kFrameProgId = "PlatUi.Frame";
inline constexpr std::string_view kLabelProgId = "PlatUi.Label";
inline constexpr std::string_view kPictureBoxProgId = "PlatUi.PictureBox";
inline constexpr std::string_view kImageProgId = "PlatUi.Image";
inline constexpr std::string_view kLineProgId = "PlatUi.Line";
inline constexpr std::string_view kShapeProgId = "PlatUi.Shape";
inline constexpr std::string_view kComboBoxProgId = "PlatUi.ComboBox";
inline constexpr std::string_view kListBoxProgId = "PlatUi.ListBox";
inline constexpr std::string_view kTabStripProgId = "PlatUi.TabStrip";
inline constexpr std::string_view kImageListProgId = "PlatUi.ImageList";
inline constexpr std::string_view kProgressBarProgId = "PlatUi.ProgressBar";
inline constexpr std::string_view kRichTextBoxProgId = "PlatUi.RichTextBox";

// Adds the intrinsic controls to the process's class table (once; ControlHost does it).
PLAT_API void registerIntrinsicControls();

}  // namespace plat::ui
