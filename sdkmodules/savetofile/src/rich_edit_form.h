// frmRichEdit: the hidden window that turns the report's plain text into rich text. It is
// loaded, filled and read, and never shown.
//
// Contract:
// - Its rich text box rtbReport sets everything in Verdana, 9.75 points, bold (weight 700),
//   character set 0. Loading the form gives the box one tab stop at 300 twips.
// - Text(Data) empties the box, inserts the heading centred (ReportTitle, CR LF, ReportTag and
//   two CR LF),
//   sets the one tab stop at 300 twips again and inserts Data left-aligned.
// - TextRTF answers the box's rich text. Unloading the form disables the box.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace TKCRVSaveToFile {

// The one tab stop of the report, in twips.
inline constexpr std::int32_t kReportTabStop = 300;

class frmRichEdit final : public plat::Form {
 public:
  std::string ReportTitle;
  std::string ReportTag;

  void Text(std::string_view Data);
  std::string TextRTF();

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void put(std::string_view property, const plat::Variant& value);
  void oneTabStop();
};

// The rich text of the report: the form loaded, given the title, the tag and the text, read,
// and unloaded.
std::string PopulateRTF(std::string_view title, std::string_view tag, std::string_view text);

}  // namespace TKCRVSaveToFile
