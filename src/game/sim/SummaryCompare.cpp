/*
 * Compares two run summaries figure by figure. Both JSON trees are flattened to path and value
 * pairs, so nested figures line up by path whatever their depth, and PrintChange writes a line for
 * each pair that differs.
 */
#include "game/sim/SummaryCompare.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <set>

#include "game/sim/RunFiles.h"

namespace {

// A value as text: numbers held as text (coins) count as numbers.
std::optional<double> NumberOf(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so a text such as "12abc" leaves `end`
  // before the terminator and is no number.
  if (text.empty() || *end != '\0') return std::nullopt;
  return number;
}

void PrintChange(const std::string& path, const nlohmann::json& a, const nlohmann::json& b,
                 std::ostream& out) {
  out << path << ": " << (a.is_null() ? "-" : a.dump()) << " -> " << (b.is_null() ? "-" : b.dump());
  const auto x = NumberOf(a), y = NumberOf(b);
  if (x && y) {
    out << std::showpos << "  (" << (*y - *x);
    // The share is taken of the old value's size, so its sign follows the change: 200 -> 250 gives
    // (+50, +25%), and -4 -> -2 gives (+2, +50%). An old value of 0 has no share.
    if (*x != 0) out << ", " << std::setprecision(3) << (*y - *x) / std::fabs(*x) * 100 << "%";
    out << ")" << std::noshowpos << std::setprecision(6);
  }
  out << "\n";
}

}  // namespace

void PrintSummaryDifferences(const nlohmann::json& a, const nlohmann::json& b, std::ostream& out) {
  const nlohmann::json flatA = a.flatten(), flatB = b.flatten();
  std::set<std::string> paths;
  for (const auto& [path, value] : flatA.items()) paths.insert(path);
  for (const auto& [path, value] : flatB.items()) paths.insert(path);
  int differences = 0;
  for (const std::string& path : paths) {
    if (path == "/realSeconds") continue;
    // A path that one summary lacks reads as null there, which is printed as "-".
    const nlohmann::json x = flatA.value(path, nlohmann::json()),
                         y = flatB.value(path, nlohmann::json());
    if (x == y) continue;
    PrintChange(path, x, y, out);
    ++differences;
  }
  if (differences == 0) out << "the summaries agree\n";
}

nlohmann::json ReadSummary(const std::string& folder, std::string* error) {
  const std::filesystem::path path = std::filesystem::path(folder) / run_files::kSummary;
  std::ifstream in(path);
  // With exceptions turned off, malformed text gives a discarded value, which is caught below
  // together with a file that did not open.
  const nlohmann::json summary =
      in.is_open() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (summary.is_discarded() || !summary.is_object()) {
    *error = "cannot read the summary " + path.string();
    return nullptr;
  }
  return summary;
}
