// The library's own callback keeps the control it serves without holding it: the control reads
// back while it lives and reads as none once it is gone, never as a dangling pointer.
#include <gtest/gtest.h>

#include "guifw/basedisplay/src/contract_classes.h"
#include "platform/com/weak_ref.h"

namespace {

namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;
using CRVH__000DtmBaseDisplayCtrl::BaseCallback;
using plat::S_OK;

class WeakControl final : public plat::Implements<lib::IBaseRange, plat::WeakReferenceable> {
 public:
  plat::HRESULT SetRange(const plat::Variant&) override { return S_OK; }
};

class PlainControl final : public plat::Implements<lib::IBaseRange> {
 public:
  plat::HRESULT SetRange(const plat::Variant&) override { return S_OK; }
};

// The control as the callback is handed it.
plat::Unknown* unknownOf(lib::IBaseRange* control) { return control; }

template <class T>
std::uint32_t referencesOf(T* object) {
  object->AddRef();
  return object->Release();
}

TEST(BaseCallback, KeepsItsControlWithoutAReferenceAndReadsNoneOnceItIsGone) {
  auto callback = plat::makeObject<BaseCallback>();
  auto control = plat::makeObject<WeakControl>();
  const std::uint32_t alone = referencesOf(control.get());
  ASSERT_EQ(callback->SetControl(unknownOf(control.get())), S_OK);
  EXPECT_EQ(referencesOf(control.get()), alone) << "no reference is taken";
  EXPECT_EQ(callback->control().get(), unknownOf(control.get()));
  control = nullptr;
  EXPECT_EQ(callback->control(), nullptr) << "a control that is gone reads as none";

  // A control that cannot be referenced weakly is not kept (a bare pointer would dangle); null
  // lets the one kept go.
  auto plain = plat::makeObject<PlainControl>();
  auto other = plat::makeObject<WeakControl>();
  ASSERT_EQ(callback->SetControl(unknownOf(other.get())), S_OK);
  EXPECT_EQ(callback->SetControl(unknownOf(plain.get())), S_OK);
  EXPECT_EQ(callback->control(), nullptr);
  ASSERT_EQ(callback->SetControl(unknownOf(other.get())), S_OK);
  EXPECT_EQ(callback->SetControl(nullptr), S_OK);
  EXPECT_EQ(callback->control(), nullptr);
}

}  // namespace
