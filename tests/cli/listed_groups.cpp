// What the command-line tests read from a description: the text after the
// echo line, its lines, and the full group that a run with -AllXYZ lists.
#include "listed_groups.h"

namespace tolvex_cli {

namespace {

const TripletStyle kListingStyle = {"xyz", ", ", false, false};

}  // namespace

std::string Description(const CliResult& r) {
  const std::size_t end = r.Out.find('\n');
  return end == std::string::npos ? std::string() : r.Out.substr(end + 1);
}

std::vector<std::string> AllXYZLines(const std::string& description) {
  std::vector<std::string> triplets;
  for (const std::string& line : SplitLines(description))
    if (ParseTriplet(line, kListingStyle)) triplets.push_back(line);
  return triplets;
}

OpSet ListedGroup(const CliResult& r) {
  OpSet ops;
  for (const std::string& line : AllXYZLines(Description(r)))
    ops.insert(Reduced(*ParseTriplet(line, kListingStyle)));
  return ops;
}

OpSet GroupOfHallSymbol(const std::string& hall) {
  return ListedGroup(RunCli({"-Hall", hall, "-AllXYZ"}));
}

std::string LineStartingWith(const std::string& text, const std::string& head) {
  for (const std::string& line : SplitLines(text))
    if (line.rfind(head, 0) == 0) return line;
  return "";
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : separator) + item;
  return joined;
}

}  // namespace tolvex_cli
