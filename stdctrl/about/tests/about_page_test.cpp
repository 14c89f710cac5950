// The about page hosted on a form through the harness, bound to the business object of an
// instance of the tests' driver on the stand-in frame: Init and release, the fill, the
// language and the fixed size.
#include <gtest/gtest.h>

#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/model_provider.h"
#include "platform/draw/font_object.h"
#include "stdctrl/about/about_page.h"
#include "stdctrl/tests/container_fixture.h"
#include "testing/error_of.h"

namespace container_tests {
namespace {

using VXRHCRVH__000Ctrl::ctrlAbout;

// The test driver's key as the version code reads it.
const std::string kAboutDriverKey = kDriverKeyPath;

class AboutPageTest : public ContainerTest {
 protected:
  struct Page {
    std::unique_ptr<plat::Form> form;
    ctrlAbout* about = nullptr;
    ComPtr<FDT::IDtmActiveXControl> control;
  };
  Page& page() {
    auto p = std::make_unique<Page>();
    p->form = std::make_unique<plat::Form>();
    p->form->Show();
    plat::IHostedControl* c = p->form->Controls().Add(VXRHCRVH__000Ctrl::kAboutProgId, "about");
    p->form->Controls().Visible("about", true);
    p->about = dynamic_cast<ctrlAbout*>(c);
    p->control = plat::query<FDT::IDtmActiveXControl>(c);
    pages_.push_back(std::move(p));
    return *pages_.back();
  }
  static bool initPage(Page& p, FDT::IDtm* dtm, std::string_view call = functionCall("4096")) {
    FDT::FdtBool ok = 0;
    plat::check(p.control->Init("{ABOUT-1}", call, dtm, &ok));
    return ok != 0;
  }
  static std::string text(Page& p, std::string_view control, std::string_view property) {
    return plat::getProperty(p.about->Controls().Extender(control).get(), property).toText();
  }
  static std::int32_t charset(Page& p, std::string_view control) {
    auto font = plat::query<plat::IFontObject>(
        plat::getProperty(p.about->Controls().Extender(control).get(), "Font").objectPtr());
    return font ? font->Charset() : -1;
  }
  static bool registered(FDT::IDtm* dtm, ctrlAbout* about) {
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm);
    ComPtr<VXRHartComps::IDDDTMGUI> manager = provider->OfflineComponentsObject()->DDGUI();
    // A registered control gets the manager's language when it changes.
    about->LanguageID("xx");
    manager->LanguageID("de");
    const bool got = about->LanguageID() == "de";
    manager->LanguageID("en");
    return got;
  }
  // The frame releases its windows before the instances, as a frame does.
  ~AboutPageTest() override {
    for (auto& p : pages_) {
      FDT::FdtBool ok = 0;
      p->control->PrepareToRelease(&ok);
      p->form.reset();
    }
    pages_.clear();
  }

  std::vector<std::unique_ptr<Page>> pages_;
};

TEST_F(AboutPageTest, InitFillsThePageThroughTheGuiManagersLanguage) {
  plat::registry().createKey(kAboutDriverKey).setString("DDVersion", "2-000099-00AB-02-01");
  plat::registry().createKey(kAboutDriverKey).setString("SDKVersion", "2.0.7");
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  EXPECT_EQ(p.about->LanguageID(), "en");
  EXPECT_EQ(text(p, "txtDevice", "Text"), "Test device");
  EXPECT_EQ(text(p, "txtManufacturer", "Text"), "Corvane");
  EXPECT_EQ(text(p, "txtDDVersion", "Text"), "000099-00AB-02-01");
  // The test driver's version 1.0, the library's, the registry's SDK version.
  const std::string library = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm)->LocalVersion();
  ASSERT_FALSE(library.empty());
  EXPECT_TRUE(text(p, "txtVersion", "Text").starts_with("H/000099/00AB/0201S/0100?\?\?\?-"))
      << text(p, "txtVersion", "Text");
  EXPECT_TRUE(text(p, "txtVersion", "Text").ends_with("-02000007"));
  EXPECT_EQ(text(p, "txtDevCode", "Text"), "/VXRHCRVTestDriver") << "the platform's separator";
  EXPECT_FALSE(text(p, "txtStandardCode", "Text").empty());
  struct Caption {
    std::string_view label, caption;
  };
  const Caption captions[] = {
      {"lblDevice", "Device"},
      {"lblManufacturer", "Manufacturer:"},
      {"lblVersion", "Version:"},
      {"lblDDVersion", "Device Description Version:"},
      {"lblInstallPathHead", "Installation Paths:"},
      {"lblStandardCode", "Standard Code:"},
      {"lblDevCode", "Device Code:"},
      {"lblGenerated", "This DTM was automatically generated with"},
      {"lblFDTDTM", "FDT 1.2 DTM"},
  };
  for (const Caption& c : captions) EXPECT_EQ(text(p, c.label, "Caption"), c.caption) << c.label;
  // The test driver's own icon, the big picture falling back on it.
  EXPECT_FALSE(
      plat::getProperty(p.about->Controls().Extender("picDevice").get(), "Picture").isEmpty());
  EXPECT_TRUE(registered(dtm.get(), p.about));
}

TEST_F(AboutPageTest, InitRefusesWithoutDtmIdentifierOrTheBusinessObjectsConsent) {
  setting(kDriverKeyPath, "EnableMultipleInstances", 0);
  ComPtr<FDT::IDtm> dtm = instance();
  Page& first = page();
  EXPECT_FALSE(initPage(first, nullptr));
  EXPECT_FALSE(initPage(first, dtm.get(), R"(<FDT><FDTFunctionCall functionId="4096"/></FDT>)"));
  EXPECT_EQ(first.about->LanguageID(), "") << "nothing filled";
  ASSERT_TRUE(initPage(first, dtm.get()));
  // The business object keeps one window a function.
  Page& second = page();
  EXPECT_FALSE(initPage(second, dtm.get()));
  EXPECT_EQ(second.about->LanguageID(), "");
  FDT::FdtBool ok = 0;
  EXPECT_EQ(static_cast<std::uint32_t>(second.control->Init(
                "{I}", R"(<FDT func:functionId="99999999999"/>)", dtm.get(), &ok)),
            0x80041004u);
}

TEST_F(AboutPageTest, TheSameLanguageAgainDoesNotFillThePageAgain) {
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  plat::registry().createKey(kAboutDriverKey).setString("DDVersion", "2-1-2-3-4");
  p.about->LanguageID("en");
  EXPECT_EQ(text(p, "txtDDVersion", "Text"), "");
  p.about->LanguageID("de");
  EXPECT_EQ(text(p, "txtDDVersion", "Text"), "1-2-3-4");
  EXPECT_EQ(text(p, "lblDevice", "Caption"), "für Gerät");
  EXPECT_EQ(text(p, "lblVersion", "Caption"), "Version:") << "no German part";
  EXPECT_EQ(text(p, "lblGenerated", "Caption"), "Der DTM wurde generiert mit");
}

TEST_F(AboutPageTest, RussianSetsTheCyrillicCharacterSetOnTheListedControls) {
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  const std::string_view listed[] = {
      "lblDevice",    "txtDevice",          "lblDescripition", "txtManufacturer", "txtVersion",
      "txtDDVersion", "txtStandardCode",    "txtDevCode",      "lblManufacturer", "lblVersion",
      "lblDDVersion", "lblInstallPathHead", "lblStandardCode", "lblDevCode",      "lblGenerated"};
  struct Case {
    std::string_view language;
    std::int32_t charset;
  };
  for (const Case c : {Case{"ru", 204}, Case{"RU", 0}, Case{"ru", 204}, Case{"de", 0}}) {
    p.about->LanguageID(c.language);
    for (std::string_view control : listed)
      EXPECT_EQ(charset(p, control), c.charset) << c.language << " " << control;
    EXPECT_EQ(charset(p, "Label1"), 0) << c.language << ": not listed";
    EXPECT_EQ(charset(p, "lblFDTDTM"), 0) << c.language << ": not listed";
  }
  p.about->LanguageID("ru");
  EXPECT_EQ(text(p, "lblManufacturer", "Caption"), "Изготовитель:");
}

TEST_F(AboutPageTest, ThePageKeepsItsDesignSizeWhenItsContainerResizesIt) {
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  const struct {
    std::int32_t width, height;
  } sizes[] = {{3000, 2000}, {12000, 9000}, {VXRHCRVH__000Ctrl::kAboutWidth, 100}};
  for (const auto& s : sizes) {
    p.form->Controls().Move("about", 0, 0, s.width, s.height);
    ui.pump();
    EXPECT_EQ(p.about->Width(), VXRHCRVH__000Ctrl::kAboutWidth) << s.width;
    EXPECT_EQ(p.about->Height(), VXRHCRVH__000Ctrl::kAboutHeight) << s.height;
    EXPECT_EQ(p.form->Controls().Width("about"), VXRHCRVH__000Ctrl::kAboutWidth);
  }
}

TEST_F(AboutPageTest, PrepareToReleaseTellsTheFrameAndTheBusinessObjectAndLeavesTheManager) {
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(p.control->PrepareToRelease(&ok), plat::S_OK);
  EXPECT_NE(ok, 0);
  EXPECT_NE(std::find(frame->calls().begin(), frame->calls().end(),
                      "OnInvokedFunctionFinished DTM1 {ABOUT-1} 1"),
            frame->calls().end());
  EXPECT_FALSE(registered(dtm.get(), p.about));
  // The business object let the window go: the function opens again.
  Page& again = page();
  EXPECT_TRUE(initPage(again, dtm.get()));
  // Released once more, without its DTM, the page only agrees.
  ok = 0;
  ASSERT_EQ(p.control->PrepareToRelease(&ok), plat::S_OK);
  EXPECT_NE(ok, 0);
}

TEST_F(AboutPageTest, TheOtherMembersDoNothing) {
  ComPtr<FDT::IDtm> dtm = instance();
  Page& p = page();
  ASSERT_TRUE(initPage(p, dtm.get()));
  auto gui =
      plat::query<VXRHartComps::IDDDTMGUI>(static_cast<VXRHCRVH__000Ctrl::_ctrlAbout*>(p.about));
  auto container = plat::query<VXRHCRVH__000Vav::IGuiContainer>(
      static_cast<VXRHCRVH__000Ctrl::_ctrlAbout*>(p.about));
  ASSERT_TRUE(gui && container);
  std::int32_t display = -1;
  EXPECT_EQ(gui->ShowUserMessage(display, VXRHartComps::ddmiInformation, "t", "p", "", -1, nullptr),
            0);
  EXPECT_EQ(display, -1);
  EXPECT_TRUE(gui->GetObjectValue(nullptr).isEmpty());
  EXPECT_FALSE(gui->ComponentModel());
  EXPECT_FALSE(gui->IsUILocked());
  EXPECT_EQ(gui->SetUILock(), 0);
  container->LockControls(true);
  EXPECT_FALSE(container->LockControls());
  container->SyncProcessLock(true);
  EXPECT_FALSE(container->SyncProcessLock());
  EXPECT_FALSE(container->GetComponentModel(true));
  container->BottomBarStyle(static_cast<VXRHCRVH__000Vav::enumBottomBarStyle>(2));
  EXPECT_EQ(container->BottomBarStyle(), 0);
}

}  // namespace
}  // namespace container_tests
