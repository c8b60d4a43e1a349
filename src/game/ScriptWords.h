#pragma once

#include <string>

// The numbers of a script line's words: the whole word, nothing before or after.
bool ParseInt(const std::string& word, int* out);
// A finite number, with an optional leading '+'.
bool ParseDouble(const std::string& word, double* out);
// A word that is wrong although the command's words fit its usage: the fault goes to *error.
bool Fault(std::string* error, const char* text);
