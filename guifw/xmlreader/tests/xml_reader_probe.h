// What the reader's tests read of the parser, which the model never asks for: the localisation
// reader's error handler.
#pragma once

#include "guifw/xmlreader/src/loc_error_handler.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {

struct XmlReaderProbe {
  static LocFileErrorHandler& locErrors(const CDDParserXML& p) { return *p.locErrors_; }
};

}  // namespace CRVH__000GuiXmlReader
