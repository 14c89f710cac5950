// The tooltip control VXRToolTip: formatted text in a pop-up pane, the platform's rich text box
// "rtfInfo" filling the control. It neither places, sizes, shows nor times itself: its host does.
//
// Contract:
// - The thirteen formatting properties read and write the pane's attribute of the selection
//   (or insertion point) unchanged, failures of the pane included.
// - AddText puts the insertion point at InsertPos (missing: 10000000, the end) and replaces the
//   empty selection by the text, which takes the pane's formatting there.
// - RTFReplace escapes placeholder and value alike ("\" first, then "{", then "}") and replaces
//   every occurrence of the escaped placeholder; the pane is not touched.
// - GetFileAsString answers the whole file converted from the ANSI code page, "" when it cannot
//   be opened or read; it never raises.
// - Escape with no Shift, Ctrl or Alt is swallowed (the pane never sees it) and raises TTClose.
// - The pane is invisible until the control is first shown; then Redraw becomes True and the
//   pane's RTF is read and written back once. Redraw is run time only (394 / 383).
// - The pane's look: the tooltip background colour, a single flat border, a vertical scroll bar
//   while the text is taller than the pane, read-only for the user.
// - Late bound, the members answer by name or by dispatch identifier: 0x60030000 plus their
//   place in the interface (RelatedControl 0 ... hWnd 21).
#pragma once

#include "ddcontrols/controls.h"
#include "ddcontrols/src/control_base.h"

namespace VXRControls {

class VXRToolTip final : public ControlBase<_VXRToolTip> {
 public:
  VXRToolTip();
  ~VXRToolTip() override;

  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override;
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override;

  plat::Variant RelatedControl() override { return relatedControl_; }
  void RelatedControl(const plat::Variant& selector) override { relatedControl_ = selector; }
  std::string Text() override;
  void Text(std::string_view text) override;
  std::string TextRTF() override;
  void TextRTF(std::string_view rtf) override;
  plat::Variant FontName() override { return selection(0); }
  void FontName(const plat::Variant& v) override { selection(0, v); }
  plat::Variant FontSize() override { return selection(1); }
  void FontSize(const plat::Variant& v) override { selection(1, v); }
  plat::Variant FontBold() override { return selection(2); }
  void FontBold(const plat::Variant& v) override { selection(2, v); }
  plat::Variant FontItalic() override { return selection(3); }
  void FontItalic(const plat::Variant& v) override { selection(3, v); }
  plat::Variant FontUnderline() override { return selection(4); }
  void FontUnderline(const plat::Variant& v) override { selection(4, v); }
  plat::Variant FontStrikethru() override { return selection(5); }
  void FontStrikethru(const plat::Variant& v) override { selection(5, v); }
  plat::Variant FontCharOffset() override { return selection(6); }
  void FontCharOffset(const plat::Variant& v) override { selection(6, v); }
  plat::Variant FontColor() override { return selection(7); }
  void FontColor(const plat::Variant& v) override { selection(7, v); }
  plat::Variant ParagraphAlignment() override { return selection(8); }
  void ParagraphAlignment(const plat::Variant& v) override { selection(8, v); }
  plat::Variant ParagraphIndent() override { return selection(9); }
  void ParagraphIndent(const plat::Variant& v) override { selection(9, v); }
  plat::Variant ParagraphHangingIndent() override { return selection(10); }
  void ParagraphHangingIndent(const plat::Variant& v) override { selection(10, v); }
  plat::Variant ParagraphRightIndent() override { return selection(11); }
  void ParagraphRightIndent(const plat::Variant& v) override { selection(11, v); }
  plat::Variant ParagraphBullet() override { return selection(12); }
  void ParagraphBullet(const plat::Variant& v) override { selection(12, v); }
  plat::ComPtr<plat::IDispatch> RichTextControl() override;
  std::string GetFileAsString(std::string_view fileName) override;
  void RTFReplace(std::string& richText, std::string_view variable,
                  std::string_view value) override;
  void AddText(std::string_view text, const plat::Variant& insertPos) override;
  bool Redraw() override;
  void Redraw(bool on) override;
  plat::HWND hWnd() override { return UserControl::hWnd(); }

  plat::EventTable Events() override;
  std::string_view ClassName() override { return "VXRToolTip"; }

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_Resize() override;
  void UserControl_Show() override;
  void UserControl_KeyDown(int& keyCode, int shift) override;

  plat::Unknown* pane();
  plat::Variant selection(int attribute);
  void selection(int attribute, const plat::Variant& v);
  void showPane();
  void fitScrollBar();

  plat::Variant relatedControl_;
  bool redraw_ = false;
};

}  // namespace VXRControls
