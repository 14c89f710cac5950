// The test compare window: its controls and what each button calls.
#include "stdlib/jobs/test_compare_form.h"

#include <filesystem>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/streams.h"
#include "platform/dispatch/dispatch.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdlib/hostdata/dialog_provider.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::string_view kDialogPrompt =
    "Hello World  Hello World !!! Hello World  Hello World !!! Hello World  Hello World !!! "
    "Hello World  Hello World !!! Hello World  Hello World !!! Hello World  Hello World !!!";

constexpr plat::DesignProperty kTcLabel1[] = {{"Caption", "TAG of Second Device"}};
constexpr plat::DesignProperty kTcText1[] = {{"Text", "Text1"}};
constexpr plat::DesignProperty kTcLabel2[] = {{"Caption", "Result"}};
constexpr plat::DesignProperty kTcText2[] = {
    {"Text", "Text2"}, {"MultiLine", true}, {"ScrollBars", 2}};
constexpr plat::DesignProperty kTcCompare[] = {{"Caption", "Compare"}};
constexpr plat::DesignProperty kTcClear[] = {{"Caption", "Clear"}};
constexpr plat::DesignProperty kTcVerify[] = {{"Caption", "Verify"}};
constexpr plat::DesignProperty kTcOnline[] = {{"Caption", "Online Compare"}};
constexpr plat::DesignProperty kTcStatus[] = {{"Caption", "Device Status"}};
constexpr plat::DesignProperty kTcDocumentation[] = {{"Caption", "Documentation"}};
constexpr plat::DesignProperty kTcExport[] = {{"Caption", "Export"}};
constexpr plat::DesignProperty kTcImport[] = {{"Caption", "Import"}};
constexpr plat::DesignProperty kTcDialog[] = {{"Caption", "Dialog"}};
constexpr plat::DesignProperty kTcCommand1[] = {{"Caption", "Command1"}};
constexpr plat::DesignProperty kTcGet[] = {{"Caption", "Get"}};
constexpr plat::DesignProperty kTcSet[] = {{"Caption", "Set"}};
constexpr plat::DesignProperty kTcLock[] = {{"Caption", "Lock"}};
constexpr plat::DesignProperty kTcUnlock[] = {{"Caption", "Unlock"}};

// The controls in the order of their table; the buttons in two columns on the right.
constexpr std::int32_t kTcButtonLeft = 7320, kTcButtonWidth = 1455, kTcButtonHeight = 375,
                       kTcRow = 435;
constexpr std::int32_t buttonLeft(int i) { return kTcButtonLeft + (i % 2) * (kTcButtonWidth + 90); }
constexpr std::int32_t buttonTop(int i) { return 120 + (i / 2) * kTcRow; }

// clang-format off
constexpr plat::DesignedControl kTestCompareDesign[] = {
    {"Label1", plat::ui::kLabelProgId, "", 120, 120, 3000, 255, kTcLabel1},
    {"Text1", plat::ui::kTextBoxProgId, "", 120, 405, 3000, 315, kTcText1},
    {"Label2", plat::ui::kLabelProgId, "", 120, 840, 3000, 255, kTcLabel2},
    {"List1", plat::ui::kListBoxProgId, "", 120, 1125, 3000, 3000},
    {"Text2", plat::ui::kTextBoxProgId, "", 3240, 120, 3960, 4005, kTcText2},
    {"cmdCompare", plat::ui::kCommandButtonProgId, "", buttonLeft(0), buttonTop(0), kTcButtonWidth, kTcButtonHeight, kTcCompare},
    {"cmdClear", plat::ui::kCommandButtonProgId, "", buttonLeft(1), buttonTop(1), kTcButtonWidth, kTcButtonHeight, kTcClear},
    {"cmdVerify", plat::ui::kCommandButtonProgId, "", buttonLeft(2), buttonTop(2), kTcButtonWidth, kTcButtonHeight, kTcVerify},
    {"cmdOnlineCompare", plat::ui::kCommandButtonProgId, "", buttonLeft(3), buttonTop(3), kTcButtonWidth, kTcButtonHeight, kTcOnline},
    {"cmdDeviceStatus", plat::ui::kCommandButtonProgId, "", buttonLeft(4), buttonTop(4), kTcButtonWidth, kTcButtonHeight, kTcStatus},
    {"cmdDocumentation", plat::ui::kCommandButtonProgId, "", buttonLeft(5), buttonTop(5), kTcButtonWidth, kTcButtonHeight, kTcDocumentation},
    {"cmdExport", plat::ui::kCommandButtonProgId, "", buttonLeft(6), buttonTop(6), kTcButtonWidth, kTcButtonHeight, kTcExport},
    {"cmdImport", plat::ui::kCommandButtonProgId, "", buttonLeft(7), buttonTop(7), kTcButtonWidth, kTcButtonHeight, kTcImport},
    {"cmdDialog", plat::ui::kCommandButtonProgId, "", buttonLeft(8), buttonTop(8), kTcButtonWidth, kTcButtonHeight, kTcDialog},
    {"Command1", plat::ui::kCommandButtonProgId, "", buttonLeft(9), buttonTop(9), kTcButtonWidth, kTcButtonHeight, kTcCommand1},
    {"Command2", plat::ui::kCommandButtonProgId, "", buttonLeft(10), buttonTop(10), kTcButtonWidth, kTcButtonHeight, kTcGet},
    {"Command3", plat::ui::kCommandButtonProgId, "", buttonLeft(11), buttonTop(11), kTcButtonWidth, kTcButtonHeight, kTcSet},
    {"Command4", plat::ui::kCommandButtonProgId, "", buttonLeft(12), buttonTop(12), kTcButtonWidth, kTcButtonHeight, kTcLock},
    {"Command5", plat::ui::kCommandButtonProgId, "", buttonLeft(13), buttonTop(13), kTcButtonWidth, kTcButtonHeight, kTcUnlock},
};
// clang-format on

constexpr std::string_view kTcEqual = "EQUAL", kTcNotEqual = "NOT EQUAL";

}  // namespace

frmTestCompare::frmTestCompare() {
  Caption("Form1");
  Move(0, 0, buttonLeft(1) + kTcButtonWidth + 120, 4245);
}

void frmTestCompare::systemTag(std::string_view text) {
  Caption("System TAG is " + std::string(text));
}

std::string frmTestCompare::exchangeFile() {
  return plat::joinPath(plat::moduleFolderOf(reinterpret_cast<const void*>(&exchangeFile)),
                        kTestCompareFile);
}

std::span<const plat::DesignedControl> frmTestCompare::designedControls() const {
  return kTestCompareDesign;
}

template <class I>
ComPtr<I> frmTestCompare::face() const {
  auto f = plat::query<I>(dtm_.get());
  if (!f)
    plat::raiseError(plat::rt::ObjectNotSet, "frmTestCompare",
                     "Object variable or With block variable not set");
  return f;
}

void frmTestCompare::addLine(std::string_view line) {
  plat::callByName(Controls().Extender("List1").get(), "AddItem", {Variant(line)});
}

std::string frmTestCompare::text(std::string_view control) {
  return plat::getProperty(Controls().Extender(control).get(), "Text").toText();
}

void frmTestCompare::text(std::string_view control, std::string_view value) {
  plat::putProperty(Controls().Extender(control).get(), "Text", Variant(value));
}

void frmTestCompare::Form_Load() {
  plat::ControlHost& c = Controls();
  using Step = void (frmTestCompare::*)();
  struct Handler {
    std::string_view button;
    Step step;
  };
  static constexpr Handler kHandlers[] = {
      {"cmdCompare", &frmTestCompare::compare},
      {"cmdVerify", &frmTestCompare::verify},
      {"cmdDocumentation", &frmTestCompare::documentation},
      {"cmdExport", &frmTestCompare::exportData},
      {"cmdImport", &frmTestCompare::importData},
      {"cmdDialog", &frmTestCompare::dialog},
  };
  for (const Handler& h : kHandlers)
    c.setHandler(h.button, "Click", [this, step = h.step](std::span<Variant>) { (this->*step)(); });
  c.setHandler("cmdClear", "Click", [this](std::span<Variant>) {
    text("Text1", "");
    plat::callByName(Controls().Extender("List1").get(), "Clear", {});
  });
  c.setHandler("cmdOnlineCompare", "Click", [this](std::span<Variant>) {
    std::string result;
    plat::check(face<FDT::IDtmOnlineDiagnosis>()->Compare(&result));
  });
  c.setHandler("cmdDeviceStatus", "Click", [this](std::span<Variant>) {
    std::string result;
    plat::check(face<FDT::IDtmOnlineDiagnosis>()->GetDeviceStatus(&result));
  });
  c.setHandler("Command1", "Click", [this](std::span<Variant>) {
    ComPtr<FDT::IFdtChannelCollection> channels;
    plat::check(face<FDT::IDtmChannel>()->GetChannels(channels.put()));
  });
  c.setHandler("Command2", "Click", [this](std::span<Variant>) {
    std::string document;
    plat::check(face<FDT::IDtmParameter>()->GetParameters("FDT", &document));
    text("Text2", document);
  });
  c.setHandler("Command3", "Click", [this](std::span<Variant>) {
    FDT::FdtBool ok = 0;
    plat::check(face<FDT::IDtmParameter>()->SetParameters("FDT", text("Text2"), &ok));
  });
  c.setHandler("Command4", "Click", [this](std::span<Variant>) { lock(true); });
  c.setHandler("Command5", "Click", [this](std::span<Variant>) { lock(false); });
}

void frmTestCompare::compare() {
  auto diagnosis = face<FDT::IDtmDiagnosis>();
  FDT::FdtBool ok = 0;
  addLine("Init Diagnosis Functions");
  addLine("Compare current unit with " + text("Text1"));
  plat::check(diagnosis->InitCompare(text("Text1"), &ok));
  addLine("Done.");
  addLine("Comparing ....");
  ok = 0;
  plat::check(diagnosis->Compare(&ok));
  addLine(ok ? kTcEqual : kTcNotEqual);
  addLine("Done.");
  addLine("Release Diagnosis Functions");
  plat::check(diagnosis->ReleaseCompare(&ok));
  addLine("Done.");
  addLine("Finished.");
}

void frmTestCompare::verify() {
  auto diagnosis = face<FDT::IDtmDiagnosis>();
  addLine("Start Verify process");
  FDT::FdtBool ok = 0;
  plat::check(diagnosis->Verify(&ok));
  addLine(ok ? kTcEqual : kTcNotEqual);
  addLine("Finished.");
}

void frmTestCompare::documentation() {
  std::string folder;
  const std::string functionCall = xmlTools::ReadTemplateFile("Func.XML", folder);
  std::string document;
  plat::check(face<FDT::IDtmDocumentation>()->GetDocumentation(functionCall, &document));
}

void frmTestCompare::exportData() {
  ComPtr<plat::MemoryStream> stream = plat::makeMemoryStream();
  FDT::FdtBool ok = 0;
  plat::check(face<FDT::IDtmImportExport>()->Export(stream.get(), &ok));
  const std::string file = exchangeFile();
  // A first export finds no file to delete.
  std::error_code gone;
  std::filesystem::remove(plat::resolvePath(file), gone);
  const std::vector<std::uint8_t>& block = stream->bytes();
  plat::writeFile(file,
                  std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
}

void frmTestCompare::importData() {
  const std::string bytes = plat::readFile(exchangeFile());
  ComPtr<plat::MemoryStream> stream = plat::makeMemoryStream(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  FDT::FdtBool ok = 0;
  plat::check(face<FDT::IDtmImportExport>()->Import(stream.get(), &ok));
}

void frmTestCompare::dialog() {
  auto provider = face<IFdtModelProvider>();
  modelProvider_ = provider;
  auto dialogProvider = plat::makeObject<clsFdtDialogProvider>();
  dialogProvider->Initialize(provider.get());
  ComPtr<VXRHartComps::IDDComponents> offline = provider->OfflineComponentsObject();
  auto gui = plat::query<VXRHartComps::IDDDTMGUI>(
      static_cast<_clsFdtDialogProvider*>(dialogProvider.get()));
  gui->ComponentModel(offline.get());
  gui->LanguageID("en");
  const bool longTag =
      RegUtil::GetDriverSetting(offline.get(), "UseLongTag", Variant(std::int32_t{0})).toR8() != 0;
  auto definition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  definition->Initialize(longTag ? "longTag" : "tag", VXRHartTypes::ddoKVariableDef);
  ComPtr<VXRHartTypes::_CVariable> tag = offline->DDKernel()->ReadVariable(definition.get());
  if (!tag)
    plat::raiseError(plat::rt::ObjectNotSet, "frmTestCompare",
                     "Object variable or With block variable not set");
  tag->Value(Variant("TAG"));
  std::int32_t displayId = 1;
  gui->ShowUserMessage(displayId, static_cast<VXRHartComps::enumDDMessageIcon>(32), "Test Dialog!",
                       kDialogPrompt, "", -1, tag.get());
}

void frmTestCompare::lock(bool on) {
  auto events = face<FDT::IFdtEvents>();
  if (on) {
    plat::check(events->OnLockDataSet("3", kTestLockUser));
  } else {
    FDT::FdtBool ok = 0;
    plat::check(events->OnUnlockDataSet("3", kTestLockUser, &ok));
  }
}

}  // namespace VXRHCRVH__000Vav
