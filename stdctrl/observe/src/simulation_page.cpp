#include "stdctrl/observe/src/simulation_page.h"

#include <cmath>

#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/library_tools.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/draw/scale_modes.h"
#include "platform/errors/errors.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_pictures.h"
#include "stdctrl/observe/src/range_calc.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
namespace ddt = VXRHartTypes;
namespace ui = plat::ui;

constexpr std::string_view kSimScroll = "VScroll", kSwitchFrame = "picSimulationFrame",
                           kSwitchLabel = "lblSimulation", kSwitchWindow = "picSimulation",
                           kSwitchImage = "imgSimulation", kLampFrame = "picFixedCurrentFrame",
                           kLampLabel = "lblFixedCurrent", kLampWindow = "picFixedCurrent",
                           kLampImage = "imgFixedCurrent", kErrorBox = "lblErrorReport",
                           kSimGraph = pages::kBarGraphName;
constexpr std::string_view kPreSimulation = "__VXR__PreSimulationMethod",
                           kPostSimulation = "__VXR__PostSimulationMethod";
constexpr std::int32_t kSimWidth = 6705, kSimHeight = 3675;
constexpr std::int32_t kWhite = 0xFFFFFF, kLightGrey = 0xE0E0E0, kYellow = 0x00FFFF,
                       kRed = 0x0000FF;
constexpr std::int16_t kFixedCurrentNumber = 40, kLoopCurrentNumber = 2;
// The library's standard text of an edit item's state for a value not read yet ("initial
// value").
constexpr std::int16_t kNotReadText = 1305;
constexpr int kFixedBit = 3;

constexpr plat::DesignProperty kScrollLook[] = {{"Visible", false}};
constexpr plat::DesignProperty kWhiteFrame[] = {
    {"BackColor", kWhite}, {"BorderStyle", 0}, {"ScaleMode", 3}, {"TabStop", false}};
constexpr plat::DesignProperty kSwitchLabelLook[] = {
    {"Alignment", 2}, {"BackStyle", 1}, {"BackColor", kWhite}};
constexpr plat::DesignProperty kSwitchWindowLook[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"TabStop", true}, {"BackColor", kWhite}};
constexpr plat::DesignProperty kGreyFrame[] = {
    {"BackColor", kLightGrey}, {"BorderStyle", 0}, {"ScaleMode", 3}, {"TabStop", false}};
constexpr plat::DesignProperty kLampLabelLook[] = {
    {"Alignment", 2}, {"BackStyle", 1}, {"BackColor", kLightGrey}};
constexpr plat::DesignProperty kLampWindowLook[] = {
    {"BorderStyle", 0}, {"Appearance", 0}, {"ScaleMode", 3}, {"TabStop", false}};
constexpr plat::DesignProperty kErrorBoxLook[] = {{"Visible", false},  {"Locked", true},
                                                  {"TabStop", false},  {"BackColor", kYellow},
                                                  {"ForeColor", kRed}, {"Text", ""}};

constexpr plat::DesignedControl kSimulationDesign[] = {
    {kSimScroll, ui::kVScrollBarProgId, "", 6360, 1200, 255, 1575, kScrollLook},
    {kSwitchFrame, ui::kPictureBoxProgId, "", 120, 120, 1650, 855, kWhiteFrame},
    {kSwitchLabel, ui::kLabelProgId, kSwitchFrame, 0, 0, 1695, 405, kSwitchLabelLook},
    {kSwitchWindow, ui::kPictureBoxProgId, kSwitchFrame, 120, 405, 1395, 375, kSwitchWindowLook},
    {kSwitchImage, ui::kImageProgId, kSwitchWindow, 0, 0, 2790, 1125},
    {kLampFrame, ui::kPictureBoxProgId, "", 4440, 120, 2055, 855, kGreyFrame},
    {kLampLabel, ui::kLabelProgId, kLampFrame, 0, 0, 2055, 405, kLampLabelLook},
    {kLampWindow, ui::kPictureBoxProgId, kLampFrame, 120, 405, 1800, 375, kLampWindowLook},
    {kLampImage, ui::kImageProgId, kLampWindow, 0, 0, 1800, 750},
    {kErrorBox, ui::kTextBoxProgId, "", 120, 3000, 6255, 285, kErrorBoxLook},
};

// The captions that are strings of the library: 4000 + the number.
struct CaptionNumber {
  std::string_view control;
  std::int16_t number;
};
constexpr CaptionNumber kSimulationCaptions[] = {{kSwitchLabel, 100}, {kLampLabel, 101}};
constexpr std::string_view kBoldFontControls[] = {kSwitchLabel, kLampLabel, kErrorBox};

// The response-code kinds shown as errors.
constexpr bool isErrorKind(ddt::enumDDResponseCodeType kind) {
  return kind >= ddt::ddrcTDATA_ENTRY_ERROR && kind <= ddt::ddrcTMISC_ERROR;
}

std::int32_t nearest(double v) { return roundToLong(v); }

// The definition of a data item by its place, from the first transaction whose item names one:
// an item that refers to a collection member is resolved only as the command runs, and a later
// transaction of the command names the same variable plainly. Raises when none does.
ComPtr<ddt::_CDefinition> itemDefinition(ddt::_CCommand* command, bool reply,
                                         std::int32_t position) {
  ComPtr<ddt::_CTransactionSet> transactions = command->Transactions();
  const std::int32_t count = transactions->Count();
  for (std::int32_t t = 1; t <= count; ++t) {
    ComPtr<ddt::_CDefinition> found;
    plat::ignoreErrors([&] {
      ComPtr<ddt::_CTransaction> transaction = transactions->Item(t);
      ComPtr<ddt::_CDataItemList> items = reply ? transaction->Reply() : transaction->Request();
      ComPtr<ddt::_CDefinition> d = items->Item(Variant(position))->Definition();
      if (!d->Name().empty()) found = d;
    });
    if (found) return found;
  }
  plat::raiseError(plat::rt::ObjectNotSet);
}

}  // namespace

ctrlSimulation::ctrlSimulation() {
  ScaleMode(plat::vbPixels);
  Size(kSimWidth, kSimHeight);
}

std::span<const plat::DesignedControl> ctrlSimulation::designedControls() const {
  return kSimulationDesign;
}

void ctrlSimulation::UserControl_InitProperties() {
  hookWheel();
  plat::ControlHost& c = Controls();
  graph_ = pages::addBarGraph(c);
  c.setHandler(kSimGraph, "SliderValueChange",
               [this](std::span<Variant> a) { WriteFixedCurrent(a[0].deref().toR8(), true); });
  graph_->SliderVisible(true);
  graph_->SliderEnabled(false);
  graph_->BorderStyle(0);
  graph_->BarColor(kYellow);
  graph_->ScaleInteractive(false);
  graph_->SetRange(0, 22);
  for (std::string_view label : {kSwitchLabel, kLampLabel}) {
    const std::string_view frame = label == kSwitchLabel ? kSwitchFrame : kLampFrame;
    const double inner = plat::getProperty(c.Item(frame), "ScaleWidth").toR8();
    plat::putProperty(c.Extender(label).get(), "Width", Variant(inner));
  }
  for (std::string_view name : kBoldFontControls)
    plat::ignoreErrors([&] {
      auto font = plat::query<plat::IFontObject>(
          plat::getProperty(c.Extender(name).get(), "Font").objectPtr());
      if (font) font->Bold(true);
    });
  plat::putProperty(c.Item(kSwitchImage), "Picture",
                    Variant::dispatch(ComPtr<plat::Unknown>(simulationSwitchPicture())));
  plat::putProperty(c.Item(kLampImage), "Picture",
                    Variant::dispatch(ComPtr<plat::Unknown>(fixedCurrentLampPicture())));
  c.setHandler(kSwitchImage, "MouseDown", [this](std::span<Variant> a) {
    const ComPtr<plat::IDispatch> image = Controls().Extender(kSwitchImage);
    pressLeft_ = plat::getProperty(image.get(), "Left").toR8();
    pressTop_ = plat::getProperty(image.get(), "Top").toR8();
    if (a[0].toI4() & plat::vbLeftButton) ShowSwitchState(true);
  });
  c.setHandler(kSwitchImage, "MouseUp", [this](std::span<Variant> a) {
    switchReleased(a[0].toI4(), static_cast<float>(a[2].toR8()), static_cast<float>(a[3].toR8()));
  });
  c.setHandler(kSwitchWindow, "KeyDown", [this](std::span<Variant> a) {
    const std::int32_t key = a[0].deref().toI4();
    if (key != 13 && key != 32) return;
    ToggleSimulation();
    ShowSwitchState(false);
  });
  c.setHandler(kSwitchWindow, "GotFocus", [this](std::span<Variant>) {
    plat::ControlHost& h = Controls();
    const double inner = plat::getProperty(h.Item(kSwitchWindow), "ScaleWidth").toR8();
    plat::putProperty(h.Extender(kSwitchImage).get(), "Left", Variant(-inner));
  });
  c.setHandler(kSwitchWindow, "LostFocus", [this](std::span<Variant>) {
    plat::putProperty(Controls().Extender(kSwitchImage).get(), "Left", Variant(0.0));
  });
  c.setHandler(kSimScroll, "Change", [this](std::span<Variant>) { layout(); });
  LoadCaptions();
  layout();
}

void ctrlSimulation::SetStartMenu(std::string_view) {
  language_ = pages::startLanguage(*this);
  LoadCaptions();
}

void ctrlSimulation::LanguageID(std::string_view v) {
  language_ = std::string(v);
  LoadCaptions();
}

// The captions of the numbered controls in the page's language; the bold fonts take the
// Cyrillic character set only for Russian, so that other languages keep their letters.
void ctrlSimulation::LoadCaptions() {
  plat::ControlHost& c = Controls();
  for (const CaptionNumber& n : kSimulationCaptions) {
    const std::string_view s = pages::libraryString(4000 + n.number);
    if (s.empty()) continue;
    plat::ignoreErrors([&] {
      plat::putProperty(c.Item(n.control), "Caption", Variant(pages::langText(s, language_)));
    });
  }
  pages::setFontsCharset(c, kBoldFontControls, pages::charsetOf(language_));
  // Before the first answer the loop current is shown as the edit items show a value not read
  // from the device yet (the state text of their icon), not as a number.
  if (graph_ && !loopShown_)
    plat::ignoreErrors([&] {
      const auto tools =
          plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
      graph_->NotRead(
          pages::langText(tools->AccessStandardString(kNotReadText).toText(), language_));
    });
}

ComPtr<ddt::_CCommand> ctrlSimulation::FindCommand(VXRHartComps::IDDComponents* c,
                                                   std::int32_t number) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = c->DDWorkerDB();
  ComPtr<VXRHartComps::IDDKernel> extension = c->DDKernelExtension();
  std::int32_t i = 0;
  while (i > -1) {
    i = db->FindNextObject(i + 1, ddt::ddoKCommandDef);
    if (i <= 0) continue;
    ComPtr<ddt::_CCommand> command = db->Object(Variant(i))->MakeCommand();
    ComPtr<ddt::_CCommand> safe = extension->GetSafeCommand(command->Definition().get());
    if (safe && safe->Number() == number) return safe;
  }
  return nullptr;
}

void ctrlSimulation::runHookMethod(VXRHartComps::IDDComponents* c, std::string_view name) {
  const auto d = pages::definition(name, ddt::ddoKMethodDef);
  ComPtr<ddt::_CObject> stored;
  plat::ignoreErrors([&] { stored = c->DDWorkerDB()->ReadObject(d.get()); });
  if (!stored) return;
  ComPtr<VXRHartComps::IDDKernel> extension = c->DDKernelExtension();
  ComPtr<ddt::_CMethod> method = extension->GetMethod(d.get());
  extension->ExecuteMethod(d.get(), method->MakeObject().get(), false);
}

void ctrlSimulation::RefreshAllData() {
  const pages::UpdateLock lock(lockUpdate_);
  ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this);
  if (!c) return;
  pages::RefreshTitle title(c.get());
  title.show();
  plat::ignoreErrors([&] {
    fixedCurrent_ = FindCommand(c.get(), kFixedCurrentNumber);
    if (fixedCurrent_) setPointName_ = itemDefinition(fixedCurrent_.get(), false, 1)->Name();
    ComPtr<ddt::_CCommand> loop = FindCommand(c.get(), kLoopCurrentNumber);
    if (!loop) return;
    ComPtr<ddt::_CDefinition> current = itemDefinition(loop.get(), true, 3);
    loopCurrentName_ = current->Name();
    deviceStatusName_ = itemDefinition(loop.get(), true, 2)->Name();
    ComPtr<ddt::_CVariable> v = c->DDKernelExtension()->GetVariable(current.get());
    if (!v) return;
    graph_->Label(pages::langText(v->Label(), language_));
    if (!v->VariableUnit().empty())
      graph_->Unit(pages::langText(v->VariableUnit(), language_));
    else if (!v->ConstantUnit().empty())
      graph_->Unit(pages::langText(v->ConstantUnit(), language_));
  });
  plat::ignoreErrors([&] {
    runHookMethod(c.get(), kPreSimulation);
    language_ = c->DDGUI()->LanguageID();
    LoadCaptions();
  });
  // The refresh cycle reads only a loop current that is not available: one the data set holds
  // already (read by the upload, as the dynamic variables of command 3 on some models) would
  // never be reported to the page, which shows it here instead.
  plat::ignoreErrors([&] {
    if (loopCurrentName_.empty()) return;
    const auto d = pages::definition(loopCurrentName_, ddt::ddoKVariableDef);
    if (ComPtr<ddt::_CObject> stored = c->DDWorkerDB()->ReadObject(d.get()))
      showLoopCurrent(stored->MakeVariable().get());
  });
  title.showAgain();
}

void ctrlSimulation::CollectRefreshData(ddt::_CDefinitionSet* DynData) {
  if (lockUpdate_) return;
  DynData->Insert(pages::definition(loopCurrentName_, ddt::ddoKVariableDef).get());
}

void ctrlSimulation::ShowObject(ddt::_CObject* DDObject) {
  if (lockUpdate_) return;
  const std::string n = DDObject->ObjectDefinition()->Name();
  if (n == loopCurrentName_) {
    showLoopCurrent(DDObject->MakeVariable().get());
  } else if (n == deviceStatusName_) {
    ComPtr<ddt::_CVariable> v = DDObject->MakeVariable();
    if (!v->Available() || v->ToBeWritten()) return;
    const std::int32_t status = v->Value().toI4();
    if (status < 0 || status > 255) plat::raiseError(plat::rt::Overflow);
    outputFixed_ = modRangeCalc::GetBit(static_cast<std::uint8_t>(status), kFixedBit) == 1;
    ShowFixedCurrentState();
  }
}

void ctrlSimulation::showLoopCurrent(ddt::_CVariable* v) {
  if (!v->Available() || v->ToBeWritten()) return;
  graph_->Value(v->Value().toR8());
  loopShown_ = true;
}

void ctrlSimulation::ToggleSimulation() {
  simulationOn_ = !simulationOn_;
  graph_->SliderEnabled(simulationOn_);
  WriteFixedCurrent(simulationOn_ ? graph_->SliderValue() : 0, true);
}

void ctrlSimulation::WriteFixedCurrent(double value, bool async) {
  ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this);
  if (!c) return;
  const pages::UpdateLock lock(lockUpdate_);
  // A write that fails is not reported: a device's refusal comes back through the life signal.
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDKernel> extension = c->DDKernelExtension();
    if (!fixedCurrent_) plat::raiseError(plat::rt::ObjectNotSet);
    auto td = ddt::create<ddt::_CTransactionDef>();
    td->Command(extension->GetCommand(fixedCurrent_->Definition().get()).get());
    c->DDWorkerDB()->WriteValue(pages::definition(setPointName_, ddt::ddoKVariableDef).get(),
                                Variant(value));
    const std::int16_t first = fixedCurrent_->Transactions()->Item(1)->TNo();
    td->Number(first);
    if (async) {
      extension->AsyncExecuteCommandStart(td.get());
    } else {
      fixedCurrent_ = c->DDKernel()->GetCommand(fixedCurrent_->Definition().get());
      extension->ExecuteCommand(fixedCurrent_.get(), fixedCurrent_->Transactions()->Item(1)->TNo());
    }
  });
}

void ctrlSimulation::LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                                const Variant& SignalObject) {
  if (LifeSignalCode != VXRHartComps::glsAsyncCommunicationFinished || !fixedCurrent_) return;
  const Variant signal = SignalObject.deref();
  auto td = plat::query<ddt::_CTransactionDef>(signal.isObject() ? signal.objectPtr() : nullptr);
  if (!td) return;
  ComPtr<ddt::_CCommand> command = td->Command();
  if (!command || !command->Definition()->Compare(fixedCurrent_->Definition().get())) return;
  ComPtr<ddt::_CDataItem> item;
  plat::ignoreErrors(
      [&] { item = command->Transactions()->FindItem(td->Number())->Reply()->Item(Variant(1)); });
  if (!item) return;
  std::string text;
  plat::ignoreErrors([&] {
    const auto code = static_cast<std::int16_t>(item->Variable()->Value().toI4());
    ComPtr<ddt::_CResponseCode> r = command->ResponseCodes()->FindItem(code);
    if (r && isErrorKind(r->Kind())) text = pages::langText(r->Description(), language_);
  });
  plat::Unknown* box = Controls().Item(kErrorBox);
  if (plat::getProperty(box, "Text").toText() != text) {
    plat::putProperty(box, "Text", Variant(text));
    layout();
  }
  ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this);
  if (!c) return;
  c->DDWorkerDB()->SetVariableAvailable(
      pages::definition(loopCurrentName_, ddt::ddoKVariableDef).get(), false);
}

bool ctrlSimulation::QueryClose() {
  unhookWheel();
  {
    const pages::UpdateLock lock(lockUpdate_);
    if (simulationOn_) WriteFixedCurrent(0, false);
    plat::ignoreErrors([&] {
      if (ComPtr<VXRHartComps::IDDComponents> c = pages::pageComponents(*this))
        runHookMethod(c.get(), kPostSimulation);
    });
  }
  return false;
}

void ctrlSimulation::ShowFixedCurrentState() {
  plat::putProperty(Controls().Extender(kLampImage).get(), "Top",
                    Variant(outputFixed_ ? -double{kLampCellHeight} : 0.0));
}

void ctrlSimulation::ShowSwitchState(bool pressed) {
  const double top = pressed ? -kSwitchCellHeight : simulationOn_ ? -2.0 * kSwitchCellHeight : 0;
  plat::putProperty(Controls().Extender(kSwitchImage).get(), "Top", Variant(top));
}

// A release on the switch picture: the focus to the switch; a left release inside the switch's
// window toggles. X and Y come in the window's pixels from the picture's place at the press
// (before the pressed cell and the focus moved it).
void ctrlSimulation::switchReleased(int button, float x, float y) {
  plat::ControlHost& c = Controls();
  const std::int32_t px = nearest(pressLeft_ + x), py = nearest(pressTop_ + y);
  plat::ignoreErrors([&] { plat::callByName(c.Extender(kSwitchWindow).get(), "SetFocus", {}); });
  if (button & plat::vbLeftButton) {
    const ComPtr<plat::IDispatch> window = c.Extender(kSwitchWindow);
    const double width = plat::getProperty(window.get(), "Width").toR8();
    const double height = plat::getProperty(window.get(), "Height").toR8();
    if (px >= 0 && px <= width && py >= 0 && py <= height) ToggleSimulation();
  }
  ShowSwitchState(false);
}

plat::LRESULT ctrlSimulation::MouseWheel(plat::UINT, plat::WPARAM wParam, plat::LPARAM) {
  pages::wheelStep(Controls(), kSimScroll, wParam);
  return 0;
}

void ctrlSimulation::layout() {
  plat::ControlHost& c = Controls();
  const auto need =
      static_cast<float>(c.Width(kSwitchFrame) + c.Width(kLampFrame) + 12 + c.Width(kSimScroll));
  if (need > ScaleWidth()) {
    const double border = Width() / 15.0 - ScaleWidth();
    Size(nearest((need + border) * 15), Height());
    return;
  }
  plat::Unknown* box = c.Item(kErrorBox);
  const bool error = !plat::getProperty(box, "Text").toText().empty();
  std::int32_t total = nearest(c.Height(kSimGraph) + (c.Height(kLampFrame) + 12));
  if (error) total = nearest(c.Height(kErrorBox) + (total + 4));
  std::int32_t shift = 0, right = 0;
  plat::Unknown* scroll = c.Item(kSimScroll);
  if (ScaleHeight() < total) {
    c.Visible(kSimScroll, true);
    const double scrollWidth = c.Width(kSimScroll);
    c.Move(kSimScroll, ScaleWidth() - scrollWidth, 0, scrollWidth, ScaleHeight());
    plat::putProperty(scroll, "Min", Variant(0));
    const std::int32_t max = nearest((total - ScaleHeight()) / 4);
    plat::putProperty(scroll, "Max", Variant(max));
    std::int32_t value = plat::getProperty(scroll, "Value").toI4();
    if (value < 0) plat::putProperty(scroll, "Value", Variant(value = 0));
    if (value > max) plat::putProperty(scroll, "Value", Variant(value = max));
    shift = -4 * value;
    right = nearest(c.Left(kSimScroll));
  } else {
    c.Visible(kSimScroll, false);
    right = nearest(ScaleWidth());
  }
  c.Move(kLampFrame, (right - 4) - c.Width(kLampFrame), shift + 4, c.Width(kLampFrame),
         c.Height(kLampFrame));
  c.Move(kSwitchFrame, 4, shift + 4, c.Width(kSwitchFrame), c.Height(kSwitchFrame));
  c.Move(kSimGraph, 4, c.Top(kSwitchFrame) + c.Height(kSwitchFrame) + 4, right - 8,
         c.Height(kSimGraph));
  if (error) {
    c.Visible(kErrorBox, true);
    c.Move(kErrorBox, 4, c.Top(kSimGraph) + c.Height(kSimGraph) + 4, right - 8,
           c.Height(kErrorBox));
  } else {
    c.Visible(kErrorBox, false);
  }
}

}  // namespace VXRHCRVH__000Ctrl
