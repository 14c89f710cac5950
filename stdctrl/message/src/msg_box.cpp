#include "stdctrl/message/src/msg_box.h"

#include <algorithm>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/win/win.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_clsVXRButton;
using VXRControls::_clsVXRParam;
namespace tm = ToolsModule;

constexpr std::string_view kBoxMessageItem = "vxrMsg";
// The library's standard strings: OK, Cancel Method, and the help hint of the message item.
constexpr std::int32_t kBoxOkText = 1362, kBoxCancelText = 1363, kBoxHelpHint = 1304;
constexpr std::int32_t kBoxOkTag = 1, kBoxCancelTag = 2;
constexpr std::int16_t kBoxEnterKey = 13, kBoxEscapeKey = 27, kBoxHelpKey = 112;
constexpr std::int32_t kBoxMargins[] = {15, 5, 5, 5};  // left, top, right, bottom
constexpr std::int32_t kBoxErrorStates =
    VXRControls::vxrStateError | VXRControls::vxrStateRangeError;

struct boxIconImage {
  std::int32_t icon;  // a value, or a bit when matched as one
  bool bit;
  VXRControls::vxrImageId image;
};
// Tested in this order; anything else shows the information image.
constexpr boxIconImage kBoxIconImages[] = {
    {16, false, VXRControls::vxrImageCritical},   {48, false, VXRControls::vxrImageExclamation},
    {80, false, VXRControls::vxrImageQuestion},   {32, true, VXRControls::vxrImageQuestion},
    {64, true, VXRControls::vxrImageInformation},
};

VXRControls::vxrImageId boxImageOf(std::int32_t icon) {
  for (const boxIconImage& r : kBoxIconImages)
    if (r.bit ? (icon & r.icon) != 0 : icon == r.icon) return r.image;
  return VXRControls::vxrImageInformation;
}

void boxSetCharset(plat::Unknown* control, std::int16_t charset) {
  if (!control) return;
  const Variant font = plat::getProperty(control, "Font", {});
  if (auto f = plat::query<plat::IFontObject>(font.object())) f->Charset(charset);
}

std::int32_t boxTagOf(_clsVXRButton* button) { return button ? button->Tag().toI4() : 0; }

}  // namespace

plat::ClassEntry msgBoxClassEntry() {
  return plat::classEntry<clsMsgBox, _clsMsgBox>("clsMsgBox", kMsgBoxProgId);
}

clsMsgBox::~clsMsgBox() = default;

// ---- building -------------------------------------------------------------------------------

void clsMsgBox::CreateMsgBox(plat::ControlHost* ControlsCollection, std::int32_t Icon,
                             std::string_view Title, std::string_view Prompt,
                             std::string_view HelpString, std::int32_t DelayTime,
                             VXRHartTypes::_CVariable* InputVar, bool Inplace) {
  if (!ControlsCollection) plat::raiseError(plat::rt::ObjectNotSet, "clsMsgBox");
  plat::ControlHost& host = *ControlsCollection;
  if (IsActive()) RemoveMsgBox(ControlsCollection);
  // A page another box left behind is taken as this one's and removed too.
  plat::ignoreErrors([&] {
    if (host.Item(kMsgBoxControlName)) {
      extender_ = host.Extender(kMsgBoxControlName);
      RemoveMsgBox(ControlsCollection);
    }
  });
  inputVar_ = InputVar;
  inputName_.clear();
  controls_ = ControlsCollection;
  lastButton_ = 0;

  page_ = plat::query<VXRControls::_VXRDisplay>(
      host.Add(VXRControls::kDisplayProgId, kMsgBoxControlName));
  extender_ = host.Extender(kMsgBoxControlName);
  if (!page_) plat::raiseError(plat::rt::ObjectNotSet, "clsMsgBox");
  connectEvents(host);
  VXRControls::_VXRDisplay& page = *page_;
  const std::int16_t charset = tm::GetLangCharset();
  page.Redraw(false);
  page.Title(tm::GetLangText(Title));
  page.BorderStyle(Inplace ? VXRControls::vxrEdgeNone : VXRControls::vxrEdgeBorder);
  page.TitleStyle(Inplace ? VXRControls::vxrTitleNone : VXRControls::vxrTitleDialog);
  page.ButtonsAlignment(2);
  page.IconMaxRstHidden(true);
  page.IconCloseHidden(true);
  page.LeftMargin(kBoxMargins[0]);
  page.TopMargin(kBoxMargins[1]);
  page.RightMargin(kBoxMargins[2]);
  page.BottomMargin(kBoxMargins[3]);
  page.Font()->Charset(charset);
  host.ZOrder(kMsgBoxControlName, 0);

  // The message item: the prompt as it is, the help text in its Tag.
  ComPtr<VXRControls::_clsVXRAction> message =
      tm::required(page.Items()->AddAction(kBoxMessageItem, VXRControls::ddtypeEditBox));
  std::string help(HelpString);
  if (help.empty() && InputVar) help = tm::GetLangText(InputVar->Help());
  message->Tag(Variant(help));
  hasHelp_ = !help.empty();
  ComPtr<plat::IDispatch> messageExtender = message->Control();
  auto item = plat::query<VXRControls::_VXRMenuItem>(tm::controlOf(messageExtender.get()));
  item->Caption(Prompt);
  if (hasHelp_)
    plat::putProperty(messageExtender.get(), "ToolTipText",
                      Variant(tm::standardText(kBoxHelpHint)));
  tm::setVisible(messageExtender.get(), true);
  item->Font()->Charset(charset);
  item->Icon(page.ImageList()->Image(boxImageOf(Icon)).get());

  // The input item: set up from the variable, editable.
  ComPtr<_clsVXRParam> input;
  ComPtr<VXRControls::_VXREdit> edit;
  if (InputVar) {
    inputName_ = tm::required(InputVar->Definition())->Name();
    input = tm::required(page.Items()->AddParameter(inputName_, VXRControls::vxrTypeLong));
    tm::RefreshItem(input.get(), InputVar->MakeObject().get(), nullptr, false);
    tm::SetParamStateToolTip(input.get());
    input->ParamState(input->ParamState() & ~VXRControls::vxrStateReadOnly);
    edit = plat::query<VXRControls::_VXREdit>(tm::controlOf(input->Control().get()));
    edit->Icon2Visible(true);
    edit->Font()->Charset(charset);
  }

  // The buttons: OK (disabled while a delay runs), then Cancel.
  okButton_ = tm::required(page.Buttons()->AddButton("", tm::standardText(kBoxOkText)));
  okButton_->Tag(Variant(kBoxOkTag));
  ComPtr<plat::IDispatch> ok = okButton_->Control();
  if (DelayTime > 0) plat::putProperty(ok.get(), "Enabled", Variant(false));
  plat::putProperty(ok.get(), "Visible", Variant(true));
  boxSetCharset(ok.get(), charset);
  ComPtr<_clsVXRButton> cancel =
      tm::required(page.Buttons()->AddButton("", tm::standardText(kBoxCancelText)));
  cancel->Tag(Variant(kBoxCancelTag));
  ComPtr<plat::IDispatch> cancelControl = cancel->Control();
  plat::putProperty(cancelControl.get(), "Visible", Variant(true));
  page.IconCloseHidden(false);
  boxSetCharset(cancelControl.get(), charset);

  const double line = plat::invokeByName(page.ControlsContainer().get(), "TextHeight",
                                         plat::DISPATCH_METHOD, {Variant(std::string("|"))})
                          .toR8();
  page.MenuItemHeight(static_cast<std::int32_t>(8 * line));
  page.SetColumnLayout(-1, 1, -1, 0);
  layout(Inplace);
  page.Redraw(true);
  host.Visible(kMsgBoxControlName, true);

  plat::ignoreErrors([&] { plat::invokeByName(ok.get(), "SetFocus", plat::DISPATCH_METHOD, {}); });
  if (edit)
    plat::ignoreErrors([&] {
      plat::invokeByName(input->Control().get(), "SetFocus", plat::DISPATCH_METHOD, {});
      edit->SetSelection(0, -1);
    });
}

void clsMsgBox::connectEvents(plat::ControlHost& host) {
  using I2 = std::int16_t;
  using I4 = std::int32_t;
  ComPtr<clsMsgBox> self(this);
  host.setHandler(kMsgBoxControlName, "ButtonClick", plat::typedHandler<I4&>([self](I4& index) {
                    self->guarded([&] { self->onButtonPressed(index); });
                  }));
  host.setHandler(kMsgBoxControlName, "ActionClick", plat::typedHandler<I4&>([self](I4& index) {
                    self->guarded([&] {
                      if (self->hasHelp_) self->showItemHelp(index);
                    });
                  }));
  host.setHandler(kMsgBoxControlName, "DisplayClose",
                  [self](std::span<Variant>) { self->guarded([&] { self->onClose(); }); });
  host.setHandler(kMsgBoxControlName, "KeyDown",
                  plat::typedHandler<I2&, I2&>([self](I2& key, I2&) { self->onKeyDown(key); }));
  host.setHandler(kMsgBoxControlName, "ParameterStatusChange",
                  plat::typedHandler<I4&>([self](I4& index) { self->onStatusChange(index); }));
}

void clsMsgBox::disconnectEvents(plat::ControlHost& host) {
  for (std::string_view event :
       {"ButtonClick", "ActionClick", "DisplayClose", "KeyDown", "ParameterStatusChange"})
    host.setHandler(kMsgBoxControlName, event, plat::ControlEventHandler{});
}

template <class Step>
void clsMsgBox::guarded(Step&& step) {
  try {
    step();
  } catch (const plat::ComError& e) {
    plat::MsgBox(
        "Error " + std::to_string(e.number()) + " from " + e.source() + ": " + e.description(),
        plat::MB_OK | plat::MB_ICONERROR);
  }
}

// ---- removing -------------------------------------------------------------------------------

void clsMsgBox::RemoveMsgBox(plat::ControlHost* ControlsCollection) {
  okButton_ = nullptr;
  if (extender_ && ControlsCollection) {
    plat::ignoreErrors([&] {
      const std::string name = plat::getProperty(extender_.get(), "Name", {}).toText();
      disconnectEvents(*ControlsCollection);
      ControlsCollection->Remove(name);
    });
  }
  extender_ = nullptr;
  page_ = nullptr;
  controls_ = nullptr;
  plat::ignoreErrors([&] { EnableControls(ControlsCollection); });
}

void clsMsgBox::DisableControls(plat::ControlHost* ControlsCollection) {
  disabledControls_.clear();
  hasDisabled_ = true;
  if (!ControlsCollection) return;
  for (const std::string& name : ControlsCollection->names())
    plat::ignoreErrors([&] {
      ComPtr<plat::IDispatch> e = ControlsCollection->Extender(name);
      if (name == kMsgBoxControlName || (extender_ && e.get() == extender_.get())) return;
      if (!plat::getProperty(e.get(), "TabStop", {}).toBool() ||
          !plat::getProperty(e.get(), "Visible", {}).toBool())
        return;
      if (!plat::getProperty(e.get(), "Enabled", {}).toBool()) return;
      plat::putProperty(e.get(), "Enabled", Variant(false));
      disabledControls_.push_back(name);
    });
}

void clsMsgBox::EnableControls(plat::ControlHost* ControlsCollection) {
  if (!hasDisabled_) return;
  for (const std::string& name : disabledControls_)
    plat::ignoreErrors([&] {
      plat::putProperty(ControlsCollection->Extender(name).get(), "Enabled", Variant(true));
    });
  disabledControls_.clear();
  hasDisabled_ = false;
}

std::int32_t clsMsgBox::Handle() {
  std::int32_t h = 0;
  plat::ignoreErrors([&] {
    if (page_) h = static_cast<std::int32_t>(page_->hWnd());
  });
  return h;
}

// ---- layout ---------------------------------------------------------------------------------

clsMsgBox::Area clsMsgBox::parentArea() {
  Area a;
  bool asked = false;
  plat::ignoreErrors([&] {
    const Variant container = plat::getProperty(extender_.get(), "Container", {});
    if (auto gui = plat::query<_ctrlGUIContainer>(container.object())) {
      float w = 0, h = 0, th = 0;
      gui->GetClientAreaInfo(w, h, th);
      a = {w, h, th};
      asked = true;
    }
  });
  if (asked) return a;
  const plat::ScaleSpace& scale = controls_->scale();
  a.width = scale.scaleWidth();
  a.height = scale.scaleHeight();
  const std::int32_t line = plat::currentTextMetric().lineHeight(controls_->ambient().Font);
  a.textHeight = scale.scaleY(line, plat::vbPixels, scale.scaleMode());
  return a;
}

void clsMsgBox::layout(bool toParent) {
  if (!extender_ || !controls_ || !page_) return;
  const Area a = parentArea();
  const double lines = 8.0 * page_->Items()->Count() + 6;
  double width = toParent ? a.width : 0.75 * a.width;
  double height = a.textHeight * lines;
  if (toParent) height = std::max(height, a.height);
  width = std::max(width, 16 * a.textHeight);
  height = std::max(height, 8 * a.textHeight);
  width = std::min(width, a.width);
  height = std::min(height, a.height);
  width = std::max(width, 1.0);
  height = std::max(height, 1.0);
  controls_->Move(kMsgBoxControlName, (a.width - width) / 2, (a.height - height) / 2, width,
                  height);
}

// ---- choosing -------------------------------------------------------------------------------

ComPtr<_clsVXRParam> clsMsgBox::inputItem() {
  ComPtr<_clsVXRParam> item;
  if (inputVar_ && page_)
    plat::ignoreErrors(
        [&] { item = plat::query<_clsVXRParam>(page_->Items()->Item(Variant(inputName_))); });
  return item;
}

void clsMsgBox::onButtonPressed(std::int32_t buttonIndex) {
  if (!page_) return;
  ComPtr<_clsVXRButton> button;
  plat::ignoreErrors([&] { button = page_->Buttons()->Item(Variant(buttonIndex)); });
  const std::int32_t tag =
      button ? boxTagOf(button.get()) : boxTagOf(page_->Buttons()->Item(Variant(1)).get());
  if (ComPtr<_clsVXRParam> item = inputItem()) {
    const Variant value = tm::GetObjectValue(item.get(), inputVar_->MakeObject().get());
    if (!value.isNull()) {
      // The entry is kept only when the message is confirmed.
      if (tag == kBoxOkTag) inputVar_->Value(value);
    } else if (tag == kBoxOkTag && (item->ParamState() & kBoxErrorStates) != 0) {
      return;
    }
  }
  raiseButtonClick(tag);
}

void clsMsgBox::raiseButtonClick(std::int32_t code) {
  lastButton_ = code;
  if (ComPtr<__clsMsgBox> sink = sink_) sink->ButtonClick(code);
}

// Whether one of the box's buttons has the keyboard focus: Enter is then that button's own
// (it clicks itself), not the page's choice of OK (the page sees the key first).
bool clsMsgBox::buttonHasFocus() {
  const plat::HWND focus = plat::GetFocus();
  if (!focus) return false;
  for (const ComPtr<_clsVXRButton>& b : page_->Buttons()->NewEnum()) {
    std::int32_t window = 0;
    plat::ignoreErrors([&] { window = plat::getProperty(b->Control().get(), "hWnd").toI4(); });
    if (window != 0 && static_cast<plat::HWND>(window) == focus) return true;
  }
  return false;
}

void clsMsgBox::onKeyDown(std::int16_t keyCode) {
  guarded([&] {
    if (!page_) return;
    if (keyCode == kBoxEnterKey) {
      if (!buttonHasFocus()) onButtonPressed(boxTagOf(page_->Buttons()->Item(Variant(1)).get()));
    } else if (keyCode == kBoxEscapeKey)
      onButtonPressed(kBoxCancelTag);
    else if (keyCode == kBoxHelpKey)
      showItemHelp(1);
  });
}

void clsMsgBox::onClose() {
  if (!page_ || lastButton_ >= 1) return;
  VXRControls::_clsVXRButtons* buttons = page_->Buttons();
  raiseButtonClick(buttons->Count() == 1 ? boxTagOf(buttons->Item(Variant(1)).get())
                                         : kBoxCancelTag);
}

void clsMsgBox::enableOkButtons(bool on) {
  for (const ComPtr<_clsVXRButton>& b : page_->Buttons()->NewEnum())
    if (boxTagOf(b.get()) == kBoxOkTag)
      plat::putProperty(b->Control().get(), "Enabled", Variant(on));
}

void clsMsgBox::onStatusChange(std::int32_t itemIndex) {
  guarded([&] {
    if (!page_) return;
    auto item = plat::query<_clsVXRParam>(page_->Items()->Item(Variant(itemIndex)));
    if (!item) return;
    auto edit = plat::query<VXRControls::_VXREdit>(tm::controlOf(item->Control().get()));
    if (edit->ValueError() != 0) {
      enableOkButtons(false);
    } else {
      edit->ValueForeColor(0);
      enableOkButtons(true);
    }
    tm::SetParamStateToolTip(item.get());
  });
}

void clsMsgBox::showItemHelp(std::int32_t itemIndex) {
  if (!page_) return;
  ComPtr<VXRControls::_VXRToolTip> tip = page_->DisplayToolTip(Variant(itemIndex), 3);
  if (!tip) return;
  plat::ignoreErrors([&] {
    ComPtr<plat::IDispatch> container = page_->ControlsContainer();
    double height = plat::getProperty(container.get(), "Height", {}).toR8();
    if (inputVar_) {
      tm::PageItem message(page_->Items()->Item(Variant(1)).get());
      height = plat::getProperty(message.Control().get(), "Height", {}).toR8();
    }
    ComPtr<plat::IDispatch> tipExtender = page_->ControlsCollection().extenderOfWindow(tip->hWnd());
    plat::putProperty(tipExtender.get(), "Height", Variant(height));
    plat::putProperty(tipExtender.get(), "Top", plat::getProperty(container.get(), "Top", {}));
  });
  tip->ParagraphAlignment(Variant(0));
  tip->FontName(Variant(std::string("Arial")));
  tip->FontSize(Variant(8));
  tm::PageItem item(page_->Items()->Item(Variant(itemIndex)).get());
  tip->AddText(item.Tag().toText());
}

}  // namespace VXRHCRVH__000Ctrl
