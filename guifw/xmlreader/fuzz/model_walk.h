// What the fuzz entries and the corpus test do with one input: read it as a description (with
// a fixed localisation file beside it) or as a localisation file (beside a fixed small
// description), switch the language once, and ask every member of the model about everything
// the read left in it. Any input answers result codes; nothing crashes or hangs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/automation/variant.h"

namespace guixml_fuzz {

// The fuzz entries' folder, made once per process with the shipped schemas in it; message
// boxes are answered by the non-interactive prompt from then on.
const std::string& fuzzFolder();

// The input as vadade.xml (in a folder that holds the schemas), beside the fixed localisation file.
plat::HRESULT readDescription(const std::string& folder, const std::uint8_t* data,
                              std::size_t size);
// The input as vadadeloc.xml, beside the small description.
plat::HRESULT readLocalisation(const std::string& folder, const std::uint8_t* data,
                               std::size_t size);

}  // namespace guixml_fuzz
