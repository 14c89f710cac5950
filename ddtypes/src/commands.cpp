// Commands with their transactions, data items and response codes; transaction references and
// the output status classes of bit enumerators.
#include "ddtypes/src/fields.h"

namespace VXRHartTypes {
namespace {

class CResponseCode final : public Dual<_CResponseCode> {
 public:
  std::int16_t Value() override { return value_; }
  void Value(std::int16_t v) override { value_ = v; }
  std::string Description() override { return description_.str(); }
  void Description(std::string_view v) override { description_.set(v); }
  std::string Help() override { return help_.str(); }
  void Help(std::string_view v) override { help_.set(v); }
  enumDDResponseCodeType Kind() override { return kind_; }
  void Kind(enumDDResponseCodeType v) override {
    if (v < 0 || v > ddrcTMax) raiseArg("CResponseCode.Kind", kKindRange);
    kind_ = v;
  }
  DDT_FIELD_MEMBERS(CResponseCode, "ResponseCode{", false);

 private:
  std::int16_t value_ = 0;
  enumDDResponseCodeType kind_ = ddrcTUndefined;
  Text description_, help_;

  // The kind is set through its range check, and only where it differs.
  static constexpr Field<CResponseCode> kFields[] = {
      value<&CResponseCode::value_>(", Value:", 2),
      checked<&CResponseCode::kind_, setter(&CResponseCode::Kind)>(", Kind:", 2),
      value<&CResponseCode::description_>("Description:", 1),
      value<&CResponseCode::help_>(", Help:", 2),
  };
};

class CDataItem final : public Dual<_CDataItem> {
 public:
  std::int32_t Mask() override { return mask_; }
  void Mask(std::int32_t v) override { mask_ = v; }
  bool Index() override { return index_; }
  void Index(bool v) override { index_ = v; }
  bool Info() override { return info_; }
  void Info(bool v) override { info_ = v; }
  void Initialize(enumDDDataItemType NewKind) override { initialize(NewKind, true); }
  Variant Value() override {
    need(dddiTValue);
    return value_;
  }
  void Value(const Variant& v) override {
    need(dddiTValue);
    value_ = v.deref();
  }
  enumDDDataItemType Kind() override { return kind_; }
  ComPtr<_CDefinition> Definition() override {
    need(dddiTDefinition);
    return def_;
  }
  void Definition(_CDefinition* v) override {
    need(dddiTDefinition);
    if (variable_) {
      if (!v || !def_ || !def_->Compare(v)) raiseArg("CDataItem.Value", kNoCompatible);
      return;
    }
    def_ = v;
  }
  ComPtr<_CDataItem> GetCopy() override {
    return freshCopy<CDataItem>(static_cast<_CDataItem*>(this));
  }
  void SetFromObject(_CDataItem* ToCopy) override {
    auto* o = impl<CDataItem>(ToCopy, "CDataItem.SetFromObject");
    // The new definition Initialize gives an item of the definition kind is replaced by the copy
    // of the other's at once: it is made only where that copy raises (the item is then left as
    // Initialize left it), or where the item copies itself (the copy is then one of it).
    const bool placeholder = o == this;
    // An item not yet initialised copies into a new item without fixing a kind.
    if (o->kind_ >= 0)
      initialize(o->kind_, placeholder);
    else if (kind_ >= 0)
      raiseArg("CDataItem.Initialize", kKindFixed);
    copyFields<kFlags>(*this, *o);
    if (o->kind_ == dddiTDefinition) {
      try {
        def_ = copyOf(o->def_);
      } catch (...) {
        if (!placeholder) def_ = newDefinition();
        throw;
      }
      variable_ = copyOf(o->variable_);
    } else if (o->kind_ == dddiTValue) {
      value_ = o->value_;
    }
  }
  bool Compare(_CDataItem* ToCompare) override {
    auto* o = impl<CDataItem>(ToCompare, "CDataItem.Compare");
    if (kind_ != o->kind_ || !fieldsEqual<kFlags>(*this, *o)) return false;
    if (kind_ == dddiTDefinition)
      return bothEqual(def_, o->def_) && bothEqual(variable_, o->variable_);
    if (kind_ == dddiTValue) return sameValue(value_, o->value_);
    return true;
  }
  ComPtr<_CVariable> Variable() override {
    need(dddiTDefinition);
    return variable_;
  }
  void Variable(_CVariable* v) override {
    need(dddiTDefinition);
    if (!v) {
      variable_ = nullptr;
      return;
    }
    ComPtr<_CDefinition> x = v->Definition();
    if (def_ && !def_->Compare(x.get())) raiseArg("CDataItem.Variable", kNoCompatible);
    def_ = x;
    variable_ = v;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "DataItem{";
    appendText(s, def_, InfoLevel);
    if (InfoLevel > 1) {
      s += ", Kind:" + std::to_string(kind_);
      if (kind_ == dddiTValue) s += ", Value:" + valueText(value_);
      appendFields(s, *this, kFlags, InfoLevel);
      if (kind_ == dddiTDefinition) {
        s += ", Definition:";
        appendText(s, def_, InfoLevel - 1);
        s += ", Variable:";
        appendText(s, variable_, InfoLevel - 1);
      }
    }
    return Variant(s + "}");
  }

 private:
  void need(enumDDDataItemType kind) const {
    if (kind_ != kind) raiseArg("CDataItem.Value", kWrongKind);
  }
  // Initialize; an item of the definition kind gets a new definition only with placeholder
  // (without it, the caller stores the item's definition itself).
  void initialize(enumDDDataItemType NewKind, bool placeholder) {
    if (kind_ >= 0 && kind_ != NewKind) raiseArg("CDataItem.Initialize", kKindFixed);
    if (NewKind < 0 || NewKind > dddiTMax) raiseArg("CDataItem.Initialize", kIndexRange);
    kind_ = NewKind;
    if (NewKind != dddiTDefinition)
      def_ = nullptr;
    else if (placeholder)
      def_ = newDefinition();
    variable_ = nullptr;
  }
  enumDDDataItemType kind_ = dddiTUndefined;
  std::int32_t mask_ = 0;
  bool index_ = false;
  bool info_ = false;
  Variant value_;
  ComPtr<_CDefinition> def_;
  ComPtr<_CVariable> variable_;

  // The fields every kind has; the value, definition and variable follow the kind by hand.
  static constexpr Field<CDataItem> kFlags[] = {
      value<&CDataItem::mask_>(", Mask:", 2),
      value<&CDataItem::index_>(", Index:", 2),
      value<&CDataItem::info_>(", Info:", 2),
  };
};

class CTransaction final : public Dual<_CTransaction> {
 public:
  std::int16_t TNo() override { return tno_; }
  void TNo(std::int16_t v) override { tno_ = v; }
  ComPtr<_CDataItemList> Request() override { return request_; }
  void Request(_CDataItemList* v) override { request_ = v; }
  ComPtr<_CDataItemList> Reply() override { return reply_; }
  void Reply(_CDataItemList* v) override { reply_ = v; }
  ComPtr<_CResponseCodeSet> ResponseCodes() override { return codes_; }
  void ResponseCodes(_CResponseCodeSet* v) override { codes_ = v; }
  CTransaction() = default;
  // What a new transaction made equal to another holds (SetFromObject copies each field in the
  // order of kFields), without the new lists and set a new one makes only to replace them.
  explicit CTransaction(CTransaction& from)
      : tno_(from.tno_),
        request_(copyOf(from.request_)),
        reply_(copyOf(from.reply_)),
        codes_(copyOf(from.codes_)) {}
  ComPtr<_CTransaction> GetCopy() override { return plat::makeObject<CTransaction>(*this); }
  DDT_FIELD_MEMBERS_BUT_COPY(CTransaction, "Transaction{", false);

 private:
  std::int16_t tno_ = 0;
  ComPtr<_CDataItemList> request_ = newDataItemList();
  ComPtr<_CDataItemList> reply_ = newDataItemList();
  ComPtr<_CResponseCodeSet> codes_ = newResponseCodeSet();

  static constexpr Field<CTransaction> kFields[] = {
      value<&CTransaction::tno_>("TNo:", 1),
      owned<&CTransaction::request_>(", Request:", 2),
      owned<&CTransaction::reply_>(", Reply:", 2),
      owned<&CTransaction::codes_>(", ResponseCodes:", 2),
  };
};

class CCommand final : public TopLevel<CCommand, _CCommand> {
 public:
  std::int16_t Number() override { return number_; }
  void Number(std::int16_t v) override { number_ = v; }
  ComPtr<_CTransactionSet> Transactions() override {
    return made(transactions_, made_, kMadeTransactions, &newTransactionSet);
  }
  void Transactions(_CTransactionSet* v) override {
    storeMade(transactions_, made_, kMadeTransactions, v);
  }
  ComPtr<_CResponseCodeSet> ResponseCodes() override {
    return made(codes_, made_, kMadeCodes, &newResponseCodeSet);
  }
  void ResponseCodes(_CResponseCodeSet* v) override { storeMade(codes_, made_, kMadeCodes, v); }
  bool InRecursion() override { return inRecursion_; }
  void InRecursion(bool v) override { inRecursion_ = v; }
  ComPtr<_CDefinition> Definition() override { return ComPtr<_CDefinition>(def()); }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKCommandDef, "Menu.Definition");
  }
  enumDDCommandOperationType Operation() override { return operation_; }
  void Operation(enumDDCommandOperationType v) override {
    if (v < 0 || v > ddcoTMax) raiseArg("CCommand.Operation", "Operation type is out of range!");
    operation_ = v;
  }
  DDT_FIELD_MEMBERS(CCommand, "COMMAND{", false);
  // Shared as a whole by the wrappers of its copies while nothing outside holds its definition
  // or its sets (its own copy keeps every field; the sets hand out copies of their elements).
  bool partsPrivate() {
    return privateChild(def_) && privateChild(transactions_) && privateChild(codes_);
  }

  ComPtr<_CDefinition> def_;  // none until first asked for or set (def())
  _CDefinition* def() { return madeDefinition(def_, ddoKCommandDef); }

 private:
  // The two sets are made when first asked for or stored (their bits in made_): most
  // registered commands are never filled, and a set not made reads as a new one.
  static constexpr std::uint32_t kMadeTransactions = 1, kMadeCodes = 2;
  // A set as the text form shows it: one not made yet is made (as it reads).
  template <auto M, std::uint32_t Bit, auto Make>
  static void setText(std::string& out, const char* label, CCommand& self, int level) {
    out += label;
    appendText(out, made(self.*M, self.made_, Bit, Make), level);
  }

  std::int16_t number_ = 0;
  enumDDCommandOperationType operation_ = ddcoTRead;
  bool inRecursion_ = false;
  std::uint32_t made_ = 0;
  ComPtr<_CTransactionSet> transactions_;
  ComPtr<_CResponseCodeSet> codes_;
  using LazyTransactions = fields::Lazy<&CCommand::transactions_, &CCommand::made_,
                                        kMadeTransactions, &newTransactionSet, -1>;
  using LazyCodes =
      fields::Lazy<&CCommand::codes_, &CCommand::made_, kMadeCodes, &newResponseCodeSet, -1>;

  // The number, transactions and response codes show only from level 13 up; the operation
  // and the recursion flag never.
  static constexpr Field<CCommand> kFields[] = {
      value<&CCommand::number_>(", Number:", 13),
      checked<&CCommand::operation_, setter(&CCommand::Operation)>(),
      value<&CCommand::inRecursion_>(),
      definitionField<&CCommand::def_, setter(&CCommand::Definition), &CCommand::def>("", 1, 0),
      Field<CCommand>{", Transactions:", 13, 1, &LazyTransactions::copy, &LazyTransactions::equal,
                      &setText<&CCommand::transactions_, kMadeTransactions, &newTransactionSet>},
      Field<CCommand>{", ResponseCodes:", 13, 1, &LazyCodes::copy, &LazyCodes::equal,
                      &setText<&CCommand::codes_, kMadeCodes, &newResponseCodeSet>},
  };
};

class CTransactionDef final : public Dual<_CTransactionDef> {
 public:
  std::int16_t Number() override { return number_; }
  void Number(std::int16_t v) override { number_ = v; }
  ComPtr<_CCommand> Command() override { return command_; }
  void Command(_CCommand* v) override { command_ = v; }
  DDT_FIELD_MEMBERS(CTransactionDef, "TransactionDef{", false);

 private:
  std::int16_t number_ = 0;
  ComPtr<_CCommand> command_ = newCommand();

  static constexpr Field<CTransactionDef> kFields[] = {
      value<&CTransactionDef::number_>("Number:", 1),
      part<&CTransactionDef::command_>(", Command:", 2),
  };
};

class COutputStatusClass final : public Dual<_COutputStatusClass> {
 public:
  std::int32_t Range() override { return range_; }
  void Range(std::int32_t v) override { range_ = v; }
  ComPtr<plat::Unknown> GetModeObj() override { return mode_.live(); }
  bool Mode(enumDDOutputStatusClassMode i) override { return mode_.get(i); }
  void Mode(enumDDOutputStatusClassMode i, bool v) override { mode_.set(i, v); }
  enumDDOutputStatusClass Kind() override { return kind_; }
  void Kind(enumDDOutputStatusClass v) override {
    if (v < 0 || v > ddosCMax) raiseArg("COutputStatusClass.Kind", kIndexRange);
    kind_ = v;
  }
  DDT_FIELD_MEMBERS(COutputStatusClass, "OutputStatusClass{", false);

 private:
  enumDDOutputStatusClass kind_ = ddosCDV;
  std::int32_t range_ = 0;
  Bits mode_{2};

  static constexpr Field<COutputStatusClass> kFields[] = {
      checked<&COutputStatusClass::kind_, setter(&COutputStatusClass::Kind)>(", Kind:", 2),
      value<&COutputStatusClass::range_>(", Range:", 2),
      value<&COutputStatusClass::mode_>("BESCHEIBUNG:", 1),
  };
};

}  // namespace

ComPtr<_CCommand> newCommand() { return plat::makeObject<CCommand>(); }

DDT_CREATOR(CResponseCode)
DDT_CREATOR(CDataItem)
DDT_CREATOR(CTransaction)
DDT_CREATOR(CCommand)
DDT_CREATOR(CTransactionDef)
DDT_CREATOR(COutputStatusClass)

std::uint32_t referenceCount(_CDataItem* p) { return referencesOf<CDataItem>(p); }

}  // namespace VXRHartTypes

// ---- late binding --------------------------------------------------------------------------

namespace VXRHartTypes {

DDT_TABLE(_CCommand, DDT_PROP(Number), DDT_REF(Transactions), DDT_REF(ResponseCodes),
          DDT_PROP(InRecursion), DDT_REF(Definition), DDT_PROP(Operation), DDT_COMMON_ENTRIES,
          DDT_CALL(MakeObject), DDT_TO_STRING)

DDT_TABLE(_CTransaction, DDT_PROP(TNo), DDT_REF(Request), DDT_REF(Reply), DDT_REF(ResponseCodes),
          DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_CDataItem, DDT_PROP(Mask), DDT_PROP(Index), DDT_PROP(Info),
          DDT_METHOD(Initialize, 1, 1, o->Initialize(DDT_ARG(0))), DDT_PROP(Value), DDT_CALL(Kind),
          DDT_REF(Definition), DDT_COMMON_ENTRIES, DDT_REF(Variable), DDT_TO_STRING)

DDT_TABLE(_CResponseCode, DDT_PROP(Value), DDT_PROP(Description), DDT_PROP(Help), DDT_PROP(Kind),
          DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_CTransactionDef, DDT_PROP(Number), DDT_REF(Command), DDT_COMMON_ENTRIES, DDT_TO_STRING)

DDT_TABLE(_COutputStatusClass, DDT_PROP(Range), DDT_CALL(GetModeObj), DDT_INDEXED(Mode),
          DDT_PROP(Kind), DDT_COMMON_ENTRIES, DDT_TO_STRING)

}  // namespace VXRHartTypes
