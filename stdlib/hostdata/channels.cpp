#include "stdlib/hostdata/channels.h"

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

using documents::escaped;
using documents::readTemplate;
using documents::required;

namespace {

constexpr const char* kChannelSource = "clsFDT12Channel";
constexpr std::string_view kProtectionAttribute = "protectedByChannelAssignment";

// The DTM states in which a simple channel answers.
constexpr std::int32_t kAdmittedStates[] = {4, 5, 7, 8, 10};

// The FDTChannel element of a loaded channel document; raises without one.
plat::XmlNode channelElement(clsXml& xml) {
  plat::XmlNode root;
  plat::XmlNode channel = xml.GetFirstElement("//FDTChannel", root);
  if (!channel)
    plat::raiseError(plat::rt::ObjectNotSet, kChannelSource, "The document has no FDTChannel");
  return channel;
}

}  // namespace

// ---- the simple channel -------------------------------------------------------------------

void clsFDT12SimpleChannel::InitChannel(std::string_view parentPath, std::string_view name,
                                        std::string_view tag, std::string_view identifier,
                                        std::uint8_t length, std::string_view dataType) {
  name_ = name;
  tag_ = tag;
  identifier_ = identifier;
  length_ = length;
  dataType_ = dataType;
  protected_ = false;
  document_ = readTemplate("channel_template_01.xml");
  documents::fill(document_, "$(NAME)", name);
  documents::fill(document_, "$(TAG)", tag);
  documents::fill(document_, "$(ID)", identifier);
  documents::fill(document_, "$(LENGTH)", std::to_string(length));
  documents::fill(document_, "$(TYPE)", dataType);
  path_ = std::string(parentPath) + "/" + std::string(identifier);
}

bool clsFDT12SimpleChannel::admitted() {
  if (!businessObject_) return false;
  const std::int32_t state = businessObject_->DtmState();
  for (std::int32_t s : kAdmittedStates)
    if (s == state) return true;
  return false;
}

std::string clsFDT12SimpleChannel::schemaFolder() {
  ComPtr<IFdtModelProvider> provider = plat::query<IFdtModelProvider>(businessObject_.get());
  return provider ? provider->SchemaPath() : std::string();
}

plat::HRESULT clsFDT12SimpleChannel::GetChannelPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] { *result = admitted() ? path_ : std::string(); });
}

plat::HRESULT clsFDT12SimpleChannel::GetChannelParameters(std::string_view, std::string_view,
                                                          std::string* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] {
    if (!admitted()) {
      *result = {};
      return;
    }
    clsXml xml;
    xml.SchemaPath(schemaFolder());
    xml.XmlStream(document_);
    plat::XmlNode attribute = channelElement(xml).getAttributeNode(kProtectionAttribute);
    if (!attribute)
      plat::raiseError(plat::rt::ObjectNotSet, kChannelSource,
                       "The channel has no protection flag");
    attribute.setNodeTypedValue(Variant(protected_));
    *result = xml.DomObj().xml();
  });
}

plat::HRESULT clsFDT12SimpleChannel::SetChannelParameters(std::string_view, std::string_view,
                                                          std::string_view document,
                                                          FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!admitted()) return;
    clsXml xml;
    xml.SchemaPath(schemaFolder());
    xml.XmlStream(document);
    bool isProtected = protected_;
    plat::XmlNode root;
    if (plat::XmlNode channel = xml.GetFirstElement("//FDTChannel", root)) {
      std::optional<std::string> flag = channel.getAttribute(kProtectionAttribute);
      if (!flag)
        plat::raiseError(plat::rt::ObjectNotSet, kChannelSource,
                         "The channel has no protection flag");
      double number = 0;
      isProtected = plat::ignoreErrors([&] { number = Variant(*flag).toR8(); }) == 0 && number == 1;
    }
    document_ = document;
    protected_ = isProtected;
    *result = -1;
  });
}

// ---- the channel of a DD variable -------------------------------------------------------------

void clsFDT12Channel::InitNew(std::string_view ChannelName, VXRHartComps::IDDComponents* Model,
                              IFdtModelProvider* ModelProvider, _CVariable* Variable,
                              std::int16_t ReadCommand, std::int16_t WriteCommand) {
  model_ = Model;
  variable_ = Variable;
  converter_.reset();
  converter_.emplace();
  converter_->ComponentModel(Model);
  provider_ = ModelProvider;
  name_ = ChannelName;
  readCommand_ = ReadCommand;
  writeCommand_ = WriteCommand;
}

std::string clsFDT12Channel::commandText(std::int16_t command) {
  if (command == -1) return " ";
  return readTemplate("fdthart_command" + std::to_string(command) + ".xml");
}

std::string clsFDT12Channel::channelDocument(std::string_view protocolId) {
  if (protocolId != kHartProtocolId) return "<FDT/>";
  if (!converter_)
    plat::raiseError(plat::rt::ObjectNotSet, kChannelSource, "The channel is not set up");
  std::string text = readTemplate("fdthart_variable.xml");

  ComPtr<_CType> type = required(required(variable_.get())->TypeInfo().get());
  std::string dataType, byteLength;
  std::string entries;
  switch (type->Kind()) {
    case ddvTEnumerator:
      dataType = "byte";
      byteLength = "1";
      entries = converter_->xmlConverter().xmlConvertEnumeratorEntries(type->EnumeratorSet().get());
      break;
    case ddvTBitEnumerator:
      dataType = "byte";
      byteLength = "1";
      entries =
          converter_->xmlConverter().xmlConvertBitEnumeratorEntries(type->BitEnumeratorSet().get());
      break;
    default: {
      dataType = clsXmlConverter::ConvertTypeToString(type->Kind());
      const Variant value = variable_->Value();
      std::size_t characters = 0;
      const std::string shown = value.isEmpty() ? std::string() : value.toText();
      for (std::size_t i = 0; i < shown.size(); ++i)
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80) ++characters;
      byteLength = std::to_string(characters);
    }
  }
  documents::fill(text, "$(ENUMERATOR_ENTRIES)", entries);
  documents::fill(text, "$(READ_COMMAND)", commandText(readCommand_));
  documents::fill(text, "$(WRITE_COMMAND)", commandText(writeCommand_));
  documents::fill(text, "$(ALARM)", " ");
  if (!unit_) {
    documents::fill(text, "$(RANGES)", " ");
  } else {
    std::string ranges = "<fdt:Ranges><fdt:Range>";
    ranges += converter_->xmlConvertLowerRange(required(lower_.get())->ChannelName());
    ranges += converter_->xmlConvertUpperRange(required(upper_.get())->ChannelName());
    ranges += converter_->xmlConvertUnit(unit_->ChannelName());
    ranges += "</fdt:Range></fdt:Ranges>";
    documents::fill(text, "$(RANGES)", ranges);
  }

  const RegistryKey key = documents::openDriverKey(model_.get());
  ComPtr<VXRHartComps::IKernelInformation> information =
      required(model_->KernelInformation().get());
  const std::string vendor =
      RegUtil::ReadKeyValue(key, "Vendor", Variant(information->ManufacturerName())).toText();

  documents::fill(text, "$(CHANNEL_NAME)", required(variable_->Definition().get())->Name());
  documents::fill(text, "$(TAG)", escaped(provider_ ? provider_->systemTag() : std::string()));
  documents::fill(text, "$(VENDOR)", escaped(vendor));
  documents::fill(text, "$(VERSION)", escaped(information->GetLocalVersion()));
  documents::fill(text, "$(DATE)", documents::todayText());
  documents::fill(text, "$(ID)", name_);
  documents::fill(text, "$(DATA_TYPE)", dataType);
  documents::fill(text, "$(BYTE_LENGTH)", byteLength);
  documents::fill(text, "$(PROTECTED)", protected_ ? "1" : "0");
  return text;
}

void clsFDT12Channel::trace(std::string_view text) {
  plat::ignoreErrors([&] {
    if (!model_) return;
    ComPtr<VXRHartComps::IDDDTMGUI> gui = model_->DDGUI();
    if (!gui) return;
    if (ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject())
      tracer->TraceText(0, text);
  });
}

plat::HRESULT clsFDT12Channel::GetChannelParameters(std::string_view parameterPath,
                                                    std::string_view protocolId,
                                                    std::string* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] {
    *result = channelDocument(protocolId);
    trace("IFdtChannel_GetChannelParameters\r\nparameterPath: " + std::string(parameterPath) +
          "\r\nprotocolId: " + std::string(protocolId) + "result: " + *result);
  });
}

plat::HRESULT clsFDT12Channel::SetChannelParameters(std::string_view parameterPath,
                                                    std::string_view protocolId,
                                                    std::string_view document,
                                                    FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  trace("IFdtChannel_SetChannelParameters\r\nparameterPath: " + std::string(parameterPath) +
        "\r\nprotocolId: " + std::string(protocolId) + "\r\nxmlDocument: " + std::string(document) +
        "\r\nresult: False");
  return plat::S_OK;
}

plat::HRESULT clsFDT12Channel::GetChannelPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  *result = "FDT\\" + name_;
  trace("IFdtChannel_GetChannelPath\r\nresult: " + *result);
  return plat::S_OK;
}

}  // namespace VXRHCRVH__000Vav
