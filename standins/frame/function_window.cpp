#include "standins/frame/function_window.h"

#include <cstdio>
#include <vector>

#include "interfaces/fdt/activex_control.h"
#include "interfaces/fdt/fdt.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/picture_files.h"
#include "platform/fileio/fileio.h"
#include "platform/objects/guid.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/user_control.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "standins/frame/console_text.h"

namespace FdtFrame {

namespace {

constexpr std::string_view kControlName = "FunctionControl";

std::string noControl(const FunctionWindowRequest& r, std::string_view progId) {
  return r.step + ": no control \"" + printable(progId) + "\" is installed for function " +
         std::to_string(r.functionId);
}

}  // namespace

// The frame form: the close box asks the frame first, which asks the DTM.
class FunctionWindow::FrameForm final : public plat::Form {
 public:
  bool closeWanted = false;
  bool releasing = false;
  bool followsSize = false;  // the control fills the client area at every size
  plat::ComPtr<plat::Unknown> control;

 protected:
  void Form_Resize() override {
    if (!followsSize || !control) return;
    plat::ignoreErrors([&] { Controls().Move(kControlName, 0, 0, Width(), Height()); });
  }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    if (releasing || unloadMode != plat::vbFormControlMenu) return;
    closeWanted = true;
    cancel = 1;
  }
};

FunctionWindow::FunctionWindow(plat::Unknown* instance, const FrameContainer* frame,
                               const FunctionWindowRequest& request)
    : frame_(frame), invokeId_(plat::Guid::create().toString()) {
  if (frame_) closeCallsSeen_ = frame_->calls().size();
  if (auto info = plat::query<FDT::IDtmActiveXInformation>(instance)) {
    std::string answer;
    if (plat::succeeded(info->GetActiveXProgId(request.functionCall, &answer)))
      progId_ = std::move(answer);
  }
  // A function the DTM knows no window for (or no function at all) names no control.
  if (progId_.empty())
    throw WindowStepFailed(request.step + ": the DTM has no window for function " +
                           std::to_string(request.functionId));
  form_ = std::make_unique<FrameForm>();
  form_->Caption(request.caption);
  form_->BorderStyle(request.resizable ? plat::vbSizable : plat::vbFixedSingle);
  form_->StartUpPosition(plat::vbStartUpScreen);
  form_->Load();
  plat::ControlHost& host = form_->Controls();
  plat::IHostedControl* hosted = nullptr;
  try {
    hosted = host.Add(progId_, kControlName);
  } catch (const plat::ComError&) {
    throw WindowStepFailed(noControl(request, progId_));
  }
  form_->control = hosted;
  auto window = plat::query<FDT::IDtmActiveXControl>(hosted);
  if (!window) throw WindowStepFailed(noControl(request, progId_));
  // The form's client area takes the control's own size.
  const auto width = static_cast<std::int32_t>(host.Width(kControlName));
  const auto height = static_cast<std::int32_t>(host.Height(kControlName));
  form_->Move(form_->Left(), form_->Top(), width, height);
  host.Move(kControlName, 0, 0, width, height);
  host.Visible(kControlName, true);
  form_->followsSize = request.resizable;
  FDT::FdtBool ok = 0;
  const plat::HRESULT hr =
      window->Init(invokeId_, request.functionCall, plat::query<FDT::IDtm>(instance).get(), &ok);
  if (plat::failed(hr) || ok == 0)
    throw WindowStepFailed(request.step + ": the DTM refused the window of function " +
                           std::to_string(request.functionId));
  form_->Show();
}

FunctionWindow::~FunctionWindow() {
  if (!form_) return;
  form_->releasing = true;
  plat::ignoreErrors([&] {
    if (form_->loaded()) form_->Unload();
  });
  form_->control = nullptr;
}

plat::Form& FunctionWindow::form() { return *form_; }

plat::Unknown* FunctionWindow::control() const { return form_ ? form_->control.get() : nullptr; }

bool FunctionWindow::open() const { return form_ && form_->loaded(); }

bool FunctionWindow::closeWanted() const {
  if (!open()) return true;
  if (form_->closeWanted) return true;
  if (!frame_) return false;
  const std::string call = "CloseFunctionWindow " + invokeId_;
  const auto& calls = frame_->calls();
  for (std::size_t i = closeCallsSeen_; i < calls.size(); ++i)
    if (calls[i] == call) return true;
  return false;
}

void FunctionWindow::closeRefused() {
  if (form_) form_->closeWanted = false;
  if (frame_) closeCallsSeen_ = frame_->calls().size();
}

bool FunctionWindow::release() {
  if (!form_) return true;
  FDT::FdtBool ok = -1;
  if (auto window = plat::query<FDT::IDtmActiveXControl>(form_->control)) {
    const plat::HRESULT hr = window->PrepareToRelease(&ok);
    if (plat::failed(hr)) ok = -1;  // a window that cannot answer does not hold the frame
  }
  if (ok == 0) return false;
  form_->releasing = true;
  plat::ignoreErrors([&] {
    if (form_->loaded()) form_->Unload();
  });
  form_->control = nullptr;
  form_.reset();
  return true;
}

void writeWindowPicture(FunctionWindow& window, const std::string& file) {
  plat::Clock& clock = plat::currentClock();
  const std::uint64_t start = clock.ticks();
  for (;;) {
    bool served = false;
    // A window that keeps posting to itself ends the serving at the limit all the same.
    while (clock.ticks() - start < kRenderLimitMs && plat::DoEvents() > 0) served = true;
    const std::uint64_t servedMs = clock.ticks() - start;
    if (!window.open() || servedMs >= kRenderLimitMs) break;
    // Quiet ends the serving only once the window has stood open for kRenderSettleFromMs.
    if (!served && !plat::waitForMessages(kSettleMs) && servedMs >= kRenderSettleFromMs) break;
  }
  if (!window.open()) throw WindowStepFailed("render: the window closed before it was drawn");
  const std::vector<std::uint8_t> png = plat::writePng(plat::framedImage(window.form().hWnd()));
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  if (const int err = plat::replaceFileContents(file, bytes))
    throw WindowStepFailed("render: cannot write " + printable(file) + ": " +
                           plat::fileResultText(err));
}

namespace {

// The host that holds a window's control: the nearest form or user control above it.
plat::ControlHost* hostAbove(plat::HWND h) {
  for (plat::HWND a = plat::GetParent(h); a; a = plat::GetParent(a)) {
    if (plat::Form* f = plat::Form::fromWindow(a)) return &f->Controls();
    if (plat::UserControl* u = plat::UserControl::fromWindow(a)) return &u->Controls();
  }
  return nullptr;
}

std::string nameOf(plat::HWND h) {
  std::string name;
  if (plat::ControlHost* host = hostAbove(h))
    plat::ignoreErrors([&] {
      if (auto extender = host->extenderOfWindow(h))
        name = plat::invokeByName(extender.get(), "Name", plat::DISPATCH_PROPERTYGET).toText();
    });
  if (!name.empty()) return name;
  return plat::Form::fromWindow(h) ? "Form" : plat::GetClassName(h);
}

std::string placeText(const plat::RECT& r) {
  char place[64];
  std::snprintf(place, sizeof place, "%d,%d %dx%d", r.left, r.top, r.width(), r.height());
  return place;
}

// A tab strip's tabs, one line each under the strip: "Tab TabItem", the caption, the place.
void listTabs(plat::HWND strip, int depth, std::string& out) {
  const auto n = plat::SendMessage(strip, plat::TCM_GETITEMCOUNT);
  for (plat::LRESULT i = 0; i < n; ++i) {
    plat::TCITEM item;
    item.mask = plat::TCIF_TEXT;
    plat::RECT r{};
    if (!plat::SendMessage(strip, plat::TCM_GETITEM, static_cast<plat::WPARAM>(i),
                           reinterpret_cast<plat::LPARAM>(&item)) ||
        !plat::SendMessage(strip, plat::TCM_GETITEMRECT, static_cast<plat::WPARAM>(i),
                           reinterpret_cast<plat::LPARAM>(&r)))
      continue;
    plat::POINT corner{r.left, r.top};
    plat::ClientToScreen(strip, &corner);
    const plat::RECT onScreen{corner.x, corner.y, corner.x + r.width(), corner.y + r.height()};
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += "Tab TabItem \"" + printable(item.pszText ? item.pszText : "") + "\" " +
           placeText(onScreen) + "\n";
  }
}

void listWindow(plat::HWND h, int depth, std::string& out) {
  plat::RECT r{};
  plat::GetWindowRect(h, &r);
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += nameOf(h) + " " + plat::GetClassName(h) + " \"" + printable(plat::GetWindowText(h)) +
         "\" " + placeText(r) + "\n";
  if (plat::GetClassName(h) == plat::kTabControlClass) listTabs(h, depth + 1, out);
  for (plat::HWND c : plat::GetChildren(h))
    if (plat::IsWindowVisible(c)) listWindow(c, depth + 1, out);
}

}  // namespace

std::string windowTree() {
  std::string out;
  for (plat::HWND h : plat::GetThreadWindows())
    if (!(plat::GetWindowLongPtr(h, plat::GWL_STYLE) & plat::WS_CHILD) && plat::IsWindowVisible(h))
      listWindow(h, 0, out);
  return out;
}

}  // namespace FdtFrame
