// What the log's tests read of a logger, which the logger itself never hands out: whether it
// owns the files (closes them all at its end).
#pragma once

#include "guifw/basedisplay/logger.h"

namespace CRVH__000DtmBaseDisplayCtrl {

struct LoggerProbe {
  static bool isOwner(const Logger& l) { return l.owner_ != 0; }
};

}  // namespace CRVH__000DtmBaseDisplayCtrl
