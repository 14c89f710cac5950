// The window side of the static display control: the layout of its windows, its measuring, the
// header settings of its module with the header background and label font, the headline font
// and the flat value window.
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "guifw/base/control_server.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/staticdisplay/src/static_display_ctrl.h"
#include "guifw/staticdisplay/src/static_template.h"
#include "platform/draw/gdi.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/system_values.h"
#include "platform/ui/window_dc.h"

namespace CRVH__000DtmStaticDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::S_OK;

namespace {

// A number as the C library's %x or %d reads it at the start of a text (blanks, a sign, for
// hexadecimal an optional "0x", then digits); none when no digit comes or it passes 32 bits.
std::optional<std::uint32_t> leadingNumber(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (base == 16 && i + 2 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      std::isxdigit(static_cast<unsigned char>(text[i + 2])))
    i += 2;
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) break;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(value);
  return negative ? static_cast<std::uint32_t>(0u - bits) : bits;
}

std::string featureOf(guixml::IGuiXmlModel& model, std::string_view module, std::string_view name) {
  std::string value;
  if (model.GetModuleFeature(module, name, &value) != S_OK) return {};
  return value;
}

}  // namespace

std::int32_t AsciiWidthBound(plat::HGDIOBJ font, std::string_view text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7E) return -1;
  struct Known {
    plat::TextMetric* metric;
    plat::FontSpec spec;
    std::int32_t advance;
  };
  static std::vector<Known> known;
  const std::optional<plat::FontSpec> spec = plat::fontSpecOfObject(font);
  if (!spec) return -1;
  plat::TextMetric& metric = plat::currentTextMetric();
  std::int32_t advance = -1;
  for (const Known& k : known)
    if (k.metric == &metric && k.spec == *spec) advance = k.advance;
  if (advance < 0) {
    advance = 0;
    for (char c = 0x20; c <= 0x7E; ++c)
      advance = std::max(advance, metric.lineWidth(*spec, std::string_view(&c, 1)));
    if (known.size() >= 16) known.erase(known.begin());
    known.push_back({&metric, *spec, advance});
  }
  return static_cast<std::int32_t>(text.size()) * (advance + 1);
}

plat::COLORREF HeaderColorOf(std::string_view text) {
  if (text.empty() || text == "SYSTEM") return kNoHeaderColor;
  std::optional<std::uint32_t> n = leadingNumber(text, 16);
  if (!n) n = leadingNumber(text, 10);
  if (!n || *n > 0xFFFFFFu) return kNoHeaderColor;
  return *n;
}

std::int32_t WeightPercentOf(std::string_view text) {
  if (text.empty() || text.size() > 11) return 100;
  const std::optional<std::uint32_t> n = leadingNumber(text, 10);
  return n ? static_cast<std::int32_t>(*n) : 100;
}

// --- header settings ----------------------------------------------------------------------------

std::string CStaticDisplayCtrl::headerMenuName(guixml::IGuiXmlModel* model) const {
  std::string name(kPseudoHeaderMenu);
  if (!model) return name;
  const std::string own = featureOf(*model, moduleId_, "PseudoHeaderMenuName");
  if (!own.empty()) name = own;
  if (featureOf(*model, moduleId_, "AddFunctionIdToPseudoHeaderMenu") == "Enabled")
    name += std::to_string(functionId_);
  return name;
}

void CStaticDisplayCtrl::readHeaderSettings(guixml::IGuiXmlModel* model, bool menuNameOnly) {
  header_.menuName = headerMenuName(model);
  if (!model || menuNameOnly) return;
  header_.communicationStatus =
      featureOf(*model, moduleId_, "ShowCommunicationStatus") == "Enabled";
  header_.leftUnitLayout = featureOf(*model, moduleId_, "HeaderUnitLayout") == "Left";
  header_.backgroundColor = HeaderColorOf(featureOf(*model, moduleId_, "HeaderBackgroundColor"));
  if (headerBrush_) plat::DeleteObject(headerBrush_), headerBrush_ = 0;
  if (header_.backgroundColor != kNoHeaderColor)
    headerBrush_ = plat::CreateSolidBrush(header_.backgroundColor);
  header_.labelWeightPercent =
      WeightPercentOf(featureOf(*model, moduleId_, "HeaderLabelFontWeightPercent"));
  if (header_.labelWeightPercent != 100) makeHeaderLabelFont();
}

void CStaticDisplayCtrl::makeHeaderLabelFont() {
  plat::LOGFONT font;
  if (!plat::SystemParametersInfo(plat::SPI_GETICONTITLELOGFONT, sizeof font, &font, 0)) return;
  font.weight = static_cast<std::int32_t>(static_cast<std::int64_t>(font.weight) *
                                          header_.labelWeightPercent / 100);
  if (headerLabelFont_) plat::DeleteObject(headerLabelFont_);
  headerLabelFont_ = plat::CreateFontIndirect(font);
  if (headerLabelFont_) {
    label_.linkWindow().SetFont(headerLabelFont_);
    if (label_.linkWindow().m_hWnd) plat::InvalidateRect(label_.linkWindow().m_hWnd, nullptr);
  }
}

// --- the headline -------------------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::SetFontInfo(const Variant& name, const Variant& normal,
                                        const Variant& visited, const Variant& height,
                                        const Variant& weight, const Variant& italic,
                                        const Variant& underline) {
  const auto number = [](const Variant& v) -> std::int32_t {
    try {
      return v.isEmpty() || v.isNull() ? 0 : static_cast<std::int32_t>(v.toI8());
    } catch (const std::exception&) {
      return 0;
    }
  };
  const auto truth = [](const Variant& v) {
    try {
      return !v.isEmpty() && !v.isNull() && v.toBool();
    } catch (const std::exception&) {
      return false;
    }
  };
  fontName_.clear();
  ValueText(name.isNull() ? Variant() : name, &fontName_);
  fontColorNormal_ = static_cast<plat::COLORREF>(number(normal));
  fontColorVisited_ = static_cast<plat::COLORREF>(number(visited));
  fontPoints_ = number(height);
  fontWeight_ = number(weight);
  fontItalic_ = truth(italic);
  fontUnderline_ = truth(underline);
  return S_OK;
}

void CStaticDisplayCtrl::makeHeadlineFont() {
  if (headlineFont_) plat::DeleteObject(headlineFont_), headlineFont_ = 0;
  const plat::HDC dc = plat::GetDC(0);
  const int perInch = dc ? plat::GetDeviceCaps(dc, plat::LOGPIXELSY) : 96;
  if (dc) plat::ReleaseDC(0, dc);
  plat::LOGFONT font;
  font.height = -plat::MulDiv(fontPoints_, perInch, 72);
  font.weight = fontWeight_;
  font.italic = fontItalic_;
  font.underline = fontUnderline_;
  font.charset = 1;  // the default character set
  font.faceName = fontName_;
  headlineFont_ = plat::CreateFontIndirect(font);
}

void CStaticDisplayCtrl::applyHeadlineLook() {
  makeHeadlineFont();
  GuiFrameworkBase::CHyperLinkWnd& link = label_.linkWindow();
  if (headlineFont_) link.SetFont(headlineFont_);
  link.SetColor(fontColorNormal_);
  link.SetVisitedColor(fontColorVisited_);
  if (link.m_hWnd) plat::InvalidateRect(link.m_hWnd, nullptr);
}

// --- header placement ---------------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::SetInHeader(std::int32_t inHeader, plat::Unknown* header) {
  SetBaseDisplayDlg(header);
  inHeader_ = inHeader != 0;
  const plat::HWND label = label_.linkWindow().m_hWnd;
  if (label) {
    plat::RECT r;
    plat::GetWindowRectInParent(label, &r);
    label_.Move(plat::RECT{r.left, r.top - 4, r.right, r.bottom - 4});
  }
  return S_OK;
}

HRESULT CStaticDisplayCtrl::ModifyStyleStatic(std::int32_t add, std::int32_t, std::int32_t) {
  if (valueWnd_ && add == 512) useFlatValueWindow();
  return S_OK;
}

void CStaticDisplayCtrl::useFlatValueWindow() {
  const auto restyle = [](plat::HWND h, plat::DWORD remove, plat::DWORD add) {
    const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
    plat::SetWindowLongPtr(h, plat::GWL_STYLE,
                           static_cast<plat::LONG_PTR>((style & ~remove) | add));
  };
  const plat::HWND framed = item(kValueItem), flat = item(kFlatValueItem);
  plat::ShowWindow(framed, plat::SW_HIDE);
  restyle(framed, kValueMarkStyle, plat::WS_DISABLED);
  redraw();
  restyle(flat, plat::WS_DISABLED, kValueMarkStyle);
  plat::EnableWindow(flat, true);
  plat::ShowWindow(flat, plat::SW_SHOWNA);
  valueWnd_ = flat;
  redraw();
}

HRESULT CStaticDisplayCtrl::SetValidity(std::int32_t validity) {
  if (!inHeader_) return S_OK;
  hidden_ = validity == 0;
  if (hWnd()) plat::ShowWindow(hWnd(), hidden_ ? plat::SW_HIDE : plat::SW_SHOWNA);
  if (active_ && hWnd() && m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> parent = m_pDisplayDlg;
    parent->LayoutDisplay();
    redraw();
  }
  return S_OK;
}

// --- layout -------------------------------------------------------------------------------------

void CStaticDisplayCtrl::moveHorizontally(plat::HWND window, std::int32_t left,
                                          std::int32_t right) {
  if (!window) return;
  plat::RECT r;
  plat::GetWindowRectInParent(window, &r);
  plat::MoveWindow(window, left, r.top, right - left, r.height());
  plat::InvalidateRect(window, nullptr);
}

void CStaticDisplayCtrl::moveLink(GuiFrameworkBase::CLabelLink& link, std::int32_t left,
                                  std::int32_t right) {
  const plat::HWND window = link.linkWindow().m_hWnd;
  if (!window) return;
  plat::RECT r;
  plat::GetWindowRectInParent(window, &r);
  link.Move(plat::RECT{left, r.top, right, r.bottom});
}

HRESULT CStaticDisplayCtrl::SetLayout(std::int32_t a, std::int32_t b, std::int32_t c) {
  m_nAssignedDx[0] = a, m_nAssignedDx[1] = b, m_nAssignedDx[2] = c;
  if (!hWnd()) return S_OK;
  const plat::HWND icon = item(kIconItem);
  if (isLed()) {
    moveLink(label_, 21, a + b + 21);
    moveHorizontally(icon, 0, 16);
    moveHorizontally(valueWnd_, a + b + 26, a + b + 26);
    moveLink(unit_, a + b + 26, a + b + 26);
  } else if (isHeadline()) {
    moveLink(label_, 0, a + b + 26);
    moveHorizontally(icon, a + b + 26, a + b + 26);
    moveHorizontally(valueWnd_, a + b + 31, a + b + 31);
    moveLink(unit_, a + b + 31, a + b + 31);
  } else if (deviceStatus_) {
    moveLink(label_, 0, a);
    moveHorizontally(icon, a + 5, a + 21);
    moveHorizontally(valueWnd_, a + 26, a + 26 + b);
    moveLink(unit_, a + b + 31, a + b + 31 + c);
  } else {
    const bool capped = inHeader_ && header_.leftUnitLayout && headerCap_ > 0 && headerCap_ <= b;
    const std::int32_t w = capped ? headerCap_ : b;
    moveLink(label_, 0, a);
    moveHorizontally(valueWnd_, a + 5, a + 5 + w);
    const std::int32_t unitLeft = a + 5 + w + (c > 0 ? 5 : 0);
    moveLink(unit_, unitLeft, unitLeft + c);
    moveHorizontally(icon, unitLeft + c + 5, unitLeft + c + 21);
  }
  return S_OK;
}

HRESULT CStaticDisplayCtrl::GetDimension(std::int32_t* label, std::int32_t* control,
                                         std::int32_t* unit, std::int32_t* dy) {
  if (!label || !control || !unit || !dy) return plat::E_POINTER;
  if (inHeader_ && hidden_) {
    *label = *control = *unit = *dy = 0;
    return S_OK;
  }
  if (dimensionStale_) measure();
  *label = m_nDimension[0], *control = m_nDimension[1], *unit = m_nDimension[2];
  *dy = m_nDimension[3];
  return S_OK;
}

HRESULT CStaticDisplayCtrl::DisplayActivation(std::int32_t active) {
  const bool was = active_;
  active_ = active != 0;
  if (active_ && !was) measure();
  return S_OK;
}

std::int32_t CStaticDisplayCtrl::measureValueText(const std::string& text) const {
  return GuiFrameworkBase::MeasureValueText(
      hWnd(), static_cast<std::uintptr_t>(plat::SendMessage(valueWnd_, plat::WM_GETFONT, 0, 0)),
      text);
}

bool CStaticDisplayCtrl::measure() {
  if (!active_ || !hWnd()) return false;
  dimensionStale_ = false;
  // 1.
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  GetMinDimension(&label, &control, &unit, &height);
  const bool halved = isLed() || isHeadline();
  if (halved) label += control, control = 0, unit = 0;
  // 2.
  std::int32_t w = 0, h = 0;
  if (!isConstantItem()) {
    unit_.GetTextSize(&w, &h);
    unit = std::max(w, CKWDtmBase::ciMinUnitLength);
    height = std::max({height, h, CKWDtmBase::ciMinControlHeight});
  }
  // A constant of the description (the header's device name) has no unit, but its label
  // stands beside its value as any other's does: the value starts after the whole label.
  if (GetParType() != guixml::PAR_HEADLINE) {
    w = h = 0;
    label_.GetTextSize(&w, &h);
    label = std::max(label, w);
    height = std::max(height, h);
  }
  // 3.
  const auto bottom = [](plat::HWND window) {
    plat::RECT r;
    return window && plat::GetWindowRectInParent(window, &r) ? r.bottom : 0;
  };
  height = std::max(height, bottom(label_.linkWindow().m_hWnd));
  if (isHeadline()) {
    std::int32_t lw = 0, lh = 0;
    label_.GetTextSize(&lw, &lh);
    height = std::max(height, lh + 4);
  } else {
    height = std::max(
        {height, bottom(valueWnd_), bottom(item(kIconItem)), bottom(unit_.linkWindow().m_hWnd)});
  }
  // 4.
  const std::int32_t previousCap = headerCap_;
  const std::string text = valueWnd_ ? plat::GetWindowText(valueWnd_) : std::string();
  if (!text.empty()) {
    std::int32_t width = measureValueText(text);
    if (inHeader_) {
      if (width > 0) headerCap_ = width;
    } else {
      width += 6;
    }
    control = std::max(control, width);
  } else {
    control = defaultValueSize_.cx;
    height = std::max(height, defaultValueSize_.cy);
  }
  // 5.
  if (halved) {
    label = (label + 1) / 2;
    control = (control + 1) / 2;
    unit = 0;
  }
  // 6.
  const bool fits = m_nAssignedDx[0] >= label && height == m_nDimension[3] &&
                    m_nAssignedDx[2] >= unit &&
                    m_nAssignedDx[1] + m_nAssignedDx[2] >= control + unit &&
                    !(inHeader_ && header_.leftUnitLayout && headerCap_ > previousCap);
  // 7.
  m_nDimension[0] = label, m_nDimension[1] = control, m_nDimension[2] = unit;
  m_nDimension[3] = height;
  return !fits;
}

bool CStaticDisplayCtrl::valueTextSurelyFits(const std::string& shown) {
  if (!active_ || inHeader_ || isLed() || isHeadline() || shown.empty()) return false;
  if (m_nDimension[3] == 0) return false;  // never measured
  const auto font =
      static_cast<plat::HGDIOBJ>(plat::SendMessage(valueWnd_, plat::WM_GETFONT, 0, 0));
  if (font != boundFont_) {
    boundFont_ = font;
    boundAdvance_ = AsciiWidthBound(font, "x");
  }
  if (boundAdvance_ < 0) return false;
  for (const char c : shown)
    if (c < 0x20 || c > 0x7E) return false;
  const std::int32_t bound = static_cast<std::int32_t>(shown.size()) * boundAdvance_;
  const std::int32_t control = std::max(CKWDtmBase::ciMinControlLength, bound + 6);
  return m_nAssignedDx[0] >= m_nDimension[0] && m_nAssignedDx[2] >= m_nDimension[2] &&
         m_nAssignedDx[1] + m_nAssignedDx[2] >= control + m_nDimension[2];
}

bool CStaticDisplayCtrl::measureAndRequestLayout() {
  const bool changed = measure();
  if (changed && active_ && m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> parent = m_pDisplayDlg;
    parent->LayoutDisplay();
  }
  return changed;
}

}  // namespace CRVH__000DtmStaticDisplayCtrl
