#pragma once

#include <string_view>

// Why a look-up by name gave no value.
enum class LookupFailure {
  None,
  WrongType,       // the value or member is of another type than asked for
  NoProducer,      // no producer is registered for the key
  ProducerExists,  // the key has a producer already
  UnknownType,     // no registered type of that name, or no type given
  MissingMember,   // the type has no member of that kind and name
  ReadOnly,        // the property cannot be written
};

std::string_view ToString(LookupFailure failure);

// A value found by name, or the empty value of T and the reason.
template <class T>
struct LookupResult {
  T value{};
  LookupFailure failure = LookupFailure::None;

  bool ok() const { return failure == LookupFailure::None; }
};
