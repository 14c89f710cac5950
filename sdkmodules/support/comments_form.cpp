#include "sdkmodules/support/comments_form.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/intrinsic_controls.h"

namespace SdkModuleSupport {
namespace {

namespace ui = plat::ui;
using plat::Variant;

constexpr std::int32_t kCommentsClientWidth = 10575, kCommentsClientHeight = 3015;
constexpr std::int32_t kCommentsMaxLength = 300;

constexpr plat::DesignProperty kCommentsBox[] = {{"MultiLine", true},
                                                 {"ScrollBars", 0},
                                                 {"MaxLength", kCommentsMaxLength},
                                                 {"FontName", "Lucida Console"},
                                                 {"FontSize", 9.75},
                                                 {"FontBold", false},
                                                 {"Text", ""}};
constexpr plat::DesignProperty kCommentsOk[] = {{"Caption", "OK"}};
constexpr plat::DesignProperty kCommentsCancel[] = {{"Caption", "Cancel"}};

constexpr plat::DesignedControl kCommentsDesign[] = {
    {"tbComments", ui::kTextBoxProgId, "", 240, 240, 10095, 2055, kCommentsBox},
    {"cmdOK", ui::kCommandButtonProgId, "", 7320, 2520, 1455, 330, kCommentsOk},
    {"cmdCancel", ui::kCommandButtonProgId, "", 8880, 2520, 1455, 330, kCommentsCancel},
};

}  // namespace

std::string withoutLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

std::span<const plat::DesignedControl> frmComments::designedControls() const {
  return kCommentsDesign;
}

void frmComments::Form_Load() {
  Caption("Comments for EchoCurve");
  BorderStyle(plat::vbFixedDialog);
  ShowInTaskbar(false);
  Move(Left(), Top(), kCommentsClientWidth, kCommentsClientHeight);
  bAccepted = false;
  plat::ControlHost& c = Controls();
  plat::putProperty(c.Extender("cmdCancel").get(), "Cancel", Variant(true));
  c.setHandler("cmdOK", "Click", [this](std::span<Variant>) {
    bAccepted = true;
    Hide();
  });
  c.setHandler("cmdCancel", "Click", [this](std::span<Variant>) {
    bAccepted = false;
    Hide();
  });
}

std::string frmComments::Comments() {
  Load();
  return withoutLineBreaks(plat::getProperty(Controls().Item("tbComments"), "Text").toText());
}

void frmComments::Comments(std::string_view text) {
  Load();
  plat::putProperty(Controls().Item("tbComments"), "Text", Variant(std::string(text)));
}

void frmComments::centreOver(plat::HWND window) {
  Load();
  plat::HWND top = window;
  while (top && plat::GetParent(top)) top = plat::GetParent(top);
  plat::RECT r{};
  if (top) plat::GetWindowRect(top, &r);
  StartUpPosition(plat::vbStartUpManual);
  const std::int32_t left = (r.left + r.right) / 2 * 15 - Width() / 2;
  const std::int32_t topEdge = (r.top + r.bottom) / 2 * 15 - Height() / 2;
  Move(left, topEdge, Width(), Height());
}

}  // namespace SdkModuleSupport
