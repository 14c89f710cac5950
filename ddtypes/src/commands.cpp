// Commands with their transactions, data items and response codes; transaction references and
// the output status classes of bit enumerators.
#include "ddtypes/src/internal.h"

namespace VXRHartTypes {
namespace {

class CResponseCode final : public plat::Implements<_CResponseCode> {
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
  ComPtr<_CResponseCode> GetCopy() override {
    return freshCopy<CResponseCode>(static_cast<_CResponseCode*>(this));
  }
  void SetFromObject(_CResponseCode* ToCopy) override {
    auto* o = impl<CResponseCode>(ToCopy, "CResponseCode.SetFromObject");
    value_ = o->value_;
    if (o->kind_ != kind_) Kind(o->kind_);
    description_ = o->description_;
    help_ = o->help_;
  }
  bool Compare(_CResponseCode* ToCompare) override {
    auto* o = impl<CResponseCode>(ToCompare, "CResponseCode.Compare");
    return value_ == o->value_ && kind_ == o->kind_ && description_ == o->description_ &&
           help_ == o->help_;
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "ResponseCode{Description:";
    s += description_.view();
    if (InfoLevel > 1) {
      s += ", Value:" + std::to_string(value_);
      s += ", Kind:" + std::to_string(kind_);
      s += ", Help:";
      s += help_.view();
    }
    return Variant(s + "}");
  }

 private:
  std::int16_t value_ = 0;
  enumDDResponseCodeType kind_ = ddrcTUndefined;
  Text description_, help_;
};

class CDataItem final : public plat::Implements<_CDataItem> {
 public:
  std::int32_t Mask() override { return mask_; }
  void Mask(std::int32_t v) override { mask_ = v; }
  bool Index() override { return index_; }
  void Index(bool v) override { index_ = v; }
  bool Info() override { return info_; }
  void Info(bool v) override { info_ = v; }
  void Initialize(enumDDDataItemType NewKind) override {
    if (kind_ >= 0 && kind_ != NewKind) raiseArg("CDataItem.Initialize", kKindFixed);
    if (NewKind < 0 || NewKind > dddiTMax) raiseArg("CDataItem.Initialize", kIndexRange);
    kind_ = NewKind;
    def_ = NewKind == dddiTDefinition ? newDefinition() : nullptr;
    variable_ = nullptr;
  }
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
    // An item not yet initialised copies into a new item without fixing a kind.
    if (o->kind_ >= 0)
      Initialize(o->kind_);
    else if (kind_ >= 0)
      raiseArg("CDataItem.Initialize", kKindFixed);
    mask_ = o->mask_;
    index_ = o->index_;
    info_ = o->info_;
    if (o->kind_ == dddiTDefinition) {
      def_ = copyOf(o->def_);
      variable_ = copyOf(o->variable_);
    } else if (o->kind_ == dddiTValue) {
      value_ = o->value_;
    }
  }
  bool Compare(_CDataItem* ToCompare) override {
    auto* o = impl<CDataItem>(ToCompare, "CDataItem.Compare");
    if (kind_ != o->kind_ || mask_ != o->mask_ || index_ != o->index_ || info_ != o->info_)
      return false;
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
      s += ", Mask:" + std::to_string(mask_);
      s += ", Index:";
      s += boolText(index_);
      s += ", Info:";
      s += boolText(info_);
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
  enumDDDataItemType kind_ = dddiTUndefined;
  std::int32_t mask_ = 0;
  bool index_ = false;
  bool info_ = false;
  Variant value_;
  ComPtr<_CDefinition> def_;
  ComPtr<_CVariable> variable_;
};

class CTransaction final : public plat::Implements<_CTransaction> {
 public:
  std::int16_t TNo() override { return tno_; }
  void TNo(std::int16_t v) override { tno_ = v; }
  ComPtr<_CDataItemList> Request() override { return request_; }
  void Request(_CDataItemList* v) override { request_ = v; }
  ComPtr<_CDataItemList> Reply() override { return reply_; }
  void Reply(_CDataItemList* v) override { reply_ = v; }
  ComPtr<_CResponseCodeSet> ResponseCodes() override { return codes_; }
  void ResponseCodes(_CResponseCodeSet* v) override { codes_ = v; }
  ComPtr<_CTransaction> GetCopy() override {
    return freshCopy<CTransaction>(static_cast<_CTransaction*>(this));
  }
  void SetFromObject(_CTransaction* ToCopy) override {
    auto* o = impl<CTransaction>(ToCopy, "CTransaction.SetFromObject");
    tno_ = o->tno_;
    request_ = copyOf(o->request_);
    reply_ = copyOf(o->reply_);
    codes_ = copyOf(o->codes_);
  }
  bool Compare(_CTransaction* ToCompare) override {
    auto* o = impl<CTransaction>(ToCompare, "CTransaction.Compare");
    return tno_ == o->tno_ && bothEqual(request_, o->request_) && bothEqual(reply_, o->reply_) &&
           bothEqual(codes_, o->codes_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "Transaction{TNo:" + std::to_string(tno_);
    if (InfoLevel > 1) {
      s += ", Request:";
      appendText(s, request_, InfoLevel - 1);
      s += ", Reply:";
      appendText(s, reply_, InfoLevel - 1);
      s += ", ResponseCodes:";
      appendText(s, codes_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

 private:
  std::int16_t tno_ = 0;
  ComPtr<_CDataItemList> request_ = newDataItemList();
  ComPtr<_CDataItemList> reply_ = newDataItemList();
  ComPtr<_CResponseCodeSet> codes_ = newResponseCodeSet();
};

class CCommand final : public TopLevel<CCommand, _CCommand> {
 public:
  std::int16_t Number() override { return number_; }
  void Number(std::int16_t v) override { number_ = v; }
  ComPtr<_CTransactionSet> Transactions() override { return transactions_; }
  void Transactions(_CTransactionSet* v) override { transactions_ = v; }
  ComPtr<_CResponseCodeSet> ResponseCodes() override { return codes_; }
  void ResponseCodes(_CResponseCodeSet* v) override { codes_ = v; }
  bool InRecursion() override { return inRecursion_; }
  void InRecursion(bool v) override { inRecursion_ = v; }
  ComPtr<_CDefinition> Definition() override { return def_; }
  void Definition(_CDefinition* v) override {
    checkedDefinition(v, ddoKCommandDef, "Menu.Definition");
  }
  enumDDCommandOperationType Operation() override { return operation_; }
  void Operation(enumDDCommandOperationType v) override {
    if (v < 0 || v > ddcoTMax) raiseArg("CCommand.Operation", "Operation type is out of range!");
    operation_ = v;
  }
  ComPtr<_CCommand> GetCopy() override {
    return freshCopy<CCommand>(static_cast<_CCommand*>(this));
  }
  void SetFromObject(_CCommand* ToCopy) override {
    auto* o = impl<CCommand>(ToCopy, "CCommand.SetFromObject");
    number_ = o->number_;
    Operation(o->operation_);
    transactions_ = copyOf(o->transactions_);
    codes_ = copyOf(o->codes_);
    Definition(copyOf(o->def_).get());
    inRecursion_ = o->inRecursion_;
  }
  bool Compare(_CCommand* ToCompare) override {
    auto* o = impl<CCommand>(ToCompare, "CCommand.Compare");
    return number_ == o->number_ && operation_ == o->operation_ &&
           inRecursion_ == o->inRecursion_ && bothEqual(def_, o->def_) &&
           bothEqual(transactions_, o->transactions_) && bothEqual(codes_, o->codes_);
  }
  // The number, transactions and response codes show only from level 13 up.
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "COMMAND{";
    appendText(s, def_, InfoLevel);
    if (InfoLevel > 12) {
      s += ", Number:" + std::to_string(number_);
      s += ", Transactions:";
      appendText(s, transactions_, InfoLevel - 1);
      s += ", ResponseCodes:";
      appendText(s, codes_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

  ComPtr<_CDefinition> def_ = newDefinition("unknown", ddoKCommandDef);

 private:
  std::int16_t number_ = 0;
  enumDDCommandOperationType operation_ = ddcoTRead;
  bool inRecursion_ = false;
  ComPtr<_CTransactionSet> transactions_ = newTransactionSet();
  ComPtr<_CResponseCodeSet> codes_ = newResponseCodeSet();
};

class CTransactionDef final : public plat::Implements<_CTransactionDef> {
 public:
  std::int16_t Number() override { return number_; }
  void Number(std::int16_t v) override { number_ = v; }
  ComPtr<_CCommand> Command() override { return command_; }
  void Command(_CCommand* v) override { command_ = v; }
  ComPtr<_CTransactionDef> GetCopy() override {
    return freshCopy<CTransactionDef>(static_cast<_CTransactionDef*>(this));
  }
  void SetFromObject(_CTransactionDef* ToCopy) override {
    auto* o = impl<CTransactionDef>(ToCopy, "CTransactionDef.SetFromObject");
    command_ = copyOf(o->command_);
    number_ = o->number_;
  }
  bool Compare(_CTransactionDef* ToCompare) override {
    auto* o = impl<CTransactionDef>(ToCompare, "CTransactionDef.Compare");
    return number_ == o->number_ && bothEqual(command_, o->command_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "TransactionDef{Number:" + std::to_string(number_);
    if (InfoLevel > 1 && command_) {
      s += ", Command:";
      appendText(s, command_, InfoLevel - 1);
    }
    return Variant(s + "}");
  }

 private:
  std::int16_t number_ = 0;
  ComPtr<_CCommand> command_ = newCommand();
};

class COutputStatusClass final : public plat::Implements<_COutputStatusClass> {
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
  ComPtr<_COutputStatusClass> GetCopy() override {
    return freshCopy<COutputStatusClass>(static_cast<_COutputStatusClass*>(this));
  }
  void SetFromObject(_COutputStatusClass* ToCopy) override {
    auto* o = impl<COutputStatusClass>(ToCopy, "COutputStatusClass.SetFromObject");
    Kind(o->kind_);
    range_ = o->range_;
    mode_.copyFrom(o->mode_);
  }
  bool Compare(_COutputStatusClass* ToCompare) override {
    auto* o = impl<COutputStatusClass>(ToCompare, "COutputStatusClass.Compare");
    return kind_ == o->kind_ && range_ == o->range_ && mode_.equals(o->mode_);
  }
  Variant ToString(std::int16_t InfoLevel) override {
    if (InfoLevel <= 0) return {};
    std::string s = "OutputStatusClass{BESCHEIBUNG:" + mode_.text();
    if (InfoLevel > 1) {
      s += ", Kind:" + std::to_string(kind_);
      s += ", Range:" + std::to_string(range_);
    }
    return Variant(s + "}");
  }

 private:
  enumDDOutputStatusClass kind_ = ddosCDV;
  std::int32_t range_ = 0;
  Bits mode_{2};
};

}  // namespace

ComPtr<_CCommand> newCommand() { return plat::makeObject<CCommand>(); }

DDT_CREATOR(CResponseCode)
DDT_CREATOR(CDataItem)
DDT_CREATOR(CTransaction)
DDT_CREATOR(CCommand)
DDT_CREATOR(CTransactionDef)
DDT_CREATOR(COutputStatusClass)

}  // namespace VXRHartTypes
