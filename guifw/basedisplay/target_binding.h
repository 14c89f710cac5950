// How the framework's objects take an interface of an object they are handed (a callback object
// its target control or display dialog, a link the SDK manager's DD processing or a menu): a
// null object lets the one held go; otherwise the object is asked for the interface, and the
// answer replaces the one held. An object without that interface leaves none and still counts
// as success; any other failure of the question leaves none and is the answer.
#pragma once

#include <utility>

#include "platform/objects/unknown.h"

namespace CRVH__000DtmBaseDisplayCtrl {

template <class I>
plat::HRESULT BindTarget(plat::Unknown* given, plat::ComPtr<I>& target) {
  if (!given) {
    target = nullptr;
    return plat::S_OK;
  }
  plat::ComPtr<I> asked;
  const plat::HRESULT hr = given->QueryInterface(I::iid, asked.putVoid());
  if (plat::failed(hr) || !asked) {
    target = nullptr;
    return hr == plat::E_NOINTERFACE || !plat::failed(hr) ? plat::S_OK : hr;
  }
  target = std::move(asked);
  return plat::S_OK;
}

}  // namespace CRVH__000DtmBaseDisplayCtrl
