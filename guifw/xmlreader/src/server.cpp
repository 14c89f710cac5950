// The entries of the GUI description reader: the model class, registered apartment-threaded
// with its versioned ProgID, class description and the Programmable key.
#include "platform/com/server.h"
#include "guifw/xmlreader/src/model_object.h"

namespace CRVH__000GuiXmlReader {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<GuiXmlModel, IGuiXmlModel>("GuiXmlModel", kGuiXmlModelProgId,
                                                kGuiXmlModelVersionedProgId),
};

constexpr std::string_view kDescription = "CRVH__000DTM.GuiXmlModel Class";

void registerDescription(plat::RegistryStore& reg, const std::string&) {
  for (const plat::ClassEntry& e : kClasses) plat::registerClassDescription(reg, e, kDescription);
}

}  // namespace
}  // namespace CRVH__000GuiXmlReader

PLAT_SERVER(kGuiXmlReaderServer, "CRVH__000GUIXMLREADERLib", CRVH__000GUIXMLREADERLib::kTypeLib,
            CRVH__000GuiXmlReader::kClasses, &CRVH__000GuiXmlReader::registerDescription)
