// The information tooltip of a page item: kind and label, for a parameter its value, status and
// error, then the DD help, the enumeration table and the DD reference.
#include <string>

#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/support/container_settings.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/state_tooltips.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
namespace ddt = VXRHartTypes;
namespace vxr = VXRControls;

namespace {

constexpr std::int32_t kActionTitle = 1356, kParameterTitle = 1357, kValueLine = 1358,
                       kStatusLine = 1359, kNormalStatus = 1360, kDescription = 1361,
                       kErrorLine = 1364;
constexpr float kEstimatedLines = 9;
constexpr std::int32_t kTitleSize = 10, kTextSize = 8;
constexpr std::int32_t kIndent = 240, kTableHangingIndent = 480;
constexpr std::uint32_t kWindowText = 0x80000008u, kErrorRed = 255, kNoteGreen = 0x8000;
constexpr std::uint8_t kInfoCyrillicCharset = 204;
constexpr std::string_view kCrLf = "\r\n";

// The label and help of the typed DD object; 438 for a kind without them.
std::string labelOf(ddt::_CObject* object) {
  switch (object->ObjectDefinition()->Kind()) {
    case ddt::ddoKVariableDef: return object->MakeVariable()->Label();
    case ddt::ddoKMenuDef: return object->MakeMenu()->Label();
    case ddt::ddoKEditDisplayDef: return object->MakeEditDisplay()->Label();
    case ddt::ddoKMethodDef: return object->MakeMethod()->Label();
    default:
      plat::raiseError(plat::rt::NoSuchMember, "ToolsModule",
                       "Object doesn't support this property or method");
  }
}

std::string helpOf(ddt::_CObject* object) {
  switch (object->ObjectDefinition()->Kind()) {
    case ddt::ddoKVariableDef: return object->MakeVariable()->Help();
    case ddt::ddoKMethodDef: return object->MakeMethod()->Help();
    default:
      plat::raiseError(plat::rt::NoSuchMember, "ToolsModule",
                       "Object doesn't support this property or method");
  }
}

// The value as the tooltip may show it: a masked editor's value as one "*" per character.
std::string shownValue(vxr::_VXREdit* edit) {
  const std::string text = edit->ValueText();
  return edit->Password() ? std::string(plat::Len(text), '*') : text;
}

class InfoText {
 public:
  explicit InfoText(vxr::_VXRToolTip* tip) : tip_(tip) {}
  void add(std::string_view text) { tip_->AddText(text); }
  void bold(bool on) { tip_->FontBold(Variant(on)); }
  void italic(bool on) { tip_->FontItalic(Variant(on)); }
  void color(std::uint32_t c) { tip_->FontColor(Variant(static_cast<std::int32_t>(c))); }
  void size(std::int32_t points) { tip_->FontSize(Variant(points)); }
  void bullet(bool on) { tip_->ParagraphBullet(Variant(on)); }
  void indent(std::int32_t twips) { tip_->ParagraphIndent(Variant(twips)); }
  void hangingIndent(std::int32_t twips) { tip_->ParagraphHangingIndent(Variant(twips)); }

 private:
  vxr::_VXRToolTip* tip_;
};

// The value, status and error lines of a parameter item.
void addParameterLines(InfoText& info, vxr::_VXREdit* edit, ddt::_CObject* object) {
  info.add(standardText(kValueLine) + ": " + shownValue(edit));
  info.add(std::string(kCrLf) + standardText(kStatusLine) + ": ");
  info.italic(true);
  info.color(edit->ValueForeColor());
  std::string status = edit->Icon2ToolTip();
  if (status == standardText(kNoStateToolTip.standardString)) status = standardText(kNormalStatus);
  info.add(status);
  info.italic(false);
  info.color(kWindowText);
  if (object->ObjectDefinition()->Kind() == ddt::ddoKVariableDef) {
    ComPtr<ddt::_CVariable> variable = object->MakeVariable();
    const std::string error = variable->ErrorText();
    if (!error.empty()) {
      if (variable->ErrorCode() != 0) {
        info.add(std::string(kCrLf) + standardText(kErrorLine) + ": ");
        info.italic(true);
        info.color(kErrorRed);
        info.add(GetLangText(error));
      } else {
        info.italic(true);
        info.color(kNoteGreen);
        info.add(" (" + GetLangText(error) + ")");
      }
    }
  }
  info.italic(false);
  info.color(kWindowText);
  info.add(kCrLf);
}

// The enumeration table of an enumerated or bit-enumerated variable, in the set's order.
template <class Set>
void addEnumerators(InfoText& info, Set* set, bool ddInformation) {
  const std::int32_t count = set->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    auto enumerator = required(set->Item(i));
    const std::string description = displayText(enumerator->Description());
    info.add(ddInformation ? std::to_string(enumerator->Value()) + "\t" + description
                           : "\t" + description);
    const std::string help = enumerator->Help();
    if (!help.empty()) {
      info.italic(true);
      info.add(std::string(kCrLf) + "\t" + displayText(help));
      info.italic(false);
    }
    info.add(kCrLf);
  }
}

void addTable(InfoText& info, ddt::_CObject* object, bool ddInformation) {
  if (object->ObjectDefinition()->Kind() != ddt::ddoKVariableDef) return;
  ComPtr<ddt::_CType> type = typeOf(object->MakeVariable().get());
  switch (type->Kind()) {
    case ddt::ddvTBitEnumerator:
      addEnumerators(info, required(type->BitEnumeratorSet()).get(), ddInformation);
      break;
    case ddt::ddvTEnumerator:
      addEnumerators(info, required(type->EnumeratorSet()).get(), ddInformation);
      break;
    default: break;
  }
}

}  // namespace

void ShowItemInfo(vxr::_VXRDisplayStack* stack, std::int32_t pageIndex, std::int32_t itemIndex) {
  ComPtr<vxr::_VXRDisplay> page = pageAt(stack, pageIndex);
  const PageItem item(page->Items()->Item(Variant(itemIndex)).get());
  ComPtr<plat::IDispatch> control = item.Control();
  ComPtr<vxr::_VXRToolTip> tip =
      required(page->DisplayToolTip(Variant(itemIndex), kEstimatedLines));
  InfoText info(tip.get());

  tip->ParagraphAlignment(Variant(0));
  tip->FontName(Variant("Arial"));
  info.size(kTitleSize);
  info.bold(true);
  // The Cyrillic texts come in their single-byte form: the pane's runs take its character set.
  if (GetLangCharset() == kInfoCyrillicCharset)
    plat::putProperty(required(tip->RichTextControl()).get(), "SelCharset",
                      Variant(std::int32_t{kInfoCyrillicCharset}));

  ComPtr<ddt::_CObject> object = required(objectIn(item.Tag()));
  info.add(standardText(item.action ? kActionTitle : kParameterTitle) + " '" +
           GetLangText(labelOf(object.get())) + "'");
  info.bold(false);
  info.add(kCrLf);
  info.bullet(true);
  info.hangingIndent(kIndent);
  if (item.param) {
    auto edit = required(plat::query<vxr::_VXREdit>(controlOf(required(control).get()).get()));
    addParameterLines(info, edit.get(), object.get());
  }
  info.add(standardText(kDescription) + ":" + std::string(kCrLf));
  info.size(kTextSize);
  tip->ParagraphIndent(tip->ParagraphHangingIndent());

  ignoringFailure([&] { info.bullet(false); });
  ignoringFailure([&] { info.add(GetLangText(helpOf(object.get())) + std::string(kCrLf)); });
  ignoringFailure([&] {
    info.indent(kIndent);
    info.hangingIndent(kTableHangingIndent);
  });

  const bool ddInformation = ContainerSettings().number("ShowDDInformation") != 0;
  ignoringFailure([&] {
    addTable(info, object.get(), ddInformation);
    if (!ddInformation) return;
    info.indent(0);
    info.hangingIndent(0);
    info.add(kCrLf);
    info.add("DD Ref: " + object->ObjectDefinition()->Name());
  });
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
