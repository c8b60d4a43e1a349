/*
 * Gives each look-up failure a short text for messages. The texts are literals, so the returned
 * views stay valid.
 */
#include "kit/LookupResult.h"

std::string_view ToString(LookupFailure failure) {
  switch (failure) {
    case LookupFailure::None:
      return "none";
    case LookupFailure::WrongType:
      return "wrong type";
    case LookupFailure::NoProducer:
      return "no producer";
    case LookupFailure::ProducerExists:
      return "producer exists";
    case LookupFailure::UnknownType:
      return "unknown type";
    case LookupFailure::MissingMember:
      return "missing member";
    case LookupFailure::ReadOnly:
      return "read-only";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "unknown failure";
}
