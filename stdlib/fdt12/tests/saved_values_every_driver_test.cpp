// Saved data a variable cannot hold, on an instance of every driver on the stand-in frame: an
// import, a load of the instance's stream and a load of its property bag each refuse a text in
// an enumerated and in a date variable, name them to the frame and take the rest of the data;
// the parameter document shows a value of no form its type's data takes as its display text
// instead of failing.
#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/fdttools/fdt_tools.h"
#include "platform/com/streams.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"

namespace business_object_tests {
namespace {

// Each driver's project and an enumerated variable its upload menu saves.
struct SavedDriver {
  std::string_view project;
  std::string_view enumerated;
};
constexpr SavedDriver kEveryDriver[] = {
    {"VXRHCRV56E50202", "level_units"},  {"VXRHCRV00005600E20301", "LOEFault"},
    {"VXRHCRV56E10201", "flow_units"},   {"VXRHCRV56E10101", "flow_units"},
    {"VXRHCRV56E40101", "level_units"},  {"VXRHCRV56E20101", "LOEFault"},
    {"VXRHCRV56E50101A", "level_units"},
};
constexpr std::string_view kVBIStream = "VXRFDTTools.VBIStream";

class SavedValuesEveryDriver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (servers_) return;
    std::vector<std::string> names{"VXRAsynchronizer", "VXRFDTTools", "LoomcastLib"};
    for (const SavedDriver& d : kEveryDriver) names.emplace_back(d.project);
    servers_ = new testing_support::RegisteredServers(names);
    testing_support::MessageControlDouble::registerClass();
  }
  SavedValuesEveryDriver() {
    plat::registry().deleteKey(kLibraryKeyPath);
    for (const SavedDriver& d : kEveryDriver) {
      plat::RegKey& key = plat::registry().createKey(std::string(kLibraryKeyPath) + "\\" +
                                                     std::string(d.project) + ".DDDataModel");
      key.setString("Description", "Model " + std::string(d.project));
      testing_support::setDword(key, "ExportUploadVariables", 1);
    }
  }
  ~SavedValuesEveryDriver() override {
    for (auto& bo : objects_) {
      frame->remove(kTag);
      bo->PrepareTermination();
    }
    plat::registry().deleteKey(kLibraryKeyPath);
  }

  // A new instance: hosted (Environment) and given its type (InitNew) for a new one; a loaded
  // one is hosted after its load (host).
  ComPtr<clsFDT12BusinessObject> instance(std::string_view project, bool isNew = true) {
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    objects_.push_back(bo);
    if (!isNew) return bo;
    host(bo.get());
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->InitNew(deviceType(std::string(project) + ".DDDataModel"), &ok), plat::S_OK);
    return bo;
  }
  void host(clsFDT12BusinessObject* bo) {
    frame->remove(kTag);
    frame->host(kTag, static_cast<FDT::IDtm*>(bo));
  }
  static void config(clsFDT12BusinessObject* bo) {
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->Config(kPlanningEngineer, &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    std::string functions;
    EXPECT_EQ(bo->GetFunctions("<FDT operationPhase=\"engineering\"/>", &functions), plat::S_OK);
  }
  static ComPtr<_CVariable> stored(clsFDT12BusinessObject* bo, std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    ComPtr<_CObject> o = BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB()->ReadObject(d.get());
    return o ? o->MakeVariable() : nullptr;
  }
  static void write(clsFDT12BusinessObject* bo, std::string_view name, const Variant& v) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB()->WriteValue(d.get(), v);
  }
  // The image of a saved instance of the driver whose offline list holds the texts as the
  // values of the variables (each text of the list's own in place of the value saved).
  ComPtr<plat::PropertyBag> savedWith(std::string_view project,
                                      const std::vector<std::pair<std::string, Variant>>& values) {
    auto source = instance(project);
    config(source.get());
    write(source.get(), "damping", Variant(3.5));
    write(source.get(), "descriptor", Variant("IMPORTED"));
    auto bag = plat::makePropertyBag();
    bag->loadImage(image(source.get()));
    Variant count;
    EXPECT_EQ(bag->Read("FDTDATA_COUNT", &count), plat::S_OK);
    std::size_t replaced = 0;
    for (std::int32_t n = 1; n <= count.toI4(); ++n) {
      Variant name;
      bag->Read("FDTDATA_NAME" + std::to_string(n), &name);
      for (const auto& [variable, value] : values) {
        if (name.toText() != "VXR\u2020" + variable) continue;
        bag->Write("FDTDATA_TYPE" + std::to_string(n),
                   Variant(static_cast<std::int16_t>(value.vt())));
        bag->Write("FDTDATA_DATA" + std::to_string(n), value);
        ++replaced;
      }
    }
    EXPECT_EQ(replaced, values.size()) << "the list saves each variable";
    return bag;
  }
  static std::vector<std::uint8_t> image(clsFDT12BusinessObject* bo) {
    Variant buffer;
    EXPECT_EQ(bo->GetPersistentData(&buffer), plat::S_OK);
    const plat::SafeArray& a = buffer.array();
    return std::vector<std::uint8_t>(a.bytes(), a.bytes() + a.size());
  }
  std::vector<std::string> frameMessages() const {
    std::vector<std::string> out;
    for (const std::string& c : frame->calls())
      if (c.starts_with("OnErrorMessage ")) out.push_back(c);
    return out;
  }
  static std::string parameters(clsFDT12BusinessObject* bo) {
    std::string doc;
    EXPECT_EQ(bo->GetParameters("FDT", &doc), plat::S_OK);
    EXPECT_FALSE(doc.empty());
    return doc;
  }

  testing_support::ScopedManualClock clock;
  testing_support::ScopedScriptedPrompt prompt;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  std::vector<ComPtr<clsFDT12BusinessObject>> objects_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The three ways a saved data set reaches an instance.
enum class Path { Import, StreamLoad, BagLoad };
constexpr Path kPaths[] = {Path::Import, Path::StreamLoad, Path::BagLoad};
const char* nameOf(Path p) {
  return p == Path::Import       ? "an import"
         : p == Path::StreamLoad ? "a stream's load"
                                 : "a bag's load";
}

TEST_F(SavedValuesEveryDriver, ValuesTheVariablesCannotHoldAreRefusedAndTheRestIsTaken) {
  for (const SavedDriver& d : kEveryDriver) {
    for (const Path path : kPaths) {
      SCOPED_TRACE(std::string(d.project) + ", " + nameOf(path));
      const ComPtr<plat::PropertyBag> bag = savedWith(
          d.project, {{std::string(d.enumerated), Variant("abcdef")}, {"date", Variant("ghijkl")}});
      ComPtr<clsFDT12BusinessObject> bo;
      frame->clearCalls();
      if (path == Path::Import) {
        bo = instance(d.project);
        config(bo.get());
        frame->clearCalls();
        auto stream = plat::makeMemoryStream();
        auto writer = plat::createObject<VXRFDTTools::IVBIStream>(kVBIStream);
        const std::vector<std::uint8_t> bytes = bag->image();
        ASSERT_EQ(writer->Write(stream.get(), Variant::bytes(bytes.data(), bytes.size())),
                  plat::S_OK);
        FDT::FdtBool ok = 0;
        ASSERT_EQ(bo->Import(plat::makeMemoryStream(stream->bytes()).get(), &ok), plat::S_OK);
        EXPECT_NE(ok, 0) << "the rest of the data is taken";
      } else {
        bo = instance(d.project, false);
        const plat::HRESULT loaded = path == Path::StreamLoad
                                         ? bo->Load(plat::makeMemoryStream(bag->image()).get())
                                         : bo->Load(static_cast<plat::IPropertyBag*>(bag.get()));
        ASSERT_EQ(loaded, plat::S_OK);
        host(bo.get());
        config(bo.get());
      }
      // The refused values: the variables keep the values they had.
      for (std::string_view name : {d.enumerated, std::string_view("date")}) {
        ComPtr<_CVariable> v = stored(bo.get(), name);
        ASSERT_TRUE(v) << name;
        const std::string held = v->GetValuePlain().isString() ? v->GetValuePlain().str() : "";
        EXPECT_NE(held, "abcdef") << name;
        EXPECT_NE(held, "ghijkl") << name;
      }
      // The rest is taken.
      EXPECT_DOUBLE_EQ(stored(bo.get(), "damping")->Value().toR8(), 3.5);
      EXPECT_EQ(stored(bo.get(), "descriptor")->Value().toText().substr(0, 8), "IMPORTED");
      EXPECT_EQ(frameMessages(),
                std::vector<std::string>{
                    "OnErrorMessage DTM1 The saved data set holds values its variables cannot "
                    "hold: " +
                    std::string(d.enumerated) +
                    " (it is no number), date (it is no number). They keep the values they had; "
                    "everything else was taken."});
      const std::string doc = parameters(bo.get());
      EXPECT_EQ(doc.find("abcdef"), std::string::npos);
      EXPECT_NE(doc.find("<fdt:DtmVariable name=\"damping\""), std::string::npos);
    }
  }
}

// A value of no form its type's data takes (a text an earlier load let in, or a method wrote)
// is shown in the parameter document as its display text; the rest of the document is there.
TEST_F(SavedValuesEveryDriver, TheParameterDocumentShowsAValueItsTypeCannotShowAsItsText) {
  for (const SavedDriver& d : kEveryDriver) {
    SCOPED_TRACE(std::string(d.project));
    auto bo = instance(d.project);
    config(bo.get());
    write(bo.get(), "damping", Variant(3.5));
    write(bo.get(), std::string(d.enumerated), Variant("abcdef"));
    write(bo.get(), "date", Variant("ghijkl"));
    const std::string doc = parameters(bo.get());
    for (const auto& [name, text] : {std::pair{d.enumerated, "abcdef"}, {"date", "ghijkl"}}) {
      const std::size_t at = doc.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
      const std::string element =
          at == std::string::npos ? "" : doc.substr(at, doc.find("</fdt:DtmVariable>", at) - at);
      EXPECT_NE(element.find("<fdt:Display string=\"" + std::string(text) + "\"/>"),
                std::string::npos)
          << element;
    }
    EXPECT_NE(doc.find("<fdt:DtmVariable name=\"damping\""), std::string::npos);
  }
}

}  // namespace
}  // namespace business_object_tests
