#include "sdkmodules/support/constituents.h"

#include <string>

#include "platform/dispatch/dispatch.h"

namespace SdkModuleSupport {

using plat::Variant;

plat::Unknown* Constituents::item(std::string_view name) const { return host().Item(name); }
plat::ComPtr<plat::IDispatch> Constituents::extender(std::string_view name, int index) const {
  return host().Extender(name, index);
}
void Constituents::enable(std::string_view name, bool on) {
  plat::putProperty(extender(name).get(), "Enabled", Variant(on));
}
bool Constituents::enabled(std::string_view name) const {
  return plat::getProperty(extender(name).get(), "Enabled").toBool();
}
void Constituents::show(std::string_view name, bool on) { host().Visible(name, on); }
bool Constituents::shown(std::string_view name) const { return host().Visible(name); }
void Constituents::caption(std::string_view name, std::string_view text) {
  plat::putProperty(item(name), "Caption", Variant(std::string(text)));
}
double Constituents::left(std::string_view name) const { return host().Left(name); }
double Constituents::top(std::string_view name) const { return host().Top(name); }
double Constituents::width(std::string_view name) const { return host().Width(name); }
double Constituents::height(std::string_view name) const { return host().Height(name); }
void Constituents::place(std::string_view name, double l, double t, double w, double h) {
  host().Move(name, l, t, w, h);
}
void Constituents::setLeft(std::string_view name, double v) {
  place(name, v, top(name), width(name), height(name));
}
void Constituents::setTop(std::string_view name, double v) {
  place(name, left(name), v, width(name), height(name));
}
void Constituents::setWidth(std::string_view name, double v) {
  place(name, left(name), top(name), v, height(name));
}
void Constituents::setHeight(std::string_view name, double v) {
  place(name, left(name), top(name), width(name), v);
}
Variant Constituents::property(std::string_view name, std::string_view member) const {
  return plat::getProperty(item(name), member);
}
void Constituents::setProperty(std::string_view name, std::string_view member,
                               const Variant& value) {
  plat::putProperty(item(name), member, value);
}
void Constituents::repaint(std::string_view name) { plat::callByName(item(name), "Refresh"); }

}  // namespace SdkModuleSupport
