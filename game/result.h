// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>
#include <variant>

// Why something could not be read: a short sentence that says what is wrong and where.
struct Failure {
  std::string message;
};

// A value, or the failure that stopped it from being made.
template <class Value>
class Result {
 public:
  Result(Value value) : outcome_(std::move(value)) {}
  Result(Failure failure) : outcome_(std::move(failure)) {}

  explicit operator bool() const { return std::holds_alternative<Value>(outcome_); }
  const Value& operator*() const { return std::get<Value>(outcome_); }
  Value& operator*() { return std::get<Value>(outcome_); }
  const Value* operator->() const { return &std::get<Value>(outcome_); }
  // The message of a failure; empty for a value.
  std::string Error() const {
    const Failure* failure = std::get_if<Failure>(&outcome_);
    return failure ? failure->message : std::string();
  }

 private:
  std::variant<Value, Failure> outcome_;
};
