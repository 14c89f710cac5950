// What error a call raised, for tests of members that fail with plat::ComError.
//
// errorOf(call) answers the error number the call raised, 0 when it returned normally; it is
// meant for EXPECT_EQ against the expected number, so a call that should fail and does not
// shows as 0. raised(call) answers the whole error (number, source, description) and fails the
// test when the call returned normally. Exceptions other than plat::ComError are not caught:
// they leave the test, which reports them as a failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/errors/errors.h"

namespace testing_support {

// The error the call raised, nothing when it returned normally.
template <class Call>
std::optional<plat::ComError> errorRaisedBy(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const plat::ComError& e) {
    return e;
  }
  return std::nullopt;
}

template <class Call>
std::int32_t errorOf(Call&& call) {
  const std::optional<plat::ComError> e = errorRaisedBy(std::forward<Call>(call));
  return e ? e->number() : 0;
}

template <class Call>
plat::ComError raised(Call&& call) {
  std::optional<plat::ComError> e = errorRaisedBy(std::forward<Call>(call));
  if (e) return std::move(*e);
  ADD_FAILURE() << "no error raised";
  return plat::ComError(0);
}

}  // namespace testing_support
