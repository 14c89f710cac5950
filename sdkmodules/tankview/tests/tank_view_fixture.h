// The tank view hosted on a shown form, initialised with the scripted SDK manager over a data
// folder of the test's own (a configuration, the messages file and small pictures), on the
// manual clock of the harness and the deterministic text metric.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "sdkmodules/tankview/src/tank_view.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace tank_view_tests {

namespace sdk = SdkTypeCatalog;
using CRVTankView_E4::ctlTankView;
using plat::Variant;

// The modes of the tests: 0 and 3 the level (two captions), 1 a message of the level's source,
// 2 the volume, 4 a message of a source of its own, 5 a caption the messages file lacks.
inline constexpr std::string_view kTestModes =
    "<MeasurementType><source>measure_type</source><enums>"
    "<value enum='0' source='level_value' labelRef='Message.Level'/>"
    "<value enum='1' source='level_value' labelRef='Message.Level' "
    "messageRef='Message.NoTankInFlowMode'/>"
    "<value enum='2' source='volume_value' labelRef='Message.Volume'/>"
    "<value enum='3' source='level_value' labelRef='Message.Volume'/>"
    "<value enum='4' source='distance_value' messageRef='Message.NoTankInFlowMode'/>"
    "<value enum='5' source='head_value' labelRef='Message.Missing'/>"
    "</enums></MeasurementType>";

inline std::string testConfiguration(std::string_view pattern = "{0}Tank_{1}.bmp",
                                     std::string_view modes = kTestModes) {
  return "<root><data key='DeviceName'><value>Heron</value></data>"
         "<data key='DevicePicture'><value>TankDevice.bmp</value></data>"
         "<data key='DeviceIcon'><value>TankIcon.bmp</value></data>"
         "<data key='SourceForPercent'><value>percent_range</value></data>"
         "<data key='TankPicturesPattern'><value>" +
         std::string(pattern) + "</value></data>" + std::string(modes) + "</root>";
}

// A picture of one colour, as a BMP file's bytes.
inline std::string pictureBytes(std::int32_t width, std::int32_t height, std::uint32_t pixel) {
  plat::Pixmap image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width * height), 0xFF000000u | pixel);
  const std::vector<std::uint8_t> bytes = plat::writeBmp(image);
  return std::string(bytes.begin(), bytes.end());
}

class TankViewTest : public ::testing::Test {
 protected:
  TankViewTest() {
    plat::addClass(plat::classEntry<ctlTankView, CRVTankView_E4::_ctlTankView>(
        "ctlTankView", CRVTankView_E4::kTankViewProgId));
    folder_.make("CVTankMessages.xml", testing_support::TempFolder::read(
                                           testing_support::sourceTree() /
                                           "data/drivers/VXRHCRV56E40101/CVTankMessages.xml"));
    for (int step = 0; step <= 100; step += 5)
      folder_.make("Tank_" + std::to_string(step) + ".bmp",
                   pictureBytes(20 + step, 10, static_cast<std::uint32_t>(step)));
    folder_.make("TankDevice.bmp", pictureBytes(100, 120, 0x808080));
    folder_.make("TankIcon.bmp", pictureBytes(32, 32, 0x0000FF));
    manager->dataPath(folder_.path());
    for (const char* name :
         {"measure_type", "level_value", "volume_value", "percent_range", "head_value"})
      manager->knows(sdk::sdkATonline, name);
    form.Move(0, 0, 1100 * 15, 900 * 15);
    form.Show();
  }
  ~TankViewTest() override {
    plat::ignoreErrors([&] { form.Controls().Remove("tank"); });
    ui.pump();
    plat::removeClass(CRVTankView_E4::_ctlTankView::clsid);
  }

  // The view on the form, initialised with the configuration given.
  ctlTankView& start(const std::string& configuration = testConfiguration(),
                     bool initialize = true) {
    folder_.make("TankViewConfig.XML", configuration);
    plat::AddOptions options;
    const plat::RECT place{0, 0, 1016, 813};
    options.place = &place;
    view = dynamic_cast<ctlTankView*>(
        form.Controls().Add(CRVTankView_E4::kTankViewProgId, "tank", options));
    form.Controls().Visible("tank", true);
    ui.pump();
    if (initialize) EXPECT_EQ(view->Initialize("20400", 20400, "", manager.get()), plat::S_OK);
    ui.pump();
    return *view;
  }
  // An online variable's attributes as the manager tells them.
  void push(std::string_view name, sdk::enumSDKStdAttributeObserver attribute, const Variant& v) {
    manager->push(sdk::sdkATonline, name, attribute, v);
    ui.pump();
  }
  void value(std::string_view name, const Variant& v) { push(name, sdk::sdkAOValue, v); }
  void available(std::string_view name, const Variant& v, std::string_view unit = "") {
    push(name, sdk::sdkAOUnit, Variant(std::string(unit)));
    push(name, sdk::sdkAOValue, v);
    push(name, sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  }
  int callsLike(std::string_view text) const {
    int n = 0;
    for (const std::string& c : manager->calls()) n += c == text ? 1 : 0;
    return n;
  }
  int callsStarting(std::string_view text) const {
    int n = 0;
    for (const std::string& c : manager->calls()) n += c.starts_with(text) ? 1 : 0;
    return n;
  }
  // The width of the picture the tank shows (the fixture's Tank_<step>.bmp is 20 + step
  // pixels wide); 0 while it shows none.
  int tankPictureWidth() const {
    const auto picture = plat::query<plat::IPicture>(
        plat::getProperty(view->Controls().Extender("imgTank").get(), "Picture").objectPtr());
    const auto pixels = picture ? plat::picturePixels(picture.get()) : nullptr;
    return pixels ? pixels->width : 0;
  }
  // The lamp the header shows: the image list's picture 1 (off) or 2 (on) whose pixels the
  // icon holds; 0 for another picture or none.
  int lampShown() const {
    auto pixelsOf = [](const Variant& picture) {
      const auto p = plat::query<plat::IPicture>(picture.objectPtr());
      return p ? plat::picturePixels(p.get()) : nullptr;
    };
    const auto shown =
        pixelsOf(plat::getProperty(view->Controls().Extender("imgIcon").get(), "Picture"));
    const Variant images =
        plat::getProperty(view->Controls().Extender("imgListIndicator").get(), "ListImages");
    for (std::int32_t i = 1; i <= 2; ++i) {
      const Variant item = plat::callByName(images.objectPtr(), "Item", {Variant(i)});
      const auto lamp = pixelsOf(plat::getProperty(item.objectPtr(), "Picture"));
      if (shown && lamp && *shown == *lamp) return i;
    }
    return 0;
  }
  int enabled(std::string_view name) const {
    return manager->enabled(sdk::sdkATonline, name, sdk::sdkAOValue);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder_;
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::Form form;
  ctlTankView* view = nullptr;
};

}  // namespace tank_view_tests
