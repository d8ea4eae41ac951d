// The export formats and the hkl listing from the command line: every table
// setting in every format, read back and checked against its full group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "centrings.h"
#include "support/cli_runner.h"
#include "data/setting_table.h"
#include "triplets.h"
#include "support/row_helpers.h"

using tolvex_cli::BinaryPath;
using tolvex_cli::Centring;
using tolvex_cli::CentringOfHallSymbol;
using tolvex_cli::CentringWhere;
using tolvex_cli::CliResult;
using tolvex_cli::OpSet;
using tolvex_cli::ParseTriplet;
using tolvex_cli::ParseTwelfths;
using tolvex_cli::RunCli;
using tolvex_cli::SeitzOp;
using tolvex_cli::SplitAt;
using tolvex_cli::SplitLines;
using tolvex_cli::TripletStyle;

namespace {

using Vec3 = std::array<int, 3>;

// The triplet spellings of the listing and of the writers.
const TripletStyle kListingStyle = {"xyz", ", ", false, false};
const TripletStyle kShelxStyle = {"XYZ", ", ", true, true};
const TripletStyle kSchakalStyle = {"xyz", ",", false, false};

std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0) {
  char text[80];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

bool HasPrefix(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

// The rest of a line after its card name, or "" when it is another card.
std::string AfterPrefix(const std::string& text, const std::string& head) {
  return HasPrefix(text, head) ? text.substr(head.size()) : std::string();
}

// What one run printed when it must succeed; "" when it did.
std::string RunProblem(const CliResult& r) {
  if (r.Status != 0) return "exit status " + std::to_string(r.Status) + ": " + r.Out.substr(0, 400);
  if (!r.Err.empty()) return "standard error: " + r.Err;
  if (r.Out.find("tolvex: ") != std::string::npos) return "error message in output";
  return "";
}

// A table setting as its listing with -XYZ describes it, and its full group
// generated in the writers' order: lattice translation, inversion flag, list entry.
struct Setting {
  std::string Symbol;
  int Number = 0;
  const Centring* Lattice = nullptr;
  std::string ListingText;  // the output after the echo line
  int OrderFull = -1;
  std::string XtalSystem;
  std::string UniqueAxis;
  int SiVectorCount = 0;
  std::vector<std::string> XyzTexts;
  std::vector<SeitzOp> List;
  int InversionFlags = 0;
  std::vector<SeitzOp> Full;
  OpSet FullSet;
};

std::size_t ListSize(const Setting& s) { return s.List.size(); }

std::size_t VectorCount(const Setting& s) { return s.Lattice->Vectors.size(); }

bool IsCentrosymmetric(const Setting& s) {
  return std::any_of(s.FullSet.begin(), s.FullSet.end(),
                     [](const SeitzOp& op) { return op.R == tolvex_cli::MinusIdentity().R; });
}

// Reads the listing of a setting; returns what is wrong, or "".
std::string ReadSetting(Setting& s) {
  const CliResult r = RunCli({s.Symbol, "-XYZ"});
  const std::string problem = RunProblem(r);
  if (!problem.empty()) return "listing: " + problem;
  const std::string echo = "# " + BinaryPath() + " " + s.Symbol + " -XYZ\n";
  if (!HasPrefix(r.Out, echo)) return "echo line";
  s.ListingText = r.Out.substr(echo.size());
  const std::vector<std::string> lines = SplitLines(s.ListingText);
  if (lines.size() < 4) return "listing too short";
  s.XtalSystem = lines[3];
  std::size_t listAt = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::sscanf(line.c_str(), "Order   %d", &s.OrderFull);
    if (HasPrefix(line, "Unique Axis  ")) s.UniqueAxis = line.substr(13);
    if (line == "s.i.Vector  Modulus")
      while (i + 1 + s.SiVectorCount < lines.size() && !lines[i + 1 + s.SiVectorCount].empty())
        ++s.SiVectorCount;
    if (HasPrefix(line, "#List")) listAt = i + 2;
  }
  if (listAt == 0) return "no operation list";
  for (std::size_t i = listAt; i < lines.size() && !lines[i].empty(); ++i) {
    const std::optional<SeitzOp> op = ParseTriplet(lines[i], kListingStyle);
    if (!op) return "listed operation: " + lines[i];
    s.XyzTexts.push_back(lines[i]);
    s.List.push_back(tolvex_cli::Reduced(*op));
  }
  if (s.List.empty() || !(s.List[0] == tolvex_cli::Identity())) return "list does not begin with x, y, z";
  const int cosets = static_cast<int>(ListSize(s) * VectorCount(s));
  s.InversionFlags = s.OrderFull / cosets;
  if (s.InversionFlags * cosets != s.OrderFull || s.InversionFlags < 1 || s.InversionFlags > 2)
    return "Order " + std::to_string(s.OrderFull) + " is not list x centring x inversion";
  for (const Vec3& L : s.Lattice->Vectors)
    for (int f = 0; f < s.InversionFlags; ++f)
      for (const SeitzOp& op : s.List) s.Full.push_back(tolvex_cli::SignedShifted(op, f == 0 ? 1 : -1, L));
  s.FullSet = OpSet(s.Full.begin(), s.Full.end());
  if (static_cast<int>(s.FullSet.size()) != s.OrderFull) return "operations repeat modulo the lattice";
  if (!tolvex_cli::IsClosed(s.FullSet)) return "operations are not closed under composition";
  return "";
}

// Runs one writer after the listing; the writer's text is what follows the
// listing, which must be printed unchanged before it.
std::string WriterText(const Setting& s, const std::string& option, std::string& text) {
  const CliResult r = RunCli({s.Symbol, "-XYZ", option});
  const std::string problem = RunProblem(r);
  if (!problem.empty()) return option + ": " + problem;
  const std::string head = "# " + BinaryPath() + " " + s.Symbol + " -XYZ " + option + "\n" + s.ListingText;
  if (!HasPrefix(r.Out, head)) return option + ": the listing before it differs";
  text = r.Out.substr(head.size());
  return "";
}

// The block header line of the triplet and Maple lists, or "" for none.
std::string BlockHeader(const Setting& s, std::size_t vector, int flag) {
  if (s.InversionFlags == 1 && VectorCount(s) == 1) return "";
  std::string header = "#";
  if (VectorCount(s) > 1) {
    const Vec3& L = s.Lattice->Vectors[vector];
    header += " +(" + tolvex_cli::TwelfthsText(L[0]) + " " + tolvex_cli::TwelfthsText(L[1]) + " " +
              tolvex_cli::TwelfthsText(L[2]) + ")";
  }
  if (s.InversionFlags == 2) header += " Inversion-Flag = " + std::to_string(flag);
  return header;
}

// Walks the blocks of a triplet or Maple list: the headers, one line per
// operation of the full group in generation order (checked by checkOp with its
// index) and the final blank line.
std::string CheckBlocks(const Setting& s, const std::string& text,
                        const std::function<std::string(std::size_t, const std::string&)>& checkOp) {
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t at = 0;
  std::size_t index = 0;
  for (std::size_t v = 0; v < VectorCount(s); ++v)
    for (int f = 0; f < s.InversionFlags; ++f) {
      const std::string header = BlockHeader(s, v, f);
      if (!header.empty() && (at >= lines.size() || lines[at++] != header)) return "header, expected " + header;
      for (std::size_t e = 0; e < ListSize(s); ++e, ++index) {
        if (at >= lines.size()) return "too few operations";
        const std::string problem = checkOp(index, lines[at++]);
        if (!problem.empty()) return problem;
      }
    }
  if (at + 1 != lines.size() || !lines[at].empty()) return "no final blank line";
  return "";
}

std::string CheckAllXyz(const Setting& s, const std::string& text) {
  return CheckBlocks(s, text, [&s](std::size_t index, const std::string& line) -> std::string {
    // The first block is the list itself, written as the listing writes it.
    if (index < ListSize(s) && line != s.XyzTexts[index]) return "first block differs from -XYZ: " + line;
    const std::optional<SeitzOp> op = ParseTriplet(line, kListingStyle);
    if (!op || !(tolvex_cli::Reduced(*op) == s.Full[index])) return "operation " + line;
    return "";
  });
}

// "m<n> := matrix(4,4, [ r,r,r,t, r,r,r,t, r,r,r,t, 0,0,0,1]);" with integer
// rotation entries and translations as reduced fractions in -5/12 .. 1/2.
std::optional<SeitzOp> ParseMapleLine(const std::string& line, std::size_t number) {
  const std::string head = "m" + std::to_string(number) + " := matrix(4,4, [";
  const std::string tail = " 0,0,0,1]);";
  if (!HasPrefix(line, head) || line.size() < head.size() + tail.size() ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return std::nullopt;
  const std::vector<std::string> rows =
      SplitAt(line.substr(head.size(), line.size() - head.size() - tail.size()), " ");
  if (rows.size() != 4 || !rows[0].empty()) return std::nullopt;
  SeitzOp op{};
  for (int r = 0; r < 3; ++r) {
    const std::vector<std::string> entries = SplitAt(rows[r + 1], ",");
    if (entries.size() != 5 || !entries[4].empty()) return std::nullopt;
    for (int c = 0; c < 4; ++c) {
      const std::optional<int> twelfths = ParseTwelfths(entries[c]);
      if (!twelfths) return std::nullopt;
      if (c < 3) {
        if (*twelfths % 12 != 0) return std::nullopt;
        op.R[3 * r + c] = *twelfths / 12;
      } else {
        if (*twelfths < -5 || *twelfths > 6) return std::nullopt;
        op.T[r] = *twelfths;
      }
    }
  }
  return tolvex_cli::Reduced(op);
}

std::string CheckMaple(const Setting& s, const std::string& text) {
  return CheckBlocks(s, text, [&s](std::size_t index, const std::string& line) -> std::string {
    const std::optional<SeitzOp> op = ParseMapleLine(line, index + 1);
    if (!op || !(*op == s.Full[index])) return "matrix " + line;
    return "";
  });
}

// The AVS Space file: the title with the setting code and the symbol, the
// count, and every operation but the identity as three rows and a colon.
std::string CheckSpaceFile(const Setting& s, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  unsigned code = 0;
  int titleLength = 0;
  if (lines.empty() || std::sscanf(lines[0].c_str(), "%u '%*[^']'%n", &code, &titleLength) != 1 ||
      titleLength != static_cast<int>(lines[0].size()))
    return "title " + (lines.empty() ? std::string() : lines[0]);
  // Every part of a setting code beyond the number is a multiple of 1000.
  if (code % 1000 != static_cast<unsigned>(s.Number)) return "setting code " + lines[0];
  const std::size_t skip = s.OrderFull > 1 ? 1 : 0;
  const std::size_t count = s.Full.size() - skip;
  if (lines.size() != 2 + 4 * count || lines[1] != std::to_string(count))
    return "not a count line and " + std::to_string(count) + " operations";
  for (std::size_t i = 0; i < count; ++i) {
    const SeitzOp& op = s.Full[i + skip];
    for (int r = 0; r < 3; ++r) {
      const std::string& line = lines[2 + 4 * i + r];
      double v[4];
      char again[80];
      if (std::sscanf(line.c_str(), "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]) != 4) return "row " + line;
      std::snprintf(again, sizeof again, " %12.8f %12.8f %12.8f %12.8f", v[0], v[1], v[2], v[3]);
      if (line != again) return "row format " + line;
      for (int c = 0; c < 3; ++c)
        if (v[c] != op.R[3 * r + c]) return "rotation row " + line;
      if (v[3] < 0 || v[3] >= 1 || std::lround(v[3] * 12) != op.T[r]) return "translation in row " + line;
    }
    if (lines[5 + 4 * i] != ":") return "no colon line after operation " + std::to_string(i + 1);
  }
  if (text.back() != '\n') return "no line end";
  return "";
}

// The closure of the operations the cards spell with those they imply must
// be the full group again.
std::string CheckRegenerates(const Setting& s, std::vector<SeitzOp> generators, const Centring& lattice,
                             bool inversion) {
  for (const Vec3& L : lattice.Vectors) generators.push_back(tolvex_cli::PureTranslation(L));
  if (inversion) generators.push_back(tolvex_cli::MinusIdentity());
  if (tolvex_cli::Closure(generators) != s.FullSet) return "the cards do not regenerate the group";
  return "";
}

std::string CheckShelx(const Setting& s, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t at = 0;
  // A centrosymmetric group whose inversion is not implied at the origin.
  const bool offOrigin = s.InversionFlags == 1 && IsCentrosymmetric(s);
  if (offOrigin &&
      (lines.empty() || lines[at++] != "***WARNING***: Shelx manual: the origin MUST lie on a center of symmetry"))
    return "no warning for a centre off the origin";
  int latt = 0;
  if (at >= lines.size() || std::sscanf(lines[at].c_str(), "LATT %d", &latt) != 1 ||
      lines[at++] != Format("LATT %2d", latt))
    return "LATT card";
  const int expected = s.InversionFlags == 2 ? s.Lattice->ShelxNumber : -s.Lattice->ShelxNumber;
  if (latt != expected) return "LATT " + std::to_string(latt) + ", expected " + std::to_string(expected);
  std::vector<SeitzOp> cards;
  for (std::size_t e = 1; e < ListSize(s); ++e) {
    const std::string card = at < lines.size() ? AfterPrefix(lines[at++], "SYMM ") : std::string();
    const std::optional<SeitzOp> op = ParseTriplet(card, kShelxStyle);
    if (!op || !(tolvex_cli::Reduced(*op) == s.List[e])) return "SYMM card for " + s.XyzTexts[e];
    cards.push_back(*op);
  }
  if (at + 1 != lines.size() || !lines[at].empty()) return "no final blank line";
  const Centring* lattice =
      CentringWhere([latt](const Centring& c) { return c.ShelxNumber == std::abs(latt); });
  return CheckRegenerates(s, cards, *lattice, latt > 0);
}

std::string CheckSchakal(const Setting& s, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t at = 0;
  std::vector<SeitzOp> cards;
  const bool inversion = s.InversionFlags == 2;
  if (inversion && (lines.empty() || lines[at++] != "DU -x,-y,-z")) return "no DU card of the inversion";
  if (VectorCount(s) > 1) {
    const std::vector<std::string> entries =
        SplitAt(at < lines.size() ? AfterPrefix(lines[at++], "DU ") : std::string(), " ; ");
    if (entries.size() + 1 != VectorCount(s)) return "DU card of the centring";
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const std::optional<SeitzOp> op = ParseTriplet(entries[k], kSchakalStyle);
      if (!op || !(tolvex_cli::Reduced(*op) == tolvex_cli::PureTranslation(s.Lattice->Vectors[k + 1])))
        return "DU centring entry " + entries[k];
      cards.push_back(*op);
    }
  }
  // Four list entries to an SY line, written as the listing writes them but
  // without the blanks.
  for (std::size_t e = 1; e < ListSize(s); e += 4) {
    std::string expected = "SY ";
    for (std::size_t j = e; j < std::min(e + 4, ListSize(s)); ++j) {
      std::string entry;
      for (const std::string& part : SplitAt(s.XyzTexts[j], ", ")) entry += (entry.empty() ? "" : ",") + part;
      expected += (j == e ? "" : " ; ") + entry;
      const std::optional<SeitzOp> op = ParseTriplet(entry, kSchakalStyle);
      if (op) cards.push_back(*op);
    }
    if (at >= lines.size() || lines[at++] != expected) return "SY card, expected " + expected;
  }
  if (at + 1 != lines.size() || !lines[at].empty()) return "no final blank line";
  return CheckRegenerates(s, cards, *s.Lattice, inversion);
}

// The hkl listing as the group's full operation set predicts it.
Vec3 TimesRotation(const Vec3& h, const std::array<int, 9>& R) {
  Vec3 out{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) out[j] += h[i] * R[3 * i + j];
  return out;
}

Vec3 Negated(const Vec3& h) { return {-h[0], -h[1], -h[2]}; }

int Dot12(const Vec3& h, const Vec3& t) { return ((h[0] * t[0] + h[1] * t[1] + h[2] * t[2]) % 12 + 12) % 12; }

// The lower bounds of k and l of the region, by crystal system and unique axis.
std::pair<int, int> RegionLowerBounds(const Setting& s) {
  if (s.XtalSystem == "Triclinic") return {-4, -4};
  if (s.XtalSystem == "Monoclinic") return HasPrefix(s.UniqueAxis, "z") ? std::make_pair(-4, 0) : std::make_pair(0, -4);
  if (s.XtalSystem == "Trigonal" && s.UniqueAxis == "*") return {-4, 0};
  return {0, 0};
}

// A reflection is absent when an operation that leaves it in place shifts its phase.
bool IsPresent(const Setting& s, const Vec3& h) {
  for (const SeitzOp& op : s.FullSet)
    if (TimesRotation(h, op.R) == h && Dot12(h, op.T) != 0) return false;
  return true;
}

std::string PadTo(std::string text, std::size_t column) {
  if (text.size() < column) text.resize(column, ' ');
  return text;
}

std::string CheckHklLine(const Setting& s, const std::string& line, const Vec3& h, int minK, int minL) {
  std::vector<Vec3> orbit;
  for (const SeitzOp& op : s.FullSet)
    for (const Vec3& e : {TimesRotation(h, op.R), Negated(TimesRotation(h, op.R))})
      if (std::find(orbit.begin(), orbit.end(), e) == orbit.end()) orbit.push_back(e);
  const int multiplicity = static_cast<int>(orbit.size());
  const bool representative = std::none_of(orbit.begin(), orbit.end(), [&](const Vec3& e) {
    return e < h && e[0] >= 0 && e[0] <= h[0] && e[1] >= minK && e[1] <= 4 && e[2] >= minL && e[2] <= 4;
  });
  const std::string head = representative ? Format("  %3d %3d %3d  %3d", h[0], h[1], h[2], multiplicity)
                                          : Format("# %3d %3d %3d  %3d  [", h[0], h[1], h[2], multiplicity);
  if (!HasPrefix(line, head)) return "expected " + head;
  if (line.size() < 41) return "not padded to column 41";
  int phase = -1;
  for (const SeitzOp& op : s.FullSet)
    if (phase < 0 && TimesRotation(h, op.R) == Negated(h)) phase = Dot12(h, op.T);
  if (line.substr(27, 6) != (phase < 0 ? std::string(6, ' ') : Format(" %2d/%d", phase, 12)))
    return "phase restriction, expected " + std::to_string(phase);
  if (s.Lattice->Letter == 'P') return line.size() < 55 ? "" : "primitive indices in a P lattice";
  Vec3 p{};
  if (line.size() != 70 || std::sscanf(line.c_str() + 55, " P %d %d %d", &p[0], &p[1], &p[2]) != 3 ||
      line.substr(55) != Format(" P  %3d %3d %3d", p[0], p[1], p[2]))
    return "primitive indices column";
  if (TimesRotation(p, s.Lattice->PrimitiveMx) != h) return "primitive indices do not give back h k l";
  return "";
}

std::string CheckHklList(const Setting& s, const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.size() < 2 || lines.front() != ">Begin hklList" || lines.back() != ">End hklList" ||
      text.back() != '\n')
    return "not framed by >Begin hklList and >End hklList";
  const auto [minK, minL] = RegionLowerBounds(s);
  std::size_t at = 1;
  for (int h = 0; h <= 4; ++h)
    for (int k = minK; k <= 4; ++k)
      for (int l = minL; l <= 4; ++l) {
        if (!IsPresent(s, {h, k, l})) continue;
        if (at + 1 >= lines.size()) return "present reflection not listed: " + Format("%d %d %d", h, k, l);
        const std::string problem = CheckHklLine(s, lines[at++], {h, k, l}, minK, minL);
        if (!problem.empty()) return Format("reflection %d %d %d: ", h, k, l) + problem;
      }
  if (at + 1 != lines.size()) return "more lines than present reflections";
  // The null reflection: multiplicity 1, representative, phase 0, seminvariant,
  // every seminvariant value 0.
  std::string null = PadTo(PadTo(PadTo("    0   0   0    1", 27) + "  0/12", 34) + " s.i.", 41);
  for (int i = 0; i < s.SiVectorCount; ++i) null += "   0";
  if (s.Lattice->Letter != 'P') null = PadTo(null, 55) + " P    0   0   0";
  if (std::find(lines.begin(), lines.end(), null) == lines.end()) return "null reflection line";
  return "";
}

// One range of space-group numbers of the sweep over the table.
struct NumberRange {
  int First;
  int Last;
};

void PrintTo(const NumberRange& range, std::ostream* os) { *os << range.First << ".." << range.Last; }

class EveryTableSetting : public ::testing::TestWithParam<NumberRange> {};

TEST_P(EveryTableSetting, WritesEveryFormatOfItsFullGroup) {
  const std::vector<std::pair<std::string, std::function<std::string(const Setting&, const std::string&)>>>
      writers = {{"-AllXYZ", CheckAllXyz}, {"-Maple", CheckMaple},     {"-Shelx", CheckShelx},
                 {"-Schakal", CheckSchakal}, {"-hklList", CheckHklList}};
  std::vector<std::string> failures;
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    if (row.Number < GetParam().First || row.Number > GetParam().Last) continue;
    Setting s;
    s.Symbol = tolvex::RowKey(&row);
    s.Number = row.Number;
    s.Lattice = CentringOfHallSymbol(row.HallSymbol);
    if (s.Lattice == nullptr) {
      failures.push_back(s.Symbol + ": no centring type");
      continue;
    }
    const std::string problem = ReadSetting(s);
    if (!problem.empty()) {
      failures.push_back(s.Symbol + ": " + problem);
      continue;
    }
    for (const auto& [option, check] : writers) {
      std::string text;
      std::string writerProblem = WriterText(s, option, text);
      if (writerProblem.empty()) writerProblem = check(s, text);
      if (!writerProblem.empty()) failures.push_back(s.Symbol + " " + option + ": " + writerProblem);
    }
    const CliResult space = RunCli({"-Space", s.Symbol});
    std::string spaceProblem = RunProblem(space);
    if (spaceProblem.empty()) spaceProblem = CheckSpaceFile(s, space.Out);
    if (!spaceProblem.empty()) failures.push_back(s.Symbol + " -Space: " + spaceProblem);
  }
  std::string report;
  for (std::size_t i = 0; i < failures.size() && i < 30; ++i) report += failures[i] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " failures:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Numbers, EveryTableSetting,
                         ::testing::Values(NumberRange{1, 12}, NumberRange{13, 26}, NumberRange{27, 40},
                                           NumberRange{41, 55}, NumberRange{56, 68}, NumberRange{69, 119},
                                           NumberRange{120, 180}, NumberRange{181, 230}),
                         [](const ::testing::TestParamInfo<NumberRange>& info) {
                           return "From" + std::to_string(info.param.First) + "To" +
                                  std::to_string(info.param.Last);
                         });

// What the options add after the listing that the arguments alone print.
std::string AddedText(const std::vector<std::string>& args, const std::vector<std::string>& options) {
  std::vector<std::string> withOptions = args;
  withOptions.insert(withOptions.end(), options.begin(), options.end());
  const CliResult base = RunCli(args);
  const CliResult more = RunCli(withOptions);
  const std::string baseBody = base.Out.substr(base.Out.find('\n') + 1);
  const std::string moreBody = more.Out.substr(more.Out.find('\n') + 1);
  if (!HasPrefix(moreBody, baseBody)) return "<the listing differs>";
  return moreBody.substr(baseBody.size());
}

TEST(Exports, CentrosymmetricCCentredGroupInFourBlocks) {
  // C2/c: x,y,z and the twofold about b with c/2, each with and without the
  // inversion, then all of it again shifted by the C centring.
  std::vector<std::string> headers;
  for (const std::string& line : SplitLines(AddedText({"C2/c"}, {"-AllXYZ"})))
    if (HasPrefix(line, "#")) headers.push_back(line);
  EXPECT_EQ(headers, (std::vector<std::string>{"# +(0 0 0) Inversion-Flag = 0", "# +(0 0 0) Inversion-Flag = 1",
                                               "# +(1/2 1/2 0) Inversion-Flag = 0",
                                               "# +(1/2 1/2 0) Inversion-Flag = 1"}));
  // The Maple list has the same headers, and its numbers run on across them.
  const std::vector<std::string> maple = SplitLines(AddedText({"C2/c"}, {"-Maple"}));
  ASSERT_EQ(maple.size(), 13u);
  EXPECT_EQ(maple[1], "m1 := matrix(4,4, [ 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]);");
  for (std::size_t block = 0; block < 4; ++block) {
    EXPECT_EQ(maple[3 * block], headers.at(block));
    EXPECT_TRUE(HasPrefix(maple[3 * block + 1], "m" + std::to_string(2 * block + 1) + " := "));
    EXPECT_TRUE(HasPrefix(maple[3 * block + 2], "m" + std::to_string(2 * block + 2) + " := "));
  }
  EXPECT_EQ(maple[12], "");
}

TEST(Exports, HeadersOnlyWhereThereIsMoreThanOneBlock) {
  // P 2 1 1: one block, no header. The header of the R centring shows its
  // translations in 0..1; the triplets move them into -5/12 .. 1/2.
  EXPECT_EQ(AddedText({"3:a"}, {"-AllXYZ"}), "x, y, z\nx, -y, -z\n\n");
  const std::string r = AddedText({"R3:H"}, {"-AllXYZ"});
  EXPECT_NE(r.find("\n# +(2/3 1/3 1/3)\nx-1/3, y+1/3, z+1/3\n"), std::string::npos) << r;
  EXPECT_NE(r.find("\n# +(1/3 2/3 2/3)\nx+1/3, y-1/3, z-1/3\n"), std::string::npos) << r;
  // The 4_3 screw about c: 3/4 is written as -1/4 in the matrix too.
  EXPECT_NE(AddedText({"P43"}, {"-Maple"}).find("m2 := matrix(4,4, [ 0,-1,0,0, 1,0,0,0, 0,0,1,-1/4, 0,0,0,1]);\n"),
            std::string::npos);
}

TEST(Exports, SpaceFiles) {
  struct Case {
    std::vector<std::string> Args;
    std::string Out;
  };
  const std::string zeroRow = "   0.00000000   0.00000000   1.00000000   0.00000000\n";
  const std::vector<Case> cases = {
      // A twofold about c; the title has the setting code of P 1 1 2.
      {{"-Space", "3:c"},
       "20003 'P112'\n1\n"
       "  -1.00000000   0.00000000   0.00000000   0.00000000\n"
       "   0.00000000  -1.00000000   0.00000000   0.00000000\n" +
           zeroRow + ":\n"},
      // No table row: code 0 and the Hall symbol. The twofold about c through
      // x = 1/12 carries the translation 1/6 along a.
      {{"-Space", "-Hall", "P 2 (1 0 0)"},
       "0 ' P 2 (1 0 0)'\n1\n"
       "  -1.00000000   0.00000000   0.00000000   0.16666667\n"
       "   0.00000000  -1.00000000   0.00000000   0.00000000\n" +
           zeroRow + ":\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args.back());
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, c.Out);
  }
}

TEST(Exports, SpaceFileTitles) {
  struct Case {
    const char* Symbol;
    const char* Title;  // the whole title, or its code and the opening quote
  };
  const std::vector<Case> cases = {
      {"14:b1", "14 'P121/c1'"}, {"14:b2", "12014 '"},       {"9:-b2", "15009 '"},
      {"5:c1", "21005 '"},       {"3:a", "30003 '"},         {"62:cab", "13062 '"},
      {"48:2", "20048 'Pnnn:2'"}, {"68:2ba-c", "22068 'Cccb:2'"}, {"68:1ba-c", "12068 'Cccb:1'"},
      {"146:H", "146 'R3:H'"},   {"146:R", "20146 'R3:R'"},  {"151", "151 'P3112'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    const std::string title = SplitLines(RunCli({"-Space", c.Symbol}).Out).at(0);
    const std::string expected = c.Title;
    if (expected.back() == '\'')
      EXPECT_TRUE(HasPrefix(title, expected) && title.back() == '\'') << title;
    else
      EXPECT_EQ(title, expected);
  }
}

TEST(Exports, ShelxAndSchakalCards) {
  struct Case {
    const char* Option;
    const char* Symbol;
    std::string Cards;
    bool Whole;  // the whole text, else its beginning
  };
  const std::string warning = "***WARNING***: Shelx manual: the origin MUST lie on a center of symmetry\n";
  const std::vector<Case> cases = {
      // P 1 21/m 1: x,y,z and -x,y+1/2,-z; the inversion is implied by LATT 1.
      {"-Shelx", "11:b", "LATT  1\nSYMM -X, .5+Y, -Z\n\n", true},
      {"-Shelx", "P-1", "LATT  1\n\n", true},
      {"-Shelx", "P1", "LATT -1\n\n", true},
      // The threefold screw 3_1 and the fourfold screw 4_3 about c, in decimals.
      {"-Shelx", "P31", "LATT -1\nSYMM -Y, X-Y, .333333+Z\n", false},
      {"-Shelx", "P43", "LATT -1\nSYMM -Y, X, -.25+Z\n", false},
      {"-Shelx", "I222", "LATT -2\n", false},
      {"-Shelx", "R3:H", "LATT -3\n", false},
      {"-Shelx", "R-3:H", "LATT  3\n", false},
      {"-Shelx", "R3:R", "LATT -1\n", false},
      {"-Shelx", "Fm-3m", "LATT  4\n", false},
      {"-Shelx", "Amm2", "LATT -5\n", false},
      {"-Shelx", "5:c2", "LATT -6\n", false},
      {"-Shelx", "C2/c", "LATT  7\nSYMM -X, Y, .5-Z\n\n", true},
      // Pnnn with origin choice 1: the centre of symmetry at 1/4,1/4,1/4.
      {"-Shelx", "48:1", warning + "LATT -1\n", false},
      {"-Schakal", "P1", "\n", true},
      {"-Schakal", "P-1", "DU -x,-y,-z\n\n", true},
      {"-Schakal", "11:b", "DU -x,-y,-z\nSY -x,y+1/2,-z\n\n", true},
      {"-Schakal", "P31", "SY -y,x-y,z+1/3 ; ", false},
      {"-Schakal", "Fm-3m", "DU -x,-y,-z\nDU x,y+1/2,z+1/2 ; x+1/2,y,z+1/2 ; x+1/2,y+1/2,z\nSY ", false},
      {"-Schakal", "F222", "DU x,y+1/2,z+1/2 ; x+1/2,y,z+1/2 ; x+1/2,y+1/2,z\nSY ", false},
      {"-Schakal", "R3:H", "DU x-1/3,y+1/3,z+1/3 ; x+1/3,y-1/3,z-1/3\nSY ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Option) + " " + c.Symbol);
    const std::string cards = AddedText({c.Symbol}, {c.Option});
    if (c.Whole)
      EXPECT_EQ(cards, c.Cards);
    else
      EXPECT_TRUE(HasPrefix(cards, c.Cards)) << cards;
  }
}

TEST(Exports, SchakalWritesFourOperationsToACard) {
  // P6 lists five operations after the identity: four on the first SY card,
  // the fifth on a second one.
  const std::vector<std::string> p6 = SplitLines(AddedText({"P6"}, {"-Schakal"}));
  ASSERT_EQ(p6.size(), 3u);
  EXPECT_TRUE(HasPrefix(p6[0], "SY ") && SplitAt(p6[0], " ; ").size() == 4) << p6[0];
  EXPECT_TRUE(HasPrefix(p6[1], "SY ") && SplitAt(p6[1], " ; ").size() == 1) << p6[1];
  EXPECT_EQ(p6[2], "");
}

TEST(Exports, FixedOrderWhateverTheOrderOfTheOptions) {
  // -Space takes the echo line and the listing away, so the run prints the
  // six outputs alone, in their fixed order.
  const std::string expected = AddedText({"C2/c"}, {"-AllXYZ"}) + AddedText({"C2/c"}, {"-Maple"}) +
                               RunCli({"-Space", "C2/c"}).Out + AddedText({"C2/c"}, {"-Shelx"}) +
                               AddedText({"C2/c"}, {"-Schakal"}) + AddedText({"C2/c"}, {"-hklList"});
  const std::vector<std::vector<std::string>> orders = {
      {"-AllXYZ", "-Maple", "-Space", "-Shelx", "-Schakal", "-hklList"},
      {"-hklList", "-Schakal", "-Shelx", "-Space", "-Maple", "-AllXYZ"},
      {"-Shelx", "-hklList", "-AllXYZ", "-Schakal", "-Space", "-Maple"},
  };
  for (const std::vector<std::string>& order : orders) {
    std::vector<std::string> args = order;
    args.insert(args.begin() + 2, "C2/c");
    SCOPED_TRACE(order.front());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, expected);
  }
}

TEST(Exports, ShelxSupportsObverseRhombohedralCentringOnly) {
  // A threefold along b with the R centring, along c with T, along a with S:
  // each is the reverse centring for its axis.
  for (const char* hall : {" R 3y", " T 3", " S 3x"}) {
    SCOPED_TRACE(hall);
    const CliResult stop = RunCli({"-Hall", hall, "-Shelx"});
    EXPECT_EQ(stop.Status, 1);
    EXPECT_NE(stop.Out.find("\nReverse\n"), std::string::npos);
    const std::string message = "tolvex: Shelx supports R-obverse only\n";
    EXPECT_TRUE(stop.Out.size() > message.size() &&
                stop.Out.compare(stop.Out.size() - message.size(), message.size(), message) == 0)
        << stop.Out;
    EXPECT_EQ(stop.Out.find("LATT"), std::string::npos);
    const CliResult goOn = RunCli({"-Hall", hall, "-Shelx", "-Schakal", "-hklList", "-ClearError"});
    EXPECT_EQ(goOn.Status, 0);
    EXPECT_NE(goOn.Out.find(message + "DU "), std::string::npos) << goOn.Out;
    EXPECT_EQ(goOn.Out.find("LATT"), std::string::npos);
    EXPECT_NE(goOn.Out.find(">End hklList\n"), std::string::npos);
  }
}

// The line of reflection h k l in an hkl listing, or "".
std::string HklLine(const std::string& listing, const Vec3& h) {
  for (const std::string& line : SplitLines(listing))
    if (line.size() > 13 && line.compare(2, 11, Format("%3d %3d %3d", h[0], h[1], h[2])) == 0) return line;
  return "";
}

TEST(HklList, TriclinicP1) {
  // Region h 0..4, k and l -4..4. With h = 0 the Friedel mate (0 -k -l) is
  // smaller when k > 0, or k = 0 and l > 0; every other reflection stands for
  // itself and its mate.
  const std::string listing = AddedText({"P1"}, {"-hklList"});
  const std::vector<std::string> lines = SplitLines(listing);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), ">Begin hklList");
  EXPECT_EQ(lines.back(), ">End hklList");
  std::size_t at = 1;
  for (int h = 0; h <= 4; ++h)
    for (int k = -4; k <= 4; ++k)
      for (int l = -4; l <= 4; ++l, ++at) {
        SCOPED_TRACE(Format("%d %d %d", h, k, l));
        ASSERT_LT(at, lines.size());
        const bool mateSmaller = h == 0 && (k > 0 || (k == 0 && l > 0));
        const std::string head = h == 0 && k == 0 && l == 0 ? "    0   0   0    1"
                                 : mateSmaller ? Format("# %3d %3d %3d    2  [-1]", h, k, l)
                                               : Format("  %3d %3d %3d    2", h, k, l);
        EXPECT_TRUE(HasPrefix(lines[at], head)) << lines[at];
      }
  EXPECT_EQ(at + 1, lines.size());
}

TEST(HklList, AbsentReflectionsOnlyWhenVerbose) {
  // In I222, 0 0 1 breaks the centring condition h+k+l even.
  EXPECT_EQ(HklLine(AddedText({"I222"}, {"-hklList"}), {0, 0, 1}), "");
  const std::string verbose = HklLine(AddedText({"I222", "-v"}, {"-hklList"}), {0, 0, 1});
  EXPECT_TRUE(HasPrefix(verbose, "#   0   0   1    2  (") && verbose.back() == ')') << verbose;
}

TEST(HklList, PrimitiveIndicesUnderTheCentringMatrices) {
  struct Case {
    const char* Symbol;
    Vec3 H;
    const char* Indices;
  };
  const std::vector<Case> cases = {
      {"Fm-3m", {2, 0, 0}, " P    0   1   1"},
      {"Fm-3m", {1, 1, 1}, " P    1   1   1"},
      {"Im-3m", {1, 1, 0}, " P    0   0   1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    const std::string line = HklLine(AddedText({c.Symbol}, {"-hklList"}), c.H);
    EXPECT_TRUE(line.size() == 70 && line.compare(55, 15, c.Indices) == 0) << line;
  }
}

}  // namespace
