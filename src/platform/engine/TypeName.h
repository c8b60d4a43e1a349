#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace engine {

// The unqualified name of a run-time type, e.g. "HelperMono" for typeid(*component).
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The unqualified name of a type, e.g. "HelperMono".
template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace engine
