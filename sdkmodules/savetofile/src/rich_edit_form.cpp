#include "sdkmodules/savetofile/src/rich_edit_form.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/intrinsic_controls.h"

namespace TKCRVSaveToFile {
namespace {

using plat::Variant;

constexpr std::string_view kReportBox = "rtbReport";
constexpr std::int32_t kCentred = 2, kLeft = 0;

constexpr plat::DesignProperty kReportBoxDesign[] = {
    {"FontName", "Verdana"}, {"FontSize", 9.75}, {"FontBold", true}};
constexpr plat::DesignedControl kRichEditDesign[] = {
    {kReportBox, plat::ui::kRichTextBoxProgId, "", 0, 0, 9000, 6000, kReportBoxDesign},
};

}  // namespace

std::span<const plat::DesignedControl> frmRichEdit::designedControls() const {
  return kRichEditDesign;
}

void frmRichEdit::put(std::string_view property, const Variant& value) {
  plat::putProperty(Controls().Extender(kReportBox).get(), property, value);
}

void frmRichEdit::oneTabStop() {
  put("SelTabCount", Variant(std::int32_t{1}));
  plat::putProperty(Controls().Extender(kReportBox).get(), "SelTabs", Variant(kReportTabStop),
                    {Variant(std::int32_t{0})});
}

void frmRichEdit::Form_Load() { oneTabStop(); }

void frmRichEdit::Form_Unload(int&) { put("Enabled", Variant(false)); }

void frmRichEdit::Text(std::string_view Data) {
  put("Text", Variant(std::string()));
  put("SelAlignment", Variant(kCentred));
  put("SelText", Variant(ReportTitle + "\r\n" + ReportTag + "\r\n\r\n"));
  oneTabStop();
  put("SelAlignment", Variant(kLeft));
  put("SelText", Variant(std::string(Data)));
}

std::string frmRichEdit::TextRTF() {
  return plat::getProperty(Controls().Extender(kReportBox).get(), "TextRTF").toText();
}

std::string PopulateRTF(std::string_view title, std::string_view tag, std::string_view text) {
  frmRichEdit form;
  form.Load();
  struct Unloaded {
    frmRichEdit& form;
    ~Unloaded() {
      plat::ignoreErrors([&] { form.Unload(); });
    }
  } unloaded{form};
  form.ReportTitle = std::string(title);
  form.ReportTag = std::string(tag);
  form.Text(text);
  return form.TextRTF();
}

}  // namespace TKCRVSaveToFile
