// Runs an export of a custom-action library on the installer engine's custom-action host, in
// the test's process, with a script: the installation's properties and an answer for each
// message (IDOK unless the script says otherwise). Every message is recorded with its record.
//
//   ScriptedCustomAction action(INTEROP_REGISTRAR_LIBRARY);
//   ScriptedActionRun run = action.run("RegisterCOMInteropAssembly",
//                                      {{"CustomActionData", "Registering*/x/lib/A.so"}});
//   EXPECT_EQ(run.lines(INSTALLMESSAGE_INFO), (std::vector<std::string>{...}));
//
// The test links the engine's library (msi.so), whose contract functions the action resolves
// from the process.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/installer/custom_action.h"
#include "standins/installer/custom_action_host.h"

namespace testing_support {

struct ScriptedActionRun {
  unsigned result = 0;
  std::vector<MsiEngine::Message> messages;
  std::size_t recordsLeftOpen = 0;

  // The display of every message of the kind ("1904 | /x/lib/A.so"), in order.
  std::vector<std::string> lines(int kind) const {
    std::vector<std::string> out;
    for (const MsiEngine::Message& m : messages)
      if (m.kind == kind) out.push_back(m.record.display());
    return out;
  }
  // Every message as "KIND: fields", in order.
  std::vector<std::string> all() const {
    std::vector<std::string> out;
    for (const MsiEngine::Message& m : messages)
      out.push_back(MsiEngine::messageKindName(m.kind) + ": " + m.record.display());
    return out;
  }
};

// The answer to a message; progress counts the progress messages so far, this one included.
using MessageScript = std::function<int(const MsiEngine::Message& message, int progress)>;

class ScriptedCustomAction {
 public:
  explicit ScriptedCustomAction(const std::string& library)
      : handle_(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle_) ADD_FAILURE() << "cannot load " << library << ": " << dlerror();
  }

  CustomActionEntry entry(const char* name) const {
    auto e = handle_ ? reinterpret_cast<CustomActionEntry>(dlsym(handle_, name)) : nullptr;
    if (!e) ADD_FAILURE() << "the library has no entry " << name;
    return e;
  }

  ScriptedActionRun run(const char* entryName, std::map<std::string, std::string> properties,
                        const MessageScript& script = {}) const {
    ScriptedActionRun r;
    const CustomActionEntry e = entry(entryName);
    if (!e) return r;
    int progress = 0;
    MsiEngine::CustomActionHost host(std::move(properties), [&](const MsiEngine::Message& m) {
      r.messages.push_back(m);
      if (m.kind == INSTALLMESSAGE_PROGRESS) ++progress;
      return script ? script(m, progress) : IDOK;
    });
    r.result = host.run(e);
    r.recordsLeftOpen = host.openRecords();
    return r;
  }

 private:
  void* handle_;
};

}  // namespace testing_support
