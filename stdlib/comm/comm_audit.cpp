// The audit trail of written values: after a command that wrote values to the device, one
// event per written variable whose value changed goes to the frame's audit trail, inside an
// audit-trail transaction of its own or, during a download, inside the download's. The value
// cache keeps the last value read from or written to the device per variable name.
#include <set>
#include <string>

#include "interfaces/hartcomps/audit_trail.h"
#include "platform/errors/errors.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/download_audit.h"
#include "stdlib/infra/xml_converter.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

// The status items of a reply, which are no values of the device.
constexpr std::string_view kStatusItems[] = {"response_code", "device_status"};
static_assert(std::size(kStatusItems) == 2);

bool isStatusItem(std::string_view name) {
  for (std::string_view s : kStatusItems)
    if (s == name) return true;
  return false;
}

bool differs(const Variant& a, const Variant& b) {
  const plat::VarCmp c = compare(a, b);
  return c == plat::VarCmp::Lt || c == plat::VarCmp::Gt;
}

// The variable items of a list that are plain values (no index, no information qualifier).
template <class Visit>
void forEachPlainItem(_CDataItemList* items, Visit&& visit) {
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    if (item->Kind() != dddiTDefinition || item->Info() || item->Index()) continue;
    visit(item.get());
  }
}

}  // namespace

ComPtr<VXRHartComps::IFdtAuditTrail> CDDCommWrapper::AuditTrail() {
  ComPtr<VXRHartComps::IFdtAuditTrail> trail;
  plat::ignoreErrors([&] {
    if (ComPtr<IFdtModelProvider> provider = m_ModelProvider.get())
      trail = plat::query<VXRHartComps::IFdtAuditTrail>(provider->ParentContainer());
  });
  return trail;
}

bool CDDCommWrapper::CacheValue(const std::string& name, const Variant& value, Variant& old) {
  old = Variant();
  bool kept = false;
  plat::ignoreErrors([&] { kept = m_ValueCache.TryItem(Variant(name), &old); });
  return !kept || differs(value, old);
}

void CDDCommWrapper::StoreValue(const std::string& name, const Variant& value) {
  if (m_ValueCache.Contains(name)) m_ValueCache.Remove(Variant(name));
  m_ValueCache.Add(value, Variant(name));
}

void CDDCommWrapper::AuditWrittenValues(CCommunicationObject* request) {
  ComPtr<VXRHartComps::IFdtAuditTrail> trail = AuditTrail();
  if (!trail) return;
  _CTransaction* t = request->Transaction.get();
  const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
  if (!provider) return;
  const std::string systemTag = provider->systemTag();
  const bool inDownload = AuditDownloadActive();
  // Written values whose change could not be recorded: the cache does not take them, so the
  // change is recorded with the next write.
  std::set<std::string> unrecorded;
  if (!inDownload || AuditDownloadTransactionOpen()) {
    clsXmlConverter converter;
    converter.ComponentModel(model().get());
    bool opened = false;
    bool refused = false;
    forEachPlainItem(t->Request().get(), [&](_CDataItem* item) {
      const std::string name = item->Definition()->Name();
      ComPtr<_CVariable> variable = item->Variable();
      if (!variable) return;
      const Variant value = variable->Value();
      Variant old;
      if (!CacheValue(name, value, old)) return;
      if (refused) {
        unrecorded.insert(name);
        return;
      }
      if (!inDownload && !opened) {
        if (!trail->OpenTransaction(systemTag)) {
          refused = true;
          unrecorded.insert(name);
          return;
        }
        opened = true;
      }
      const std::string label = GetLanguageText(variable->Label());
      const std::string document = converter.xmlAUTDeviceVariableEvents(
          variable.get(), label, value, differs(value, old) ? old : Variant::missing());
      if (plat::ignoreErrors([&] { trail->RecordEvent(systemTag, document); }))
        unrecorded.insert(name);
      else
        StoreValue(name, value);
    });
    if (!inDownload && opened) trail->CloseTransaction(systemTag);
  }
  forEachPlainItem(t->Reply().get(), [&](_CDataItem* item) {
    const std::string name = item->Definition()->Name();
    if (isStatusItem(name) || unrecorded.count(name)) return;
    if (ComPtr<_CVariable> variable = item->Variable()) StoreValue(name, variable->Value());
  });
}

}  // namespace VXRHCRVH__000Vav
