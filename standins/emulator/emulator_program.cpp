#include "standins/emulator/emulator_program.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "interfaces/emulator/comm_emulator.h"
#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/hart_device.h"

namespace HartEmulator {

namespace {

using namespace CommEmulatorApp;

thread_local std::vector<HartDevice*> tDevices;

struct PendingAnswer {
  ComPtr<CommunicationData> data;
  ComPtr<CommCallback> callback;
};
thread_local std::map<plat::UINT_PTR, PendingAnswer> tPending;
thread_local std::vector<ReceivedTransaction> tReceived;

class InfoEntry final : public plat::Implements<IInfoEntry> {
 public:
  InfoEntry(std::string_view name, const plat::Variant& value) : name_(name), value_(value) {}
  std::string Name() override { return name_; }
  void Name(std::string_view v) override { name_ = v; }
  plat::Variant Value() override { return value_; }
  void Value(const plat::Variant& v) override { value_ = v; }

 private:
  std::string name_;
  plat::Variant value_;
};

class InfoList final : public plat::Implements<IInfoList> {
 public:
  std::int32_t Count() override { return static_cast<std::int32_t>(entries_.size()); }
  ComPtr<IInfoEntry> Item(std::int32_t Index) override {
    if (Index < 1 || Index > Count()) plat::raiseError(9, "CommEmulatorApp.InfoList");
    return entries_[static_cast<std::size_t>(Index - 1)];
  }
  void Add(std::string_view Name, const plat::Variant& Value) override {
    entries_.push_back(plat::makeObject<InfoEntry>(Name, Value));
  }
  void Clear() override { entries_.clear(); }

 private:
  std::vector<ComPtr<IInfoEntry>> entries_;
};

class CommData final : public plat::Implements<CommunicationData> {
 public:
  CommData()
      : requestInfo_(plat::makeObject<InfoList>()), responseInfo_(plat::makeObject<InfoList>()) {}
  std::int16_t PollingAddr() override { return pollingAddr_; }
  void PollingAddr(std::int16_t v) override { pollingAddr_ = v; }
  std::string Tag() override { return tag_; }
  void Tag(std::string_view v) override { tag_ = v; }
  std::string LongAddr() override { return longAddr_; }
  void LongAddr(std::string_view v) override { longAddr_ = v; }
  std::int16_t Command() override { return command_; }
  void Command(std::int16_t v) override { command_ = v; }
  std::string RequestData() override { return requestData_; }
  void RequestData(std::string_view v) override { requestData_ = v; }
  ComPtr<IInfoList> RequestInfo() override { return requestInfo_; }
  void RequestInfo(IInfoList* v) override { requestInfo_ = ComPtr<IInfoList>(v); }
  std::string ResponseData() override { return responseData_; }
  void ResponseData(std::string_view v) override { responseData_ = v; }
  ComPtr<IInfoList> ResponseInfo() override { return responseInfo_; }
  void ResponseInfo(IInfoList* v) override { responseInfo_ = ComPtr<IInfoList>(v); }
  std::int32_t ResponseType() override { return responseType_; }
  void ResponseType(std::int32_t v) override { responseType_ = v; }
  ComPtr<CommCallback> Callback() override { return callback_; }
  void Callback(CommCallback* v) override { callback_ = ComPtr<CommCallback>(v); }
  plat::Variant TagData() override { return tagData_; }
  void TagData(const plat::Variant& v) override { tagData_ = v; }
  void TagDataRef(const plat::Variant& v) override { tagData_ = v; }
  std::int32_t CommandStatus() override { return commandStatus_; }
  void CommandStatus(std::int32_t v) override { commandStatus_ = v; }

 private:
  std::int16_t pollingAddr_ = 0;
  std::string tag_;
  std::string longAddr_;
  std::int16_t command_ = 0;
  std::string requestData_;
  ComPtr<IInfoList> requestInfo_;
  std::string responseData_;
  ComPtr<IInfoList> responseInfo_;
  std::int32_t responseType_ = 0;
  ComPtr<CommCallback> callback_;
  plat::Variant tagData_;
  std::int32_t commandStatus_ = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Pairs of hexadecimal digits, anything else between the pairs skipped.
std::vector<std::uint8_t> parseHex(std::string_view text) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const int hi = hexDigit(text[i]);
    if (hi < 0) {
      ++i;
      continue;
    }
    const int lo = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
    if (lo < 0)
      plat::raiseError(plat::E_INVALIDARG, "CommEmulatorApp.Communication",
                       "RequestData is no hexadecimal byte text");
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    i += 2;
  }
  return out;
}

// The reply's items are named as the proposal names them: the record proposes one entry per
// reply item, the response code and device status first, so when the driver's layout has as
// many items the names are the requester's (its driver may resolve a reference item, such as a
// dynamic variable's units, to another variable than the device's copy of the driver did).
// Otherwise each item goes by the device's own name. Named values carry no status: only a reply
// with response code 0 and data goes by them.
void answerByValues(HartDevice& device, const Request& r, const Reply& reply,
                    CommunicationData& data) {
  DriverCommands* driver = device.driver();
  const std::size_t statusBytes = r.expanded ? 4 : 2;
  if (!driver || reply.responseCode() != 0 || reply.size <= statusBytes) return;
  const auto items = driver->replyItems(r.command, r.data, reply.bytes().subspan(statusBytes));
  constexpr std::size_t kStatusItems = 2;
  ComPtr<IInfoList> proposed = data.ResponseInfo();
  const std::size_t n = proposed ? static_cast<std::size_t>(proposed->Count()) : 0;
  const bool byProposal = n == items.size() + kStatusItems;
  auto answer = plat::makeObject<InfoList>();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].carried) continue;
    const std::string name =
        byProposal ? proposed->Item(static_cast<std::int32_t>(i + kStatusItems + 1))->Name()
                   : items[i].name;
    if (!name.empty()) answer->Add(name, items[i].value);
  }
  data.ResponseInfo(answer.get());
  data.ResponseType(1);
  if (!tReceived.empty()) tReceived.back().answeredByValues = true;
}

void answerLater(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
  plat::KillTimer(0, id);
  auto it = tPending.find(id);
  if (it == tPending.end()) return;
  PendingAnswer answer = std::move(it->second);
  tPending.erase(it);
  answer.data->CommandStatus(kStatusFinished);
  if (answer.callback) answer.callback->Finisched(answer.data.get());
}

class Communication final : public plat::Implements<ICommunication> {
 public:
  void StartTransaction(CommunicationData* data) override {
    if (!data) plat::raiseError(plat::E_INVALIDARG, "CommEmulatorApp.Communication");
    const std::vector<std::uint8_t> request = parseHex(data->RequestData());
    HartDevice* device = nullptr;
    for (HartDevice* d : tDevices)
      if (d->state().profile.pollingAddress == data->PollingAddr()) device = d;
    if (!device && tDevices.size() == 1) device = tDevices.front();
    if (!device) return;
    tReceived.push_back(
        ReceivedTransaction{data->Command(), request, data->LongAddr(), data->PollingAddr()});
    Request r;
    r.address.isLong = true;
    r.address.longAddr = device->longAddress();
    r.command = static_cast<std::uint16_t>(data->Command());
    r.expanded = r.command > 255;
    r.data = request;
    const Reply reply = device->exchange(r);
    if (reply.silent) return;
    std::string text;
    appendHex(text, reply.bytes());
    data->ResponseData(text);
    data->ResponseType(0);
    if (device->state().profile.answersValues) answerByValues(*device, r, reply, *data);
    ComPtr<CommCallback> callback = data->Callback();
    if (reply.delayMs == 0) {
      data->CommandStatus(kStatusFinished);
      if (callback) callback->Finisched(data);
      return;
    }
    data->CommandStatus(kStatusPending);
    const plat::UINT_PTR id = plat::SetTimer(0, 0, reply.delayMs, answerLater);
    tPending[id] = PendingAnswer{ComPtr<CommunicationData>(data), callback};
  }
};

template <class T>
plat::HRESULT create(const plat::Iid& iid, void** out) {
  return plat::createInstance<T>(iid, out);
}

const plat::ClassEntry kProgramClasses[] = {
    {"CommunicationData",
     kCommunicationDataClass,
     "CommEmulatorApp.CommunicationData",
     {},
     plat::ThreadingModel::Apartment,
     &create<CommData>},
    {"Communication",
     kCommunicationClass,
     "CommEmulatorApp.Communication",
     {},
     plat::ThreadingModel::Apartment,
     &create<Communication>},
    {"InfoList",
     kInfoListClass,
     "CommEmulatorApp.InfoList",
     {},
     plat::ThreadingModel::Apartment,
     &create<InfoList>},
};

}  // namespace

void registerEmulatorProgram() { plat::addClasses(kProgramClasses); }

void attachDevice(HartDevice* device) {
  if (std::find(tDevices.begin(), tDevices.end(), device) == tDevices.end())
    tDevices.push_back(device);
}

void detachDevice(HartDevice* device) { std::erase(tDevices, device); }

const std::vector<ReceivedTransaction>& receivedTransactions() { return tReceived; }
void clearReceivedTransactions() { tReceived.clear(); }

}  // namespace HartEmulator
