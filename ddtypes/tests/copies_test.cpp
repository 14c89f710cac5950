// Copies and comparisons of every DD class, field by field, through the public interfaces:
// a class whose copy or compare leaves a field out fails here, whatever its own field list says.
#include "ddtypes/tests/test_util.h"
#include "testing/manual_clock.h"
#include "testing/table_step.h"

using namespace ddtest;
using testing_support::TableStep;

namespace {

constexpr std::int16_t kEveryPart = 13;  // the level whose text form writes every part

// One stored field of a class: a step that gives it a value other than a new object's, and its
// reading as text. Compare ignores the fields marked so.
template <class I>
struct Prop {
  const char* name;
  TableStep<void(I&)> set;
  TableStep<std::string(I&)> read;
  bool compared = true;
};

std::string show(bool b) { return b ? "true" : "false"; }
std::string show(std::int32_t n) { return std::to_string(n); }
std::string show(double d) { return std::to_string(d); }
std::string show(const plat::Variant& v) {
  std::string t;
  plat::ignoreErrors([&] { t = v.toText(); });
  return plat::vtName(v.vt()) + ":" + t;
}
template <class I>
std::string show(const ComPtr<I>& p) {
  return p ? text(p->ToString(kEveryPart)) : "<none>";
}

// Copies (GetCopy, and SetFromObject into a new object) of a source with every field set
// compare equal to it and read the same in every field; each field set alone makes an object
// compare unequal to a new one, unless Compare ignores that field.
template <class I>
void checkClass(const char* cls, const TableStep<void(I&)>& init,
                const std::vector<Prop<I>>& props) {
  SCOPED_TRACE(cls);
  auto made = [&] {
    ComPtr<I> p = create<I>();
    if (init) init(*p);
    return p;
  };
  ComPtr<I> source = made();
  for (const auto& p : props) p.set(*source);

  ComPtr<I> fresh = made();
  for (const auto& p : props)
    EXPECT_NE(p.read(*source), p.read(*fresh)) << p.name << " keeps its new value when set";

  ComPtr<I> assigned = made();
  assigned->SetFromObject(source.get());
  for (const ComPtr<I>& copy : {source->GetCopy(), assigned}) {
    EXPECT_TRUE(copy->Compare(source.get()));
    EXPECT_TRUE(source->Compare(copy.get()));
    for (const auto& p : props) EXPECT_EQ(p.read(*copy), p.read(*source)) << p.name;
    EXPECT_EQ(text(copy->ToString(kEveryPart)), text(source->ToString(kEveryPart)));
  }

  for (const auto& p : props) {
    ComPtr<I> one = made(), other = made();
    p.set(*one);
    EXPECT_EQ(one->Compare(other.get()), !p.compared) << p.name;
    EXPECT_EQ(other->Compare(one.get()), !p.compared) << p.name;
  }
}

struct ClassCase {
  const char* name;
  std::function<void()> check;
};
template <class I>
ClassCase probe(const char* cls, std::vector<Prop<I>> props, TableStep<void(I&)> init = nullptr) {
  return {cls, [=] { checkClass<I>(cls, init, props); }};
}

ComPtr<_CDefinition> var(const char* n) { return def(n, ddoKVariableDef); }
template <class L>
std::string count(const ComPtr<L>& list) {
  return std::to_string(list->Count());
}
ComPtr<_CMethod> method(const char* n) {
  auto m = create<_CMethod>();
  m->Definition()->Name(n);
  return m;
}
ComPtr<_CVariable> variable(const char* n) {
  auto v = create<_CVariable>();
  v->Definition()->Name(n);
  return v;
}
ComPtr<_CDataItem> valuedItem(std::int32_t n) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTValue);
  i->Value(plat::Variant(n));
  return i;
}
template <class E>
ComPtr<E> valued(std::int32_t n) {
  auto e = create<E>();
  e->Value(n);
  return e;
}
ComPtr<_CResponseCode> code(std::int16_t n) {
  auto c = create<_CResponseCode>();
  c->Value(n);
  return c;
}
ComPtr<_COutputStatusClass> outputClass(std::int32_t range) {
  auto o = create<_COutputStatusClass>();
  o->Range(range);
  return o;
}
ComPtr<_CMember> member(const char* ident) {
  auto m = create<_CMember>();
  m->Ident(ident);
  return m;
}

// The lists and sets: their elements (and, for definitions, the kind rule).
template <class L, class E>
Prop<L> holdsElements(TableStep<ComPtr<E>()> element) {
  return {"elements", [element](L& l) { l.Add(element().get()); },
          [](L& l) { return std::to_string(l.Count()) + text(l.ToString(2)); }};
}
template <class L>
std::vector<Prop<L>> kindRule() {
  return {{"UseExactKind", [](L& l) { l.UseExactKind(plat::Variant(true)); },
           [](L& l) { return show(l.UseExactKind()); }},
          {"KindUsed", [](L& l) { l.KindUsed(ddoKMenuDef); },
           [](L& l) { return std::to_string(l.KindUsed()); }}};
}
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

template <class I>
std::vector<Prop<I>> topLevel(enumDDObjectKind kind) {
  return {{"Definition", [kind](I& x) { x.Definition(def("named", kind).get()); },
           [](I& x) { return show(x.Definition()); }}};
}

}  // namespace

TEST(DdObjectCopies, EveryClassCopiesComparesAndDiffers) {
  testing_support::ScopedManualClock clock;
  const ClassCase classes[] = {
      probe<_CDefinition>("CDefinition",
                          {{"Name and Kind", [](auto& d) { d.Initialize("pv", ddoKVariableDef); },
                            [](auto& d) { return text(d.ToString(2)); }}}),
      probe<_CObject>("CObject",
                      {{"UntypedObject", [](auto& o) { o.UntypedObject(method("reset").get()); },
                        [](auto& o) { return text(o.ToString(1)); }},
                       {"ChangeLevel", [](auto& o) { o.ChangeLevel(7); },
                        [](auto& o) { return show(o.ChangeLevel()); }, false},
                       {"LastChangeLevel", [](auto& o) { o.LastChangeLevel(3); },
                        [](auto& o) { return show(o.LastChangeLevel()); }, false},
                       {"AttributesAvailable", [](auto& o) { o.AttributesAvailable(true); },
                        [](auto& o) { return show(o.AttributesAvailable()); }, false}}),
      probe<_CVariableClass>("CVariableClass",
                             {{"ClassInfo", [](auto& c) { c.ClassInfo(ddvCService, true); },
                               [](auto& c) { return show(c.ClassInfo(ddvCService)); }}}),
      probe<_CMethodClass>("CMethodClass",
                           {{"ClassInfo", [](auto& c) { c.ClassInfo(ddmCService, true); },
                             [](auto& c) { return show(c.ClassInfo(ddmCService)); }}}),
      probe<_CStatusClass>("CStatusClass",
                           {{"Other", [](auto& c) { c.Other(ddsoTMode, true); },
                             [](auto& c) { return show(c.Other(ddsoTMode)); }},
                            {"Output", [](auto& c) { c.Output()->Add(outputClass(2).get()); },
                             [](auto& c) { return count(c.Output()); }}}),
      probe<_CType>("CType of a number",
                    {{"Ranges",
                      [](auto& t) {
                        t.MaxRangeNo(0);
                        t.MinValues(0, plat::Variant(1));
                        t.MaxValues(0, plat::Variant(9));
                      },
                      [](auto& t) { return show(t.MaxRangeNo()) + show(t.MaxValues(0)); }},
                     {"ScalingFactor", [](auto& t) { t.ScalingFactor(plat::Variant(2.5)); },
                      [](auto& t) { return show(t.ScalingFactor()); }},
                     {"DisplayFormat", [](auto& t) { t.DisplayFormat("%5.2f"); },
                      [](auto& t) { return t.DisplayFormat(); }},
                     {"EditFormat", [](auto& t) { t.EditFormat("%6.3f"); },
                      [](auto& t) { return t.EditFormat(); }}},
                    [](auto& t) { t.Kind(ddvTFloat); }),
      probe<_CType>(
          "CType of an enumeration",
          {{"MaxEnumIndex", [](auto& t) { t.MaxEnumIndex(4); },
            [](auto& t) { return show(t.MaxEnumIndex()); }},
           {"Size", [](auto& t) { t.Size(2); }, [](auto& t) { return show(t.Size()); }},
           {"EnumeratorSet", [](auto& t) { t.EnumeratorSet()->Add(valued<_CEnumerator>(3).get()); },
            [](auto& t) { return count(t.EnumeratorSet()); }}},
          [](auto& t) { t.Kind(ddvTEnumerator); }),
      probe<_CType>("CType of an index",
                    {{"ArrayObject", [](auto& t) { t.ArrayObject()->Label("channels"); },
                      [](auto& t) { return t.ArrayObject()->Label(); }},
                     {"Domain", [](auto& t) { t.Domain()->Add(plat::Variant(4)); },
                      [](auto& t) { return count(t.Domain()); }}},
                    [](auto& t) { t.Kind(ddvTIndex); }),
      probe<_CEnumerator>(
          "CEnumerator",
          {{"Value", [](auto& e) { e.Value(3); }, [](auto& e) { return show(e.Value()); }},
           {"Description", [](auto& e) { e.Description("low"); },
            [](auto& e) { return e.Description(); }},
           {"Help", [](auto& e) { e.Help("help"); }, [](auto& e) { return e.Help(); }}}),
      probe<_CBitEnumerator>(
          "CBitEnumerator",
          {{"Value", [](auto& e) { e.Value(3); }, [](auto& e) { return show(e.Value()); }},
           {"Description", [](auto& e) { e.Description("low"); },
            [](auto& e) { return e.Description(); }},
           {"Help", [](auto& e) { e.Help("help"); }, [](auto& e) { return e.Help(); }},
           {"Class", [](auto& e) { e.Class(create<_CVariableClass>().get()); },
            [](auto& e) { return show(e.Class()); }},
           {"Status", [](auto& e) { e.Status(create<_CStatusClass>().get()); },
            [](auto& e) { return show(e.Status()); }},
           {"Method", [](auto& e) { e.Method(def("calibrate", ddoKMethodDef).get()); },
            [](auto& e) { return show(e.Method()); }}}),
      probe<_CVariable>(
          "CVariable",
          topLevel<_CVariable>(ddoKVariableDef) +
              std::vector<Prop<_CVariable>>{
                  {"Class", [](auto& v) { v.Class()->ClassInfo(ddvCDynamic, true); },
                   [](auto& v) { return show(v.Class()); }},
                  {"ConstantUnit", [](auto& v) { v.ConstantUnit("mA"); },
                   [](auto& v) { return v.ConstantUnit(); }},
                  {"VariableUnit", [](auto& v) { v.VariableUnit("bar"); },
                   [](auto& v) { return v.VariableUnit(); }},
                  {"UnitVariable", [](auto& v) { v.UnitVariable(var("pv_unit").get()); },
                   [](auto& v) { return show(v.UnitVariable()); }},
                  {"DefaultValue", [](auto& v) { v.DefaultValue(plat::Variant(4)); },
                   [](auto& v) { return show(v.DefaultValue()); }},
                  {"Help", [](auto& v) { v.Help("help"); }, [](auto& v) { return v.Help(); }},
                  {"Label", [](auto& v) { v.Label("Level"); }, [](auto& v) { return v.Label(); }},
                  {"PreEditActions", [](auto& v) { v.PreEditActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PreEditActions()); }},
                  {"PostEditActions", [](auto& v) { v.PostEditActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PostEditActions()); }},
                  {"PreReadActions", [](auto& v) { v.PreReadActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PreReadActions()); }},
                  {"PostReadActions", [](auto& v) { v.PostReadActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PostReadActions()); }},
                  {"PreWriteActions", [](auto& v) { v.PreWriteActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PreWriteActions()); }},
                  {"PostWriteActions", [](auto& v) { v.PostWriteActions()->Add(var("a").get()); },
                   [](auto& v) { return count(v.PostWriteActions()); }},
                  {"ReadTimeout", [](auto& v) { v.ReadTimeout(5); },
                   [](auto& v) { return show(v.ReadTimeout()); }},
                  {"WriteTimeout", [](auto& v) { v.WriteTimeout(6); },
                   [](auto& v) { return show(v.WriteTimeout()); }},
                  {"TypeInfo", [](auto& v) { v.TypeInfo()->Kind(ddvTASCII); },
                   [](auto& v) { return show(v.TypeInfo()); }},
                  {"Validity", [](auto& v) { v.Validity(false); },
                   [](auto& v) { return show(v.Validity()); }},
                  {"ToBeWritten", [](auto& v) { v.ToBeWritten(true); },
                   [](auto& v) { return show(v.ToBeWritten()); }},
                  {"IsChecked", [](auto& v) { v.IsChecked(false); },
                   [](auto& v) { return show(v.IsChecked()); }},
                  {"InRecursion", [](auto& v) { v.InRecursion(true); },
                   [](auto& v) { return show(v.InRecursion()); }},
                  {"InReadRecursion", [](auto& v) { v.InReadRecursion(true); },
                   [](auto& v) { return show(v.InReadRecursion()); }},
                  {"ErrorText", [](auto& v) { v.ErrorText("failed"); },
                   [](auto& v) { return v.ErrorText(); }},
                  {"ErrorCode", [](auto& v) { v.ErrorCode(16); },
                   [](auto& v) { return show(v.ErrorCode()); }},
                  {"LastSetTime", [](auto& v) { v.LastSetTime(45000.5); },
                   [](auto& v) { return show(v.LastSetTime()); }},
                  {"Handling", [](auto& v) { v.Handling(ddvhTWrite, false); },
                   [](auto& v) { return show(v.Handling(ddvhTWrite)); }},
                  {"Value", [](auto& v) { v.Value(plat::Variant(7)); },
                   [](auto& v) { return show(v.GetValuePlain()); }},
                  {"Available", [](auto& v) { v.Available(true); },
                   [](auto& v) { return show(v.GetAvailablePlain()); }},
                  {"Availability", [](auto& v) { v.Availability(5); },
                   [](auto& v) { return show(v.Availability()); }},
                  {"DynAvailability", [](auto& v) { v.DynAvailability(6); },
                   [](auto& v) { return show(v.DynAvailability()); }},
                  {"Relations", [](auto& v) { v.Relations()->Add(var("sv").get()); },
                   [](auto& v) { return count(v.Relations()); }, false}}),
      probe<_CCommand>(
          "CCommand",
          topLevel<_CCommand>(ddoKCommandDef) +
              std::vector<Prop<_CCommand>>{
                  {"Number", [](auto& c) { c.Number(38); },
                   [](auto& c) { return show(c.Number()); }},
                  {"Transactions",
                   [](auto& c) { c.Transactions()->Add(create<_CTransaction>().get()); },
                   [](auto& c) { return count(c.Transactions()); }},
                  {"ResponseCodes", [](auto& c) { c.ResponseCodes()->Add(code(5).get()); },
                   [](auto& c) { return count(c.ResponseCodes()); }},
                  {"InRecursion", [](auto& c) { c.InRecursion(true); },
                   [](auto& c) { return show(c.InRecursion()); }},
                  {"Operation", [](auto& c) { c.Operation(ddcoTCommand); },
                   [](auto& c) { return show(c.Operation()); }}}),
      probe<_CTransaction>(
          "CTransaction",
          {{"TNo", [](auto& t) { t.TNo(2); }, [](auto& t) { return show(t.TNo()); }},
           {"Request", [](auto& t) { t.Request()->Add(valuedItem(1).get()); },
            [](auto& t) { return count(t.Request()); }},
           {"Reply", [](auto& t) { t.Reply()->Add(valuedItem(1).get()); },
            [](auto& t) { return count(t.Reply()); }},
           {"ResponseCodes", [](auto& t) { t.ResponseCodes()->Add(code(5).get()); },
            [](auto& t) { return count(t.ResponseCodes()); }}}),
      probe<_CDataItem>(
          "CDataItem of a value",
          {{"Value", [](auto& i) { i.Value(plat::Variant(7)); },
            [](auto& i) { return show(i.Value()); }},
           {"Mask", [](auto& i) { i.Mask(0x0F); }, [](auto& i) { return show(i.Mask()); }},
           {"Index", [](auto& i) { i.Index(true); }, [](auto& i) { return show(i.Index()); }},
           {"Info", [](auto& i) { i.Info(true); }, [](auto& i) { return show(i.Info()); }}},
          [](auto& i) { i.Initialize(dddiTValue); }),
      probe<_CDataItem>("CDataItem of a definition",
                        {{"Variable", [](auto& i) { i.Variable(variable("pv").get()); },
                          [](auto& i) { return show(i.Variable()); }}},
                        [](auto& i) {
                          i.Initialize(dddiTDefinition);
                          i.Definition(var("pv").get());
                        }),
      probe<_CDataItem>("CDataItem", {{"Kind", [](auto& i) { i.Initialize(dddiTValue); },
                                       [](auto& i) { return show(i.Kind()); }}}),
      probe<_CResponseCode>(
          "CResponseCode",
          {{"Value", [](auto& c) { c.Value(5); }, [](auto& c) { return show(c.Value()); }},
           {"Description", [](auto& c) { c.Description("busy"); },
            [](auto& c) { return c.Description(); }},
           {"Help", [](auto& c) { c.Help("help"); }, [](auto& c) { return c.Help(); }},
           {"Kind", [](auto& c) { c.Kind(ddrcTMISC_ERROR); },
            [](auto& c) { return show(c.Kind()); }}}),
      probe<_CTransactionDef>(
          "CTransactionDef",
          {{"Number", [](auto& d) { d.Number(3); }, [](auto& d) { return show(d.Number()); }},
           {"Command",
            [](auto& d) {
              auto c = create<_CCommand>();
              c->Number(4);
              d.Command(c.get());
            },
            [](auto& d) { return show(d.Command()->Number()); }}}),
      probe<_COutputStatusClass>(
          "COutputStatusClass",
          {{"Range", [](auto& o) { o.Range(2); }, [](auto& o) { return show(o.Range()); }},
           {"Mode", [](auto& o) { o.Mode(ddosMode1, true); },
            [](auto& o) { return show(o.Mode(ddosMode1)); }},
           {"Kind", [](auto& o) { o.Kind(ddosCAO); }, [](auto& o) { return show(o.Kind()); }}}),
      probe<_CMenu>(
          "CMenu",
          topLevel<_CMenu>(ddoKMenuDef) +
              std::vector<Prop<_CMenu>>{
                  {"Label", [](auto& m) { m.Label("Setup"); }, [](auto& m) { return m.Label(); }},
                  {"Review", [](auto& m) { m.Review(true); },
                   [](auto& m) { return show(m.Review()); }},
                  {"Items", [](auto& m) { m.Items()->Add(create<_CMenuItem>().get()); },
                   [](auto& m) { return count(m.Items()); }}}),
      probe<_CMenuItem>(
          "CMenuItem",
          {{"Qualification", [](auto& i) { i.Qualification(ddmiqTDisplayValue, true); },
            [](auto& i) { return show(i.Qualification(ddmiqTDisplayValue)); }},
           {"obj", [](auto& i) { i.obj(method("calibrate")->MakeObject().get()); },
            [](auto& i) { return show(i.obj()); }}},
          [](auto& i) { i.Definition(def("calibrate", ddoKMethodDef).get()); }),
      probe<_CMenuItem>("CMenuItem's definition",
                        {{"Definition", [](auto& i) { i.Definition(var("pv").get()); },
                          [](auto& i) { return show(i.Definition()); }}}),
      probe<_CEditDisplay>(
          "CEditDisplay",
          topLevel<_CEditDisplay>(ddoKEditDisplayDef) +
              std::vector<Prop<_CEditDisplay>>{
                  {"Label", [](auto& e) { e.Label("Edit"); }, [](auto& e) { return e.Label(); }},
                  {"DisplayItems",
                   [](auto& e) { e.DisplayItems()->Add(create<_CEditDisplayItem>().get()); },
                   [](auto& e) { return count(e.DisplayItems()); }},
                  {"EditItems",
                   [](auto& e) { e.EditItems()->Add(create<_CEditDisplayItem>().get()); },
                   [](auto& e) { return count(e.EditItems()); }},
                  {"PreEditActions", [](auto& e) { e.PreEditActions()->Add(var("a").get()); },
                   [](auto& e) { return count(e.PreEditActions()); }},
                  {"PostEditActions", [](auto& e) { e.PostEditActions()->Add(var("a").get()); },
                   [](auto& e) { return count(e.PostEditActions()); }}}),
      probe<_CEditDisplayItem>("CEditDisplayItem",
                               {{"obj", [](auto& i) { i.obj(variable("pv")->MakeObject().get()); },
                                 [](auto& i) { return show(i.obj()); }}},
                               [](auto& i) { i.Definition(var("pv").get()); }),
      probe<_CEditDisplayItem>("CEditDisplayItem's definition",
                               {{"Definition", [](auto& i) { i.Definition(var("pv").get()); },
                                 [](auto& i) { return show(i.Definition()); }}}),
      probe<_CVariableItem>("CVariableItem",
                            {{"Variable",
                              [](auto& i) {
                                auto v = variable("pv");
                                v->Label("Level");
                                i.Variable(v.get());
                              },
                              [](auto& i) { return show(i.Variable()); }}},
                            [](auto& i) { i.Definition(var("pv").get()); }),
      probe<_CVariableItem>("CVariableItem's definition",
                            {{"Definition", [](auto& i) { i.Definition(var("pv").get()); },
                              [](auto& i) { return show(i.Definition()); }}}),
      probe<_CMethod>(
          "CMethod",
          topLevel<_CMethod>(ddoKMethodDef) +
              std::vector<Prop<_CMethod>>{
                  {"Class", [](auto& m) { m.Class()->ClassInfo(ddmCService, true); },
                   [](auto& m) { return show(m.Class()); }},
                  {"Label", [](auto& m) { m.Label("Reset"); }, [](auto& m) { return m.Label(); }},
                  {"Help", [](auto& m) { m.Help("help"); }, [](auto& m) { return m.Help(); }},
                  {"Validity", [](auto& m) { m.Validity(false); },
                   [](auto& m) { return show(m.Validity()); }},
                  {"Uid", [](auto& m) { m.Uid(4); }, [](auto& m) { return show(m.Uid()); }}}),
      probe<_CRefresh>("CRefresh",
                       topLevel<_CRefresh>(ddoKRefreshDef) +
                           std::vector<Prop<_CRefresh>>{
                               {"Reread", [](auto& r) { r.Reread()->Add(var("pv").get()); },
                                [](auto& r) { return count(r.Reread()); }},
                               {"Changed", [](auto& r) { r.Changed()->Add(var("sv").get()); },
                                [](auto& r) { return count(r.Changed()); }},
                               {"InRecursion", [](auto& r) { r.InRecursion(true); },
                                [](auto& r) { return show(r.InRecursion()); }}}),
      probe<_CUnit>("CUnit", topLevel<_CUnit>(ddoKUnitDef) +
                                 std::vector<Prop<_CUnit>>{
                                     {"Unit", [](auto& u) { u.Unit(var("pv_unit").get()); },
                                      [](auto& u) { return show(u.Unit()); }},
                                     {"Reread", [](auto& u) { u.Reread()->Add(var("pv").get()); },
                                      [](auto& u) { return count(u.Reread()); }},
                                     {"InRecursion", [](auto& u) { u.InRecursion(true); },
                                      [](auto& u) { return show(u.InRecursion()); }}}),
      probe<_CWriteAsOne>(
          "CWriteAsOne",
          topLevel<_CWriteAsOne>(ddoKWriteAsOneDef) +
              std::vector<Prop<_CWriteAsOne>>{
                  {"Modified", [](auto& w) { w.Modified()->Add(create<_CVariableItem>().get()); },
                   [](auto& w) { return count(w.Modified()); }},
                  {"InProgress", [](auto& w) { w.InProgress(true); },
                   [](auto& w) { return show(w.InProgress()); }, false},
                  {"IsComplete", [](auto& w) { w.IsComplete(true); },
                   [](auto& w) { return show(w.IsComplete()); }, false}}),
      probe<_CCollection>(
          "CCollection",
          topLevel<_CCollection>(ddoKCollectionDef) +
              std::vector<Prop<_CCollection>>{
                  {"Members", [](auto& c) { c.Members()->Add(member("DIGITAL_UNITS").get()); },
                   [](auto& c) { return count(c.Members()); }},
                  {"Label", [](auto& c) { c.Label("Channel"); }, [](auto& c) { return c.Label(); }},
                  {"Help", [](auto& c) { c.Help("help"); }, [](auto& c) { return c.Help(); }}}),
      probe<_CMember>(
          "CMember",
          {{"Ident", [](auto& m) { m.Ident("UNITS"); }, [](auto& m) { return m.Ident(); }},
           {"Description", [](auto& m) { m.Description("units"); },
            [](auto& m) { return m.Description(); }},
           {"Help", [](auto& m) { m.Help("help"); }, [](auto& m) { return m.Help(); }},
           {"Definition", [](auto& m) { m.Definition(var("pv_unit").get()); },
            [](auto& m) { return show(m.Definition()); }}}),
      probe<_CArray>(
          "CArray",
          topLevel<_CArray>(ddoKArrayDef) +
              std::vector<Prop<_CArray>>{
                  {"Label", [](auto& a) { a.Label("Channels"); },
                   [](auto& a) { return a.Label(); }},
                  {"Help", [](auto& a) { a.Help("help"); }, [](auto& a) { return a.Help(); }},
                  {"Elements", [](auto& a) { a.Elements()->Add(valued<_CElement>(1).get()); },
                   [](auto& a) { return count(a.Elements()); }}}),
      probe<_CElement>(
          "CElement",
          {{"Value", [](auto& e) { e.Value(1); }, [](auto& e) { return show(e.Value()); }},
           {"Description", [](auto& e) { e.Description("first"); },
            [](auto& e) { return e.Description(); }},
           {"Help", [](auto& e) { e.Help("help"); }, [](auto& e) { return e.Help(); }},
           {"Definition", [](auto& e) { e.Definition(def("channel", ddoKCollectionDef).get()); },
            [](auto& e) { return show(e.Definition()); }}}),
      probe<_CDefinitionList>(
          "CDefinitionList",
          kindRule<_CDefinitionList>() + std::vector{holdsElements<_CDefinitionList, _CDefinition>(
                                             [] { return def("m", ddoKMenuDef); })}),
      probe<_CDataItemList>("CDataItemList", {holdsElements<_CDataItemList, _CDataItem>(
                                                 [] { return valuedItem(1); })}),
      probe<_CMenuItemList>("CMenuItemList", {holdsElements<_CMenuItemList, _CMenuItem>(
                                                 [] { return create<_CMenuItem>(); })}),
      probe<_CElementList>("CElementList", {holdsElements<_CElementList, _CElement>(
                                               [] { return valued<_CElement>(1); })}),
      probe<_CEditDisplayItemList>("CEditDisplayItemList",
                                   {holdsElements<_CEditDisplayItemList, _CEditDisplayItem>(
                                       [] { return create<_CEditDisplayItem>(); })}),
      probe<_CVariableItemList>("CVariableItemList",
                                {holdsElements<_CVariableItemList, _CVariableItem>(
                                    [] { return create<_CVariableItem>(); })}),
      probe<_CValueList>("CValueList", {{"elements", [](auto& l) { l.Add(plat::Variant(3)); },
                                         [](auto& l) { return text(l.ToString(2)); }}}),
      probe<_CValueSet>("CValueSet", {{"elements", [](auto& s) { s.Add(plat::Variant(3)); },
                                       [](auto& s) { return text(s.ToString(2)); }}}),
      probe<_CDefinitionSet>(
          "CDefinitionSet",
          kindRule<_CDefinitionSet>() + std::vector{holdsElements<_CDefinitionSet, _CDefinition>(
                                            [] { return def("m", ddoKMenuDef); })}),
      probe<_CVariableDefinitionSet>(
          "CVariableDefinitionSet",
          {holdsElements<_CVariableDefinitionSet, _CDefinition>([] { return var("pv"); })}),
      probe<_COutputStatusClassSet>("COutputStatusClassSet",
                                    {holdsElements<_COutputStatusClassSet, _COutputStatusClass>(
                                        [] { return outputClass(1); })}),
      probe<_CResponseCodeSet>(
          "CResponseCodeSet",
          {holdsElements<_CResponseCodeSet, _CResponseCode>([] { return code(5); })}),
      probe<_CTransactionSet>("CTransactionSet", {holdsElements<_CTransactionSet, _CTransaction>(
                                                     [] { return create<_CTransaction>(); })}),
      probe<_CObjectSet>("CObjectSet", {holdsElements<_CObjectSet, _CObject>(
                                           [] { return method("reset")->MakeObject(); })}),
      probe<_CEnumeratorSet>("CEnumeratorSet", {holdsElements<_CEnumeratorSet, _CEnumerator>(
                                                   [] { return valued<_CEnumerator>(3); })}),
      probe<_CBitEnumeratorSet>("CBitEnumeratorSet",
                                {holdsElements<_CBitEnumeratorSet, _CBitEnumerator>(
                                    [] { return valued<_CBitEnumerator>(3); })}),
      probe<_CMemberSet>("CMemberSet",
                         {holdsElements<_CMemberSet, _CMember>([] { return member("UNITS"); })}),
  };
  for (const auto& c : classes) c.check();
}
