// The DTM's channel objects, as the frame reads and writes them through IFdtChannel.
//
// clsFDT12SimpleChannel: the channels GetChannels hands out. InitChannel fills the template
// "channel_template_01.xml" ($(NAME), $(TAG), $(ID), $(LENGTH), $(TYPE)); the path is the
// parent path, "/" and the identifier. Every call is admitted only while the business
// object's DTM state is 4, 5, 7, 8 or 10; refused, the getters answer "" and
// SetChannelParameters False, changing nothing. GetChannelParameters answers the document
// with its attribute "protectedByChannelAssignment" set from the protection flag (the kept
// document is not changed); SetChannelParameters takes the flag from the written document
// (protected only when the attribute reads as the number 1) and keeps the document, once it
// has parsed and carries the attribute. Errors are answered as the call's result code.
//
// clsFDT12Channel: a channel bound to one DD variable (public, creatable; InitNew first). Its
// HART channel document is built anew on each GetChannelParameters from "fdthart_variable.xml",
// the command files "fdthart_command<n>.xml", the variable's type and value, the driver's
// registry key and the range channels; any protocol but the HART one answers "<FDT/>".
// SetChannelParameters answers False. Each call ends with a trace text at level 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/model_provider.h"
#include "stdlib/hostdata/channel_converter.h"

namespace VXRHCRVH__000Vav {

// The FDT HART protocol identifier, as channels compare it.
inline constexpr std::string_view kHartProtocolId = "036D1498-387B-11D4-86E1-00E0987270B9";

struct _clsFDT12SimpleChannel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D311}");
  virtual void ComponentModel(VXRHartComps::IDDComponents* v) = 0;
  virtual plat::HRESULT IFdtChannel_GetChannelPath(std::string* result) = 0;
};

class clsFDT12SimpleChannel final
    : public plat::Implements<_clsFDT12SimpleChannel, FDT::IFdtChannel> {
 public:
  // Library-internal.
  void BusinessObject(IBusinessObjectServices* businessObject) { businessObject_ = businessObject; }
  void InitChannel(std::string_view parentPath, std::string_view name, std::string_view tag,
                   std::string_view identifier, std::uint8_t length, std::string_view dataType);
  bool isProtected() const { return protected_; }

  void ComponentModel(VXRHartComps::IDDComponents* v) override { model_ = v; }
  plat::HRESULT IFdtChannel_GetChannelPath(std::string* result) override {
    return GetChannelPath(result);
  }

  plat::HRESULT GetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                     std::string* result) override;
  plat::HRESULT SetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                     std::string_view document, FDT::FdtBool* result) override;
  plat::HRESULT GetChannelPath(std::string* result) override;

 private:
  bool admitted();
  std::string schemaFolder();

  std::string document_;
  std::string path_;
  std::string name_, tag_, identifier_, dataType_;
  std::uint8_t length_ = 0;
  bool protected_ = false;
  plat::ComPtr<VXRHartComps::IDDComponents> model_;
  plat::ComPtr<IBusinessObjectServices> businessObject_;
};

struct _clsFDT12Channel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D321}",
                       "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D322}");
  virtual std::string ChannelName() = 0;
  virtual void Protected(bool v) = 0;
  virtual void AlarmCode(_clsFDT12Channel* v) = 0;
  virtual void LowerRange(_clsFDT12Channel* v) = 0;
  virtual void UpperRange(_clsFDT12Channel* v) = 0;
  virtual void UnitRange(_clsFDT12Channel* v) = 0;
  virtual void InitNew(std::string_view ChannelName, VXRHartComps::IDDComponents* Model,
                       IFdtModelProvider* ModelProvider, VXRHartTypes::_CVariable* Variable,
                       std::int16_t ReadCommand = -1, std::int16_t WriteCommand = -1) = 0;
};

class clsFDT12Channel final : public plat::Implements<_clsFDT12Channel, FDT::IFdtChannel> {
 public:
  std::string ChannelName() override { return name_; }
  void Protected(bool v) override { protected_ = v; }
  void AlarmCode(_clsFDT12Channel* v) override { alarm_ = v; }
  void LowerRange(_clsFDT12Channel* v) override { lower_ = v; }
  void UpperRange(_clsFDT12Channel* v) override { upper_ = v; }
  void UnitRange(_clsFDT12Channel* v) override { unit_ = v; }
  void InitNew(std::string_view ChannelName, VXRHartComps::IDDComponents* Model,
               IFdtModelProvider* ModelProvider, VXRHartTypes::_CVariable* Variable,
               std::int16_t ReadCommand = -1, std::int16_t WriteCommand = -1) override;

  plat::HRESULT GetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                     std::string* result) override;
  plat::HRESULT SetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                     std::string_view document, FDT::FdtBool* result) override;
  plat::HRESULT GetChannelPath(std::string* result) override;

 private:
  std::string channelDocument(std::string_view protocolId);
  std::string commandText(std::int16_t command);
  void trace(std::string_view text);

  std::string name_;
  plat::ComPtr<VXRHartComps::IDDComponents> model_;
  plat::ComPtr<IFdtModelProvider> provider_;
  plat::ComPtr<VXRHartTypes::_CVariable> variable_;
  std::optional<clsXmlChannelConverter> converter_;
  std::int16_t readCommand_ = -1, writeCommand_ = -1;
  bool protected_ = true;
  plat::ComPtr<_clsFDT12Channel> alarm_, lower_, upper_, unit_;
};

}  // namespace VXRHCRVH__000Vav
