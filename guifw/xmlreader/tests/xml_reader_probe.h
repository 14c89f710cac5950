// What the reader's tests read of the parser and its error reporter, which the model never asks
// for: the localisation reader's error handler and whether the description reporter saw errors.
#pragma once

#include "guifw/xmlreader/src/error_reporter.h"
#include "guifw/xmlreader/src/loc_error_handler.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {

struct XmlReaderProbe {
  static LocFileErrorHandler& locErrors(const CDDParserXML& p) { return *p.locErrors_; }
  static bool sawErrors(const XmlErrorReporter& r) { return r.sawErrors_; }
};

}  // namespace CRVH__000GuiXmlReader
