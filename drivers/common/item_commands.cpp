// The filler of command records: items in wire order, built last first, references resolved on
// every fill.
#include "drivers/common/item_commands.h"

#include "drivers/common/references.h"
#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

ComPtr<_CDefinition> resolveReference(const Context& c, const ItemReference& r,
                                      std::int32_t* unusedWidth) {
  const Site site{r.line, r.column, r.source};
  const MemberStep member[] = {{r.member, site}};
  const Reference reference{.array = r.array,
                            .indexVariable = r.indexVariable,
                            .index = r.index,
                            .element = site,
                            .members = r.member.empty() ? std::span<const MemberStep>{}
                                                        : std::span<const MemberStep>(member),
                            .target = Target::Variable,
                            .variableSite = site,
                            .wrongKind = kMustBeVariable};
  return resolve(c, reference, unusedWidth);
}

// The member of a named collection, unchecked: what the kernel gives is taken as it stands.
ComPtr<_CDefinition> collectionMember(const Context& c, std::string_view collection,
                                      std::string_view member) {
  ComPtr<_CCollection> found =
      c.kernel->GetCollection(definition(collection, ddoKCollectionDef).get());
  if (!found) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CObject> object = c.kernel->ReadCollectionMember(
      found->MakeObject()->MakeCollection().get(), plat::Variant(std::string(member)));
  if (!object) plat::raiseError(plat::rt::ObjectNotSet);
  return object->ObjectDefinition();
}

// unusedWidth: see resolve.
ComPtr<_CDataItem> newItem(const Context& c, const ItemRow& row, std::int32_t* unusedWidth) {
  *unusedWidth = 0;
  auto item = create<_CDataItem>();
  if (row.variable.empty() && !row.reference && row.collection.empty()) {
    item->Initialize(dddiTValue);
    item->Value(plat::Variant(row.constant));
    return item;
  }
  item->Initialize(dddiTDefinition);
  if (!row.collection.empty())
    item->Definition(collectionMember(c, row.collection, row.member).get());
  else if (!row.reference)
    item->Definition(tableDefinition(row.variable, ddoKVariableDef).get());
  else if (ComPtr<_CDefinition> d = resolveReference(c, *row.reference, unusedWidth))
    item->Definition(d.get());
  item->Mask(row.mask);
  if (row.info) item->Info(true);
  if (row.index) item->Index(true);
  return item;
}

// Built last item first, each in front of the ones already there: the list reads in wire order.
ComPtr<_CDataItemList> itemList(const Context& c, std::span<const ItemRow> rows,
                                std::span<const ItemRow> leading = {}) {
  auto list = create<_CDataItemList>();
  const bool reply = !leading.empty();  // a reply's list begins with the status items
  std::int32_t unusedWidth = 0;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    ComPtr<_CDataItem> item = newItem(c, *it, &unusedWidth);
    addItemInFront(list.get(), item.get(), unusedWidth, reply);
  }
  for (auto it = leading.rbegin(); it != leading.rend(); ++it)
    list->Add(newItem(c, *it, &unusedWidth).get(), 1, 0);
  return list;
}

constexpr ItemRow kStatusItems[] = {item("response_code"), item("device_status")};

}  // namespace

void fillTransactions(const Context& c, _CCommand* obj, std::int16_t number,
                      enumDDCommandOperationType operation,
                      std::span<const TransactionRow> transactions) {
  obj->Number(number);
  obj->Operation(operation);
  ComPtr<_CTransactionSet> set = obj->Transactions();
  for (const TransactionRow& tr : transactions) {
    auto t = create<_CTransaction>();
    t->TNo(tr.number);
    t->Request(itemList(c, tr.request).get());
    t->Reply(itemList(c, tr.reply, kStatusItems).get());
    set->Insert(t.get());
  }
}

ComPtr<_CCommand> fillItemCommand(const Context& c, _CCommand* obj) {
  const auto& r = recordOf<ItemCommandRecord>(c);
  fillTransactions(c, obj, r.number, r.operation, r.transactions);
  obj->ResponseCodes(keptResponseCodeSet(r.codes.data(), r.codes).get());
  return obj;
}

}  // namespace DriverFramework
