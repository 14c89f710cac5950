// The classes of the FDT tools: a keyed list of values, the list of channel objects built on
// one, and the stream helper. Created through the class table only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/fdttools/fdt_tools.h"
#include "platform/dispatch/dispatch.h"

namespace VXRFDTTools {

using plat::ComPtr;
using plat::Variant;

class VariantCollection final : public plat::DispatchObject<VariantCollection, IVariantCollection> {
 public:
  ~VariantCollection() override;
  static const plat::DispatchTable& dispatchTable();

  HRESULT Item(const Variant* key, Variant* result) override;
  HRESULT putrefItem(const Variant* key, const Variant* value) override;
  HRESULT putItem(const Variant* key, const Variant* value) override;
  HRESULT Count(std::int32_t* result) override;
  HRESULT NewEnum(plat::IEnumVariant** result) override;
  HRESULT Add(const Variant* value, const Variant* key) override;
  HRESULT Remove(const Variant* key) override;
  HRESULT RemoveAll() override;
  HRESULT Exists(const Variant* key, FDT::FdtBool* result) override;

 private:
  struct Element {
    std::optional<std::string> key;  // folded as the text compare folds; none: no key
    Variant value;
  };
  // The index of the element a key names, or -1.
  std::ptrdiff_t find(const Variant& key) const;

  std::vector<Element> elements_;
};

class ChannelCollection final
    : public plat::Implements<IChannelCollection, FDT::IFdtChannelCollection> {
 public:
  ChannelCollection();
  ~ChannelCollection() override;

  HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override;
  HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<Variant>& args,
                 Variant* result) override;

  HRESULT Item(const Variant* key, FDT::IFdtChannel** result) override;
  HRESULT putrefItem(const Variant* key, FDT::IFdtChannel* channel) override;
  HRESULT Count(std::int32_t* result) override;
  HRESULT NewEnum(plat::IEnumVariant** result) override;
  HRESULT Add(FDT::IFdtChannel* channel, const Variant* key) override;
  HRESULT Remove(const Variant* key) override;
  HRESULT RemoveAll() override;
  HRESULT Exists(const Variant* key, FDT::FdtBool* result) override;

 private:
  ComPtr<VariantCollection> inner_;
};

class VBIStream final : public plat::DispatchObject<VBIStream, IVBIStream> {
 public:
  static const plat::DispatchTable& dispatchTable();
  HRESULT Read(plat::IStream* ip, Variant* buffer) override;
  HRESULT Write(plat::IStream* ip, const Variant& buffer) override;
};

}  // namespace VXRFDTTools
