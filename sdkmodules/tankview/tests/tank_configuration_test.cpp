// The tank view's configuration as files give it: the entries by key, the modes with their
// numbers, and where a faulty file ends the reading with what came before it kept.
#include "sdkmodules/tankview/src/tank_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdkmodules/tankview/tests/tank_configuration_probe.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

using CRVTankView_E4::clsConfiguration;
using CRVTankView_E4::clsMode;
using CRVTankView_E4::TankConfigurationProbe;

// What a reading kept: the entries as "key=value" and the modes as
// "number source labelRef messageRef shows", both "absent" without lists.
struct Kept {
  std::string entries;
  std::string modes;
  std::string measType;
};

Kept keptOf(const clsConfiguration& c) {
  Kept k;
  if (!CRVTankView_E4::TankConfigurationProbe::entries(c)) {
    k.entries = "absent";
  } else {
    for (const auto& [key, value] : *CRVTankView_E4::TankConfigurationProbe::entries(c))
      k.entries += key + "=" + value + ";";
  }
  if (!CRVTankView_E4::TankConfigurationProbe::modes(c)) {
    k.modes = "absent";
  } else {
    for (const clsMode& m : *CRVTankView_E4::TankConfigurationProbe::modes(c))
      k.modes += std::to_string(m.EnumValue) + " " + m.Source + " " + m.SourceTempLabelRef + " " +
                 m.MessageRef + (m.IsShowMessage ? " message;" : " panels;");
  }
  k.measType = c.MeasType();
  return k;
}

struct ConfigurationCase {
  const char* name;
  const char* text;
  Kept kept;
};

const ConfigurationCase kConfigurationCases[] = {
    {"keys are the first attribute, whatever its name",
     "<root><data key='DeviceName'><value>Heron</value></data>"
     "<data name='Other' key='ignored'><value>2</value></data></root>",
     {"DeviceName=Heron;Other=2;", "", ""}},
    {"two first attributes of other names but the same value collide, in any case",
     "<root><data key='Pattern'><value>a</value></data>"
     "<data file='PATTERN'><value>b</value></data><data key='Late'><value>c</value></data></root>",
     {"Pattern=a;", "", ""}},
    {"a data without attribute ends the reading",
     "<root><data key='A'><value>1</value></data><data><value>2</value></data>"
     "<data key='B'><value>3</value></data></root>",
     {"A=1;", "", ""}},
    {"a data without value ends the reading",
     "<root><data key='A'><other>1</other></data><data key='B'><value>3</value></data></root>",
     {"", "", ""}},
    {"modes: blanks trimmed, halves to even, a missing enum 0, messages only when not empty",
     "<root><MeasurementType><source>measure_type</source><enums>"
     "<value enum=' 3 ' source=' level ' labelRef='L'/>"
     "<value enum='2.5' source='a' messageRef=''/>"
     "<value enum='3.5' source='b' messageRef=' M '/>"
     "<value source='c' labelRef='C'>ignored <b>content</b></value>"
     "<other enum='9'/></enums></MeasurementType></root>",
     {"", "3 level L  panels;2 a   panels;4 b  M message;0 c C  panels;", "measure_type"}},
    {"an enum that is no number ends the reading, the modes before it kept",
     "<root><MeasurementType><enums><value enum='1' source='a'/><value enum='x1' source='b'/>"
     "<value enum='5' source='c'/></enums><source>late</source></MeasurementType>"
     "<data key='After'><value>1</value></data></root>",
     {"", "1 a   panels;", ""}},
    {"a mode number twice ends the reading",
     "<root><MeasurementType><enums><value enum='1' source='a'/><value enum='1.2' source='b'/>"
     "</enums></MeasurementType></root>",
     {"", "1 a   panels;", ""}},
    {"an enum beyond 32 bits ends the reading",
     "<root><MeasurementType><enums><value enum='4294967296' source='a'/></enums>"
     "</MeasurementType></root>",
     {"", "", ""}},
    {"a later source replaces an earlier one; comments and text are passed by",
     "<root><!-- c --> text <MeasurementType><source>first</source><!-- c -->"
     "<source>second</source></MeasurementType><unknown/></root>",
     {"", "", "second"}},
    {"another document element: lists present and empty",
     "<Root><data key='A'><value>1</value>"
     "</data></Root>",
     {"", "", ""}},
    {"a document that is not well-formed: no lists",
     "<root><data key='A'>",
     {"absent", "absent", ""}},
};

TEST(TankViewConfiguration, FilesAreReadUpToTheirFirstFault) {
  for (const ConfigurationCase& c : kConfigurationCases) {
    clsConfiguration configuration;
    TankConfigurationProbe::ReadConfigurationText(configuration, c.text);
    const Kept k = keptOf(configuration);
    EXPECT_EQ(k.entries, c.kept.entries) << c.name;
    EXPECT_EQ(k.modes, c.kept.modes) << c.name;
    EXPECT_EQ(k.measType, c.kept.measType) << c.name;
  }
}

TEST(TankViewConfiguration, EntriesAreFoundByTheirTrimmedKeyInAnyCase) {
  clsConfiguration configuration;
  TankConfigurationProbe::ReadConfigurationText(
      configuration, "<root><data key='DeviceName'><value>Heron</value></data></root>");
  std::string value;
  configuration.TakeEntry("  devicename              ", value);
  EXPECT_EQ(value, "Heron");
  configuration.TakeEntry("DevicePicture           ", value);
  EXPECT_EQ(value, "Value for DevicePicture           in configuration file not found.")
      << "the key as passed, its padding kept";
}

TEST(TankViewConfiguration, AMissingFileLeavesEveryEntryAndModeMissing) {
  testing_support::TempFolder folder;
  clsConfiguration configuration;
  TankConfigurationProbe::ReadConfigurationText(
      configuration, "<root><data key='A'><value>1</value></data></root>");
  configuration.ReadConfiguration(folder / "TankViewConfig.XML");
  EXPECT_EQ(keptOf(configuration).entries, "absent") << "what was read before is forgotten";
  std::string value;
  configuration.TakeEntry("A", value);
  EXPECT_EQ(value, "Value for Ain configuration file not found.");
  EXPECT_EQ(testing_support::errorOf([&] { configuration.TakeMode(0); }), 5);

  folder.make("TankViewConfig.XML",
              "<root><MeasurementType><enums><value enum='0' source='level'/></enums>"
              "</MeasurementType></root>");
  configuration.ReadConfiguration(folder / "TankViewConfig.XML");
  EXPECT_EQ(configuration.TakeMode(0).Source, "level");
  EXPECT_EQ(testing_support::errorOf([&] { configuration.TakeMode(7); }), 5);
}

}  // namespace
