// DD variables as FDT data-type XML: elementary elements, enumerators, units, ranges, status and
// whole DTM variables, compared as whole texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/tests/xml_converter_fixtures.h"
#include "stdlib/infra/xml_converter.h"
#include "testing/error_of.h"
#include "testing/heap_blocks.h"
#include "testing/locales.h"

namespace VXRHCRVH__000Vav {
namespace {

using namespace VXRHartTypes;
using namespace xmltest;
using plat::ComError;
using plat::Variant;

TEST(XmlConverter, AttributesAndElementaryElements) {
  clsXmlConverter c;
  EXPECT_EQ(c.xmlConvertAttribute("index", Variant(std::int32_t{4})), " index=\"4\"");
  EXPECT_EQ(c.xmlConvertAttribute("name", Variant("a&b<c")), " name=\"a&amp;b&lt;c\"");
  EXPECT_EQ(c.xmlConvertNumberData(Variant()), "");
  EXPECT_EQ(c.xmlConvertNumberData(Variant("1,5")), "<fdt:NumberData number=\"1.5\"/>");
  EXPECT_EQ(c.xmlConvertNumberData(Variant(-0.25)), "<fdt:NumberData number=\"-.25\"/>");
  EXPECT_EQ(c.xmlConvertTimeData(
                Variant::date(plat::DateSerial(2021, 3, 5) + plat::TimeSerial(14, 30, 0))),
            "<fdt:TimeData time=\"2021-03-05\"/>");
  EXPECT_EQ(c.xmlConvertBinaryVariable("\x01J\xC3\xBF"),
            "<fdt:BinaryVariable binData=\"014AFF\"/>");
  EXPECT_EQ(c.xmlConvertBinaryVariable(""), "<fdt:BinaryVariable binData=\"\"/>");
  EXPECT_EQ(c.xmlConvertStringData("x\"y"), "<fdt:StringData string=\"x&quot;y\"/>");
  EXPECT_EQ(c.xmlConvertDisplay("12.5 m"), "<fdt:Display string=\"12.5 m\"/>");
  EXPECT_EQ(c.xmlConvertEnumeratorEntry(3, "Off", ""),
            "<fdt:EnumeratorEntry index=\"3\" name=\"Off\"/>");
  EXPECT_EQ(c.xmlConvertEnumeratorEntry(3, "Off", "Switched off"),
            "<fdt:EnumeratorEntry index=\"3\" name=\"Off\" descriptor=\"Switched off\"/>");
  EXPECT_EQ(c.xmlConvertBitEnumeratorEntry(8, "Fault", ""),
            "<fdt:BitEnumeratorEntry index=\"8\" name=\"Fault\"/>");
  EXPECT_EQ(c.xmlConvertVariable(1, "On", ""),
            "<fdt:Variable><fdt:EnumeratorEntry index=\"1\" name=\"On\"/></fdt:Variable>");
  EXPECT_EQ(c.xmlConvertSubstituteType("x"), "<fdt:SubstituteType  substituteType=\"x\"/>");
  EXPECT_EQ(c.xmlConvertStaticValue(Variant(2.5)), "<StaticValue staticValue=\"2.5\"/>");
  for (const char* name : {"xmlConvertAlarm", "xmlConvertAlarms"}) {
    SCOPED_TRACE(name);
    const ComError e = testing_support::raised([&] {
      std::string_view(name) == "xmlConvertAlarm" ? c.xmlConvertAlarm() : c.xmlConvertAlarms();
    });
    EXPECT_EQ(e.hresult(), plat::E_NOTIMPL);
    EXPECT_EQ(e.source(), "VAZIruze Intern");
    EXPECT_EQ(e.description(), "Unbekannter Fehler");
  }
}

TEST(XmlConverter, TypeNamesByKind) {
  const char* names[] = {"float",         "double", "int",   "unsigned",    "enumerator",
                         "bitEnumerator", "index",  "ascii", "packedAscii", "password",
                         "bitString",     "date",   "time",  "dateAndTime", "duration"};
  for (std::int32_t k = 0; k < 15; ++k)
    EXPECT_EQ(clsXmlConverter::ConvertTypeToString(k), names[k]);
  EXPECT_EQ(clsXmlConverter::ConvertTypeToString(-1), "");
  EXPECT_EQ(clsXmlConverter::ConvertTypeToString(15), "");
}

TEST(XmlConverter, MultiLanguageTextsInTheModelsLanguage) {
  clsXmlConverter c;
  auto e = enumerator(1, "Level|de|Füllstand", "Help|de|Hilfe");
  ComPtr<_CEnumeratorSet> set = create<_CEnumeratorSet>();
  set->Add(e.get());
  EXPECT_EQ(
      c.xmlConvertEnumeratorEntries(set.get()),
      "<fdt:EnumeratorEntries><fdt:EnumeratorEntry index=\"1\" name=\"Level\" descriptor=\"Help\"/>"
      "</fdt:EnumeratorEntries>");

  Model model("de");
  c.ComponentModel(model.container.get());
  EXPECT_EQ(c.LanguageCode(), "de");
  EXPECT_EQ(
      c.xmlConvertEnumeratorEntries(set.get()),
      "<fdt:EnumeratorEntries><fdt:EnumeratorEntry index=\"1\" name=\"Füllstand\" descriptor=\"Hilfe\"/>"
      "</fdt:EnumeratorEntries>");
  EXPECT_EQ(c.xmlConvertStringData("Level|de|Füllstand"), "<fdt:StringData string=\"Füllstand\"/>");
  // The language is taken when the model is set, not later.
  model.gui->LanguageID("fr");
  EXPECT_EQ(c.xmlConvertDisplay("Level|de|Füllstand"), "<fdt:Display string=\"Füllstand\"/>");
  // No part of the language: the English one. An empty language code means English.
  c.ComponentModel(model.container.get());
  EXPECT_EQ(c.xmlConvertDisplay("Level|de|Füllstand"), "<fdt:Display string=\"Level\"/>");
  model.gui->LanguageID("");
  c.ComponentModel(model.container.get());
  EXPECT_EQ(c.xmlConvertDisplay("Level|de|Füllstand"), "<fdt:Display string=\"Level\"/>");
  c.ComponentModel(nullptr);
  EXPECT_EQ(c.LanguageCode(), "en");
}

// The part of a language text an entry shows, and its escaping, written again and again, in
// turn for models of other languages, for many texts and for long ones: each time what the
// text and the language give.
TEST(XmlConverter, LanguageTextsWrittenAgainShowThePartOfTheModelsLanguage) {
  struct Case {
    const char* language;
    std::string text;
    std::string name;  // the name attribute's value
  };
  const std::string longText = std::string(300, 'a') + "|de|" + std::string(300, 'b');
  const Case cases[] = {
      {"de", "Level|de|F\xC3\xBCllstand", "F\xC3\xBCllstand"},
      {"fr", "Level|de|F\xC3\xBCllstand", "Level"},
      {"", "Level|de|F\xC3\xBCllstand", "Level"},
      {"de", "A<B|de|C&D", "C&amp;D"},
      {"fr", "A<B|de|C&D", "A&lt;B"},
      {"de", "A|de|B|049C", "BC"},  // two German parts, joined
      {"fr", "A|en|B|de|C", "AB"},  // two English parts, joined
      {"de", longText, std::string(300, 'b')},
      {"fr", longText, std::string(300, 'a')},
      {"ru", "Device|ru|\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB1\xD0\xBE\xD1\x80",
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB1\xD0\xBE\xD1\x80"},
      {"ru", "Device|de|Ger\xC3\xA4t", "Device"},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      Model model(c.language);
      clsXmlConverter converter;
      converter.ComponentModel(model.container.get());
      EXPECT_EQ(converter.xmlConvertEnumeratorEntry(1, c.text, ""),
                "<fdt:EnumeratorEntry index=\"1\" name=\"" + c.name + "\"/>")
          << c.language << " / " << c.text << " round " << round;
    }
  }
  // Many texts: the first ones show their parts after all the others.
  Model model("de");
  clsXmlConverter converter;
  converter.ComponentModel(model.container.get());
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 1500; ++k) {
      const std::string n = std::to_string(k);
      ASSERT_EQ(converter.xmlConvertEnumeratorEntry(k, "E" + n + "|de|D" + n, "H|de|G" + n),
                "<fdt:EnumeratorEntry index=\"" + n + "\" name=\"D" + n + "\" descriptor=\"G" + n +
                    "\"/>")
          << k;
    }
}

// A thread that writes the sets of several devices in turn, more than its table of written
// entries holds, writes each set right, and once every set was written twice it writes each
// one again in the room it has: a call keeps no block of the heap but the text it hands out (a
// table emptied when full is filled again from the heap, set by set).
TEST(XmlConverter, EntriesOfMoreSetsThanTheTableHoldsSettleOnTheRoomItHas) {
  if (!testing_support::kHeapBlocksCounted)
    GTEST_SKIP() << "the heap's blocks are counted through the address sanitizer's hooks";
  clsXmlConverter c;
  std::vector<ComPtr<_CEnumeratorSet> > sets;
  std::vector<std::string> written;
  for (int k = 0; k < 45; ++k) {
    // Sets of one, two and three elements, with names and help texts of every length.
    const std::string name = "Level of tank " + std::string(static_cast<std::size_t>(k), 'n');
    const std::string help = std::string(static_cast<std::size_t>(k % 7) * 5, 'h');
    ComPtr<_CEnumeratorSet> set = create<_CEnumeratorSet>();
    std::string inside = "<fdt:EnumeratorEntry index=\"1\" name=\"" + name + "\"" +
                         (help.empty() ? "" : " descriptor=\"" + help + "\"") + "/>";
    set->Add(enumerator(1, name, help).get());
    for (int more = 0; more < k % 3; ++more) {
      set->Add(enumerator(2 + more, "Off", "").get());
      inside += "<fdt:EnumeratorEntry index=\"" + std::to_string(2 + more) + "\" name=\"Off\"/>";
    }
    sets.push_back(set);
    written.push_back("<fdt:EnumeratorEntries>" + inside + "</fdt:EnumeratorEntries>");
  }
  for (int round = 0; round < 2; ++round)
    for (std::size_t k = 0; k < sets.size(); ++k)
      EXPECT_EQ(c.xmlConvertEnumeratorEntries(sets[k].get()), written[k]) << k;
  std::vector<long> kept;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    std::string text;
    kept.push_back(testing_support::heapBlocksKeptBy(
                       [&] { text = c.xmlConvertEnumeratorEntries(sets[k].get()); }) -
                   1);  // the text handed out
    EXPECT_EQ(text, written[k]) << k;
  }
  EXPECT_EQ(kept, std::vector<long>(sets.size(), 0));
}

// A set's entries written again after each change to its elements (a value, a name, a help
// text, one more or one less), and for models of other languages, show the set as it is then.
TEST(XmlConverter, EnumeratorEntriesWrittenAgainShowTheSetAsItIsThen) {
  auto entry = [](std::int32_t value, std::string_view name, std::string_view help) {
    std::string s = "<fdt:EnumeratorEntry index=\"" + std::to_string(value) + "\" name=\"" +
                    std::string(name) + "\"";
    if (!help.empty()) s += " descriptor=\"" + std::string(help) + "\"";
    return s + "/>";
  };
  auto entries = [](const std::string& inside) {
    return "<fdt:EnumeratorEntries>" + inside + "</fdt:EnumeratorEntries>";
  };
  ComPtr<_CEnumerator> first = enumerator(1, "bar|de|Bar", "");
  ComPtr<_CEnumerator> second = enumerator(2, "psi", "pounds");
  ComPtr<_CEnumeratorSet> set = create<_CEnumeratorSet>();
  set->Add(first.get());
  set->Add(second.get());
  ComPtr<_CEnumeratorSet> same = create<_CEnumeratorSet>();
  same->Add(enumerator(1, "bar|de|Bar", "").get());
  same->Add(enumerator(2, "psi", "pounds").get());
  Model german("de");
  clsXmlConverter c;
  c.ComponentModel(german.container.get());
  const std::string both = entries(entry(1, "Bar", "") + entry(2, "psi", "pounds"));
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()), both);
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(same.get()), both);
  second->Description("kPa");
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(1, "Bar", "") + entry(2, "kPa", "pounds")));
  second->Help("kilopascal");
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(1, "Bar", "") + entry(2, "kPa", "kilopascal")));
  first->Value(7);
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(7, "Bar", "") + entry(2, "kPa", "kilopascal")));
  set->Add(enumerator(3, "mbar|de|Millibar", "").get());
  EXPECT_EQ(
      c.xmlConvertEnumeratorEntries(set.get()),
      entries(entry(7, "Bar", "") + entry(2, "kPa", "kilopascal") + entry(3, "Millibar", "")));
  set->Remove(second.get());
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(7, "Bar", "") + entry(3, "Millibar", "")));
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(same.get()), both);
  // The same set for a model of another language shows that language's parts.
  Model french("fr");
  clsXmlConverter other;
  other.ComponentModel(french.container.get());
  EXPECT_EQ(other.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(7, "bar", "") + entry(3, "mbar", "")));
  EXPECT_EQ(c.xmlConvertEnumeratorEntries(set.get()),
            entries(entry(7, "Bar", "") + entry(3, "Millibar", "")));
  // Many sets: the first ones written again after all the others show their own entries.
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 100; ++k) {
      ComPtr<_CEnumeratorSet> own = create<_CEnumeratorSet>();
      own->Add(enumerator(k, "U" + std::to_string(k), "").get());
      ASSERT_EQ(c.xmlConvertEnumeratorEntries(own.get()),
                entries(entry(k, "U" + std::to_string(k), "")))
          << k;
    }
}

// An enumerated variable written again and again, in turn with other values, defaults, help texts
// and elements of its set, shows the entry its value selects then, even where the selected
// entry's fields are those of no element of the set (an element whose value changed after it
// was added is still found by the value it was added with).
TEST(XmlConverter, EnumeratorVariablesWrittenAgainShowTheSelectedEntryAsItIsThen) {
  auto entry = [](std::int32_t value, std::string_view name, std::string_view help) {
    std::string s = "<fdt:EnumeratorEntry index=\"" + std::to_string(value) + "\" name=\"" +
                    std::string(name) + "\"";
    if (!help.empty()) s += " descriptor=\"" + std::string(help) + "\"";
    return s + "/>";
  };
  ComPtr<_CEnumerator> first = enumerator(1, "bar|de|Bar", "");
  ComPtr<_CEnumerator> second = enumerator(2, "psi", "pounds");
  ComPtr<_CVariable> v = variable("unit", ddvTEnumerator);
  v->TypeInfo()->EnumeratorSet()->Add(first.get());
  v->TypeInfo()->EnumeratorSet()->Add(second.get());
  Model german("de");
  clsXmlConverter c;
  c.ComponentModel(german.container.get());
  struct Case {
    std::int32_t value, defaultValue;
    const char* help;
    std::int32_t firstValue;  // the first element's value, added as 1
    const char* secondName;
    std::string selected, entries;
  };
  const std::string both = entry(1, "Bar", "") + entry(2, "psi", "pounds");
  const std::string renamed = entry(1, "Bar", "") + entry(2, "kPa", "pounds");
  const std::string changed = entry(7, "Bar", "") + entry(2, "psi", "pounds");
  const Case cases[] = {
      {2, 2, "Unit help", 1, "psi", entry(2, "psi", "pounds"), both},
      {1, 2, "Unit help", 1, "psi", entry(1, "Bar", ""), both},
      // No element of the value: the default's, with the variable's help.
      {3, 2, "Unit help", 1, "psi", entry(2, "psi", "Unit help"), both},
      {3, 2, "pounds", 1, "psi", entry(2, "psi", "pounds"), both},
      // Nor of the default: the value itself.
      {3, 4, "pounds", 1, "psi", entry(3, "3", "pounds"), both},
      {2, 2, "Unit help", 1, "kPa", entry(2, "kPa", "pounds"), renamed},
      {1, 2, "Unit help", 7, "psi", entry(1, "Bar", ""), changed},
      {7, 2, "Unit help", 7, "psi", entry(2, "psi", "Unit help"), changed},
      {7, 4, "Unit help", 7, "psi", entry(7, "7", "Unit help"), changed},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& k : cases) {
      v->Value(Variant(k.value));
      v->DefaultValue(Variant(k.defaultValue));
      v->Help(k.help);
      first->Value(k.firstValue);
      second->Description(k.secondName);
      EXPECT_EQ(c.xmlConvertEnumeratorVariable(v.get()),
                "<fdt:EnumeratorVariable><fdt:Variable>" + k.selected +
                    "</fdt:Variable><fdt:EnumeratorEntries>" + k.entries +
                    "</fdt:EnumeratorEntries></fdt:EnumeratorVariable>")
          << "value " << k.value << ", default " << k.defaultValue << ", help " << k.help
          << ", first element " << k.firstValue << ", second " << k.secondName << ", round "
          << round;
    }
}

TEST(XmlConverter, BitEnumeratedVariablesListTheBitsThatAreSet) {
  clsXmlConverter c;
  const std::string entries =
      "<fdt:BitEnumeratorEntries><fdt:BitEnumeratorEntry index=\"1\" name=\"Alarm\"/>"
      "<fdt:BitEnumeratorEntry index=\"2\" name=\"Fault\" descriptor=\"Sensor fault\"/>"
      "<fdt:BitEnumeratorEntry index=\"4\" name=\"Hold\"/><fdt:BitEnumeratorEntry index=\"6\" name=\"Both\"/>"
      "</fdt:BitEnumeratorEntries>";
  struct Case {
    Variant value, defaultValue;
    const char* bits;
  } cases[] = {
      {Variant(std::int32_t{0}), Variant(), "<fdt:BitVariable></fdt:BitVariable>"},
      {Variant(std::int32_t{5}), Variant(),
       "<fdt:BitVariable><fdt:BitEnumeratorEntry index=\"1\" name=\"Alarm\"/>"
       "<fdt:BitEnumeratorEntry index=\"4\" name=\"Hold\"/></fdt:BitVariable>"},
      {Variant(std::int32_t{6}), Variant(),
       "<fdt:BitVariable><fdt:BitEnumeratorEntry index=\"2\" name=\"Fault\" descriptor=\"Sensor fault\"/>"
       "<fdt:BitEnumeratorEntry index=\"4\" name=\"Hold\"/><fdt:BitEnumeratorEntry index=\"6\" name=\"Both\"/>"
       "</fdt:BitVariable>"},
      // A value that is no number: the default value's bits.
      {Variant("many"), Variant(std::int32_t{2}),
       "<fdt:BitVariable><fdt:BitEnumeratorEntry index=\"2\" name=\"Fault\" descriptor=\"Sensor fault\"/>"
       "</fdt:BitVariable>"},
      {Variant("many"), Variant("more"), "<fdt:BitVariable></fdt:BitVariable>"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.bits);
    auto v = bitEnumerated(
        "status",
        {{1, "Alarm", ""}, {2, "Fault", "Sensor fault"}, {4, "Hold", ""}, {6, "Both", ""}});
    v->DefaultValue(k.defaultValue);
    v->Value(k.value);
    EXPECT_EQ(c.xmlConvertBitVariable(v.get()), k.bits);
    EXPECT_EQ(c.xmlConvertBitEnumeratorVariable(v.get()), "<fdt:BitEnumeratorVariable>" +
                                                              std::string(k.bits) + entries +
                                                              "</fdt:BitEnumeratorVariable>");
  }
  // Without bit enumerators the entries are left out; without a type nothing can be read.
  auto none = bitEnumerated("status", {});
  none->Value(Variant(std::int32_t{3}));
  EXPECT_EQ(
      c.xmlConvertBitEnumeratorVariable(none.get()),
      "<fdt:BitEnumeratorVariable><fdt:BitVariable></fdt:BitVariable></fdt:BitEnumeratorVariable>");
  auto setless = bitEnumerated("status", {});
  setless->TypeInfo()->BitEnumeratorSet(nullptr);
  setless->Value(Variant(std::int32_t{3}));
  EXPECT_EQ(c.xmlConvertBitVariable(setless.get()), "<fdt:BitVariable></fdt:BitVariable>");
  EXPECT_THROW(c.xmlConvertBitEnumeratorVariable(setless.get()), ComError);
}

TEST(XmlConverter, EnumeratedVariableSelectsItsEntryByValueOnly) {
  clsXmlConverter c;
  const std::string all =
      "<fdt:EnumeratorEntries><fdt:EnumeratorEntry index=\"0\" name=\"Off\"/>"
      "<fdt:EnumeratorEntry index=\"1\" name=\"On\" descriptor=\"Running\"/>"
      "<fdt:EnumeratorEntry index=\"5\" name=\"Test\"/></fdt:EnumeratorEntries>";
  struct Case {
    Variant value, defaultValue;
    const char* selected;
  } cases[] = {
      {Variant(std::int32_t{1}), Variant(std::int16_t{0}),
       "<fdt:EnumeratorEntry index=\"1\" name=\"On\" descriptor=\"Running\"/>"},
      // No enumerator of the value: the enumerator of the default value, with the variable's help.
      {Variant(std::int32_t{7}), Variant(std::int16_t{5}),
       "<fdt:EnumeratorEntry index=\"5\" name=\"Test\" descriptor=\"Mode help\"/>"},
      // Neither: the value stands for itself (never another entry's name).
      {Variant(std::int32_t{7}), Variant(std::int16_t{2}),
       "<fdt:EnumeratorEntry index=\"7\" name=\"7\" descriptor=\"Mode help\"/>"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.selected);
    auto v = enumerated("mode", {{0, "Off", ""}, {1, "On", "Running"}, {5, "Test", ""}});
    v->Help("Mode help");
    v->DefaultValue(k.defaultValue);
    v->Value(k.value);
    EXPECT_EQ(c.xmlConvertEnumeratorVariable(v.get()),
              "<fdt:EnumeratorVariable><fdt:Variable>" + std::string(k.selected) +
                  "</fdt:Variable>" + all + "</fdt:EnumeratorVariable>");
  }
  auto empty = enumerated("mode", {});
  empty->Value(Variant(std::int32_t{7}));
  EXPECT_EQ(
      c.xmlConvertEnumeratorVariable(empty.get()),
      "<fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"0\" name=\"unknown\" "
      "descriptor=\"undefine\"/></fdt:Variable></fdt:EnumeratorVariable>");
  // A value that is no number and matches nothing has no entry: nothing is written (the value
  // element shows it as its text, below).
  auto odd = enumerated("mode", {{0, "Off", ""}});
  odd->Value(Variant("x"));
  EXPECT_EQ(c.xmlConvertEnumeratorVariable(odd.get()), "");
}

TEST(XmlConverter, UnitsFromTheConstantOrTheUnitVariable) {
  clsXmlConverter c;
  auto v = numberVariable("level", ddvTFloat, Variant(12.5));
  EXPECT_EQ(c.xmlConvertUnit(v.get()),
            "<fdt:Unit writeAccess=\"1\"><fdt:EnumeratorVariable><fdt:Variable></fdt:Variable>"
            "</fdt:EnumeratorVariable></fdt:Unit>");
  v->ConstantUnit("mm");
  v->Handling(ddvhTWrite, false);
  EXPECT_EQ(
      c.xmlConvertUnit(v.get()),
      "<fdt:Unit><fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"251\" name=\"mm\"/>"
      "</fdt:Variable></fdt:EnumeratorVariable></fdt:Unit>");
  v->Handling(ddvhTRead, false);
  EXPECT_EQ(
      c.xmlConvertUnit(v.get()),
      "<fdt:Unit readAccess=\"0\"><fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"251\" "
      "name=\"mm\"/></fdt:Variable></fdt:EnumeratorVariable></fdt:Unit>");

  // The unit variable is read through the kernel extension of the model.
  auto unit = enumerated("level_unit", {{45, "m", ""}, {47, "cm", ""}});
  unit->Value(Variant(std::int32_t{47}));
  auto w = numberVariable("level", ddvTFloat, Variant(1.0));
  w->UnitVariable(unit->Definition().get());
  EXPECT_THROW(c.xmlConvertUnit(w.get()), ComError);  // no model
  Model model("en");
  model.kernel->add(unit);
  c.ComponentModel(model.container.get());
  EXPECT_EQ(
      c.xmlConvertUnit(w.get()),
      "<fdt:Unit writeAccess=\"1\"><fdt:EnumeratorVariable><fdt:Variable>"
      "<fdt:EnumeratorEntry index=\"47\" name=\"cm\"/></fdt:Variable><fdt:EnumeratorEntries>"
      "<fdt:EnumeratorEntry index=\"45\" name=\"m\"/><fdt:EnumeratorEntry index=\"47\" name=\"cm\"/>"
      "</fdt:EnumeratorEntries></fdt:EnumeratorVariable></fdt:Unit>");
  // A unit variable the kernel cannot read is a missing object.
  auto x = numberVariable("flow", ddvTFloat, Variant(1.0));
  x->UnitVariable(definition("flow_unit").get());
  EXPECT_THROW(c.xmlConvertUnit(x.get()), ComError);
}

TEST(XmlConverter, ModelThatGoesAfterItWasSetIsAMissingObject) {
  clsXmlConverter c;
  auto unit = enumerated("level_unit", {{47, "cm", ""}});
  unit->Value(Variant(std::int32_t{47}));
  auto w = numberVariable("level", ddvTFloat, Variant(1.0));
  w->UnitVariable(unit->Definition().get());
  {
    Model model("de");
    model.kernel->add(unit);
    c.ComponentModel(model.container.get());
    EXPECT_NO_THROW(c.xmlConvertUnit(w.get()));
  }
  // The converter does not keep its model alive; the language stays as read when it was set.
  EXPECT_EQ(testing_support::errorOf([&] { c.xmlConvertUnit(w.get()); }), plat::rt::ObjectNotSet);
  EXPECT_EQ(c.LanguageCode(), "de");
}

TEST(XmlConverter, IntegerDtmVariableAsTheFrameReadsIt) {
  clsXmlConverter c;
  auto v = numberVariable("counter", ddvTInt, Variant(std::int32_t{42}));
  const std::string text = c.xmlConvertDtmVariable(v.get(), false, "");
  EXPECT_EQ(text,
            "<fdt:DtmVariable name=\"counter\" descriptor=\"\" statusFlag=\"ok\">"
            "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant dataType=\"int\">"
            "<fdt:NumberData number=\"42\"/></fdt:Variant></fdt:Value></fdt:DtmVariable>");
  EXPECT_EQ(c.xmlConvertDtmVariable(v.get(), true, "Counter"),
            "<fdt:DtmVariable name=\"counter\" descriptor=\"Counter\" statusFlag=\"ok\">"
            "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"int\">"
            "<fdt:NumberData number=\"42\"/></fdt:Variant></fdt:Value></fdt:DtmVariable>");

  // The fragment is well-formed inside a document that binds "fdt".
  FdtTypesSchema schema;
  plat::XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(std::string(FdtTypesSchema::kDocumentStart) + text + "</FDT>"))
      << doc.parseError().reason;
  EXPECT_EQ(*doc.selectSingleNode("FDT/fdt:DtmVariable/fdt:Value/fdt:Variant/fdt:NumberData")
                 .getAttribute("number"),
            "42");
  EXPECT_EQ(c.xmlGetVariableValue(doc.documentElement()).toI4(), 42);
}

TEST(XmlConverter, VariantsByKind) {
  plat::LocaleScope german(testing_support::germanLocale());
  clsXmlConverter c;
  auto text = textVariable("tag", ddvTASCII, Variant("A&B"));
  EXPECT_EQ(c.xmlConvertVariant(text.get()),
            "<fdt:Variant dataType=\"ascii\"><fdt:StringData string=\"A&amp;B\"/></fdt:Variant>");
  auto blank = textVariable("tag", ddvTPackedASCII, Variant(""));
  EXPECT_EQ(c.xmlConvertVariant(blank.get()),
            "<fdt:Variant dataType=\"packedAscii\"><fdt:StringData string=\"\"/></fdt:Variant>");
  auto real = numberVariable("level", ddvTFloat, Variant(2.5f));
  EXPECT_EQ(c.xmlConvertVariant(real.get()),
            "<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"2.5\"/></fdt:Variant>");
  EXPECT_EQ(c.xmlConvertSubstituteValue(real.get()),
            "<fdt:SubstituteValue><fdt:Variant dataType=\"float\"><fdt:NumberData number=\"2.5\"/>"
            "</fdt:Variant></fdt:SubstituteValue>");

  // HART dates: day, month and year - 1900, whatever the date order of the locale.
  auto date = textVariable("date", ddvTDate, Variant(std::int32_t{(15 << 16) | (6 << 8) | 121}));
  EXPECT_EQ(c.xmlConvertVariant(date.get()),
            "<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"2021-06-15\"/></fdt:Variant>");
  date->Value(Variant(std::int32_t{(29 << 16) | (2 << 8) | 128}));
  EXPECT_EQ(c.xmlConvertVariant(date.get()),
            "<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"2028-02-29\"/></fdt:Variant>");
  // Bytes that are no calendar date have no time data: no variant (the value element shows
  // them as display text, below).
  for (std::int32_t bad : {(0 << 16) | (6 << 8) | 121, (1 << 16) | (13 << 8) | 121,
                           (31 << 16) | (4 << 8) | 121, (29 << 16) | (2 << 8) | 121}) {
    date->Value(Variant(bad));
    EXPECT_EQ(c.xmlConvertVariant(date.get()), "") << bad;
  }
  auto time =
      textVariable("when", ddvTDateAndTime, Variant::date(plat::DateSerial(2020, 1, 2) + 0.5));
  EXPECT_EQ(
      c.xmlConvertVariant(time.get()),
      "<fdt:Variant dataType=\"dateAndTime\"><fdt:TimeData time=\"2020-01-02\"/></fdt:Variant>");
}

TEST(XmlConverter, ValuesWithoutVariantAreShownAsDisplayText) {
  clsXmlConverter c;
  // A date without a value.
  auto date = textVariable("date", ddvTDate, Variant(""));
  EXPECT_EQ(c.xmlConvertValue(date.get(), false),
            "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Display string=\"\"/></fdt:Value>");
  // An enumerated type without an enumerator set.
  auto mode = enumerated("mode", {{1, "On", ""}});
  mode->TypeInfo()->EnumeratorSet(nullptr);
  mode->Value(Variant(std::int32_t{1}));
  mode->Handling(ddvhTRead, false);
  EXPECT_EQ(c.xmlConvertVariant(mode.get()), "");
  const std::string value = c.xmlConvertValue(mode.get(), false);
  EXPECT_EQ(value.substr(0, 54), "<fdt:Value readAccess=\"0\" writeAccess=\"1\"><fdt:Display");
  EXPECT_EQ(value.substr(value.size() - 12), "</fdt:Value>");
  // Values of no form their type's data takes (texts an earlier load let in): their display
  // text, else their own text; the value element is never a failure.
  struct Case {
    ComPtr<_CVariable> variable;
    const char* shown;
  } odd[] = {
      {enumerated("mode", {{0, "Off", ""}}), "abcdef"},
      {textVariable("date", ddvTDate, Variant()), "abcdef"},
      {numberVariable("count", ddvTUnsigned, Variant()), "abcdef"},
  };
  for (const Case& k : odd) {
    k.variable->Value(Variant("abcdef"));
    SCOPED_TRACE(k.variable->Definition()->Name());
    EXPECT_EQ(c.xmlConvertVariant(k.variable.get()), "");
    EXPECT_EQ(c.xmlConvertValue(k.variable.get(), false),
              "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Display string=\"" +
                  std::string(k.shown) + "\"/></fdt:Value>");
  }
}

// A range that fails half-way (a bound its type cannot show) drops the ranges as a whole, and
// only them: what the variable's element holds before and after them stays.
TEST(XmlConverter, RangesThatFailHalfWayLeaveTheRestOfTheElement) {
  clsXmlConverter c;
  auto v = numberVariable("level", ddvTFloat, Variant(12.5));
  ComPtr<_CType> type = v->TypeInfo();
  type->MaxRangeNo(1);
  type->MinValues(0, Variant(0.0));
  type->MaxValues(0, Variant(1.0));
  v->ErrorCode(5);
  const std::string whole = c.xmlConvertDtmVariable(v.get(), false, "");
  ASSERT_NE(whole.find("<fdt:Ranges"), std::string::npos) << whole;
  type->MinValues(1, Variant("not a number"));
  const std::string cut = c.xmlConvertDtmVariable(v.get(), false, "");
  EXPECT_EQ(c.xmlConvertRanges(v.get()), "");
  const std::size_t from = whole.find("<fdt:Ranges");
  const std::size_t to = whole.find("</fdt:Ranges>") + std::string_view("</fdt:Ranges>").size();
  EXPECT_EQ(cut, whole.substr(0, from) + whole.substr(to));
}

TEST(XmlConverter, RangesWithABoundAndStatus) {
  plat::LocaleScope german(testing_support::germanLocale());
  clsXmlConverter c;
  auto v = numberVariable("level", ddvTFloat, Variant(12.5));
  ComPtr<_CType> type = v->TypeInfo();
  type->DisplayFormat(".2f");
  type->MaxRangeNo(1);
  type->MinValues(0, Variant::null());
  type->MaxValues(0, Variant::null());
  type->MinValues(1, Variant(0.0));
  type->MaxValues(1, Variant(100.5));
  const std::string bounds =
      "<fdt:LowerRange><fdt:NumberData number=\"0.00\"/></fdt:LowerRange>"
      "<fdt:UpperRange><fdt:NumberData number=\"100.50\"/></fdt:UpperRange>";
  const std::string range = "<fdt:Range>" + bounds + "</fdt:Range>";
  EXPECT_EQ(c.xmlConvertRanges(v.get()),
            "<fdt:Ranges writeAccess=\"1\">" + range + "</fdt:Ranges>");
  EXPECT_EQ(c.xmlConvertLowerRange(Variant::null()), "<fdt:LowerRange></fdt:LowerRange>");
  EXPECT_EQ(c.xmlConvertUpperRange(Variant("1,5")),
            "<fdt:UpperRange><fdt:NumberData number=\"1.5\"/></fdt:UpperRange>");
  // One bound alone.
  type->MaxValues(1, Variant::null());
  EXPECT_EQ(
      c.xmlConvertRanges(v.get()),
      "<fdt:Ranges writeAccess=\"1\"><fdt:Range><fdt:LowerRange><fdt:NumberData number=\"0.00\"/>"
      "</fdt:LowerRange><fdt:UpperRange></fdt:UpperRange></fdt:Range></fdt:Ranges>");
  // No range with a bound: no element at all.
  type->MaxRangeNo(0);
  EXPECT_EQ(c.xmlConvertRanges(v.get()), "");

  // The whole variable with a unit, ranges and an error.
  type->MaxRangeNo(1);
  type->MinValues(1, Variant(0.0));
  type->MaxValues(1, Variant(100.5));
  v->ConstantUnit("m");
  v->ErrorCode(5);
  v->ErrorText("Overrange");
  const std::string unit =
      "<fdt:Unit writeAccess=\"1\"><fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"251\" "
      "name=\"m\"/></fdt:Variable></fdt:EnumeratorVariable></fdt:Unit>";
  EXPECT_EQ(
      c.xmlConvertDtmVariable(v.get(), false, ""),
      "<fdt:DtmVariable name=\"level\" descriptor=\"\" statusFlag=\"error\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant dataType=\"float\">"
      "<fdt:NumberData number=\"12.5\"/></fdt:Variant></fdt:Value>" +
          unit + "<fdt:Ranges writeAccess=\"1\"><fdt:Range>" + bounds + unit +
          "</fdt:Range></fdt:Ranges><fdt:StatusInformation><fdt:EnumeratorEntry index=\"5\" name=\"Error5\" "
          "descriptor=\"Overrange\"/></fdt:StatusInformation></fdt:DtmVariable>");

  // Negative error codes are moved below -32768, without limit.
  struct Status {
    std::int32_t code;
    const char* entry;
  } statuses[] = {
      {-1, "<fdt:EnumeratorEntry index=\"-32769\" name=\"Error-32769\"/>"},
      {-2147483647 - 1, "<fdt:EnumeratorEntry index=\"-2147516416\" name=\"Error-2147516416\"/>"},
  };
  auto s = numberVariable("s", ddvTInt, Variant(std::int32_t{1}));
  for (const auto& k : statuses) {
    s->ErrorCode(k.code);
    const std::string text = c.xmlConvertDtmVariable(s.get(), false, "");
    EXPECT_NE(text.find("statusFlag=\"error\""), std::string::npos);
    EXPECT_NE(text.find(std::string("<fdt:StatusInformation>") + k.entry +
                        "</fdt:StatusInformation></fdt:DtmVariable>"),
              std::string::npos)
        << text;
  }
}

TEST(XmlConverter, FailingVariablesLeaveNothingInTheBuffer) {
  clsXmlConverter c;
  std::string doc = "<fdt:DtmVariables>";
  auto good = numberVariable("a", ddvTInt, Variant(std::int32_t{1}));
  // A unit variable without a component model to read it from fails after the value is written.
  auto bad = numberVariable("level", ddvTFloat, Variant(1.5));
  bad->UnitVariable(definition("level_unit").get());
  c.AppendDtmVariable(doc, good.get(), false, "");
  const std::string before = doc;
  EXPECT_THROW(c.AppendDtmVariable(doc, bad.get(), false, ""), ComError);
  EXPECT_EQ(doc, before);
  EXPECT_THROW(c.AppendDtmVariable(doc, nullptr, false, ""), ComError);
  EXPECT_EQ(doc, before);
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
