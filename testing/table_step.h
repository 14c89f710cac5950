// A step in a test's table of cases (the action or the reading of one row). A lambda without
// captures is kept as a plain function pointer, any other callable in a std::function: a table
// of some hundred rows of lambdas made the test build instantiate a std::function's handlers
// for every row's lambda, which cost more to compile than the rest of its test file.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace testing_support {

template <class Signature>
class TableStep;

template <class R, class... Args>
class TableStep<R(Args...)> {
 public:
  TableStep() = default;
  TableStep(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TableStep>) TableStep(F&& f) {
    if constexpr (std::is_convertible_v<F, R (*)(Args...)>)
      plain_ = f;
    else
      bound_ = std::forward<F>(f);
  }

  R operator()(Args... args) const {
    return plain_ ? plain_(std::forward<Args>(args)...) : bound_(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return plain_ != nullptr || static_cast<bool>(bound_); }

 private:
  R (*plain_)(Args...) = nullptr;
  std::function<R(Args...)> bound_;
};

}  // namespace testing_support
