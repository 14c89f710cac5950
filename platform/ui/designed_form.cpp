#include "platform/ui/designed_form.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/com/persistence.h"

namespace plat {
namespace {

constexpr std::string_view kExtenderDesignProperties[] = {"Visible", "Tag", "ToolTipText",
                                                          "TabStop"};

bool isExtenderProperty(std::string_view name) {
  for (std::string_view p : kExtenderDesignProperties)
    if (equalsNoCaseAscii(p, name)) return true;
  return false;
}

void putExtender(IDispatch* extender, std::string_view name, const Variant& value) {
  DispId id = 0;
  check(extender->GetIDsOfNames(name, &id), "Extender");
  std::vector<Variant> args{value};
  check(extender->Invoke(id, DISPATCH_PROPERTYPUT, args, nullptr), "Extender");
}

}  // namespace

Variant DesignValue::toVariant() const {
  switch (kind) {
    case Kind::Long: return Variant(number);
    case Kind::Double: return Variant(real);
    case Kind::Text: return Variant(text);
    case Kind::Boolean: return Variant(number != 0);
  }
  return Variant();
}

void loadDesignedControls(ControlHost& host, std::span<const DesignedControl> table) {
  const std::size_t before = host.entries_.size();
  try {
    for (const DesignedControl& row : table) {
      auto bag = makePropertyBag();
      bool visible = true;
      std::vector<const DesignProperty*> own;
      for (const DesignProperty& p : row.properties) {
        if (equalsNoCaseAscii(p.name, "Visible"))
          visible = p.value.toVariant().toBool();
        else if (isExtenderProperty(p.name))
          own.push_back(&p);
        else
          check(bag->Write(p.name, p.value.toVariant()), "Design");
      }
      AddOptions options;
      options.container = row.container;
      options.containerIndex = row.containerIndex;
      options.saved = bag.get();
      options.index = row.index;
      options.designed = true;
      // Placed before its properties are read, so that its first Resize has its design size.
      const ScaleSpace& s = host.scaleIn(host.containerWindow(row.container, row.containerIndex));
      const int mode = s.scaleMode();
      const auto across = [&](std::int32_t twips) {
        return static_cast<std::int32_t>(std::lround(s.scaleX(twips, vbTwips, vbPixels)));
      };
      const auto down = [&](std::int32_t twips) {
        return static_cast<std::int32_t>(std::lround(s.scaleY(twips, vbTwips, vbPixels)));
      };
      RECT r{s.pixelX(s.scaleLeft() + s.scaleX(row.left, vbTwips, mode)),
             s.pixelY(s.scaleTop() + s.scaleY(row.top, vbTwips, mode)), 0, 0};
      r.right = r.left + across(row.width);
      r.bottom = r.top + down(row.height);
      options.place = &r;
      host.Add(row.kind, row.name, options);
      const ControlHost::Entry& e = host.entries_.back();
      if (!own.empty()) {
        const ComPtr<IDispatch> extender = host.Extender(row.name, row.index);
        for (const DesignProperty* p : own)
          putExtender(extender.get(), p->name, p->value.toVariant());
      }
      if (visible) host.show(e, true);
    }
  } catch (...) {
    while (host.entries_.size() > before) host.remove(host.entries_.size() - 1);
    throw;
  }
}

}  // namespace plat
