// The entries of the server: its two classes, registered apartment-threaded with versioned
// ProgIDs, class descriptions and the Programmable key.
#include "platform/com/server.h"
#include "runtime/asynchronizer/src/asynchronizer_object.h"
#include "runtime/asynchronizer/src/message_loop_mt.h"

namespace VXRAsynchronizer {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<AsynchronizerObject>("AsynchronizerObject", "VXRAsynchronizer.Asynchroniser",
                                          "VXRAsynchronizer.Asynchroniser.1"),
    plat::classEntry<MessageLoopMT>("MessageLoopMT", "VXRAsynchronizer.MessageLoopMT",
                                    "VXRAsynchronizer.MessageLoopMT.1"),
};

void registerDescriptions(plat::RegistryStore& reg, const std::string&) {
  for (const plat::ClassEntry& e : kClasses) {
    const std::string description = std::string(e.progId) + " Class";
    reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(e.progId)).setString("", description);
    reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(e.versionedProgId))
        .setString("", description);
    plat::RegKey& c = reg.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + e.clsid.toString());
    c.setString("", description);
    c.createSubKey("Programmable");
  }
}

}  // namespace
}  // namespace VXRAsynchronizer

PLAT_SERVER(kAsynchronizerServer, "VXRASYNCHRONIZERLib", VXRAsynchronizer::kTypeLib,
            VXRAsynchronizer::kClasses, &VXRAsynchronizer::registerDescriptions)
