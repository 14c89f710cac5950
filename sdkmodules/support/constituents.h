// A user control's constituents by name, as the control's own code reaches them: the object,
// its extender (an element of a control array by its index), its enabled and shown state, its
// caption, its place in the control's scale, its late-bound properties and its repaint. The
// control derives from Constituents and hands it itself; every member asks the control's
// ControlHost, so it raises 91 before the control has its window, and a name the host lacks
// raises as the host does.
//
// - setLeft, setTop, setWidth and setHeight move the one side and keep the other three as the
//   host reads them.
// - enable and enabled work the extender's Enabled, caption the object's Caption, repaint calls
//   the object's Refresh.
// Every call comes on the control's thread.
#pragma once

#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"
#include "platform/ui/control_host.h"
#include "platform/ui/user_control.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

class SDK_SUPPORT_API Constituents {
 protected:
  explicit Constituents(plat::UserControl& control) : control_(control) {}

  plat::Unknown* item(std::string_view name) const;
  plat::ComPtr<plat::IDispatch> extender(std::string_view name, int index = plat::kNoIndex) const;
  void enable(std::string_view name, bool on);
  bool enabled(std::string_view name) const;
  void show(std::string_view name, bool on);
  bool shown(std::string_view name) const;
  void caption(std::string_view name, std::string_view text);
  double left(std::string_view name) const;
  double top(std::string_view name) const;
  double width(std::string_view name) const;
  double height(std::string_view name) const;
  void place(std::string_view name, double left, double top, double width, double height);
  void setLeft(std::string_view name, double v);
  void setTop(std::string_view name, double v);
  void setWidth(std::string_view name, double v);
  void setHeight(std::string_view name, double v);
  plat::Variant property(std::string_view name, std::string_view member) const;
  void setProperty(std::string_view name, std::string_view member, const plat::Variant& value);
  void repaint(std::string_view name);

 private:
  plat::ControlHost& host() const { return control_.Controls(); }

  plat::UserControl& control_;
};

}  // namespace SdkModuleSupport
