#include "standins/toolbar/src/hosted_toolbar_control.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/ui/resources.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip_window.h"

namespace KWToolbarControl {
namespace {

namespace gx = CRVH__000GUIXMLREADERLib;
using CRVH__000DTMMENUCTRLLib::IResInfo;
using plat::E_INVALIDARG;
using plat::E_POINTER;
using plat::E_UNEXPECTED;
using plat::S_OK;

constexpr std::uint8_t kStateBits =
    plat::TBSTATE_CHECKED | plat::TBSTATE_PRESSED | plat::TBSTATE_ENABLED | plat::TBSTATE_HIDDEN;
constexpr int kMaxImageSide = 256;
constexpr int kDescriptionImageSide = 16;
constexpr int kModuleGrow = 8;
// The columns of a row of the description's toolbar table.
constexpr std::uint32_t kToolbarColumns = 6;

// A member's body: what it raises becomes its result code.
template <class Body>
HRESULT answer(Body&& body) noexcept {
  try {
    return body();
  } catch (const plat::ComError& e) {
    plat::setErrorInfo(e);
    return e.hresult();
  } catch (const std::bad_alloc&) {
    return plat::E_OUTOFMEMORY;
  } catch (...) {
    return plat::E_FAIL;
  }
}

ToolbarControl* controlOf(plat::HWND h) {
  return reinterpret_cast<ToolbarControl*>(plat::GetWindowLongPtr(h, plat::GWLP_USERDATA));
}

bool isWindow(std::int32_t h) { return h != 0 && plat::IsWindow(static_cast<plat::HWND>(h)); }

bool isEntryCommand(std::int32_t command) {
  return command >= kFirstEntryCommand && command <= kLastEntryCommand;
}

bool isFunction(gx::ActionType action) {
  return action == gx::kFUNCTION || action == gx::kFUNCTIONONLINE;
}

constexpr std::size_t kMaxDigits = 18;  // what an int64 holds whatever the digits

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers that lead the words of a text (words parted by blanks, commas and semicolons);
// the rest of a word after its number, and a word without one (or with more digits than a
// number holds), say nothing.
std::vector<std::int64_t> leadingNumbers(std::string_view text) {
  const auto parts = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; };
  std::vector<std::int64_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && parts(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end > i && end - i <= kMaxDigits) {
      std::int64_t n = 0;
      for (std::size_t k = i; k < end; ++k) n = n * 10 + (text[k] - '0');
      out.push_back(n);
    }
    i = end;
    while (i < text.size() && !parts(text[i])) ++i;
  }
  return out;
}

// A target that is a whole decimal number, else nothing.
std::optional<std::int64_t> numberOf(std::string_view target) {
  if (target.empty() || target.size() > kMaxDigits) return std::nullopt;
  for (char c : target)
    if (!isDigit(c)) return std::nullopt;
  return leadingNumbers(target).front();
}

void registerWindowClass() {
  static const bool registered = [] {
    plat::ui::registerToolbarClass();
    return plat::RegisterClass({kControlWindowClass, &ToolbarControl::windowProc}) != 0;
  }();
  if (!registered) plat::raiseError(plat::rt::OutOfMemory, std::string(kToolbarControlProgId));
}

}  // namespace

ToolbarControl::~ToolbarControl() {
  // The host destroys the windows after the control is gone: they forget it first.
  if (toolbar_ && plat::IsWindow(toolbar_)) {
    plat::RemoveWindowSubclass(toolbar_, &ToolbarControl::toolbarProc, 0);
    plat::SendMessage(toolbar_, plat::TB_SETIMAGELIST, 0, 0);
  }
  if (window_ && plat::IsWindow(window_)) plat::SetWindowLongPtr(window_, plat::GWLP_USERDATA, 0);
  if (images_) plat::ImageList_Destroy(images_);
}

plat::HWND ToolbarControl::CreateControlWindow(plat::HWND parent) {
  if (window_) plat::raiseError(plat::rt::InvalidCall, std::string(kToolbarControlProgId));
  registerWindowClass();
  const plat::HWND window =
      plat::CreateWindowEx(0, kControlWindowClass, "", plat::WS_CHILD, 0, 0, 0, 0, parent);
  if (!window) plat::raiseError(plat::rt::OutOfMemory, std::string(kToolbarControlProgId));
  const plat::HWND toolbar = plat::CreateWindowEx(
      0, plat::kToolbarClass, "",
      plat::WS_CHILD | plat::WS_VISIBLE | plat::TBSTYLE_FLAT | plat::TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
      window);
  if (!toolbar) {
    plat::DestroyWindow(window);
    plat::raiseError(plat::rt::OutOfMemory, std::string(kToolbarControlProgId));
  }
  plat::SendMessage(toolbar, plat::TB_BUTTONSTRUCTSIZE, sizeof(plat::TBBUTTON), 0);
  plat::SetWindowSubclass(toolbar, &ToolbarControl::toolbarProc, 0,
                          reinterpret_cast<plat::DWORD_PTR>(this));
  plat::SetWindowLongPtr(window, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(this));
  window_ = window;
  toolbar_ = toolbar;
  return window;
}

// ---- the members -------------------------------------------------------------------------

HRESULT ToolbarControl::GetMaxSize(std::int32_t* width, std::int32_t* height) {
  if (!width || !height) return E_POINTER;
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    plat::SIZE size{};
    plat::SendMessage(toolbar_, plat::TB_GETMAXSIZE, 0, reinterpret_cast<plat::LPARAM>(&size));
    *width = size.cx;
    *height = size.cy;
    return S_OK;
  });
}

HRESULT ToolbarControl::LoadImageList(std::int32_t instance, std::uint32_t bitmap, std::int32_t cx,
                                      std::int32_t cy, std::int32_t grow, std::uint32_t mask) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    if (cx < 1 || cx > kMaxImageSide || cy < 1 || cy > kMaxImageSide || grow < 0)
      return E_INVALIDARG;
    const plat::HIMAGELIST list =
        plat::ImageList_LoadImage(static_cast<plat::HINSTANCE>(instance), bitmap, cx, grow, mask);
    if (!list) return E_INVALIDARG;
    startAnew(list);
    return S_OK;
  });
}

HRESULT ToolbarControl::AddButton(std::int32_t image, std::int32_t command,
                                  std::string_view labelId, std::int32_t commandWindow,
                                  std::uint8_t state, std::uint8_t style) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    const bool separator = style == plat::BTNS_SEP;
    if (image < -1 || command < 0 || command > 0xFFFF || isEntryCommand(command) ||
        (state & ~kStateBits) || style > plat::BTNS_CHECK ||
        (!separator && !isWindow(commandWindow)))
      return E_INVALIDARG;
    Record r;
    r.command = command;
    r.separator = separator;
    r.check = style == plat::BTNS_CHECK;
    r.label = labelId;
    r.commandWindow = static_cast<plat::HWND>(commandWindow);
    const plat::TBBUTTON button{image, command, state, style, 0, nullptr};
    return addButtons({&r, 1}, {&button, 1}, records_.size()) ? S_OK : plat::E_FAIL;
  });
}

HRESULT ToolbarControl::AutoSize(std::int32_t) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    plat::SendMessage(toolbar_, plat::TB_AUTOSIZE, 0, 0);
    return S_OK;
  });
}

HRESULT ToolbarControl::RemoveButton(std::int32_t command) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    const int i = isEntryCommand(command) ? -1 : indexOf(command);
    if (i < 0) return E_INVALIDARG;
    plat::SendMessage(toolbar_, plat::TB_DELETEBUTTON, static_cast<plat::WPARAM>(i), 0);
    records_.erase(records_.begin() + i);
    return S_OK;
  });
}

HRESULT ToolbarControl::GetState(std::int32_t command, std::uint8_t* state) {
  if (!state) return E_POINTER;
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    if (indexOf(command) < 0) return E_INVALIDARG;
    *state = static_cast<std::uint8_t>(
        plat::SendMessage(toolbar_, plat::TB_GETSTATE, static_cast<plat::WPARAM>(command), 0));
    return S_OK;
  });
}

HRESULT ToolbarControl::SetCheck(std::int32_t command, std::uint8_t checked) {
  return changeButton(command, plat::TB_CHECKBUTTON, checked ? plat::TRUE : plat::FALSE);
}

HRESULT ToolbarControl::SetState(std::int32_t command, std::uint8_t state) {
  if (state & ~kStateBits) return E_INVALIDARG;
  return changeButton(command, plat::TB_SETSTATE, state);
}

HRESULT ToolbarControl::Enable(std::int32_t command, std::uint8_t enabled) {
  return changeButton(command, plat::TB_ENABLEBUTTON, enabled ? plat::TRUE : plat::FALSE);
}

HRESULT ToolbarControl::changeButton(std::int32_t command, plat::UINT msg, plat::LPARAM value) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    if (isEntryCommand(command) || indexOf(command) < 0) return E_INVALIDARG;
    plat::SendMessage(toolbar_, msg, static_cast<plat::WPARAM>(command), value);
    return S_OK;
  });
}

HRESULT ToolbarControl::Initialize(plat::Unknown* model, std::int32_t commandWindow) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    if (!isWindow(commandWindow)) return E_INVALIDARG;
    model_ = plat::query<gx::IGuiXmlModel>(model);
    modelCommandWindow_ = static_cast<plat::HWND>(commandWindow);
    showsDescription_ = true;
    replaceDescriptionEntries();
    return S_OK;
  });
}

HRESULT ToolbarControl::LoadModuleToolbar(std::uint32_t toolbar, std::int32_t library,
                                          std::int32_t moduleWindow, plat::Unknown* resourceInfo,
                                          std::uint8_t frameToolbarHidden) {
  return answer([&] {
    if (!hasWindow()) return E_UNEXPECTED;
    const auto instance = static_cast<plat::HINSTANCE>(library);
    const plat::ToolbarTemplate* resource = plat::findToolbarResource(instance, toolbar);
    plat::ComPtr<IResInfo> info = plat::query<IResInfo>(resourceInfo);
    if (!resource || resource->imageWidth < 1 || resource->imageWidth > kMaxImageSide ||
        resource->imageHeight < 1 || resource->imageHeight > kMaxImageSide ||
        (!info && !isWindow(moduleWindow)))
      return E_INVALIDARG;
    plat::HIMAGELIST list = plat::ImageList_LoadImage(
        instance, resource->bitmap, resource->imageWidth, kModuleGrow, kImageMask);
    if (!list)  // buttons without images, of the resource's size
      list = plat::ImageList_Create(resource->imageWidth, resource->imageHeight,
                                    plat::ILC_COLOR32 | plat::ILC_MASK, 0, kModuleGrow);
    startAnew(list);
    moduleLibrary_ = instance;
    moduleWindow_ = static_cast<plat::HWND>(moduleWindow);
    resourceInfo_ = std::move(info);
    std::vector<Record> records;
    std::vector<plat::TBBUTTON> buttons;
    const auto add = [&](std::int32_t command, int image) {
      Record r;
      r.source = Source::Module;
      r.command = command;
      r.separator = command == 0;
      records.push_back(std::move(r));
      buttons.push_back(plat::TBBUTTON{image, command, plat::TBSTATE_ENABLED,
                                       command ? plat::BTNS_BUTTON : plat::BTNS_SEP, 0, nullptr});
    };
    if (!frameToolbarHidden) add(0, 0);
    const int images = plat::ImageList_GetImageCount(images_);
    int next = 0;
    for (const std::uint16_t command : resource->commands) {
      add(command, command && next < images ? next : -1);
      if (command) ++next;
    }
    addButtons(records, buttons, records_.size());
    return S_OK;
  });
}

HRESULT ToolbarControl::SetWriteHandling(std::uint8_t writable) {
  return answer([&] {
    writable_ = writable != 0;
    applyFunctionRules();
    return S_OK;
  });
}

HRESULT ToolbarControl::SetText(std::string_view text) {
  return answer([&] {
    disabledFunctions_ = leadingNumbers(text);
    applyFunctionRules();
    return S_OK;
  });
}

HRESULT ToolbarControl::SetModel(plat::Unknown* model) {
  return answer([&] {
    model_ = plat::query<gx::IGuiXmlModel>(model);
    if (showsDescription_ && hasWindow()) replaceDescriptionEntries();
    return S_OK;
  });
}

HRESULT ToolbarControl::OnConnectionStatusChange(std::string_view, std::int32_t state) {
  return answer([&] {
    if (state < SdkTypeCatalog::sdkCSConnected || state > SdkTypeCatalog::sdkCSDisconnected)
      return E_INVALIDARG;
    connection_ = state;
    applyFunctionRules();
    return S_OK;
  });
}

// ---- buttons and records -------------------------------------------------------------------

bool ToolbarControl::hasWindow() const { return toolbar_ && plat::IsWindow(toolbar_); }

bool ToolbarControl::addButtons(std::span<const Record> records,
                                std::span<const plat::TBBUTTON> buttons, std::size_t at) {
  if (records.empty()) return true;
  if (at >= records_.size()) {
    if (!plat::SendMessage(toolbar_, plat::TB_ADDBUTTONS, buttons.size(),
                           reinterpret_cast<plat::LPARAM>(buttons.data())))
      return false;
    records_.insert(records_.end(), records.begin(), records.end());
    return true;
  }
  for (std::size_t k = 0; k < buttons.size(); ++k)
    if (!plat::SendMessage(toolbar_, plat::TB_INSERTBUTTON, at + k,
                           reinterpret_cast<plat::LPARAM>(&buttons[k])))
      return false;
  records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(at), records.begin(),
                  records.end());
  return true;
}

int ToolbarControl::indexOf(std::int32_t command) const {
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (!records_[i].separator && records_[i].command == command) return static_cast<int>(i);
  return -1;
}

void ToolbarControl::startAnew(plat::HIMAGELIST images) {
  while (plat::SendMessage(toolbar_, plat::TB_BUTTONCOUNT, 0, 0) > 0)
    plat::SendMessage(toolbar_, plat::TB_DELETEBUTTON, 0, 0);
  records_.clear();
  plat::SendMessage(toolbar_, plat::TB_SETIMAGELIST, 0, static_cast<plat::LPARAM>(images));
  if (images_ && images_ != images) plat::ImageList_Destroy(images_);
  images_ = images;
  ownImages_ = images ? plat::ImageList_GetImageCount(images) : 0;
  showsDescription_ = false;
  moduleLibrary_ = 0;
  moduleWindow_ = 0;
  resourceInfo_ = nullptr;
}

void ToolbarControl::replaceDescriptionEntries() {
  // Take the old entries out where they stand, their images with them.
  std::size_t at = records_.size();
  for (std::size_t i = records_.size(); i-- > 0;)
    if (records_[i].source == Source::Description) {
      plat::SendMessage(toolbar_, plat::TB_DELETEBUTTON, i, 0);
      records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
      at = i;
    }
  if (images_)
    for (int n = plat::ImageList_GetImageCount(images_); n-- > ownImages_;)
      plat::ImageList_Remove(images_, n);
  if (!model_) return;

  plat::Variant items;
  if (model_->GetToolbarItems(&items) != S_OK || items.vt() != (plat::VT_ARRAY | plat::VT_VARIANT))
    return;
  const plat::SafeArray& table = items.array();
  if (table.dims() != 2 || table.count(2) < kToolbarColumns) return;

  // The description's picture, cut into cells after the images of the toolbar's own.
  int firstImage = 0, cells = 0;
  std::string path;
  if (model_->GetToolbarIconsList(&path) == S_OK && !path.empty())
    if (const plat::HANDLE picture =
            plat::LoadImage(0, path, plat::IMAGE_BITMAP, 0, 0, plat::LR_LOADFROMFILE)) {
      const auto strip = plat::bitmapImage(static_cast<plat::HBITMAP>(picture));
      plat::DeleteObject(static_cast<plat::HBITMAP>(picture));
      if (strip) {
        if (!images_) {
          images_ = plat::ImageList_Create(kDescriptionImageSide, kDescriptionImageSide,
                                           plat::ILC_COLOR32 | plat::ILC_MASK, 0, kModuleGrow);
          plat::SendMessage(toolbar_, plat::TB_SETIMAGELIST, 0, static_cast<plat::LPARAM>(images_));
        }
        firstImage = plat::ImageList_GetImageCount(images_);
        cells = std::max(0, plat::ui::addImageCells(images_, *strip, kImageMask));
      }
    }

  std::vector<Record> records;
  std::vector<plat::TBBUTTON> buttons;
  const std::int32_t lower = table.lower(1);
  for (std::uint32_t row = 0; row < table.count(1); ++row) {
    const std::int32_t command = kFirstEntryCommand + static_cast<std::int32_t>(row);
    if (command > kLastEntryCommand) break;
    Record r;
    r.source = Source::Description;
    std::int32_t kind = -1, action = -1, bitmap = -1;
    // A row whose cells cannot be read as the table's columns is left out.
    if (plat::ignoreErrors([&] {
          const std::int32_t i = lower + static_cast<std::int32_t>(row), c = table.lower(2);
          r.label = table.get(i, c).toText();
          kind = table.get(i, c + 1).toI4();
          action = table.get(i, c + 2).toI4();
          r.target = table.get(i, c + 3).toText();
          bitmap = table.get(i, c + 4).toI4();
          r.identifier = table.get(i, c + 5).toText();
        }) != 0)
      continue;
    if (kind < gx::kTOOLBAR_BUTTON || kind > gx::kTOOLBAR_CHECK || action < gx::kDIALOGBOX ||
        action > gx::kFUNCTIONONLINE)
      continue;
    if (records.empty()) {  // the entries follow a separator
      Record separator;
      separator.source = Source::Description;
      separator.separator = true;
      records.push_back(separator);
      buttons.push_back(plat::TBBUTTON{0, 0, 0, plat::BTNS_SEP, 0, nullptr});
    }
    r.separator = kind == gx::kTOOLBAR_SEP;
    r.check = kind == gx::kTOOLBAR_CHECK;
    r.command = r.separator ? 0 : command;
    r.action = static_cast<gx::ActionType>(action);
    const int image = bitmap >= 0 && bitmap < cells ? firstImage + bitmap : -1;
    const std::uint8_t style = r.separator ? plat::BTNS_SEP
                               : r.check   ? plat::BTNS_CHECK
                                           : plat::BTNS_BUTTON;
    buttons.push_back(plat::TBBUTTON{image, r.command, plat::TBSTATE_ENABLED, style, 0, nullptr});
    records.push_back(std::move(r));
  }
  addButtons(records, buttons, at);
  applyFunctionRules();
}

void ToolbarControl::applyFunctionRules() {
  if (!hasWindow()) return;
  for (const Record& r : records_) {
    if (r.source != Source::Description || r.separator || !isFunction(r.action)) continue;
    bool enabled = writable_ && (r.action != gx::kFUNCTIONONLINE ||
                                 connection_ == SdkTypeCatalog::sdkCSConnected);
    if (enabled)
      if (const std::optional<std::int64_t> n = numberOf(r.target))
        for (std::int64_t disabled : disabledFunctions_)
          if (disabled == *n) enabled = false;
    plat::SendMessage(toolbar_, plat::TB_ENABLEBUTTON, static_cast<plat::WPARAM>(r.command),
                      enabled ? plat::TRUE : plat::FALSE);
  }
}

void ToolbarControl::refreshModuleStates() {
  if (!resourceInfo_) return;
  const plat::ComPtr<ToolbarControl> keep(this);
  const plat::ComPtr<IResInfo> info = resourceInfo_;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].source != Source::Module || records_[i].separator) continue;
    const std::int32_t command = records_[i].command;
    std::int16_t checked = 0, enabled = -1;  // VARIANT_FALSE, VARIANT_TRUE
    if (plat::failed(info->GetCommandState(command, &checked, &enabled)) || !hasWindow()) continue;
    const auto before = static_cast<std::uint8_t>(
        plat::SendMessage(toolbar_, plat::TB_GETSTATE, static_cast<plat::WPARAM>(command), 0));
    const auto after = static_cast<std::uint8_t>(
        (before & ~(plat::TBSTATE_CHECKED | plat::TBSTATE_ENABLED)) |
        (checked ? plat::TBSTATE_CHECKED : 0) | (enabled ? plat::TBSTATE_ENABLED : 0));
    if (after != before)
      plat::SendMessage(toolbar_, plat::TB_SETSTATE, static_cast<plat::WPARAM>(command), after);
    if (records_.size() <= i) break;  // the call took the buttons away
  }
}

// ---- clicks and tooltips -------------------------------------------------------------------

void ToolbarControl::clicked(std::int32_t command) {
  const int i = indexOf(command);
  if (i < 0) return;
  const plat::ComPtr<ToolbarControl> keep(this);
  const Record r = records_[static_cast<std::size_t>(i)];  // the command may change the records
  switch (r.source) {
    case Source::Caller: {
      const plat::LPARAM checked = r.check
                                       ? plat::SendMessage(toolbar_, plat::TB_ISBUTTONCHECKED,
                                                           static_cast<plat::WPARAM>(command), 0)
                                       : 0;
      if (plat::IsWindow(r.commandWindow))
        plat::SendMessage(r.commandWindow, plat::WM_COMMAND, static_cast<plat::WPARAM>(command),
                          checked);
      return;
    }
    case Source::Description: {
      plat::WPARAM sent = kTargetCommand;
      if (r.action == gx::kMODULE) sent = gx::WM_DISPLAYMODULE;
      if (r.action == gx::kSETLANGUAGE) sent = gx::WM_SETLANGUAGE;
      if (r.action == gx::kENUM) return;  // a toolbar has no enumeration menu to write
      if (plat::IsWindow(modelCommandWindow_))
        plat::SendMessage(modelCommandWindow_, plat::WM_COMMAND, sent,
                          reinterpret_cast<plat::LPARAM>(r.target.c_str()));
      return;
    }
    case Source::Module:
      if (const plat::ComPtr<IResInfo> info = resourceInfo_)
        info->OnCommand(static_cast<std::int16_t>(command));
      else if (plat::IsWindow(moduleWindow_))
        plat::SendMessage(moduleWindow_, plat::WM_COMMAND, static_cast<plat::WPARAM>(command), 0);
      return;
  }
}

std::string ToolbarControl::guiLabel(const std::string& key) const {
  std::string text;
  if (model_ && !key.empty() && model_->GetGuiLabel(key, &text) == S_OK && !text.empty())
    return text;
  return key;
}

std::string ToolbarControl::tooltipOf(std::int32_t command) const {
  const int i = indexOf(command);
  if (i < 0) return {};
  const Record& r = records_[static_cast<std::size_t>(i)];
  switch (r.source) {
    case Source::Caller: return guiLabel(r.label);
    case Source::Description: {
      if (!r.label.empty()) return r.label;
      std::string text = guiLabel(r.identifier);
      if (text != r.identifier || r.action != gx::kMODULE || !model_) return text;
      // A module entry without a label of its own: the module's name.
      std::string name, icon, treeIcons, help;
      if (model_->GetModuleInfo(r.target, &name, &icon, &treeIcons, &help) == S_OK && !name.empty())
        return name;
      return text;
    }
    case Source::Module:
      return std::string(
          plat::findStringResource(moduleLibrary_, static_cast<std::uint32_t>(command))
              .value_or(std::string_view()));
  }
  return {};
}

// ---- the windows ---------------------------------------------------------------------------

plat::LRESULT ToolbarControl::windowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                         plat::LPARAM lParam) {
  ToolbarControl* control = controlOf(h);
  if (!control) return plat::DefWindowProc(h, msg, wParam, lParam);
  switch (msg) {
    case plat::WM_SIZE:
      if (control->hasWindow())
        plat::MoveWindow(control->toolbar_, 0, 0, static_cast<int>(plat::LOWORD(lParam)),
                         static_cast<int>(plat::HIWORD(lParam)));
      return 0;
    case plat::WM_COMMAND:
      if (static_cast<plat::HWND>(lParam) == control->toolbar_ && control->toolbar_) {
        control->clicked(static_cast<std::int32_t>(plat::LOWORD(wParam)));
        return 0;
      }
      break;
    case plat::WM_NOTIFY: {
      auto* info = reinterpret_cast<plat::NMTTDISPINFO*>(lParam);
      if (!info || info->hdr.code != plat::TTN_GETDISPINFO) break;
      control->tip_ = control->tooltipOf(static_cast<std::int32_t>(info->hdr.idFrom));
      info->lpszText = control->tip_.c_str();
      return 0;
    }
    case plat::WM_DESTROY:
      plat::SetWindowLongPtr(h, plat::GWLP_USERDATA, 0);
      control->window_ = control->toolbar_ = 0;
      break;
    default: break;
  }
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

plat::LRESULT ToolbarControl::toolbarProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                          plat::LPARAM lParam, plat::UINT_PTR,
                                          plat::DWORD_PTR refData) {
  if (msg == plat::WM_PAINT)
    if (auto* control = reinterpret_cast<ToolbarControl*>(refData))
      plat::ignoreErrors([&] { control->refreshModuleStates(); });
  return plat::DefSubclassProc(h, msg, wParam, lParam);
}

}  // namespace KWToolbarControl
