// What the GUI description says about the parameter a display control shows, on the same object
// that observes its value and writes it back: its texts, data type, format, conditional labels,
// language and help call; the typed writes; the state colour and the text of a value.
//
// - Every read takes the description model's interface from the object handed (a null object or
//   one without it: nothing happens and a read with a result answers 1). A negative answer of
//   the model is raised as a plat::ComError with the result, the model's error information and
//   the interface's identifier as the source; what was stored before stays. Any other answer
//   counts as success, except where exactly 0 is needed (the conditional labels, the language).
// - Values are formatted through the platform's formatter, never the C library's: a format the
//   description gives formats one number or nothing (src/number_pattern.h), and a format it
//   refuses leaves the value's plain text.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/sdk_variable_link.h"

namespace CRVH__000GUIXMLREADERLib {
enum ParType : std::int32_t;
enum VarType : std::int32_t;
enum HandlingType : std::int32_t;
enum DisplayCondition : std::int32_t;
enum AnchorType : std::int32_t;
}  // namespace CRVH__000GUIXMLREADERLib

namespace GuiFrameworkBase {

class CLabelLink;
class CondLabelMap;

class CParameterInfo : public CSdkVariableLink {
 public:
  using ParType = CRVH__000GUIXMLREADERLib::ParType;
  using VarType = CRVH__000GUIXMLREADERLib::VarType;
  using DisplayCondition = CRVH__000GUIXMLREADERLib::DisplayCondition;
  using AnchorType = CRVH__000GUIXMLREADERLib::AnchorType;

  explicit CParameterInfo(LibraryShare& share);
  ~CParameterInfo() override;

  // --- the description ------------------------------------------------------------------
  // The parameter's texts and whether its label has variants; the three arguments are kept.
  HRESULT ReadParameterInfo(std::string_view variableName, std::string_view labelRef,
                            std::string_view legend, ParType parType, plat::Unknown* model);
  HRESULT ReadParameterDatatype(std::string_view variableName, ParType parType,
                                plat::Unknown* model);
  HRESULT ReadParameterFormat(std::string_view variableName, ParType parType, plat::Unknown* model);
  HRESULT ReadParameterEnumItems(std::string_view variableName, ParType parType,
                                 plat::Unknown* model);
  // With a conditional label and the model's answer 0: the map emptied, then filled from its
  // table of key, label and tooltip (nothing more when the answer is no table).
  void ReadConditionalLabels(std::string_view variableName, plat::Unknown* model,
                             CondLabelMap& map);
  // "en", then the model's language where it answers exactly 0.
  void ReadLanguage(plat::Unknown* model);
  std::string LocalizeText(std::string_view text) const;
  // The program and command line of the parameter's help (0 when a command was prepared).
  HRESULT PrepareParameterHelp(plat::Unknown* model);
  void GetHelpTexts(std::string* application, std::string* command, AnchorType* anchor) const;
  // A name ending in "_" and digits, the "_" not its first character, without that ending.
  static std::string StripIndexSuffix(std::string_view name);

  void SetVariableName(std::string_view text) { setVariableName(text); }
  void SetLabelRef(std::string_view text) { setLabelReference(text); }
  void SetLegend(std::string_view text) { setLegend(text); }
  // Appends "Variable: " and the variable name, after CR LF CR LF where the text is not empty.
  void AppendVariableName(std::string& tooltip) const;

  // --- writes and values -------------------------------------------------------------------
  virtual HRESULT WriteDouble(double value, std::int32_t slot, plat::Unknown* status);
  virtual HRESULT WriteULong(std::uint32_t value, std::int32_t slot, plat::Unknown* status);
  virtual HRESULT WriteLong(std::int32_t value, std::int32_t slot, plat::Unknown* status);
  // A float or double as the number the user's notation gives (an empty text 0.0); any other
  // type as the text, for the SDK manager to convert.
  virtual HRESULT WriteText(std::string_view text, std::int32_t slot, plat::Unknown* status);
  // The state colour of a value: 12 green, 13 yellow, 14 red.
  virtual HRESULT GetValueState(const plat::Variant& value, std::int32_t* state);
  // The text a control shows for a value: *text is replaced. Answers 0, or the failure of
  // the value's change to an integer, or of its plain text (the text then empty).
  virtual HRESULT FormatValue(std::string* text, const plat::Variant& value);
  // The width of the widest enumeration text in the link's font; the parameter information of
  // a variable without items answers 0 and writes nothing.
  virtual HRESULT GetTextWidth(CLabelLink& link, std::int32_t* width);

  // A real's text by the format, or the automatic notation of seven significant digits; the
  // text is left as it is when the value is no number. The user's decimal separator replaces
  // every point.
  void FormatFloat(const plat::Variant& value, std::string& text) const;
  // The characters of a floating-point number in the user's notation.
  bool IsNumberSyntax(std::string text) const;
  const LocaleTexts& localeTexts() const { return share().localeTexts; }

  std::string m_strFormat;
  VarType m_eVarType{};
  std::string m_strAlignment;
  std::string m_strStorage;
  std::string m_strLanguage;
  std::string m_strHandling;
  DisplayCondition m_eDisplayCondition{};
  std::string m_strStyle;
  std::int32_t m_bConditionalFormat = 0;
  std::string m_strHelpCommand;
  std::string m_strHelpApplication;
  AnchorType m_eAnchorType{1};
  std::int32_t m_nSizeInBit = 0;
  std::int32_t m_nConditionalAttribute = 0;
  plat::Variant m_varEnumItems;
  std::int32_t m_nFixedDigits = 7;
  std::int32_t m_nFixedFractionExp = 3;

 private:
  // Whether the format asks for the automatic notation: none, or "g" in either case with any
  // percent signs.
  bool automaticNotation() const;
  // The text of a real by the format or the automatic notation; false when it makes none.
  bool realText(double value, std::string* text) const;
  void useDecimalSeparator(std::string& text) const;
  HRESULT formatNumber(const plat::Variant& number, bool real, bool isSigned, bool finite,
                       std::string* text) const;
};

}  // namespace GuiFrameworkBase
