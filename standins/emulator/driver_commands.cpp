#include "standins/emulator/driver_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/universal_commands.h"

namespace HartEmulator {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDDataModel;
using VXRHartComps::IDDKernel;
using VXRHartComps::IDDWorkerDB;

namespace {

// How a DD variable type is held and carried.
enum class Storage : std::uint8_t { None, Number, Integer, Text };
enum class Wire : std::uint8_t { None, Float, Double, Signed, Unsigned, Ascii, Packed, Date };

struct TypeCodec {
  enumDDVariableType kind;
  Storage storage;
  Wire wire;
};

constexpr TypeCodec kTypeCodecs[] = {
    {ddvTFloat, Storage::Number, Wire::Float},
    {ddvTDouble, Storage::Number, Wire::Double},
    {ddvTInt, Storage::Integer, Wire::Signed},
    {ddvTUnsigned, Storage::Integer, Wire::Unsigned},
    {ddvTEnumerator, Storage::Integer, Wire::Unsigned},
    {ddvTBitEnumerator, Storage::Integer, Wire::Unsigned},
    {ddvTIndex, Storage::Integer, Wire::Unsigned},
    {ddvTASCII, Storage::Text, Wire::Ascii},
    {ddvTPackedASCII, Storage::Text, Wire::Packed},
    {ddvTPassword, Storage::Text, Wire::Ascii},
    {ddvTBitString, Storage::None, Wire::None},
    {ddvTDate, Storage::Integer, Wire::Date},
    {ddvTTime, Storage::None, Wire::None},
    {ddvTDateAndTime, Storage::None, Wire::None},
    {ddvTDuration, Storage::None, Wire::None},
};
static_assert(std::size(kTypeCodecs) == ddvTMax + 1);
static_assert([] {
  for (std::size_t i = 0; i < std::size(kTypeCodecs); ++i)
    if (kTypeCodecs[i].kind != static_cast<int>(i)) return false;
  return true;
}());

const TypeCodec& codecOf(int kind) {
  static constexpr TypeCodec kNone{ddvTUndefined, Storage::None, Wire::None};
  return kind >= 0 && kind <= ddvTMax ? kTypeCodecs[kind] : kNone;
}

// The bytes a field of the type takes.
std::size_t fieldBytes(Wire wire, std::size_t size) {
  switch (wire) {
    case Wire::Float: return 4;
    case Wire::Double: return 8;
    case Wire::Date: return 3;
    case Wire::Packed: return packedBytes(size);
    default: return size;
  }
}

// The bytes the library moves its position by for a field of the type.
std::size_t advanceOf(Wire wire, std::size_t size) {
  switch (wire) {
    case Wire::Float: return 4;
    case Wire::Double: return 8;
    case Wire::Date: return 3;
    case Wire::Packed: {
      const std::size_t quarters = size * 3;  // size * 3 / 4, a half to the even one
      const std::size_t whole = quarters / 4, rest = quarters % 4;
      return whole + (rest > 2 || (rest == 2 && whole % 2 == 1) ? 1 : 0);
    }
    default: return size;
  }
}

[[noreturn]] void notHere(const char* member) {
  plat::raiseError(plat::E_NOTIMPL, "HartEmulator", std::string(member) + " is not emulated");
}

}  // namespace

struct DriverCommands::Slot {
  std::string name;
  Storage storage = Storage::None;
  Wire wire = Wire::None;
  int kind = ddvTUndefined;
  std::size_t size = 0;
  bool ready = false;
  double number = 0;
  std::int64_t integer = 0;
  std::string text;
  std::vector<std::int64_t> enumerated;  // the values an enumeration lists (none: any value)
};

struct DriverCommands::Plan {
  struct Item {
    bool constant = false;
    bool info = false;
    bool index = false;
    Wire wire = Wire::Unsigned;
    std::uint32_t mask = 0;
    std::size_t width = 0;  // masked items: the group's bytes
    std::size_t pos = 0;
    std::size_t size = 0;  // the type's size
    int slot = -1;
    std::int64_t constantValue = 0;
  };
  std::int16_t tno = 0;
  std::vector<Item> request;
  std::vector<Item> reply;
  std::size_t requestBytes = 0;  // as the library counts them
  std::size_t requestNeed = 0;   // the bytes every request field lies in
  std::size_t replyBytes = 0;    // the reply's data after the status bytes
  // The request's constant bytes by position: the transaction answers only a request that
  // carries them.
  std::vector<std::pair<std::size_t, std::uint8_t>> requestConstants;
  std::vector<int> indexSlots;
  bool broken = false;  // an index selected what the emulator cannot answer
};

struct DriverCommands::Command {
  std::string name;
  bool writes = false;
  struct Transaction {
    Plan plan;
    // Plans for combinations of index values met so far.
    std::vector<std::pair<std::vector<std::int64_t>, Plan>> byIndex;
  };
  std::vector<Transaction> transactions;
};

// ---- the component model, store and kernel face of our own -------------------------------

class ModelFace final : public plat::Implements<IDDComponents, IDDWorkerDB, IDDKernel> {
 public:
  explicit ModelFace(DriverCommands& owner) : owner_(&owner) {}
  void detach() {
    owner_ = nullptr;
    objects_.clear();
    byName_.clear();
  }
  void dataModel(IDDDataModel* m) { dataModel_ = m; }
  // While set, the slots whose values the driver reads (a command's fill) are added to it.
  void recordReads(std::vector<int>* slots) { reads_ = slots; }
  void noteRead(int slot) {
    if (reads_ && slot >= 0) reads_->push_back(slot);
  }

  ComPtr<_CObject> find(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? ComPtr<_CObject>() : objects_[it->second];
  }
  const std::vector<ComPtr<_CObject>>& objects() const { return objects_; }

  // --- IDDComponents ------------------------------------------------------------------------
  ComPtr<IDDKernel> DDKernel() override { return ComPtr<IDDKernel>(this); }
  ComPtr<IDDKernel> DDKernelExtension() override { return ComPtr<IDDKernel>(this); }
  ComPtr<VXRHartComps::IKernelInformation> KernelInformation() override { return {}; }
  ComPtr<VXRHartComps::IDDBuiltinLib> DDBuiltinLib(_CObject*, std::string_view) override {
    return {};
  }
  ComPtr<IDDWorkerDB> DDWorkerDB() override { return ComPtr<IDDWorkerDB>(this); }
  // No GUI manager: nobody sees what the driver reports while it fills a command (a reference
  // that finds nothing leaves its item without a variable, which problems() then lists).
  ComPtr<VXRHartComps::IDDDTMGUI> DDGUI() override { return {}; }
  ComPtr<VXRHartComps::IDDCommWrapper> HARTComm() override { return {}; }
  void Upload(_CDefinition*) override { notHere("Upload"); }
  void Download(_CDefinition*) override { notHere("Download"); }
  void WriteChanges() override { notHere("WriteChanges"); }

  // --- IDDWorkerDB and IDDKernel: the component model ---------------------------------------
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return ComPtr<IDDComponents>(this); }

  // --- IDDWorkerDB --------------------------------------------------------------------------
  // A variable comes with the device's value, for drivers that read the store directly.
  ComPtr<_CObject> ReadObject(_CDefinition* d) override {
    ComPtr<_CObject> o = d ? find(d->Name()) : nullptr;
    if (o && owner_ && o->ObjectDefinition()->Kind() == ddoKVariableDef) {
      const int slot = owner_->slotOf(d->Name());
      if (slot >= 0) owner_->fillVariable(slot, o->MakeVariable().get());
      noteRead(slot);
    }
    return o;
  }
  void WriteObject(_CObject* o) override { AddObject(o); }
  void AddObject(_CObject* o) override {
    if (!o) return;
    std::string key = o->ObjectDefinition()->Name();
    if (auto it = byName_.find(key); it != byName_.end()) {
      objects_[it->second] = ComPtr<_CObject>(o);
      return;
    }
    byName_.emplace(std::move(key), objects_.size());
    objects_.emplace_back(o);
  }
  ComPtr<_CValueList> ReadValues(_CDataItemList*) override { notHere("ReadValues"); }
  void WriteValues(_CDataItemList*, _CValueList*) override { notHere("WriteValues"); }
  std::int32_t Count() override { return static_cast<std::int32_t>(objects_.size()); }
  ComPtr<_CObject> Object(const plat::Variant& Index) override {
    if (Index.isString()) return find(Index.toText());
    const std::int32_t i = Index.toI4();
    if (i < 1 || i > Count()) plat::raiseError(9, "HartEmulator", "no object at that position");
    return objects_[static_cast<std::size_t>(i - 1)];
  }
  std::int32_t FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) override {
    for (std::int32_t i = Start < 1 ? 1 : Start; i <= Count(); ++i)
      if (!Kind || objects_[static_cast<std::size_t>(i - 1)]->ObjectDefinition()->Kind() == *Kind)
        return i;
    return -1;
  }
  ComPtr<plat::IEnumVariant> NewEnum() override { notHere("NewEnum"); }
  void SetVariableAvailable(_CDefinition*, bool) override {}
  void SetVariableError(_CDefinition*, std::int32_t, std::string_view) override {}
  void SetCommandInRecursion(_CDefinition*, bool) override {}
  bool IsCommandInRecursion(_CDefinition*) override { return false; }
  void SetVariableInRecursion(_CDefinition*, bool) override {}
  bool IsVariableInRecursion(_CDefinition*) override { return false; }
  void SetVariableIsChecked(_CDefinition*, bool) override {}
  void SetVariableToBeWritten(_CDefinition*, bool) override {}
  void WriteValue(_CDefinition* d, const plat::Variant& v) override;
  void SetRefreshInRecursion(_CDefinition*, bool) override {}
  bool IsRefreshInRecursion(_CDefinition*) override { return false; }
  void SetRefresh(_CDefinition*, _CDefinition*) override {}
  void SetUnitInRecursion(_CDefinition*, bool) override {}
  bool IsUnitInRecursion(_CDefinition*) override { return false; }
  void SetUnit(_CDefinition*, _CDefinition*) override {}
  void ResetInRecursionFlags() override {}
  void SetVariableInReadRecursion(_CDefinition*, bool) override {}
  bool IsVariableInReadRecursion(_CDefinition*) override { return false; }

  // --- IDDKernel: variables and commands answer from the device ----------------------------
  void DataModel(IDDDataModel*) override {}
  ComPtr<IDDDataModel> DataModel() override { return ComPtr<IDDDataModel>(dataModel_); }
  void AsyncReadVariable(_CDefinition*) override {}
  ComPtr<_CVariable> ReadVariable(_CDefinition* d) override { return GetVariable(d); }
  ComPtr<_CVariable> GetVariable(_CDefinition* d) override;
  void WriteVariable(_CDefinition* d, const plat::Variant& v) override { WriteValue(d, v); }
  ComPtr<_CCommand> GetCommand(_CDefinition* d) override;
  ComPtr<_CCommand> GetSafeCommand(_CDefinition* d) override {
    ComPtr<_CCommand> c;
    plat::ignoreErrors([&] { c = GetCommand(d); });
    return c;
  }
  void ExecuteCommand(_CCommand*, std::int16_t) override { notHere("ExecuteCommand"); }
  void AsyncExecuteCommandStart(_CTransactionDef*) override { notHere("AsyncExecuteCommand"); }
  void AsyncExecuteCommandEnd(_CTransactionDef*) override { notHere("AsyncExecuteCommand"); }
  ComPtr<_CMenu> StartMenu(_CDefinition*) override { notHere("StartMenu"); }
  void ExecuteMenu(_CMenu*, _CObject*, bool) override { notHere("ExecuteMenu"); }
  ComPtr<_CWriteAsOne> StartWriteAsOne(_CDefinition*) override { notHere("StartWriteAsOne"); }
  void ExecuteWriteAsOne(_CWriteAsOne*, _CVariable*, bool) override { notHere("WriteAsOne"); }
  ComPtr<_CEditDisplay> StartEditDisplay(_CDefinition*) override { notHere("EditDisplay"); }
  void ExecuteEditDisplay(_CEditDisplay*, _CObject*, bool) override { notHere("EditDisplay"); }
  void ExecuteMethod(_CDefinition*, _CObject*, bool) override { notHere("ExecuteMethod"); }
  void ExecuteRefresh(_CDefinition*, _CDefinition*) override {}
  void ExecuteUnit(_CDefinition*, _CDefinition*) override {}
  void ExecuteRelations(_CDefinition*) override {}
  ComPtr<_CArray> GetArray(_CDefinition* d) override;
  ComPtr<_CCollection> GetCollection(_CDefinition* d) override;
  ComPtr<_CTransactionDef> FindReadCommand(_CDefinition*, _CTransactionDef*) override {
    notHere("FindReadCommand");
  }
  ComPtr<_CTransactionDef> FindWriteCommand(_CDefinition*) override { notHere("FindWriteCommand"); }
  void ExecutePreWrites(_CDataItemList*) override {}
  void ExecutePostWrites(_CDataItemList*) override {}
  void ExecutePreReads(_CDataItemList*) override {}
  void ExecutePostReads(_CDataItemList*) override {}
  void ExecuteActions(_CDefinitionList*, _CObject*) override {}
  ComPtr<_CObject> ReadArrayElement(_CArray* a, const plat::Variant& Index) override;
  ComPtr<_CObject> ReadCollectionMember(_CCollection* c, const plat::Variant& Ident) override;
  void InitializeDB(std::string_view) override { notHere("InitializeDB"); }
  ComPtr<_CMenu> GetMenu(_CDefinition*) override { notHere("GetMenu"); }
  ComPtr<_CEditDisplay> GetEditDisplay(_CDefinition*) override { notHere("GetEditDisplay"); }
  ComPtr<_CMethod> GetMethod(_CDefinition*) override { notHere("GetMethod"); }
  ComPtr<_CWriteAsOne> GetWriteAsOne(_CDefinition*) override { notHere("GetWriteAsOne"); }
  ComPtr<_CDefinitionList> Commands() override { notHere("Commands"); }
  ComPtr<_CVariable> CalculateVariableType(_CDefinition* d) override { return GetVariable(d); }
  bool GetVariableValidity(_CDefinition*) override { return true; }
  bool GetMethodValidity(_CDefinition*) override { return true; }

 private:
  // The object an element or member names (arrays and collections filled, a variable with the
  // device's value); null for none.
  ComPtr<_CObject> entry(_CDefinition* d) {
    if (!d) return nullptr;
    if (d->Kind() == ddoKArrayDef) return GetArray(d)->MakeObject();
    if (d->Kind() == ddoKCollectionDef) return GetCollection(d)->MakeObject();
    return ReadObject(d);
  }
  ComPtr<_CObject> stored(_CDefinition* d, enumDDObjectKind kind) {
    ComPtr<_CObject> o = d ? find(d->Name()) : nullptr;
    if (!o || o->ObjectDefinition()->Kind() != kind)
      plat::raiseError(plat::E_INVALIDARG, "HartEmulator",
                       "the driver defines no such object: " + (d ? d->Name() : std::string()));
    return o;
  }

  DriverCommands* owner_;
  IDDDataModel* dataModel_ = nullptr;  // owned by the DriverCommands
  std::vector<int>* reads_ = nullptr;
  std::vector<ComPtr<_CObject>> objects_;
  // By name without regard to the case of ASCII letters, as the driver's names are compared.
  std::unordered_map<std::string, std::size_t, plat::AsciiFoldHash, plat::AsciiFoldEqual> byName_;
};

ComPtr<_CVariable> ModelFace::GetVariable(_CDefinition* d) {
  ComPtr<_CObject> o = stored(d, ddoKVariableDef);
  const int slot = owner_ ? owner_->slotOf(d->Name()) : -1;
  ComPtr<_CVariable> v = o->MakeVariable();
  if (slot >= 0) owner_->fillVariable(slot, v.get());
  noteRead(slot);
  return v;
}

ComPtr<_CCommand> ModelFace::GetCommand(_CDefinition* d) {
  ComPtr<_CCommand> c = stored(d, ddoKCommandDef)->MakeCommand()->GetCopy();
  ComPtr<_CCommand> r = dataModel_->ComputeCmdAttrs(this, this, d->Name(), c.get());
  return r ? r : c;
}

ComPtr<_CArray> ModelFace::GetArray(_CDefinition* d) {
  ComPtr<_CArray> a = stored(d, ddoKArrayDef)->MakeArray();
  ComPtr<_CArray> r = dataModel_->ComputeArrayAttrs(this, this, d->Name(), a.get());
  return r ? r : a;
}

ComPtr<_CCollection> ModelFace::GetCollection(_CDefinition* d) {
  ComPtr<_CCollection> c = stored(d, ddoKCollectionDef)->MakeCollection();
  ComPtr<_CCollection> r = dataModel_->ComputeCollectionAttrs(this, this, d->Name(), c.get());
  return r ? r : c;
}

// The element whose value is the index, as the library's kernel finds it.
ComPtr<_CObject> ModelFace::ReadArrayElement(_CArray* a, const plat::Variant& Index) {
  if (!a || Index.isNull()) return nullptr;
  const double wanted = Index.toR8();
  ComPtr<_CElementList> elements = a->Elements();
  for (std::int32_t i = 1; elements && i <= elements->Count(); ++i) {
    ComPtr<_CElement> e = elements->Item(plat::Variant(i));
    if (e->Value() == wanted) return entry(e->Definition().get());
  }
  return nullptr;
}

// The member whose identifier is the text given.
ComPtr<_CObject> ModelFace::ReadCollectionMember(_CCollection* c, const plat::Variant& Ident) {
  if (!c || Ident.isNull()) return nullptr;
  const std::string ident = Ident.toText();
  ComPtr<_CMemberSet> members = c->Members();
  for (std::int32_t i = 1; members && i <= members->Count(); ++i) {
    ComPtr<_CMember> m = members->Item(plat::Variant(i));
    if (m->Ident() == ident) return entry(m->Definition().get());
  }
  return nullptr;
}

void ModelFace::WriteValue(_CDefinition* d, const plat::Variant& v) {
  if (!owner_ || !d) return;
  const int slot = owner_->slotOf(d->Name());
  if (slot < 0) plat::raiseError(plat::E_INVALIDARG, "HartEmulator", "no variable " + d->Name());
  owner_->setValue(d->Name(), v.toText());
}

// ---- loading ------------------------------------------------------------------------------

DriverCommands::DriverCommands(const std::string& dataModelProgId)
    : DriverCommands(plat::createObject<IDDDataModel>(dataModelProgId)) {
  progId_ = dataModelProgId;
}

DriverCommands::DriverCommands(plat::ComPtr<IDDDataModel> dataModel)
    : dataModel_(std::move(dataModel)), face_(plat::makeObject<ModelFace>(*this)) {
  face_->dataModel(dataModel_.get());
  try {
    load();
  } catch (...) {
    face_->detach();
    throw;
  }
}

DriverCommands::DriverCommands(const DriverCommands& from, Copying)
    : progId_(from.progId_),
      dataModel_(progId_.empty() ? from.dataModel_ : plat::createObject<IDDDataModel>(progId_)),
      face_(plat::makeObject<ModelFace>(*this)),
      slots_(from.slots_),
      slotByName_(from.slotByName_),
      commands_(from.commands_),
      problems_(from.problems_),
      decoded_(from.decoded_) {
  face_->dataModel(dataModel_.get());
  for (const ComPtr<_CObject>& o : from.face_->objects()) face_->AddObject(o->GetCopy().get());
}

std::unique_ptr<DriverCommands> DriverCommands::copy() const {
  return std::unique_ptr<DriverCommands>(new DriverCommands(*this, Copying{}));
}

DriverCommands::~DriverCommands() { face_->detach(); }

void DriverCommands::load() {
  using Init = void (IDDDataModel::*)(IDDComponents*, _CDefinitionList*, _CDefinitionList*);
  static constexpr Init kInitOrder[] = {
      &IDDDataModel::InitVariables,    &IDDDataModel::InitCommands,    &IDDDataModel::InitMenus,
      &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods,     &IDDDataModel::InitRelations,
      &IDDDataModel::InitArrays,       &IDDDataModel::InitCollections,
  };
  auto commandList = create<_CDefinitionList>();
  auto relationList = create<_CDefinitionList>();
  for (Init init : kInitOrder)
    (dataModel_.get()->*init)(face_.get(), commandList.get(), relationList.get());
  std::vector<std::string> names;
  for (const ComPtr<_CObject>& o : face_->objects())
    if (o->ObjectDefinition()->Kind() == ddoKCommandDef)
      names.push_back(o->ObjectDefinition()->Name());
  for (const std::string& n : names) compileCommand(n);
}

int DriverCommands::slotOf(std::string_view name) {
  if (auto it = slotByName_.find(name); it != slotByName_.end()) return it->second;
  ComPtr<_CObject> o = face_->find(name);
  if (!o || o->ObjectDefinition()->Kind() != ddoKVariableDef) return -1;
  const int slot = static_cast<int>(slots_.size());
  slots_.push_back(Slot{});
  slots_.back().name = o->ObjectDefinition()->Name();
  slotByName_.emplace(std::string(name), slot);  // before computing: the driver may read it back
  ComPtr<_CVariable> v = o->MakeVariable();
  ComPtr<_CVariable> r = dataModel_->ComputeVarAttrs(face_.get(), face_.get(), name, v.get());
  if (r) v = r;
  ComPtr<_CType> type = v->TypeInfo();
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  s.kind = type ? type->Kind() : ddvTUndefined;
  s.storage = codecOf(s.kind).storage;
  s.wire = codecOf(s.kind).wire;
  // Floats and doubles have no size of their own (the type refuses the question).
  if (type && s.wire != Wire::Float && s.wire != Wire::Double)
    s.size = static_cast<std::size_t>(type->Size() < 0 ? 0 : type->Size());
  s.ready = true;
  if (type && s.kind == ddvTEnumerator)
    plat::ignoreErrors([&] {
      ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
      for (std::int32_t i = 1; set && i <= set->Count(); ++i)
        s.enumerated.push_back(set->Item(i)->Value());
    });
  plat::ignoreErrors([&] {
    const plat::Variant d = v->DefaultValue();
    if (d.isEmpty() || d.isNull()) return;
    if (s.storage == Storage::Number) s.number = d.toR8();
    if (s.storage == Storage::Integer) s.integer = d.toI8();
    if (s.storage == Storage::Text) s.text = d.toText();
  });
  return slot;
}

void DriverCommands::fillVariable(int slot, plat::Unknown* variable) {
  auto v = plat::query<_CVariable>(variable);
  const Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (!v || !s.ready) return;
  plat::ignoreErrors([&] {
    switch (s.storage) {
      case Storage::Number: v->Value(plat::Variant(s.number)); break;
      case Storage::Integer:
        if (s.integer >= INT32_MIN && s.integer <= INT32_MAX)
          v->Value(plat::Variant(static_cast<std::int32_t>(s.integer)));
        else
          v->Value(plat::Variant(static_cast<double>(s.integer)));
        break;
      case Storage::Text: v->Value(plat::Variant(s.text)); break;
      case Storage::None: break;
    }
  });
}

void DriverCommands::compileCommand(const std::string& name) {
  try {
    ComPtr<_CObject> o = face_->find(name);
    // The integer values the fill reads (a code that selects the element an item refers to)
    // select the command's plans as its request's index items do: a reply follows the device's
    // codes as they are when it is asked, not as they were when the driver was loaded.
    std::vector<int> read;
    face_->recordReads(&read);
    ComPtr<_CCommand> c;
    try {
      c = face_->GetCommand(o->ObjectDefinition().get());
    } catch (...) {
      face_->recordReads(nullptr);
      throw;
    }
    face_->recordReads(nullptr);
    Command cmd;
    cmd.name = name;
    cmd.writes = c->Operation() == ddcoTWrite;
    if (!compileTransactions(cmd, c.get())) return;
    for (Command::Transaction& t : cmd.transactions)
      for (int slot : read) {
        std::vector<int>& selectors = t.plan.indexSlots;
        if (slots_[static_cast<std::size_t>(slot)].storage == Storage::Integer &&
            std::find(selectors.begin(), selectors.end(), slot) == selectors.end())
          selectors.push_back(slot);
      }
    commands_[static_cast<std::uint16_t>(c->Number())] = std::move(cmd);
  } catch (const plat::ComError& e) {
    problems_.push_back("command " + name + ": " + e.description());
  }
}

namespace {

// Lays out items as the library does: masked items share a group of bytes that opens at the
// first of them and closes when all its bits are used; an unmasked item closes an open group.
// Answers the bytes the items take.
template <class Item>
std::size_t layOut(std::vector<Item>& items) {
  std::size_t pos = 0, width = 0;
  std::uint32_t group = 0;
  bool open = false;
  for (Item& it : items) {
    if (it.mask != 0) {
      if (!open) {
        width = maskWidth(static_cast<std::uint32_t>(it.mask));
        open = true;
      }
      group |= it.mask;
      it.pos = pos;
      it.width = width;
      if (maskFull(group, width)) {
        pos += width;
        group = 0;
        open = false;
      }
      continue;
    }
    if (open) {
      pos += width;
      group = 0;
      open = false;
    }
    it.pos = pos;
    pos += it.constant ? 1 : advanceOf(it.wire, it.size);
  }
  return open ? pos + width : pos;
}

}  // namespace

bool DriverCommands::compileTransactions(Command& cmd, plat::Unknown* command) {
  auto c = plat::query<_CCommand>(command);
  ComPtr<_CTransactionSet> set = c->Transactions();
  const std::int32_t n = set ? set->Count() : 0;
  std::vector<Command::Transaction> out;
  for (std::int32_t t = 1; t <= n; ++t) {
    ComPtr<_CTransaction> tr = set->Item(t);
    Plan plan;
    plan.tno = tr->TNo();
    auto compileItems = [&](_CDataItemList* list, std::vector<Plan::Item>& items, int from) {
      for (std::int32_t i = from; list && i <= list->Count(); ++i) {
        ComPtr<_CDataItem> d = list->Item(plat::Variant(i));
        Plan::Item it;
        it.mask = static_cast<std::uint32_t>(d->Mask());
        it.info = d->Info();
        it.index = d->Index();
        if (d->Kind() == dddiTValue) {
          it.constant = true;
          it.constantValue = d->Value().toI8();
        } else {
          const std::string var = d->Definition()->Name();
          it.slot = slotOf(var);
          if (it.slot < 0)
            throw plat::ComError(0, "HartEmulator", "item " + var + " names no variable");
          const Slot& s = slots_[static_cast<std::size_t>(it.slot)];
          if (s.wire == Wire::None)
            throw plat::ComError(0, "HartEmulator",
                                 "variable " + var + " has a type the codec cannot carry");
          it.wire = s.wire;
          it.size = s.size;
          if (it.index) plan.indexSlots.push_back(it.slot);
        }
        items.push_back(it);
      }
    };
    compileItems(tr->Request().get(), plan.request, 1);
    compileItems(tr->Reply().get(), plan.reply, 3);
    plan.requestBytes = layOut(plan.request);
    for (const Plan::Item& it : plan.request)
      if (it.constant && it.mask == 0)
        plan.requestConstants.emplace_back(it.pos, static_cast<std::uint8_t>(it.constantValue));
    for (const Plan::Item& it : plan.request) {
      const std::size_t end = it.pos + (it.mask       ? it.width
                                        : it.constant ? 1
                                                      : fieldBytes(it.wire, it.size));
      plan.requestNeed = std::max(plan.requestNeed, end);
    }
    plan.replyBytes = layOut(plan.reply);
    out.push_back(Command::Transaction{std::move(plan), {}});
  }
  cmd.transactions = std::move(out);
  return true;
}

bool DriverCommands::has(std::uint16_t command) const { return commands_.count(command) != 0; }

bool DriverCommands::writes(std::uint16_t command) const {
  auto found = commands_.find(command);
  return found != commands_.end() && found->second.writes;
}

std::vector<std::string> DriverCommands::decodedNames() const {
  std::vector<std::string> names;
  for (int slot : decoded_) names.push_back(slots_[static_cast<std::size_t>(slot)].name);
  return names;
}

bool DriverCommands::holdsNumber(std::string_view name) {
  const int slot = slotOf(name);
  return slot >= 0 && slots_[static_cast<std::size_t>(slot)].storage == Storage::Number;
}

std::vector<DriverCommands::UnitRelation> DriverCommands::unitRelations() {
  std::vector<UnitRelation> relations;
  std::vector<ComPtr<_CObject>> units;
  for (const ComPtr<_CObject>& o : face_->objects())
    if (o->ObjectDefinition()->Kind() == ddoKUnitDef) units.push_back(o);
  for (const ComPtr<_CObject>& o : units) {
    plat::ignoreErrors([&] {
      const std::string name = o->ObjectDefinition()->Name();
      ComPtr<_CUnit> unit = o->MakeUnit()->GetCopy();
      if (ComPtr<_CUnit> filled =
              dataModel_->ComputeUnitSpecifier(face_.get(), face_.get(), name, unit.get()))
        unit = filled;
      ComPtr<_CDefinition> of = unit->Unit();
      ComPtr<_CVariableDefinitionSet> followers = unit->Reread();
      if (!of || !followers) return;
      UnitRelation r{of->Name(), {}};
      visitSetElements<_CDefinition>(followers.get(), [&](_CDefinition* d) {
        r.followers.push_back(d->Name());
        return true;
      });
      relations.push_back(std::move(r));
    });
  }
  return relations;
}

std::size_t DriverCommands::replyBytes(std::uint16_t command) const {
  auto found = commands_.find(command);
  if (found == commands_.end()) return 0;
  std::size_t longest = 0;
  for (const Command::Transaction& t : found->second.transactions) {
    longest = std::max(longest, t.plan.replyBytes);
    for (const auto& [key, plan] : t.byIndex) longest = std::max(longest, plan.replyBytes);
  }
  return longest;
}

std::size_t DriverCommands::longestReplyBytes() const {
  std::size_t longest = 0;
  for (const auto& [number, command] : commands_) longest = std::max(longest, replyBytes(number));
  return longest;
}

const DriverCommands::Plan* DriverCommands::planFor(Command& c, std::size_t t) {
  Command::Transaction& tr = c.transactions[t];
  if (tr.plan.indexSlots.empty()) return &tr.plan;
  for (auto& [key, plan] : tr.byIndex) {
    bool same = true;
    for (std::size_t k = 0; k < key.size() && same; ++k)
      same = key[k] == slots_[static_cast<std::size_t>(tr.plan.indexSlots[k])].integer;
    if (same) return &plan;
  }
  // A new combination of index values: the driver computes the command again. A selection
  // the emulator cannot answer is kept as a plan without items.
  std::vector<std::int64_t> key;
  for (int s : tr.plan.indexSlots) key.push_back(slots_[static_cast<std::size_t>(s)].integer);
  Plan selected;
  selected.tno = tr.plan.tno;
  selected.broken = true;
  try {
    ComPtr<_CCommand> again = face_->GetCommand(face_->find(c.name)->ObjectDefinition().get());
    Command fresh;
    compileTransactions(fresh, again.get());
    for (Command::Transaction& f : fresh.transactions)
      if (f.plan.tno == tr.plan.tno) selected = std::move(f.plan);
  } catch (const plat::ComError& e) {
    problems_.push_back("command " + c.name + " at this index: " + e.description());
  }
  tr.byIndex.emplace_back(std::move(key), std::move(selected));
  return &tr.byIndex.back().second;
}

bool DriverCommands::decode(const Plan& plan, std::span<const std::uint8_t> request) {
  if (request.size() < plan.requestNeed) return false;  // checked before anything is stored
  for (const Plan::Item& it : plan.request) {
    ByteReader r(request.subspan(it.pos));  // each item at its own place, as laid out
    if (it.mask != 0) {
      const std::uint32_t v = r.masked(0, it.width, it.mask);
      if (!r.ok()) return false;
      if (!it.constant && !it.info) {
        slots_[static_cast<std::size_t>(it.slot)].integer = v;
        decoded_.push_back(it.slot);
      }
      continue;
    }
    if (it.constant) continue;
    Slot& s = slots_[static_cast<std::size_t>(it.slot)];
    double number = 0;
    std::int64_t integer = 0;
    switch (it.wire) {
      case Wire::Float: number = r.f32(); break;
      case Wire::Double: number = r.f64(); break;
      case Wire::Signed: integer = r.signedN(it.size); break;
      case Wire::Unsigned: integer = static_cast<std::int64_t>(r.unsignedN(it.size)); break;
      case Wire::Date: integer = r.signedN(3); break;
      case Wire::Ascii: r.skip(it.size); break;
      case Wire::Packed: r.skip(packedBytes(it.size)); break;
      case Wire::None: break;
    }
    if (!r.ok()) return false;
    if (it.info) continue;
    if (it.wire == Wire::Ascii) ByteReader(request.subspan(it.pos)).latin1(s.text, it.size);
    if (it.wire == Wire::Packed) ByteReader(request.subspan(it.pos)).packedAscii(s.text, it.size);
    if (s.storage == Storage::Number) s.number = number;
    if (s.storage == Storage::Integer) s.integer = integer;
    decoded_.push_back(it.slot);
  }
  return true;
}

std::size_t DriverCommands::chooseTransaction(const Command& c,
                                              std::span<const std::uint8_t> request) {
  const std::size_t none = c.transactions.size();
  auto carriesConstants = [&](const Plan& plan) {
    for (const auto& [pos, value] : plan.requestConstants)
      if (pos >= request.size() || request[pos] != value) return false;
    return true;
  };
  // The transactions that take exactly the bytes received, else those that take fewer.
  for (const bool exact : {true, false}) {
    bool fits = false;
    for (std::size_t t = 0; t < none; ++t) {
      const Plan& plan = c.transactions[t].plan;
      if (exact ? plan.requestBytes != request.size() : plan.requestBytes >= request.size())
        continue;
      fits = true;
      if (carriesConstants(plan)) return t;
    }
    if (fits) return none + 1;
  }
  return none;
}

std::vector<DriverCommands::ReplyItem> DriverCommands::replyItems(
    std::uint16_t command, std::span<const std::uint8_t> request,
    std::span<const std::uint8_t> data) {
  std::vector<ReplyItem> items;
  auto found = commands_.find(command);
  if (found == commands_.end()) return items;
  Command& c = found->second;
  const std::size_t chosen = chooseTransaction(c, request);
  if (chosen >= c.transactions.size()) return items;
  const Plan& plan = *planFor(c, chosen);
  for (const Plan::Item& it : plan.reply) {
    ReplyItem& out = items.emplace_back();
    if (it.constant || it.slot < 0) continue;
    out.name = slots_[static_cast<std::size_t>(it.slot)].name;
    if (it.info || it.pos >= data.size()) continue;
    ByteReader r(data.subspan(it.pos));
    if (it.mask != 0) {
      out.value = plat::Variant(static_cast<std::int32_t>(r.masked(0, it.width, it.mask)));
    } else {
      std::string text;
      switch (it.wire) {
        case Wire::Float: out.value = plat::Variant(static_cast<double>(r.f32())); break;
        case Wire::Double: out.value = plat::Variant(r.f64()); break;
        case Wire::Signed:
          out.value = plat::Variant(static_cast<std::int32_t>(r.signedN(it.size)));
          break;
        case Wire::Unsigned:
          out.value = plat::Variant(static_cast<std::int32_t>(r.unsignedN(it.size)));
          break;
        case Wire::Date: out.value = plat::Variant(static_cast<std::int32_t>(r.signedN(3))); break;
        case Wire::Ascii:
          r.latin1(text, it.size);
          out.value = plat::Variant(text);
          break;
        case Wire::Packed:
          r.packedAscii(text, it.size);
          out.value = plat::Variant(text);
          break;
        case Wire::None: continue;
      }
    }
    out.carried = r.ok();
  }
  return items;
}

std::uint8_t DriverCommands::exchange(std::uint16_t command, std::span<const std::uint8_t> request,
                                      ByteWriter& out, bool& writes) {
  decoded_.clear();
  auto found = commands_.find(command);
  if (found == commands_.end()) return kNotImplemented;
  Command& c = found->second;
  writes = c.writes;
  const std::size_t chosen = chooseTransaction(c, request);
  if (chosen == c.transactions.size()) return kTooFewBytes;
  if (chosen > c.transactions.size()) return kInvalidSelection;
  if (!decode(c.transactions[chosen].plan, request)) return kTooFewBytes;
  const Plan& plan = *planFor(c, chosen);
  if (plan.broken) return kInvalidSelection;
  const std::size_t base = out.size();
  for (const Plan::Item& it : plan.reply) {
    const Slot* s = it.constant ? nullptr : &slots_[static_cast<std::size_t>(it.slot)];
    if (it.mask != 0) {
      const auto v = static_cast<std::uint32_t>(s ? s->integer : it.constantValue);
      out.masked(base + it.pos, it.width, it.mask, v);
      continue;
    }
    if (out.size() < base + it.pos) out.zeros(base + it.pos - out.size());
    out.truncate(base + it.pos);
    if (!s) {
      out.u8(static_cast<std::uint32_t>(it.constantValue));
      continue;
    }
    switch (it.wire) {
      case Wire::Float: out.f32(s->number); break;
      case Wire::Double: out.f64(s->number); break;
      case Wire::Signed:
      case Wire::Unsigned: out.unsignedN(static_cast<std::uint64_t>(s->integer), it.size); break;
      case Wire::Date: out.unsignedN(static_cast<std::uint64_t>(s->integer), 3); break;
      case Wire::Ascii: out.latin1(s->text, it.size, ' '); break;
      case Wire::Packed: out.packedAscii(s->text, it.size); break;
      case Wire::None: break;
    }
  }
  return kSuccess;
}

namespace {

// Day.month.year as the three date bytes in one number, or -1.
std::int64_t parseDate(std::string_view t) {
  int parts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const std::size_t dot = t.find('.');
    const std::string_view p = t.substr(0, dot);
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), parts[k]);
    if (ec != std::errc() || end != p.data() + p.size() || (k < 2 && dot == std::string_view::npos))
      return -1;
    t.remove_prefix(k < 2 ? dot + 1 : t.size());
  }
  if (parts[0] < 1 || parts[0] > 31 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1900 ||
      parts[2] > 2155)
    return -1;
  return std::int64_t{parts[0]} << 16 | parts[1] << 8 | (parts[2] - 1900);
}

}  // namespace

void DriverCommands::setValue(std::string_view name, std::string_view text) {
  const int slot = slotOf(name);
  if (slot < 0) throw std::runtime_error("the driver has no variable " + std::string(name));
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  auto bad = [&] {
    throw std::runtime_error("'" + std::string(text) + "' is no value of " + s.name);
  };
  switch (s.storage) {
    case Storage::Number: {
      double v = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (text == "nan" || text == "NaN")
        v = std::nan("");
      else if (ec != std::errc() || end != text.data() + text.size())
        bad();
      s.number = v;
      break;
    }
    case Storage::Integer: {
      if (s.wire == Wire::Date) {
        const std::int64_t d = parseDate(text);
        if (d < 0) bad();
        s.integer = d;
        break;
      }
      std::int64_t v = 0;
      if (!parseInteger(text, v)) bad();
      s.integer = v;
      break;
    }
    case Storage::Text: s.text = text; break;
    case Storage::None: bad();
  }
}

bool DriverCommands::listsValue(std::string_view name) {
  const int slot = slotOf(name);
  if (slot < 0) return true;
  const Slot& s = slots_[static_cast<std::size_t>(slot)];
  return s.enumerated.empty() ||
         std::find(s.enumerated.begin(), s.enumerated.end(), s.integer) != s.enumerated.end();
}

std::string DriverCommands::value(std::string_view name) {
  const int slot = slotOf(name);
  if (slot < 0) throw std::runtime_error("the driver has no variable " + std::string(name));
  const Slot& s = slots_[static_cast<std::size_t>(slot)];
  switch (s.storage) {
    case Storage::Number: {
      char buf[64];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, s.number);
      return std::string(buf, end);
    }
    case Storage::Integer:
      if (s.wire == Wire::Date)
        return std::to_string(s.integer >> 16 & 0xFF) + "." +
               std::to_string(s.integer >> 8 & 0xFF) + "." +
               std::to_string((s.integer & 0xFF) + 1900);
      return std::to_string(s.integer);
    case Storage::Text: return s.text;
    case Storage::None: return {};
  }
  return {};
}

namespace {
thread_local KeptDriverCommands* keptOnThread = nullptr;
}  // namespace

KeptDriverCommands::KeptDriverCommands() : previous_(keptOnThread) { keptOnThread = this; }

KeptDriverCommands::~KeptDriverCommands() { keptOnThread = previous_; }

std::unique_ptr<DriverCommands> loadDriverCommands(const std::string& dataModelProgId) {
  KeptDriverCommands* kept = keptOnThread;
  if (!kept) return std::make_unique<DriverCommands>(dataModelProgId);
  auto found = kept->loaded_.find(dataModelProgId);
  if (found == kept->loaded_.end())
    found =
        kept->loaded_.emplace(dataModelProgId, std::make_unique<DriverCommands>(dataModelProgId))
            .first;
  return found->second->copy();
}

}  // namespace HartEmulator
