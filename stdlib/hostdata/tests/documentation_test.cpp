// The documentation document of a component model, and its trend form.
#include "stdlib/hostdata/documentation.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/tests/document_fixture.h"

using namespace document_tests;
using VXRHCRVH__000Vav::clsDocumentation;

namespace {

class Documentation : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    makeModel();
  }
  // The object set of the named menus ("name/") and variables.
  ComPtr<_CObjectSet> objects(std::initializer_list<std::string_view> names) {
    auto set = create<_CObjectSet>();
    for (std::string_view n : names) {
      const bool isMenu = n.ends_with('/');
      set->Add(isMenu ? menu(n.substr(0, n.size() - 1))->MakeObject().get()
                      : kernelVariable(n)->MakeObject().get());
    }
    return set;
  }
  std::string document(const ComPtr<_CObjectSet>& set, std::string_view title = "Title") {
    clsDocumentation d;
    d.SchemaPath(schemaFolder());
    d.ModelProvider(provider_.get());
    d.ComponentModel(components().get());
    return d.GetDocumentation(set.get(), title);
  }
  // The $(FDT) part of a document.
  static std::string body(const std::string& doc) {
    const std::string open = "date=\"2024-03-05\">";
    const std::size_t from = doc.find(open);
    const std::size_t to = doc.rfind("</DTMDocumentation>");
    if (from == std::string::npos || to == std::string::npos) return "<no body>" + doc;
    return doc.substr(from + open.size(), to - from - open.size());
  }
  // Adds a variable of the test's own to the worker database, its attributes computed.
  void addVariable(const ComPtr<_CVariable>& v) {
    ComPtr<_CObject> o = v->MakeObject();
    o->AttributesAvailable(true);
    components()->DDWorkerDB()->AddObject(o.get());
  }
  // "doc_bits": bit-enumerated, value 5, entries 1 "One", 2 "Two", 4 "Four" and 3 "Both".
  void addBits() {
    auto v = create<_CVariable>();
    v->Definition(def("doc_bits").get());
    v->Label("Bits");
    v->TypeInfo()->Kind(ddvTBitEnumerator);
    auto set = create<_CBitEnumeratorSet>();
    for (auto [value, name] : {std::pair{1, "One"}, {2, "Two"}, {4, "Four"}, {3, "Both"}}) {
      auto e = create<_CBitEnumerator>();
      e->Value(value);
      e->Description(name);
      set->Add(e.get());
    }
    v->TypeInfo()->BitEnumeratorSet(set.get());
    v->Value(Variant(std::int32_t{5}));
    v->Validity(true);
    v->Available(true);
    addVariable(v);
  }
  // A float whose last read ended with the error code.
  void addFailed(std::int32_t code, std::string_view name = "doc_failed") {
    auto v = create<_CVariable>();
    v->Definition(def(name).get());
    v->Label("Failed");
    v->TypeInfo()->Kind(ddvTFloat);
    v->TypeInfo()->MaxRangeNo(-1);
    v->Value(Variant(1.5));
    v->ErrorCode(code);
    v->ErrorText("Broken");
    v->Validity(true);
    v->Available(true);
    addVariable(v);
  }
  std::string version() const {
    auto info = components()->KernelInformation();
    return "<fdt:VersionInformation name=\"" + info->DeviceName() + "\" vendor=\"" +
           info->ManufacturerName() + "\" version=\"" + info->GetLocalVersion() +
           "\" descriptor=\"" + info->DeviceDescription() + "\" date=\"2024-03-05\"/>";
  }
};

TEST_F(Documentation, OneMenuCarriesTheTitleAndNoOuterElement) {
  const std::string expectedBody =
      version() +
      "\r<DocumentVariables fdt:name=\"Title\">\r<DocumentVariable fdt:name=\"mode\" "
      "fdt:descriptor=\"\" fdt:display=\"Normal\" fdt:statusFlag=\"ok\"></DocumentVariable>"
      "<DocumentVariable fdt:name=\"damping\" fdt:descriptor=\"\" fdt:display=\"1\" "
      "fdt:statusFlag=\"ok\"></DocumentVariable>\r</DocumentVariables>";
  const std::string doc = document(objects({"settings_menu/"}));
  EXPECT_EQ(body(doc), expectedBody);
  EXPECT_EQ(loadFailure(doc), "");
  EXPECT_NE(body(document(objects({"settings_menu/"}), "")).find("fdt:name=\"settings_menu\""),
            std::string::npos);
}

TEST_F(Documentation, SeveralObjectsAreWrappedEachAfterCRLF) {
  const std::string doc = body(document(objects({"settings_menu/", "tag"})));
  EXPECT_EQ(doc.substr(version().size()),
            "\r<DocumentVariables fdt:name=\"Title\">\r\n<DocumentVariables "
            "fdt:name=\"settings_menu\">\r<DocumentVariable fdt:name=\"mode\" fdt:descriptor=\"\" "
            "fdt:display=\"Normal\" fdt:statusFlag=\"ok\"></DocumentVariable><DocumentVariable "
            "fdt:name=\"damping\" fdt:descriptor=\"\" fdt:display=\"1\" "
            "fdt:statusFlag=\"ok\"></DocumentVariable>\r</DocumentVariables>\r\n<DocumentVariable "
            "fdt:name=\"tag\" fdt:descriptor=\"\" fdt:display=\"TT-101\" "
            "fdt:statusFlag=\"ok\"></DocumentVariable>\r</DocumentVariables>");
  EXPECT_EQ(body(document(objects({}))),
            version() + "\r<DocumentVariables fdt:name=\"Title\">\r</DocumentVariables>");
}

TEST_F(Documentation, BitEnumeratedValuesListEveryEntry) {
  addBits();
  EXPECT_EQ(body(document(objects({"doc_bits"}))).substr(version().size()),
            "\r<DocumentVariables fdt:name=\"Title\">\r<DocumentVariables fdt:name=\"Bits\">"
            "\r<DocumentVariable fdt:name=\"One\" fdt:descriptor=\"\" fdt:display=\"1\" "
            "fdt:statusFlag=\"ok\"></DocumentVariable>\r<DocumentVariable fdt:name=\"Two\" "
            "fdt:descriptor=\"\" fdt:display=\"0\" fdt:statusFlag=\"ok\"></DocumentVariable>\r"
            "<DocumentVariable fdt:name=\"Four\" fdt:descriptor=\"\" fdt:display=\"1\" "
            "fdt:statusFlag=\"ok\"></DocumentVariable>\r<DocumentVariable fdt:name=\"Both\" "
            "fdt:descriptor=\"\" fdt:display=\"0\" fdt:statusFlag=\"ok\"></DocumentVariable>\r"
            "</DocumentVariables>\r</DocumentVariables>");
}

TEST_F(Documentation, AFailedReadShowsAtTheTopAndEmptiesAMenu) {
  addFailed(-1);
  const std::string top = body(document(objects({"doc_failed"})));
  EXPECT_NE(top.find("fdt:statusFlag=\"error\"><fdt:StatusInformation><fdt:EnumeratorEntry "
                     "index=\"-32769\" name=\"Error-32769\" descriptor=\"Broken\"/>"
                     "</fdt:StatusInformation></DocumentVariable>"),
            std::string::npos)
      << top;
  auto failing = handMadeMenu({"doc_failed"});
  auto one = create<_CObjectSet>();
  one->Add(failing->MakeObject().get());
  EXPECT_EQ(body(document(one)), version() + "\r");
  auto two = objects({"tag"});
  two->Add(failing->MakeObject().get());
  EXPECT_EQ(document(two), "");
  addFailed(5, "doc_warned");
  EXPECT_NE(body(document(objects({"doc_warned"}))).find("index=\"5\" name=\"Error5\""),
            std::string::npos);
}

TEST_F(Documentation, ProgressCountsEveryVariableVisited) {
  document(objects({"tag", "mode", "damping"}));
  EXPECT_THAT(frame_->lines, testing::ElementsAre("OnProgress TT101 Prepare printing data: 0 1",
                                                  "OnProgress TT101 Prepare printing data: 25 1",
                                                  "OnProgress TT101 Prepare printing data: 50 1",
                                                  "OnProgress TT101 Prepare printing data: 75 1",
                                                  "OnProgress TT101 Prepare printing data: 100 0"));
  provider_->parentContainer(nullptr);
  EXPECT_NE(testing_support::errorOf([&] { document(objects({"tag"})); }), 0);
}

TEST_F(Documentation, TheHeaderComesFromTheDriversKey) {
  struct Case {
    const char* description;
    const char* classification;
  } cases[] = {{"Level radar", "level"},     {"  LEVEL  radar", "level"},
               {"SpeedDrive", "speedDrive"}, {"analoginput x", "analogInput"},
               {"Analog", "dtmSpecific"},    {"", "dtmSpecific"}};
  for (const Case& c : cases) {
    plat::registry().openKey(kDriverKey)->setString("DeviceDescription", c.description);
    const std::string doc = document(objects({}));
    EXPECT_NE(doc.find("classification=\"" + std::string(c.classification) + "\""),
              std::string::npos)
        << c.description;
  }
  plat::registry().openKey(kDriverKey)->setString("ManufacturerID", "<86>");
  EXPECT_NE(document(objects({})).find("manufacturerId=\"&lt;86&gt;\""), std::string::npos);
  plat::registry().openKey(kDriverKey)->removeValue("Description");
  EXPECT_NE(testing_support::errorOf([&] { document(objects({})); }), 0);
  plat::registry().deleteKey(kDriverKey);
  EXPECT_EQ(testing_support::errorOf([&] { document(objects({})); }), plat::E_FAIL);
}

TEST_F(Documentation, TextsAreInTheModelsLanguageAndSecretsMasked) {
  gui_->LanguageID("de");
  components()->DDWorkerDB()->WriteValue(def("password").get(), Variant(std::string("hunter2")));
  const std::string doc = document(objects({"password"}), "Settings|de|Einstellungen");
  EXPECT_NE(doc.find("<DocumentVariables fdt:name=\"Einstellungen\">"), std::string::npos) << doc;
  EXPECT_EQ(doc.find("hunter2"), std::string::npos);
  EXPECT_NE(doc.find("fdt:display=\"********\""), std::string::npos) << doc;
}

TEST_F(Documentation, TheTrendIsAPictureReference) {
  clsDocumentation d;
  d.ModelProvider(provider_.get());
  d.ComponentModel(components().get());
  const std::string doc = d.GetTrend("Level & \"flow\"", "C:\\trend & co.bmp");
  EXPECT_EQ(body(doc), version() +
                           "\r<DocumentVariables fdt:name=\"Level &amp; &quot;flow&quot;\">\r"
                           "<GraphicReference title=\"Level &amp; &quot;flow&quot;\" "
                           "path=\"C:\\trend &amp; co.bmp\"/>\r</DocumentVariables>");
  EXPECT_EQ(loadFailure(doc), "");
  EXPECT_TRUE(frame_->lines.empty());
}

TEST(DeviceClassification, TheFirstWordIsMatchedWithoutRegardToCase) {
  using VXRHCRVH__000Vav::documents::classificationOf;
  EXPECT_EQ(classificationOf("flow meter"), "flow");
  EXPECT_EQ(classificationOf("ELECTROCHEMICALANALYSER"), "electrochemicalAnalyser");
  EXPECT_EQ(classificationOf("nc_rc"), "nc_rc");
  EXPECT_EQ(classificationOf("levels"), "dtmSpecific");
  EXPECT_EQ(classificationOf("   "), "dtmSpecific");
}

}  // namespace
