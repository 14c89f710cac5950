// The library's component model of a driver on the test wrapper and the stand-in emulator
// program, with no frame: the connection menu, the identification and the headless upload.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "testing/profile_text.h"
#include "testing/test_comm_model.h"

namespace VXRHartLibModelTest {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

constexpr std::string_view kVireo = "VXRHCRV56E50202";

ComPtr<_CDefinition> named(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

std::string englishPart(std::string text) { return text.substr(0, text.find('|')); }

std::vector<std::string> itemNames(_CMenu* menu) {
  std::vector<std::string> names;
  ComPtr<_CMenuItemList> items = menu->Items();
  for (std::int32_t i = 1; i <= items->Count(); ++i)
    names.push_back(items->Item(Variant(i))->Definition()->Name());
  return names;
}

// Whether the library's value is the device's: numbers by value, texts without trailing blanks.
bool sameValue(const Variant& value, const std::string& device) {
  char* end = nullptr;
  const double d = std::strtod(device.c_str(), &end);
  if (end && *end == '\0' && !device.empty()) {
    const double v = value.toR8();
    return std::fabs(v - d) <= 1e-4 * std::max(1.0, std::fabs(d));
  }
  std::string text = value.toText();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::string expected = device;
  while (!expected.empty() && expected.back() == ' ') expected.pop_back();
  return text == expected;
}

TEST(TestCommModel, InitializeWritesTheConnectionMenu) {
  testing_support::TestCommModel m(kVireo);
  ComPtr<_CObject> o = m.model->DDWorkerDB()->ReadObject(
      named(VXRHartLib::kDefaultCommunicationMenu, ddoKMenuDef).get());
  ASSERT_TRUE(o);
  ComPtr<_CMenu> menu = o->MakeMenu();
  EXPECT_EQ(englishPart(menu->Label()), "Communication");
  EXPECT_EQ(itemNames(menu.get()),
            (std::vector<std::string>{"tag", "polling_address", "__VXR__DynAvailTime"}));
  // Emulation was switched off again on the way.
  EXPECT_FALSE(m.comm->Emulate());
  EXPECT_EQ(m.variable("__VXR__OnlineMode")->Value().toI4(), 1);
  EXPECT_EQ(m.variable("__VXR__DTMOnlineState")->Value().toI4(), 100);
  EXPECT_TRUE(m.gui->callsOf("EvaluationError").empty());
}

TEST(TestCommModel, TheFirstCommandIdentifiesTheDeviceByItsLongAddress) {
  testing_support::TestCommModel m(kVireo);
  std::int32_t polling = -1;
  std::string tag, longAddress;
  m.comm->GetAddressInformation(polling, tag, longAddress);
  EXPECT_EQ(longAddress, "16 E5 0A 3C 51");
  EXPECT_EQ(polling, 0);
  const auto& received = HartEmulator::receivedTransactions();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received[0].command, 0);
  // Known now: the next command goes out alone, with the address.
  HartEmulator::clearReceivedTransactions();
  m.model->DDKernel()->ReadVariable(named("tag", ddoKVariableDef).get());
  ASSERT_FALSE(received.empty());
  EXPECT_NE(received[0].command, 0);
  EXPECT_EQ(received[0].longAddr, "16 E5 0A 3C 51");
}

// Every transaction other than command 0 tries the identification first (the kernel repeats
// an unanswered command 0 as it repeats any) and reports its failure once, critically.
TEST(TestCommModel, ADeviceThatCannotBeIdentifiedIsReportedOncePerTransaction) {
  testing_support::TestCommModel m(kVireo,
                                   testing_support::builtinProfileAnd(kVireo, "fault 0 silence\n"));
  for (int i = 0; i < 8; ++i) m.gui->answer(VXRHartComps::BI_SUCCESS);
  m.model->DDKernel()->ReadVariable(named("tag", ddoKVariableDef).get());
  std::size_t others = 0;
  for (const auto& r : HartEmulator::receivedTransactions()) {
    if (r.command == 0) continue;
    ++others;
    EXPECT_EQ(r.longAddr, "");
  }
  ASSERT_GT(others, 0u);
  ASSERT_EQ(m.gui->messages().size(), others);
  EXPECT_EQ(HartEmulator::receivedTransactions()[0].command, 0);
  for (const auto& message : m.gui->messages()) {
    EXPECT_EQ(englishPart(message.prompt), "could not establish a connection");
    EXPECT_EQ(englishPart(message.title), "Critical Error");
    EXPECT_EQ(message.delayTime, 300);
  }
}

TEST(TestCommModel, EmulationSendsNothing) {
  testing_support::TestCommModel m(kVireo);
  m.comm->Emulate(true);
  EXPECT_EQ(m.variable("__VXR__OnlineMode")->Value().toI4(), 0);
  EXPECT_EQ(m.variable("__VXR__DTMOnlineState")->Value().toI4(), 0);
  m.model->DDKernel()->ReadVariable(named("tag", ddoKVariableDef).get());
  EXPECT_TRUE(HartEmulator::receivedTransactions().empty());
  EXPECT_TRUE(m.device->transcript().empty());
}

// The values the device answers from its identity and process data rather than from its
// driver's values (the universal commands and the device variables' ranges).
struct KnownValue {
  std::string_view name;
  std::string_view value;
};
constexpr KnownValue kAnsweredFromTheProfile[] = {
    {"tag", "LT-101"},
    {"descriptor", "TANK 4 LEVEL"},
    {"message", "GUIDED WAVE RADAR ON TANK 4"},
    {"date", "918396"},  // 14 3 2024: 0E 03 18
    {"upperRange_value_1", "6.1"},
    {"upperRange_value_2", "6.1"},
};

TEST(TestCommModel, AHeadlessUploadReadsTheDevicesValues) {
  testing_support::TestCommModel m(kVireo);
  m.model->Upload(nullptr);
  const auto& received = HartEmulator::receivedTransactions();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received[0].command, 0);
  ComPtr<_CMenu> menu = m.model->DDKernel()->GetMenu(named("upload_variables", ddoKMenuDef).get());
  ASSERT_TRUE(menu);
  int answered = 0;
  for (const std::string& name : itemNames(menu.get())) {
    SCOPED_TRACE(name);
    ComPtr<_CVariable> v = m.variable(name);
    if (!v || name.starts_with("__VXR__")) continue;
    std::string deviceValue;
    const auto known =
        std::find_if(std::begin(kAnsweredFromTheProfile), std::end(kAnsweredFromTheProfile),
                     [&](const KnownValue& k) { return k.name == name; });
    if (known != std::end(kAnsweredFromTheProfile)) {
      deviceValue = known->value;
    } else {
      try {
        deviceValue = m.device->driver()->value(name);
      } catch (const std::exception&) {
        continue;  // a variable the device does not keep
      }
    }
    // A variable no command reads stays as it was.
    if (!m.model->DDKernel()->FindReadCommand(named(name, ddoKVariableDef).get(), nullptr))
      continue;
    EXPECT_EQ(v->ErrorCode(), 0);
    EXPECT_TRUE(v->Available());
    EXPECT_TRUE(sameValue(v->Value(), deviceValue)) << v->Value().toText() << " vs " << deviceValue;
    ++answered;
  }
  EXPECT_GT(answered, 50);
  EXPECT_TRUE(m.gui->messages().empty());
}

// What an upload left in each variable of upload_variables: value, availability, error.
std::map<std::string, std::string> uploadedValues(testing_support::TestCommModel& m) {
  m.model->Upload(nullptr);
  ComPtr<_CMenu> menu = m.model->DDKernel()->GetMenu(named("upload_variables", ddoKMenuDef).get());
  std::map<std::string, std::string> values;
  if (!menu) return values;
  for (const std::string& name : itemNames(menu.get())) {
    ComPtr<_CVariable> v = m.variable(name);
    if (!v || name.starts_with("__VXR__")) continue;
    values[name] = v->Value().toText() + (v->Available() ? " available" : " unavailable") +
                   " error " + std::to_string(v->ErrorCode());
  }
  return values;
}

TEST(TestCommModel, ADeviceAnsweringByNamedValuesUploadsWhatItUploadsByBytes) {
  std::map<std::string, std::string> byBytes, byValues;
  {
    testing_support::TestCommModel m(kVireo);
    byBytes = uploadedValues(m);
    for (const auto& r : HartEmulator::receivedTransactions()) EXPECT_FALSE(r.answeredByValues);
  }
  {
    testing_support::TestCommModel m(
        kVireo, testing_support::builtinProfileAnd(kVireo, "answers values\n"));
    byValues = uploadedValues(m);
    std::set<int> commandsByValues;
    for (const auto& r : HartEmulator::receivedTransactions())
      if (r.answeredByValues) commandsByValues.insert(r.command);
    // The identification and the upload's commands went by values.
    EXPECT_TRUE(commandsByValues.count(0));
    EXPECT_GT(commandsByValues.size(), 5u);
    // The long address was taken from the identity's named values.
    EXPECT_EQ(HartEmulator::receivedTransactions().back().longAddr, "16 E5 0A 3C 51");
    EXPECT_TRUE(m.gui->messages().empty());
  }
  ASSERT_GT(byBytes.size(), 50u);
  ASSERT_EQ(byValues.size(), byBytes.size());
  for (const auto& [name, value] : byBytes) EXPECT_EQ(byValues[name], value) << name;
}

}  // namespace
}  // namespace VXRHartLibModelTest
