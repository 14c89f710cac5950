#include "stdctrl/observe/src/page_support.h"

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/library_tools.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl::pages {

using plat::ComPtr;
using plat::Variant;

namespace {

// The model's kernel, none where the model fails to give it (the title then shows nothing).
ComPtr<VXRHartComps::IDDKernel> kernelOf(VXRHartComps::IDDComponents* model) {
  ComPtr<VXRHartComps::IDDKernel> kernel;
  plat::ignoreErrors([&] { kernel = model->DDKernel(); });
  return kernel;
}

// The library's string table as the library hands it over when it loads.
std::string_view (*stringLookup)(std::int32_t) noexcept = nullptr;

// The library's Tools object of the thread, made on first use.
VXRHCRVH__000Vav::_Tools* pageTools() {
  thread_local ComPtr<VXRHCRVH__000Vav::_Tools> tools;
  if (!tools) tools = plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
  return tools.get();
}

ComPtr<plat::Unknown> parentOf(plat::UserControl& control) {
  ComPtr<plat::Unknown> parent;
  plat::ignoreErrors([&] { parent = control.Parent().objectPtr(); });
  return parent;
}

}  // namespace

ComPtr<VXRHartComps::IDDComponents> pageComponents(plat::UserControl& page) {
  ComPtr<VXRHartComps::IDDComponents> model;
  plat::ignoreErrors([&] {
    if (auto container = plat::query<VXRHCRVH__000Vav::IGuiContainer>(parentOf(page).get()))
      model = container->GetComponentModel(true);
  });
  return model;
}

std::string parentLanguage(plat::UserControl& control) {
  std::string language;
  plat::ignoreErrors([&] {
    if (auto gui = plat::query<VXRHartComps::IDDDTMGUI>(parentOf(control).get()))
      language = gui->LanguageID();
  });
  return language;
}

std::string startLanguage(plat::UserControl& page) {
  std::string language = "en";
  plat::ignoreErrors([&] {
    if (auto gui = plat::query<VXRHartComps::IDDDTMGUI>(parentOf(page).get()))
      language = gui->LanguageID();
  });
  return language;
}

std::string langText(std::string_view text, std::string_view language) {
  return pageTools()->LangText(text, Variant(std::string(language.empty() ? "en" : language)));
}

void setLibraryStrings(std::string_view (*lookup)(std::int32_t) noexcept) { stringLookup = lookup; }

std::string_view libraryString(std::int32_t id) {
  return stringLookup ? stringLookup(id) : std::string_view();
}

ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name,
                                              VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

RefreshTitle::RefreshTitle(VXRHartComps::IDDComponents* model) : title_(kernelOf(model).get()) {}

void RefreshTitle::show() {
  title_.show(Variant(kProgressTitleValue), ProgressTitle::Failures::Ignored);
}

void RefreshTitle::showAgain() { title_.showAgain(ProgressTitle::Failures::Ignored, false); }

void wheelStep(plat::ControlHost& controls, std::string_view scrollBar, plat::WPARAM wParam) {
  if (!controls.Visible(scrollBar)) return;
  plat::Unknown* bar = controls.Item(scrollBar);
  const auto delta = static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam));
  const std::int32_t value = plat::getProperty(bar, "Value").toI4();
  if (delta > 0 && value > 0)
    plat::putProperty(bar, "Value", Variant(value - 1));
  else if (delta < 0 && value < plat::getProperty(bar, "Max").toI4())
    plat::putProperty(bar, "Value", Variant(value + 1));
}

ComPtr<_ctrlBarGraph> addBarGraph(plat::ControlHost& controls) {
  controls.Add(kBarGraphProgId, kBarGraphName);
  controls.Visible(kBarGraphName, true);
  controls.ZOrder(kBarGraphName, 0);
  return plat::query<_ctrlBarGraph>(controls.Item(kBarGraphName));
}

void setFontsCharset(plat::ControlHost& controls, std::span<const std::string_view> names,
                     std::uint8_t charset) {
  for (std::string_view name : names)
    plat::ignoreErrors([&] {
      auto font = plat::query<plat::IFontObject>(
          plat::getProperty(controls.Extender(name).get(), "Font").objectPtr());
      if (font && font->Charset() != charset) font->Charset(charset);
    });
}

}  // namespace VXRHCRVH__000Ctrl::pages
