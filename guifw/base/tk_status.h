// The host status a display control keeps (0: the offline data set, 1: the connected device),
// the base of every display control and of the SDK observer links; 0 when made, copied with
// its holder.
#pragma once

#include <cstdint>

namespace GuiFrameworkBase {

class CTKStatus {
 public:
  CTKStatus() = default;
  CTKStatus(const CTKStatus&) = default;
  CTKStatus& operator=(const CTKStatus&) = default;
  virtual ~CTKStatus() = default;

  void SetStatus(std::int32_t status) { status_ = status; }
  std::int32_t GetStatus() const { return status_; }

 private:
  std::int32_t status_ = 0;
};

}  // namespace GuiFrameworkBase
