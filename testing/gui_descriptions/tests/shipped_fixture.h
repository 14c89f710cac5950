// What the tests of the shipped GUI descriptions stand on: every model's driver on the library's
// component model (offline, the driver loaded through the registry) with its installed data
// folder, the description reader made by its ProgID on that folder, the shipped files read as
// plain XML, and the reader's tables as texts.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "testing/gui_descriptions/description_files.h"
#include "testing/library_component_model.h"
#include "testing/registered_servers.h"

namespace gui_description_tests {

namespace gd = testing_support::gui_descriptions;
using plat::ComPtr;
using plat::Variant;

// Registers, once for the program, the servers the drivers' component models and the reader
// are created through.
inline void registerServers() {
  static const testing_support::RegisteredServers* servers = [] {
    std::vector<std::string> names(std::begin(gd::kContentServers), std::end(gd::kContentServers));
    names.insert(names.end(), std::begin(gd::kEveryModel), std::end(gd::kEveryModel));
    names.push_back("CRVH__000DtmBaseDisplayCtrl");
    names.push_back("CRVH__000GuiXmlReader");
    return new testing_support::RegisteredServers(names);
  }();
  (void)servers;
}

inline ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name,
                                                     VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// A model's driver, offline.
struct Driver {
  explicit Driver(std::string projectName)
      : project(std::move(projectName)), library(project + ".DDDataModel") {}
  ComPtr<VXRHartComps::IDDComponents> model() const { return library.model(); }
  bool holds(std::string_view name, VXRHartTypes::enumDDObjectKind kind) const {
    bool found = false;
    plat::ignoreErrors([&] {
      found = model()->DDWorkerDB()->ReadObject(definition(name, kind).get()) != nullptr;
    });
    return found;
  }
  ComPtr<VXRHartTypes::_CVariable> variable(std::string_view name) const {
    return model()->DDKernel()->GetVariable(definition(name, VXRHartTypes::ddoKVariableDef).get());
  }
  // The data folder as the SDK manager hands it to the frame, with its separator.
  std::string dataPath() const {
    return VXRHartComps::DriverDataFolder(*model()->KernelInformation()) + "\\";
  }

  std::string project;
  testing_support::LibraryComponentModel library;
};

// The reader, made by its ProgID, on the driver's installed folder for the function.
inline ComPtr<CRVH__000GUIXMLREADERLib::IGuiXmlModel> readDescription(
    const Driver& driver, std::int32_t function, const std::string& language = "en") {
  auto reader =
      plat::createObject<CRVH__000GUIXMLREADERLib::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
  EXPECT_EQ(reader->Initialize(driver.dataPath(), gd::kDescriptionFile, gd::kLocalisationFile,
                               language, function, 0),
            plat::S_OK)
      << driver.project << " " << function;
  return reader;
}

// A shipped file of the driver's installed folder as plain XML.
inline std::unique_ptr<plat::XmlDocument> shippedDocument(const Driver& driver, const char* file) {
  auto doc = std::make_unique<plat::XmlDocument>();
  EXPECT_TRUE(doc->load(plat::resolvePath(driver.dataPath() + file)))
      << driver.project << " " << file << ": " << doc->parseError().reason;
  return doc;
}

// The values of an attribute of every element of a name below node, in document order.
inline std::vector<std::string> attributeValues(const plat::XmlNode& node, const char* element,
                                                const char* attribute) {
  std::vector<std::string> out;
  for (const plat::XmlNode& e : node.getElementsByTagName(element))
    if (std::optional<std::string> v = e.getAttribute(attribute)) out.push_back(*v);
  return out;
}

// A list or a table of the reader as texts, one row a line of cells.
inline std::vector<std::vector<std::string>> rows(const Variant& value) {
  std::vector<std::vector<std::string>> out;
  if (!value.isArray()) return out;
  const plat::SafeArray& a = value.array();
  for (std::uint32_t r = 0; r < a.count(1); ++r) {
    out.emplace_back();
    const auto i = static_cast<std::int32_t>(r) + a.lower(1);
    if (a.dims() == 1) {
      out.back().push_back(a.get(i).toText());
      continue;
    }
    for (std::uint32_t c = 0; c < a.count(2); ++c)
      out.back().push_back(a.get(i, static_cast<std::int32_t>(c) + a.lower(2)).toText());
  }
  return out;
}

}  // namespace gui_description_tests
