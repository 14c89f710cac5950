// The DTM functions that an installation adds to a device driver in the registry: one sub-key
// per function under "Functions" of the driver's key (the library key, a backslash and the
// class name of the driver's data model), with the values "FUNCTIONID", "LABEL", "ONLINEUSE",
// "STARTOBJECT" and, optionally, "STARTCONTROL".
//
// ReadDtmFunction finds the first entry, in registry order, whose "FUNCTIONID" (a number, or a
// text holding one) equals the identifier, and answers its label, its online use ("ONLINEUSE"
// not 0) and its start object: "STARTOBJECT", followed by " [", "STARTCONTROL" and "]" when a
// page control is given. It answers False, and reports nothing, when the key is missing, no
// entry matches, an entry before the match has no "FUNCTIONID", or the match lacks "LABEL",
// "ONLINEUSE" or "STARTOBJECT"; outputs read before such a failure keep what was read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/library/dtm_function_reader.h"

namespace VXRHCRVH__000Vav::FDTObjectsConst {

bool ReadDtmFunction(std::int32_t FunctionId, std::string_view SubKey, std::string& Label,
                     std::string& StartObject, bool& OnlineUse);

}  // namespace VXRHCRVH__000Vav::FDTObjectsConst

namespace VXRHCRVH__000Vav {

// The reader as the GUI containers reach it through the class table (a private class).
class DtmFunctionReader final : public plat::Implements<IDtmFunctionReader> {
 public:
  bool ReadDtmFunction(std::int32_t FunctionId, std::string_view SubKey, std::string& Label,
                       std::string& StartObject, bool& OnlineUse) override {
    return FDTObjectsConst::ReadDtmFunction(FunctionId, SubKey, Label, StartObject, OnlineUse);
  }
};

}  // namespace VXRHCRVH__000Vav
