#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plat;

TEST(ComErrors, RuntimeNumbersTravelInTheControlFacility) {
  struct Row {
    std::int32_t number;
    HRESULT code;
  } rows[] = {
      {5, hr(0x800A0005)},
      {457, hr(0x800A01C9)},
      {E_INVALIDARG, E_INVALIDARG},
      {vbObjectError + 1000, vbObjectError + 1000},
  };
  for (auto r : rows) {
    EXPECT_EQ(hresultFromNumber(r.number), r.code) << r.number;
    EXPECT_EQ(numberFromHresult(r.code), r.number) << r.number;
  }
}

TEST(ComErrors, NumbersOutsideTheRunTimeRangeNeverReadAsSuccess) {
  for (std::int32_t n : {0, 65536, 70000}) {
    HRESULT h = boundary([n] { raiseError(n, "Src", "odd number"); });
    EXPECT_TRUE(failed(h)) << n;
    try {
      check(h);
      ADD_FAILURE() << n;
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), n);  // the record travels intact
    }
  }
}

TEST(ComErrors, DescriptionDefaultsToOurTextAndKeepsAGivenOne) {
  ComError own(rt::Overflow, "Src");
  EXPECT_EQ(own.description(), "Numeric overflow");
  EXPECT_EQ(own.source(), "Src");
  ComError given(rt::Overflow, "Src", "Too big");
  EXPECT_EQ(given.description(), "Too big");
  ComError unknown(vbObjectError + 7);
  EXPECT_NE(unknown.description().find("0x80040007"), std::string::npos);
}

TEST(ComErrors, BoundaryTurnsAThrownErrorIntoItsCodeAndCheckRestoresIt) {
  HRESULT h = boundary([] { raiseError(rt::SubscriptOutOfRange, "List", "No such item"); });
  EXPECT_EQ(h, hr(0x800A0009));
  try {
    check(h);
    FAIL() << "check did not throw";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::SubscriptOutOfRange);
    EXPECT_EQ(e.source(), "List");
    EXPECT_EQ(e.description(), "No such item");
  }
  // The record is consumed: a second failure of another code gets a plain error.
  try {
    check(E_FAIL, "Caller");
    FAIL();
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), E_FAIL);
    EXPECT_EQ(e.source(), "Caller");
  }
}

TEST(ComErrors, BoundaryPassesResultCodesAndMapsForeignExceptions) {
  EXPECT_EQ(boundary([] { return S_FALSE; }), S_FALSE);
  EXPECT_EQ(boundary([] {}), S_OK);
  EXPECT_EQ(boundary([] { throw std::runtime_error("x"); }), E_FAIL);
  EXPECT_EQ(boundary([]() -> void { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  check(S_FALSE);  // success codes never throw
}

TEST(ComErrors, IgnoreErrorsRunsEveryStepAndReportsTheLastError) {
  int ran = 0;
  auto last = ignoreErrors(
      [&] {
        ++ran;
        raiseError(rt::Overflow);
      },
      [&] { ++ran; },
      [&] {
        ++ran;
        raiseError(rt::TypeMismatch);
      },
      [&] { ++ran; });
  EXPECT_EQ(ran, 4);
  EXPECT_EQ(last, rt::TypeMismatch);
  EXPECT_EQ(ignoreErrors([] {}), 0);
}
