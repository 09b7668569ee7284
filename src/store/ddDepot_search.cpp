#include "store/ddDepot.h"
#include "store/ddRef.h"

namespace {
enum class Test {
  O,
  P,
  V0,
  OorP,
  OandP,
  OorV,
  OandV,
  PorV,
  PandV,
  OorPorV,
  OandPandV,
  OorP_andV,
  O_andPorV,
  P_andOorV,
  Nothing
};

Test chooseTest(bool o, bool p, bool v, Integer first, Integer second) {
  if (o && !p && !v) return Test::O;
  if (!o && p && !v) return Test::P;
  if (!o && !p && v) return Test::V0;
  if (o && p && !v) return first == 0 ? Test::OorP : Test::OandP;
  if (o && !p && v) return first == 0 ? Test::OorV : Test::OandV;
  if (!o && p && v) return second == 0 ? Test::PorV : Test::PandV;
  if (first == 0 && second == 0) return Test::OorPorV;
  if (first >= 1 && second >= 1) return Test::OandPandV;
  if (first == 0 && second >= 1) return Test::OorP_andV;
  if (first == 1 && second == 0) return Test::O_andPorV;
  if (first == 2 && second == 0) return Test::P_andOorV;
  return Test::Nothing;
}
}  // namespace

Integer ddDepot::search(const Ref<ddRef>& scope, const Ref<ddRef>& result, const Variant& objPattern,
                        Integer first, const Variant& prpPattern, Integer second, const Variant& vluPattern) {
  Ref<ddID> o = toID(objPattern);
  Ref<ddID> p = toID(prpPattern);
  bool hasV = !vluPattern.isNil();
  if (!o && !p && !hasV) return 0;
  Test test = chooseTest(bool(o), bool(p), hasV, first, second);
  if (test == Test::Nothing) return 0;

  auto sameID = [](const Ref<ddID>& recorded, const Ref<ddID>& wanted) {
    return recorded && wanted->operator_compare(recorded) == 0;
  };
  auto matches = [&](Integer i) {
    auto O = [&] { return sameID(objAt(size_t(i)), o); };
    auto P = [&] { return sameID(prpAt(size_t(i)), p); };
    auto V = [&] { return sameV(i, vluPattern); };
    switch (test) {
      case Test::O:
        return O();
      case Test::P:
        return P();
      case Test::V0:
        return _vlu[size_t(i)] == vluPattern;
      case Test::OorP:
        return O() || P();
      case Test::OandP:
        return O() && P();
      case Test::OorV:
        return O() || V();
      case Test::OandV:
        return O() && V();
      case Test::PorV:
        return P() || V();
      case Test::PandV:
        return P() && V();
      case Test::OorPorV:
        return O() || P() || V();
      case Test::OandPandV:
        return O() && P() && V();
      case Test::OorP_andV:
        return (O() || P()) && V();
      case Test::O_andPorV:
        return O() && (P() || V());
      case Test::P_andOorV:
        return P() && (O() || V());
      case Test::Nothing:
        return false;
    }
    return false;
  };

  Ref<ddDepot> self = selfRef(this);
  Integer found = 0;
  auto visit = [&](Integer i) {
    // A scope entry outside this store's rows is skipped.
    if (i < 1 || i > rowCount() || _dead[size_t(i)]) return;
    if (!matches(i)) return;
    if (result) result->populate(self, i, _chg[size_t(i)]);
    found += 1;
  };
  // Tests that need the object visit only the object's rows, in the same increasing order.
  bool needsObject = test == Test::O || test == Test::OandP || test == Test::OandV ||
                     test == Test::OandPandV || test == Test::O_andPorV;
  if (scope) {
    // The scope is copied first: the result list may be the scope itself.
    std::vector<Integer> candidates = scope->subset;
    for (Integer i : candidates) visit(i);
  } else if (needsObject) {
    // A copy, since a result list may add records while it is filled.
    std::vector<Integer> candidates = rowsOf(o->no);
    for (Integer i : candidates) visit(i);
  } else {
    Integer last = rowCount();
    for (Integer i = 1; i <= last; ++i) visit(i);
  }
  return found;
}
