// Audit-trail documents of variable changes and function events, compared as whole texts, and
// values read back from FDT data-type XML.
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/xml.h"
#include "stdlib/infra/tests/xml_converter_fixtures.h"
#include "stdlib/infra/xml_converter.h"

namespace VXRHCRVH__000Vav {
namespace {

using namespace VXRHartTypes;
using namespace xmltest;
using plat::ComError;
using plat::Variant;

constexpr const char* kStart =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMAuditTrailSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><AuditTrailEvent>";
constexpr const char* kEnd = "</AuditTrailEvent></FDT>";

std::string variableEvent(const std::string& name, const std::string& kind, const std::string& from,
                          const std::string& to) {
  return std::string(kStart) + "<AuditTrailVariableEvent fdt:name=\"" + name +
         "\" fdt:descriptor=\"" + kind + "\"><ChangedFrom>" + from + "</ChangedFrom><ChangedTo>" +
         to + "</ChangedTo></AuditTrailVariableEvent>" + kEnd;
}

std::string auditVariable(const std::string& display, const std::string& content = "",
                          bool error = false) {
  return "<AuditTrailVariable  fdt:display=\"" + display + "\" fdt:statusFlag=\"" +
         (error ? "error" : "ok") + "\">" + content + "</AuditTrailVariable>";
}

TEST(AuditTrail, DeviceEventOfAVariableWithItsUnit) {
  clsXmlConverter c;
  auto level = numberVariable("level", ddvTFloat, Variant(3.0));
  level->ConstantUnit("m");
  const std::string doc = c.xmlAUTDeviceVariableEvents(level.get(), "", Variant(12.5));
  EXPECT_EQ(doc,
            variableEvent(
                "level", "Device", auditVariable(""),
                auditVariable("12.5",
                              "<fdt:Unit writeAccess=\"1\"><fdt:EnumeratorVariable><fdt:Variable>"
                              "<fdt:EnumeratorEntry index=\"251\" name=\"m\"/></fdt:Variable>"
                              "</fdt:EnumeratorVariable></fdt:Unit>")));
  // An empty old value is no old value; a label names the event.
  EXPECT_EQ(c.xmlAUTDeviceVariableEvents(level.get(), "", Variant(12.5), Variant()), doc);
  level->ConstantUnit("");
  EXPECT_EQ(c.xmlAUTInstanceVariableEvents(level.get(), "Setup\\Level", Variant(2.0), Variant(1.5)),
            variableEvent("Setup\\Level", "Instance", auditVariable("1.5"), auditVariable("2")));

  // The document loads in a frame that knows both schemas.
  FdtTypesSchema schemas;
  plat::XmlDocument parsed;
  ASSERT_TRUE(parsed.loadXML(doc)) << parsed.parseError().reason;
  EXPECT_EQ(*parsed.selectSingleNode("FDT/AuditTrailEvent/AuditTrailVariableEvent")
                 .getAttribute("fdt:name"),
            "level");
}

TEST(AuditTrail, SinglesShowTheirOwnDigitsWhenTheFactorKeepsThemSingle) {
  clsXmlConverter c;
  struct Case {
    Variant factor;
    const char* display;
  } cases[] = {
      {Variant(std::int16_t{1}), "12.4"},  // as the drivers store it
      {Variant(1.0f), "12.4"},
      {Variant(std::int32_t{1}), "12.4"},
      {Variant(1.0), "12.3999996185303"},  // a double factor makes a double
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.display);
    auto level = numberVariable("level", ddvTFloat, Variant(1.0f));
    level->TypeInfo()->ScalingFactor(k.factor);
    EXPECT_EQ(c.xmlAUTAuditTrailVariable(level.get(), Variant(12.4f)), auditVariable(k.display));
  }
}

TEST(AuditTrail, AnyTextGivesAWellFormedDocument) {
  clsXmlConverter c;
  FdtTypesSchema schemas;
  struct Case {
    const char* text;
    const char* reloaded;
  } cases[] = {
      {"Tank\uFFFF1", "Tank?1"},
      {"\uFFFE<a>\x01", "?<a> "},
      {"Ende\xED\xBF\xBF", "Ende???"},
      {"bad\xFF byte", "bad? byte"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.reloaded);
    auto name = textVariable("tag", ddvTASCII, Variant("old"));
    plat::XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(c.xmlAUTDeviceVariableEvents(name.get(), k.text, Variant(k.text))))
        << doc.parseError().reason;
    plat::XmlNode event = doc.selectSingleNode("FDT/AuditTrailEvent/AuditTrailVariableEvent");
    EXPECT_EQ(*event.getAttribute("fdt:name"), k.reloaded);
    EXPECT_EQ(*event.selectSingleNode("ChangedTo/AuditTrailVariable").getAttribute("fdt:display"),
              k.reloaded);
    ASSERT_TRUE(doc.loadXML(c.xmlAUTFunctionEvents(k.text))) << doc.parseError().reason;
    EXPECT_EQ(*doc.selectSingleNode("FDT/AuditTrailEvent/AuditTrailFunctionEvent")
                   .getAttribute("fdt:display"),
              k.reloaded);
  }
}

// One rule for secrets, seen in the audit trail and in the variable's own text form: the
// password kind, or a name holding "passwd" or "password", whatever the kind.
TEST(AuditTrail, SecretsAreMaskedInTheAuditTrailAndTheTextForms) {
  clsXmlConverter c;
  const std::string mask = auditVariable("********");
  struct Case {
    const char* name;
    enumDDVariableType kind;
    Variant secret;     // the new value and the default
    const char* shown;  // its display text when not masked
    bool masked;
  } cases[] = {
      {"pin", ddvTPassword, Variant("secret"), "", true},
      {"Device_Password", ddvTPackedASCII, Variant("secret"), "", true},
      {"Device_Password", ddvTASCII, Variant("secret"), "", true},
      {"passwd_2", ddvTASCII, Variant("secret"), "", true},
      {"Device_Name", ddvTASCII, Variant("secret"), "secret", false},
      {"Device_Name", ddvTPackedASCII, Variant("secret"), "secret", false},
      {"Write_PassWord", ddvTUnsigned, Variant(std::int32_t{4711}), "", true},
      {"PASSWD", ddvTInt, Variant(std::int32_t{4711}), "", true},
      {"old_password_hash", ddvTDouble, Variant(4711.5), "", true},
      {"passwordlevel", ddvTEnumerator, Variant(std::int32_t{4711}), "", true},
      {"pass_word", ddvTUnsigned, Variant(std::int32_t{4711}), "4711", false},
      {"Device_Name", ddvTInt, Variant(std::int32_t{4711}), "4711", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " kind " + std::to_string(k.kind));
    auto v = variable(k.name, k.kind);
    v->Value(Variant(std::int32_t{1}));
    v->DefaultValue(k.secret);
    const std::string secretText = k.secret.toText();
    const std::string doc =
        c.xmlAUTDeviceVariableEvents(v.get(), "", k.secret, Variant(std::int32_t{1}));
    const std::string form = v->ToString(2).toText();
    if (k.masked) {
      EXPECT_EQ(doc, variableEvent(k.name, "Device", mask, mask));
      EXPECT_NE(form.find(", DefaultValue:********"), std::string::npos) << form;
      EXPECT_NE(form.find(", Value:********"), std::string::npos) << form;
    } else {
      EXPECT_NE(doc.find(std::string("fdt:display=\"") + k.shown + "\""), std::string::npos) << doc;
      EXPECT_EQ(form.find("********"), std::string::npos) << form;
    }
    EXPECT_EQ(doc.find(secretText) == std::string::npos, k.masked) << doc;
    EXPECT_EQ(form.find(secretText) == std::string::npos, k.masked) << form;
  }
}

TEST(AuditTrail, BitStatesStatusAndFunctionEvents) {
  clsXmlConverter c;
  auto bits = bitEnumerated("status", {{1, "Alarm", ""}, {2, "Fault", ""}});
  EXPECT_EQ(c.xmlAUTAuditTrailVariable(bits.get(), Variant(std::int32_t{1})),
            auditVariable("Fault:off | Alarm:on"));
  EXPECT_THROW(c.xmlAUTAuditTrailVariable(bits.get(), Variant("x")), ComError);
  auto none = bitEnumerated("status", {});
  EXPECT_EQ(c.xmlAUTAuditTrailVariable(none.get(), Variant(std::int32_t{1})), auditVariable(""));

  auto level = numberVariable("level", ddvTInt, Variant(std::int32_t{1}));
  level->ErrorCode(5);
  level->ErrorText("Overrange");
  EXPECT_EQ(c.xmlAUTAuditTrailVariable(level.get(), Variant(std::int32_t{7})),
            auditVariable("7",
                          "<fdt:StatusInformation><fdt:EnumeratorEntry index=\"5\" name=\"Error5\" "
                          "descriptor=\"Overrange\"/></fdt:StatusInformation>",
                          true));
  EXPECT_EQ(
      c.xmlAUTFunctionEvents("Download finished (\"success\") & <done>"),
      std::string(kStart) +
          "<AuditTrailFunctionEvent fdt:display=\"Download finished (&quot;success&quot;) &amp; &lt;done&gt;\"/>" +
          kEnd);
}

// ---- values read back ---------------------------------------------------------------------------

plat::XmlNode load(plat::XmlDocument& doc, const std::string& variant) {
  const std::string text = "<fdt:DtmVariable xmlns:fdt=\"urn:fdt\"><fdt:Value>" + variant +
                           "</fdt:Value></fdt:DtmVariable>";
  EXPECT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
  return doc.documentElement();
}

TEST(XmlValues, ValuesByDataType) {
  clsXmlConverter c;
  struct Case {
    const char* variant;
    Variant expected;
  } cases[] = {
      {"<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"1.25E2\"/></fdt:Variant>",
       Variant(125.0)},
      {"<fdt:Variant dataType=\"double\"><fdt:NumberData number=\"12abc\"/></fdt:Variant>",
       Variant(12.0)},
      {"<fdt:Variant dataType=\"int\"><fdt:NumberData number=\"7\"/></fdt:Variant>",
       Variant(std::int16_t{7})},
      {"<fdt:Variant dataType=\"int\"><fdt:NumberData number=\"40000\"/></fdt:Variant>",
       Variant("40000")},
      {"<fdt:Variant dataType=\"unsigned\"><fdt:NumberData/></fdt:Variant>", Variant::null()},
      {"<fdt:Variant dataType=\"ascii\"><fdt:StringData string=\"a&amp;b\"/></fdt:Variant>",
       Variant("a&b")},
      {"<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"2021-06-15\"/></fdt:Variant>",
       Variant("2021-06-15")},
      {"<fdt:Variant dataType=\"binary\"><fdt:BinaryVariable binData=\" 41424Cff \"/></fdt:Variant>",
       Variant("ABLÿ")},
      {"<fdt:Variant dataType=\"enumerator\"><fdt:EnumeratorVariable><fdt:Variable>"
       "<fdt:EnumeratorEntry index=\"3\" name=\"x\"/></fdt:Variable></fdt:EnumeratorVariable></fdt:Variant>",
       Variant(std::int16_t{3})},
      {"<fdt:Variant dataType=\"bitEnumerator\"><fdt:BitEnumeratorVariable><fdt:BitVariable><fdt:Variable>"
       "<fdt:BitEnumeratorEntry index=\"1\"/><fdt:BitEnumeratorEntry index=\"4\"/>"
       "<fdt:BitEnumeratorEntry index=\"8\"/><fdt:BitEnumeratorEntry index=\"65536\"/></fdt:Variable>"
       "</fdt:BitVariable></fdt:BitEnumeratorVariable></fdt:Variant>",
       Variant(std::int32_t{65549})},
      {"<fdt:Variant dataType=\"complex\"><fdt:NumberData number=\"1\"/></fdt:Variant>", Variant()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.variant);
    plat::XmlDocument doc;
    const Variant got = c.xmlGetVariableValue(load(doc, k.variant));
    EXPECT_EQ(got.vt(), k.expected.vt());
    EXPECT_TRUE(got.identical(k.expected)) << got.toText();
  }
  EXPECT_TRUE(c.xmlGetVariableValue({}).isEmpty());
  plat::XmlDocument doc;
  const Variant nothing = c.xmlGetVariableValue(load(doc, "<fdt:Display string=\"x\"/>"));
  EXPECT_TRUE(nothing.isObject());
  EXPECT_EQ(nothing.objectPtr(), nullptr);
}

TEST(XmlValues, MalformedVariantsFailClearly) {
  clsXmlConverter c;
  struct Case {
    const char* variant;
    int number;
  } cases[] = {
      {"<fdt:Variant><fdt:NumberData number=\"1\"/></fdt:Variant>", plat::rt::ObjectNotSet},
      {"<fdt:Variant dataType=\"ascii\">text<fdt:StringData string=\"a\"/></fdt:Variant>",
       plat::rt::TypeMismatch},
      {"<fdt:Variant dataType=\"ascii\"/>", plat::rt::ObjectNotSet},
      {"<fdt:Variant dataType=\"enumerator\"><fdt:EnumeratorEntry index=\"3\"/></fdt:Variant>",
       plat::rt::ObjectNotSet},
      {"<fdt:Variant dataType=\"binary\"><fdt:BinaryVariable binData=\"4G\"/></fdt:Variant>",
       plat::rt::TypeMismatch},
      {"<fdt:Variant dataType=\"binary\"><fdt:BinaryVariable binData=\"414\"/></fdt:Variant>",
       plat::rt::TypeMismatch},
      {"<fdt:Variant dataType=\"bitEnumerator\"><fdt:Variable><fdt:BitEnumeratorEntry index=\"x\"/></fdt:Variable>"
       "</fdt:Variant>",
       plat::rt::TypeMismatch},
      {"<fdt:Variant dataType=\"bitEnumerator\"><fdt:Variable><fdt:BitEnumeratorEntry/></fdt:Variable></fdt:Variant>",
       plat::rt::TypeMismatch},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.variant);
    plat::XmlDocument doc;
    try {
      c.xmlGetVariableValue(load(doc, k.variant));
      FAIL() << "no error";
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), k.number);
    }
  }
}

TEST(XmlValues, WhatTheConverterWritesReadsBack) {
  clsXmlConverter c;
  auto mode = enumerated("mode", {{0, "Off", ""}, {2, "On", ""}});
  mode->Value(Variant(std::int32_t{2}));
  auto bits = bitEnumerated("status", {{1, "Alarm", ""}, {4, "Hold", ""}});
  bits->Value(Variant(std::int32_t{5}));
  auto level = numberVariable("level", ddvTDouble, Variant(-0.25));
  auto tag = textVariable("tag", ddvTASCII, Variant("<T&1>"));
  struct Case {
    ComPtr<_CVariable> variable;
    Variant expected;
  } cases[] = {
      {mode, Variant(std::int16_t{2})},
      {bits, Variant(std::int32_t{5})},
      {level, Variant(-0.25)},
      {tag, Variant("<T&1>")},
  };
  for (const auto& k : cases) {
    plat::XmlDocument doc;
    const std::string text = "<FDT xmlns:fdt=\"urn:fdt\">" +
                             c.xmlConvertDtmVariable(k.variable.get(), false, "") + "</FDT>";
    ASSERT_TRUE(doc.loadXML(text)) << text;
    EXPECT_TRUE(c.xmlGetVariableValue(doc.documentElement()).identical(k.expected)) << text;
  }
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
