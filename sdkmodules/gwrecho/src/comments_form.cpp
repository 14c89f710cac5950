#include "sdkmodules/gwrecho/src/comments_form.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/intrinsic_controls.h"

namespace TKCRVE5HEchoCurveGUI {
namespace {

using plat::DesignedControl;
using plat::DesignProperty;
using plat::Variant;
namespace ui = plat::ui;

constexpr std::int32_t dialogTwips(int pixels) { return pixels * 15; }

constexpr DesignProperty kCommentsBox[] = {{"MultiLine", true},
                                           {"MaxLength", kLongestComment},
                                           {"FontName", "Lucida Console"},
                                           {"FontSize", 9.75}};
constexpr DesignProperty kOK[] = {{"Caption", "OK"}};
constexpr DesignProperty kCancel[] = {{"Caption", "Cancel"}};

constexpr DesignedControl kCommentsDesign[] = {
    {"tbComments",
     ui::kTextBoxProgId,
     {},
     dialogTwips(16),
     dialogTwips(16),
     dialogTwips(673),
     dialogTwips(137),
     kCommentsBox},
    {"cmdOK",
     ui::kCommandButtonProgId,
     {},
     dialogTwips(488),
     dialogTwips(168),
     dialogTwips(97),
     dialogTwips(25),
     kOK},
    {"cmdCancel",
     ui::kCommandButtonProgId,
     {},
     dialogTwips(592),
     dialogTwips(168),
     dialogTwips(97),
     dialogTwips(25),
     kCancel},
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
    out += text[i];
  }
  return out;
}

std::span<const DesignedControl> frmComments::designedControls() const { return kCommentsDesign; }

void frmComments::Form_Load() {
  OKPressed = false;
  Move(Left(), Top(), 10575, 3015);
  // Enter presses OK, Escape Cancel.
  plat::putProperty(Controls().Extender("cmdOK").get(), "Default", Variant(true));
  plat::putProperty(Controls().Extender("cmdCancel").get(), "Cancel", Variant(true));
  Controls().setHandler("cmdOK", "Click", [this](std::span<Variant>) {
    OKPressed = true;
    Hide();
  });
  Controls().setHandler("cmdCancel", "Click", [this](std::span<Variant>) {
    OKPressed = false;
    Hide();
  });
}

std::string frmComments::Comments() {
  return withoutLineBreaks(plat::getProperty(Controls().Item("tbComments"), "Text").toText());
}

void frmComments::Comments(std::string_view text) {
  plat::putProperty(Controls().Item("tbComments"), "Text", Variant(std::string(text)));
}

void frmComments::SetCancelCaption(std::string_view text) {
  plat::putProperty(Controls().Item("cmdCancel"), "Caption", Variant(std::string(text)));
}

}  // namespace TKCRVE5HEchoCurveGUI
