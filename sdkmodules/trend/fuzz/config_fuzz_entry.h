// The fuzz entry of the trend configuration's reader, shared by the fuzz program (`make fuzz`)
// and the replay of its corpus in the tests: any bytes as "TrendConfig.xml" (a file of the
// process's own, written anew for each input), read, then everything the configuration answers.
// A reading may stop with the conversion error it is allowed to raise; a file that does not
// load asks its one question, answered OK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/errors/errors.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/src/trend_config.h"
#include "sdkmodules/trend/tests/trend_config_probe.h"
#include "testing/scripted_prompt.h"

namespace trend_fuzz {

// The file the inputs are written to, removed when the process ends.
class InputFile {
 public:
  InputFile()
      : path_((std::filesystem::temp_directory_path() /
               ("trend_config_fuzz_" + std::to_string(::getpid()) + ".xml"))
                  .string()) {}
  ~InputFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  const std::string& write(const std::uint8_t* data, std::size_t size) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path_;
  }

 private:
  std::string path_;
};

// Answers a sum of what it read, so that none of the reading is left out.
inline std::size_t configurationEntry(const std::uint8_t* data, std::size_t size) {
  static InputFile input;
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK);
  CRVHARTSDKTrend2::clsTrendConfig config;
  plat::ignoreErrors([&] { config.ReadConfiguration(input.write(data, size)); });
  std::size_t seen = config.MenuName().size() + config.VariablesList().size();
  seen += static_cast<std::size_t>(CRVHARTSDKTrend2::TrendConfigProbe::FormatVersion(config));
  seen += config.IsTakeListFromMenu() ? 1 : 0;
  for (const plat::Variant& item : config.Channels().Items())
    if (const CRVHARTSDKTrend2::clsCurve* c = CRVHARTSDKTrend2::curveOf(item))
      seen += c->Id.size() + c->ParId.size() + static_cast<std::size_t>(c->Index) +
              static_cast<std::size_t>(c->Colour) + (c->Min < c->Max ? 1 : 0);
  return seen;
}

}  // namespace trend_fuzz
