// The button bar of a display page: its ordered, keyed collection of push buttons
// (clsVXRButtons), one entry per button (clsVXRButton), and the hidden form (frmPostCode) that
// hands a click on to the next turn of the message loop.
//
// Contract:
// - The bar keys each button by its control's name (compared without regard to case); positions
//   run from 1 to Count. Generated names are "Button" + n, n from Count + 1 up to the first free
//   key. AddButton adds a push button into the page's button container (the controls
//   collection's error reaches the caller; no control: null and no change), inserts it in front
//   of the position AtPosition resolves to or appends it, attaches it and gives it its default
//   layout (ButtonLayout announced). GetIndexOf raises 0x80040003 "Object not in collection."
//   from clsVXRButtons; Remove and Item as the item collection's.
// - Sizes from the button container's text metric: height "|" + 10, StdWidth 12 x "a" and
//   MinWidth the caption without "&" plus "a" + 10, both rounded (halves to even); the width is
//   the larger.
// - A click (user, keyboard or AutoFireDelay reaching 0) sets AutoFireDelay to -1 and posts the
//   button's position to the entry's frmPostCode; nothing else happens inside the click. The
//   posted cancel-key up delivers ButtonClick once the click handler has returned; a second post
//   before delivery replaces the first; an entry that ends discards what it still has pending.
// - The fire timer "tmrButtonFire" (100 ms, a control of the page) exists while the bar has a
//   page and buttons: each tick takes 100 from every AutoFireDelay of 0 or more (to 0 at least),
//   and 0 clicks. It goes with the last button and comes back with the next one added.
// - The page is held weakly by the bar and its entries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/hidden_ref.h"
#include "ddcontrols/src/keyed_entries.h"
#include "ddcontrols/src/vxr_errors.h"
#include "platform/com/weak_ref.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"

namespace VXRControls {

class clsVXRButtons;

inline constexpr std::string_view kFireTimer = "tmrButtonFire";
inline constexpr std::int32_t kFireInterval = 100;

// What the bar and its buttons need of their page.
struct IButtonPage : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B64-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::ControlHost& ControlsCollection() = 0;
  // The button container's name among the page's controls (made on first use).
  virtual std::string ButtonsContainerName() = 0;
  virtual clsVXRButtons* Buttons() = 0;
  // Text measures in the button container's font, in pixels.
  virtual double ButtonTextWidth(std::string_view text) = 0;
  virtual double ButtonTextHeight(std::string_view text) = 0;
  virtual void FireButtonLayout(std::int32_t index) = 0;
  virtual void FireButtonClick(std::int32_t index) = 0;
};

// What a deferred code reaches when its target is no page.
struct IPostCodeTarget : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B65-7784-11D4-85B9-0080AD38DE26}");
  virtual void Callback(const plat::Variant& code) = 0;
};

// A hidden form that is loaded, never shown: a code posted to it arrives with the cancel key's
// key-up on the next turn of the message loop.
class frmPostCode final : public plat::Form {
 public:
  ~frmPostCode() override;
  void PostThisCode(plat::Unknown* target, const plat::Variant& code);
  void CancelPostCode();

 private:
  void Form_KeyUp(int& keyCode, int shift) override;

  plat::Variant code_;
  plat::ComPtr<IButtonPage> page_;
  HiddenRef other_;
};

class clsVXRButton final : public plat::Implements<_clsVXRButton, IVXRClassName, IPostCodeTarget,
                                                   plat::WeakReferenceable>,
                           public PageControlEntry {
 public:
  ~clsVXRButton() override;

  plat::Variant Tag() override { return tag_; }
  void Tag(const plat::Variant& tag) override { tag_ = tag; }
  std::int32_t AutoFireDelay() override { return autoFireDelay_; }
  void AutoFireDelay(std::int32_t ms) override;
  std::int32_t MinWidth() override { return minWidth_; }
  void MinWidth(std::int32_t pixels) override { minWidth_ = pixels; }
  std::int32_t StdWidth() override { return stdWidth_; }
  void StdWidth(std::int32_t pixels) override { stdWidth_ = pixels; }
  void Callback(const plat::Variant& code) override;
  // The push button's extender; null once it has left the page.
  plat::ComPtr<plat::IDispatch> Control() override;
  void SetDefaultLayout(std::string_view caption) override;

  // Library-internal: the bar hands the entry its fresh push button (by name) and its page.
  void AttachControl(IButtonPage* page, std::string_view name);
  void detach() override;
  const std::string& controlName() const override { return name_; }
  std::string_view ClassName() override { return "clsVXRButton"; }

 private:
  plat::ComPtr<IButtonPage> page() const;
  void click();

  plat::Variant tag_;
  std::int32_t autoFireDelay_ = -1;
  std::int32_t minWidth_ = 0, stdWidth_ = 0;
  HiddenRef page_;
  std::string name_;
  std::unique_ptr<frmPostCode> form_;
};

class clsVXRButtons final : public plat::Implements<_clsVXRButtons, IVXRClassName> {
 public:
  ~clsVXRButtons() override;

  plat::ComPtr<_clsVXRButton> AddButton(std::string_view ctlName, std::string_view caption,
                                        const plat::Variant& atPosition) override;
  void Remove(const plat::Variant& selector) override;
  void RemoveAll() override;
  std::int32_t Count() override { return list_.Count(); }
  std::vector<plat::ComPtr<_clsVXRButton>> NewEnum() override;
  std::int32_t GetIndexOf(const plat::Variant& selector) override;
  plat::ComPtr<_clsVXRButton> Item(const plat::Variant& selector) override;

  // Library-internal: the same with the entries' own class.
  plat::ComPtr<clsVXRButton> addButton(std::string_view ctlName, std::string_view caption,
                                       const plat::Variant& atPosition = plat::Variant::missing());
  std::vector<plat::ComPtr<clsVXRButton>> buttons() const;
  plat::ComPtr<clsVXRButton> button(const plat::Variant& selector);
  // The page hands itself over once, right after making its bar.
  void SetParentDisplay(IButtonPage* page);
  std::string_view ClassName() override { return "clsVXRButtons"; }

 private:
  plat::ComPtr<IButtonPage> page() const;
  static clsVXRButton* entryOf(const plat::Variant& v);
  void startTimer();
  void stopTimer();
  void tick();

  HiddenRef page_;
  PageControlList list_;
  bool timer_ = false;
};

}  // namespace VXRControls
