#include "stdctrl/trend/fuzz/trend_data_entry.h"

#include <cstdlib>
#include <string>

#include "stdctrl/trend/src/trend_data_file.h"

namespace trend_fuzz {
namespace {

class CheckingTarget final : public VXRHCRVH__000Ctrl::trend::TrendDataTarget {
 public:
  explicit CheckingTarget(std::size_t lines) : lines_(lines) {}
  void beginCurve(int curve, std::string_view) override {
    if (curve != next_) std::abort();
    current_ = curve;
    ++next_;
  }
  void timeRange(int which, double) override {
    if (current_ < 0 || which < 0 || which > 3) std::abort();
  }
  void addPoint(int curve, double, double) override {
    if (curve != current_ || ++points_ > lines_) std::abort();
  }

  // A recording is given whole or not at all.
  void end(bool accepted) const {
    if (accepted != (next_ == 6) || (!accepted && next_ != 0)) std::abort();
  }

 private:
  std::size_t lines_;
  std::size_t points_ = 0;
  int next_ = 0, current_ = -1;
};

}  // namespace

void readTrendDataBytes(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 1;
  for (char c : text)
    if (c == '\r') ++lines;
  CheckingTarget target(lines);
  const VXRHCRVH__000Ctrl::trend::TrendDataRead read =
      VXRHCRVH__000Ctrl::trend::readTrendData(text, target);
  target.end(read.fault == VXRHCRVH__000Ctrl::trend::TrendDataFault::None);
}

}  // namespace trend_fuzz
