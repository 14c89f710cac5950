// What both chart classes share: the window layer's user control answering its default
// interface late bound: names from the class's table of names (chart.h), calls by identifier
// from its member table; and the control's font object (the member Font), which the owner
// reads and changes or replaces by another (Set chart.Font = f), the control told of every
// change through its fontChanged().
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "standins/chart/chart.h"

namespace CURVIXLib {

// A row of a class's member table: named by its identifier only, the names being chart.h's.
constexpr plat::DispatchMember chartMember(plat::DispId id, std::uint16_t kinds,
                                           std::uint8_t minArgs, std::uint8_t maxArgs,
                                           plat::DispatchFn fn) {
  return {{}, id, kinds, minArgs, maxArgs, fn};
}

template <class Self, class Default>
class ChartControl : public plat::UserControlFaces<Default, plat::IControlEvents>,
                     public plat::FontListener {
 public:
  ~ChartControl() override {
    if (font_) font_->unadvise(this);
  }
  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return idOfMemberName(Self::memberNames(), name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }

  plat::ComPtr<plat::IFontObject> font() const { return font_; }
  void font(plat::ComPtr<plat::IFontObject> f) {
    if (font_) font_->unadvise(this);
    font_ = std::move(f);
    font_->advise(this);
    static_cast<Self*>(this)->fontChanged();
  }
  void FontChanged(std::string_view) override { static_cast<Self*>(this)->fontChanged(); }

  // The member Font: a read answers the font object, a put (by value or by reference) takes
  // another; anything but a font object raises 424.
  static plat::Variant fontMember(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
    Self& self = *static_cast<Self*>(p);
    if (kind == plat::DISPATCH_PROPERTYGET)
      return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(self.font()));
    auto f = plat::query<plat::IFontObject>(a.putValue().object().get());
    if (!f) plat::raiseError(plat::rt::ObjectRequired, "Chart", "Object required");
    self.font(std::move(f));
    return {};
  }

 private:
  plat::ComPtr<plat::IFontObject> font_;
};

}  // namespace CURVIXLib
