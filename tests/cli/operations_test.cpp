// Settings given by their symmetry operations on the command line: every table
// setting's list read back, lists in random bases, extended Hall symbols, bad input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "centrings.h"
#include "support/cli_runner.h"
#include "listed_groups.h"
#include "data/setting_table.h"
#include "support/row_helpers.h"
#include "triplets.h"

using tolvex_cli::AllXYZLines;
using tolvex_cli::CliResult;
using tolvex_cli::Description;
using tolvex_cli::GroupOfHallSymbol;
using tolvex_cli::Joined;
using tolvex_cli::LineStartingWith;
using tolvex_cli::ListedGroup;
using tolvex_cli::OpSet;
using tolvex_cli::RunCli;
using tolvex_cli::SeitzOp;
using tolvex_cli::SplitLines;

namespace {

using Mx = std::array<int, 9>;
using Vec3 = std::array<int, 3>;

// The Space Group line that the table lookup of the row prints.
std::string SpaceGroupLineOf(const tolvex::TabSgNameRow* row) {
  return SplitLines(Description(RunCli({tolvex::RowKey(row)}))).at(0);
}

// Every table setting's full list, given back as a list of operations in
// any order, is described exactly as -Hall describes its Hall symbol, under
// the Space Group line of the first row that carries the symbol.
TEST(OperationList, EveryTableSettingsListReadsBackAsItsSetting) {
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    SCOPED_TRACE(tolvex::RowKey(&row) + " " + row.HallSymbol);
    const CliResult listed = RunCli({"-Hall", row.HallSymbol, "-AllXYZ"});
    const std::vector<std::string> triplets = AllXYZLines(Description(listed));
    ASSERT_FALSE(triplets.empty());
    const CliResult given = RunCli({"-Ops", Joined(triplets, "; ")});
    const CliResult hall = RunCli({"-Hall", row.HallSymbol});
    ASSERT_EQ(given.Status, 0) << given.Err;
    EXPECT_EQ(given.Err, "");
    EXPECT_EQ(Description(given), Description(hall));
    EXPECT_EQ(SplitLines(Description(given)).at(0),
              SpaceGroupLineOf(tolvex::FirstRowWithHallSymbol(row.HallSymbol)));
    const std::vector<std::string> reversed(triplets.rbegin(), triplets.rend());
    EXPECT_EQ(Description(RunCli({"-Ops", Joined(reversed, ";")})), Description(hall));
  }
}

Mx Product(const Mx& a, const Mx& b) {
  Mx p{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) p[3 * i + j] += a[3 * i + k] * b[3 * k + j];
  return p;
}

Vec3 Times(const Mx& m, const Vec3& v) {
  Vec3 r{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r[i] += m[3 * i + k] * v[k];
  return r;
}

int Determinant(const Mx& m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
         m[2] * (m[3] * m[7] - m[4] * m[6]);
}

Mx Adjugate(const Mx& m) {
  return {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
          m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
          m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
}

// A change of coordinates x' = Q (x + s): the origin moved by s (twelfths of
// the conventional cell) first, then an integer matrix Q.
struct CoordinateChange {
  Vec3 Shift;
  Mx Q;
};

// The operation in the new coordinates: R' = Q R Q^-1, t' = Q (t + s - R s).
SeitzOp Transformed(const SeitzOp& op, const CoordinateChange& change) {
  const int det = Determinant(change.Q);
  const Mx rotation = Product(Product(change.Q, op.R), Adjugate(change.Q));
  SeitzOp result{};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(rotation[i] % det, 0);
    result.R[i] = rotation[i] / det;
  }
  const Vec3 rs = Times(op.R, change.Shift);
  Vec3 shifted{};
  for (int i = 0; i < 3; ++i) shifted[i] = op.T[i] + change.Shift[i] - rs[i];
  result.T = Times(change.Q, shifted);
  return tolvex_cli::Reduced(result);
}

// The triplet of an operation with integer coefficients and twelfths.
std::string TripletText(const SeitzOp& op) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    std::string component;
    for (int j = 0; j < 3; ++j) {
      const int c = op.R[3 * i + j];
      if (c == 0) continue;
      component += c < 0 ? "-" : (component.empty() ? "" : "+");
      if (c != 1 && c != -1) component += std::to_string(c < 0 ? -c : c);
      component += static_cast<char>('x' + j);
    }
    if (op.T[i] != 0) component += "+" + tolvex_cli::TwelfthsText(op.T[i]);
    text += (i == 0 ? "" : ",") + component;
  }
  return text;
}

// A random change of axes with entries -1..1 and determinant +1, after the
// change to a primitive cell for a centred lattice, after a random origin shift.
CoordinateChange RandomChange(std::mt19937& random, const tolvex_cli::Centring& centring) {
  std::uniform_int_distribution<int> entry(-1, 1);
  std::uniform_int_distribution<int> twelfths(0, 11);
  Mx axes{};
  do {
    for (int& a : axes) a = entry(random);
  } while (Determinant(axes) != 1);
  return {{twelfths(random), twelfths(random), twelfths(random)},
          Product(axes, centring.PrimitiveMx)};
}

// The Hall symbol the description of setting A gives: the table row's for a
// Space Group line, else the text of the Hall Symbol line.
std::string PrintedHallSymbol(const std::string& description) {
  const std::string hall = LineStartingWith(description, "Hall Symbol  ");
  if (!hall.empty()) return hall.substr(13);
  const std::string space = LineStartingWith(description, "Space Group  ");
  const std::string key = space.substr(13, space.find(' ', 13) - 13);
  const std::size_t colon = key.find(':');
  const tolvex::TabSgNameRow* row =
      tolvex::FindRow(std::stoi(key), colon == std::string::npos ? "" : key.c_str() + colon + 1);
  return row != nullptr ? row->HallSymbol : "";
}

int Occurrences(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// Every table setting in random bases: the reference setting of its number,
// three verifications (A, B, A to B), and the Hall symbol printed for the
// given basis reads back into exactly the given group.
TEST(OperationList, EveryTableSettingInRandomBasesFindsItsReference) {
  std::mt19937 random(20261222);
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    SCOPED_TRACE(tolvex::RowKey(&row) + " " + row.HallSymbol);
    const OpSet table = GroupOfHallSymbol(row.HallSymbol);
    ASSERT_FALSE(table.empty());
    const tolvex_cli::Centring* centring = tolvex_cli::CentringOfHallSymbol(row.HallSymbol);
    ASSERT_NE(centring, nullptr);
    const CoordinateChange change = RandomChange(random, *centring);
    std::vector<SeitzOp> given;
    std::vector<std::string> triplets;
    for (const SeitzOp& op : table) {
      given.push_back(Transformed(op, change));
      triplets.push_back(TripletText(given.back()));
    }
    const std::string list = Joined(triplets, ";");
    SCOPED_TRACE(list);
    const CliResult r = RunCli({"-Ops", list, "-Standard", "-Verify"});
    ASSERT_EQ(r.Status, 0) << r.Err << r.Out;
    const std::string description = Description(r);
    EXPECT_EQ(Occurrences(description, "Verify O.K."), 3) << description;
    const std::string reference =
        LineStartingWith(description, "Change of Basis => Reference Setting  ").substr(38);
    EXPECT_EQ(reference.substr(0, reference.find_first_of(": ")), std::to_string(row.Number));
    const std::string printed = PrintedHallSymbol(description);
    SCOPED_TRACE(printed);
    EXPECT_EQ(GroupOfHallSymbol(printed), tolvex_cli::Closure(given));
  }
}

// An operator (x+a,y+b,z+c) is the origin shift of the digits (12a 12b 12c),
// and a change of cell names the same setting as the Hall symbol of that cell.
TEST(ExtendedHallSymbol, NamesTheSettingsOfOtherForms) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"P 2yb (x+1/4,y,z)", "P 2yb (3 0 0)"},
      {"-P 2ybc (x,y-1/3,z+1/2)", "-P 2ybc (0 -4 6)"},
      {"-F 4 2 3 (x+1/12,y+1/6,z+1/4)", "-F 4 2 3 (1 2 3)"},
      {" P 31 2\" (x,y,z+1/6)", " P 31 2\" (0 0 2)"},
      {"-I 4bd 2c 3 (x-1/12,y,z)", "-I 4bd 2c 3 (-1 0 0)"},
      {"P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)", " C 4 2"},
      {"-P 4 2 (1/2*x+1/2*y,-1/2*x+1/2*y,z)", "-C 4 2"},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.first + " / " + p.second);
    const OpSet extended = GroupOfHallSymbol(p.first);
    EXPECT_FALSE(extended.empty());
    EXPECT_EQ(extended, GroupOfHallSymbol(p.second));
  }
}

// A group in a basis no table setting uses is described by an extended Hall
// symbol that reads back into it, with its operations as given and a line in
// place of the named axes.
TEST(ExtendedHallSymbol, UnnamedBasisIsDescribedInItsOwnOperations) {
  const std::string given = "-F 4 2 3 (-x+y+z,x-y+z,x+y-z)";
  const CliResult r = RunCli({"-Hall", given, "-AllXYZ"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const std::string description = Description(r);
  const std::string hall = LineStartingWith(description, "Hall Symbol  ").substr(13);
  EXPECT_EQ(GroupOfHallSymbol(hall), ListedGroup(r));
  EXPECT_EQ(ListedGroup(r).size(), 48u);  // a primitive cell of the F lattice
  EXPECT_NE(LineStartingWith(description, "No named axes"), "");
  EXPECT_EQ(LineStartingWith(description, "Unique Axis"), "");
  EXPECT_EQ(LineStartingWith(description, "s.i.Vector"), "");
  EXPECT_EQ(LineStartingWith(description, "Point Group  "), "Point Group  m-3m");
  EXPECT_EQ(LineStartingWith(description, "Order P "), "Order P  48");

  // The verbose listing gives each rotation's order and the axis its proper
  // part leaves fixed, without the names that need named axes.
  const CliResult verbose = RunCli({"-Hall", given, "-v"});
  int headers = 0;
  for (const std::string& line : SplitLines(Description(verbose))) {
    int index = 0, order = 0;
    Vec3 u{};
    char rest[80] = {};
    if (std::sscanf(line.c_str(), "(%d) %d [%d %d %d] %79[^\n]", &index, &order, &u[0], &u[1],
                    &u[2], rest) != 6)
      continue;
    ++headers;
    SCOPED_TRACE(line);
    const std::optional<SeitzOp> op = tolvex_cli::ParseTriplet(rest, {"xyz", ", ", false, false});
    ASSERT_TRUE(op.has_value());
    const int sign = order < 0 ? -1 : 1;
    const Vec3 fixed = Times(op->R, u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sign * fixed[i], u[i]);
    EXPECT_EQ(u == Vec3{}, order == 1 || order == -1);
  }
  EXPECT_EQ(headers, 48);
}

// Both options are matched in any case, and what follows is never looked up
// in the table, whatever it begins with.
TEST(OperationList, OptionsInAnyCaseAndListsBeginningWithDigits) {
  const std::string expected = Description(RunCli({"-Ops", "x,y,z; -x,y+1/2,-z"}));
  for (const char* option : {"-ops", "-OPS", "-oPs"})
    EXPECT_EQ(Description(RunCli({option, "x,y,z; -x,y+1/2,-z"})), expected) << option;
  // Line ends separate operations too (the echo line then spans them).
  const CliResult lines = RunCli({"-Ops", "x,y,z\n-x,y+1/2,-z"});
  EXPECT_EQ(lines.Out.substr(lines.Out.find("\nSpace Group") + 1), expected);
  const CliResult digits = RunCli({"-Ops", "1/2+X, 1/2+Y, Z"});
  ASSERT_EQ(digits.Status, 0) << digits.Err;
  EXPECT_EQ(SplitLines(Description(digits)).at(0), "Hall Symbol   C 1");
}

// Every failure: one message on standard error, status 1, and nothing of a
// description on standard output.
TEST(OperationList, BadInputEndsWithOneMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"-Ops", "x,y"}, "Error: Operation \"x,y\": expected three coordinates"},
      {{"-Ops", "x,y,z; 2x,y,z"}, "Error: Operation \"2x,y,z\": the rotation part has determinant 2"},
      {{"-Ops", "x,y,z; x+y,y,z"}, "Error: Operation \"x+y,y,z\": the rotation part is of no crystallographic order"},
      {{"-Ops", "x+1/8,y,z"}, "Error: Operation \"x+1/8,y,z\": the translation 1/8 is not a multiple of 1/12 (translations are held in twelfths)"},
      {{"-Ops", "x,y,z+0.3"}, "the translation 0.3 is not a multiple of 1/12"},
      {{"-Ops", ""}, "Error: The list of operations is empty"},
      {{"-Ops", " ; ; "}, "Error: The list of operations is empty"},
      {{"-Ops", "-y,x,z; -y,x-y,z"}, "an infinite set"},
      {{"-Ops", "x+1/12,y,z; x,y+1/12,z; x,y,z+1/12; -x,-y,-z"}, "more than 192 operations"},
      {{"-Read", "/nonexistent/structure.cif"}, "does not exist"},
      {{"-Read", "/"}, "Error: Cannot read"},
      {{"-Ops", "x,y,z", "-Standard", "-Ops", "x,y"}, "Error: Operation \"x,y\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args, " | "));
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.Status, 1);
    const std::vector<std::string> err = SplitLines(r.Err);
    ASSERT_EQ(err.size(), 1u) << r.Err;
    EXPECT_EQ(err[0].rfind("tolvex: Error", 0), 0u) << err[0];
    EXPECT_NE(err[0].find(c.message), std::string::npos) << err[0];
    if (c.args.size() <= 2) {
      EXPECT_EQ(Description(r), "");
    } else {
      EXPECT_EQ(LineStartingWith(Description(r), "Setting B:"), "");
    }
  }
}

// An extended Hall symbol that fails is marked as a Hall symbol is, and the
// plain symbol's errors stay what they were.
TEST(ExtendedHallSymbol, ErrorsAreMarkedInTheSymbol) {
  struct Case {
    const char* symbol;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"P 4 2 (x-y,x+y,z)", "Error: A unit translation of the new basis is not a lattice translation"},
      {"P 4 2 (x,y,z*2)", "Error: Illegal character in operator"},
      {"P 4 2 (x,x,z)", "Error: Operator is singular"},
      {"P 2 (0 0 x)", "Error: Illegal origin shift value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    const CliResult r = RunCli({"-Hall", c.symbol});
    EXPECT_EQ(r.Status, 1);
    const std::vector<std::string> lines = SplitLines(Description(r));
    ASSERT_EQ(lines.size(), 3u) << r.Out;
    EXPECT_EQ(lines[0], std::string("    ") + c.symbol);
    EXPECT_EQ(lines[1].back(), '^');
    EXPECT_EQ(lines[2].rfind(c.message, 0), 0u) << lines[2];
  }
}

}  // namespace

namespace {

// The primitive cell of Fm-3m that -AllXYZ lists for an extended Hall symbol.
std::string PrimitiveFm3mList(const std::string& operatorText) {
  return Joined(AllXYZLines(Description(RunCli({"-Hall", "-F 4 2 3 (" + operatorText + ")", "-AllXYZ"}))),
                ";");
}

// Two settings of one group compared and verified, whichever of them is in a
// basis without named axes; the cell of such a basis is carried as given.
TEST(OperationList, TwoSettingsInAnyBasesVerify) {
  const std::string primitive = PrimitiveFm3mList("-x+y+z,x-y+z,x+y-z");
  const std::string other = PrimitiveFm3mList("x+y-z,-x+y+z,x-y+z");
  struct Case {
    std::vector<std::string> args;
    std::string cellB;
  };
  // a/sqrt(2) and 60 degrees: the primitive cell of a face-centred cubic cell.
  const std::vector<Case> cases = {
      {{"-Hall", "-F 4 2 3", "-Ops", primitive, "-Verify", "-UnitCell=4"},
       "Setting B UnitCell  2.82843 2.82843 2.82843 60 60 60"},
      {{"-Ops", primitive, "-Hall", "-F 4 2 3", "-Verify",
        "-UnitCell=2.8284271247461903 2.8284271247461903 2.8284271247461903 60 60 60"},
       "Setting B UnitCell  4 4 4 90 90 90"},
      {{"-Ops", primitive, "-Ops", other, "-Verify"}, ""},
      {{"-Ops", primitive, "-VolA", "225", "-Verify", "-v", "-XYZ", "-hklList"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args, " | "));
    const CliResult r = RunCli(c.args);
    ASSERT_EQ(r.Status, 0) << r.Err << r.Out;
    EXPECT_EQ(r.Err, "");
    const std::string description = Description(r);
    EXPECT_EQ(Occurrences(description, "Verify O.K."), 3) << description;
    EXPECT_EQ(Occurrences(description, "Error"), 0);
    if (!c.cellB.empty()) {
      EXPECT_EQ(LineStartingWith(description, "Setting B UnitCell"), c.cellB);
    }
  }
}

// The exports of a basis without named axes write the group as given: the
// Shelx cards (every operation on a primitive lattice) regenerate it.
TEST(OperationList, ExportsOfAnUnnamedBasisRegenerateTheGroup) {
  const std::string primitive = PrimitiveFm3mList("-x+y+z,x-y+z,x+y-z");
  const CliResult listed = RunCli({"-Ops", primitive, "-AllXYZ"});
  const CliResult r =
      RunCli({"-Ops", primitive, "-Shelx", "-Schakal", "-Maple", "-hklList", "-v", "-XYZ"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const tolvex_cli::TripletStyle shelx = {"XYZ", ", ", true, true};
  std::vector<SeitzOp> cards = {tolvex_cli::Identity()};
  for (const std::string& line : SplitLines(Description(r))) {
    if (line.rfind("SYMM ", 0) != 0) continue;
    const std::optional<SeitzOp> op = tolvex_cli::ParseTriplet(line.substr(5), shelx);
    ASSERT_TRUE(op.has_value()) << line;
    cards.push_back(*op);
  }
  EXPECT_EQ(LineStartingWith(Description(r), "LATT"), "LATT -1");
  EXPECT_EQ(tolvex_cli::Closure(cards), ListedGroup(listed));
  EXPECT_EQ(ListedGroup(listed).size(), 48u);
}

// One line of the verbose hkl listing: absent or present, the multiplicity,
// the restricted phase in twelfths (-1 for none) and the s.i. mark.
struct ListedReflection {
  bool Absent;
  int Multiplicity;
  int Phase;
  bool Seminvariant;
};

std::map<Vec3, ListedReflection> ListedReflections(const std::string& description) {
  std::map<Vec3, ListedReflection> listed;
  bool inside = false;
  for (const std::string& line : SplitLines(description)) {
    if (line == ">Begin hklList" || line == ">End hklList") {
      inside = line == ">Begin hklList";
      continue;
    }
    if (!inside) continue;
    Vec3 h{};
    ListedReflection r{false, 0, -1, false};
    EXPECT_EQ(std::sscanf(line.c_str() + 1, "%d %d %d %d", &h[0], &h[1], &h[2], &r.Multiplicity), 4)
        << line;
    r.Absent = line.find('(') != std::string::npos;
    const std::size_t phase = line.find("/12");
    if (phase != std::string::npos) r.Phase = std::stoi(line.substr(phase - 2, 2));
    r.Seminvariant = line.find("s.i.") != std::string::npos;
    listed[h] = r;
  }
  return listed;
}

int Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

int Twelfths(int n) { return ((n % 12) + 12) % 12; }

// What the symmetry says of a reflection does not depend on the basis it is
// written in: every reflection of the listing of a table setting in a random
// basis (mostly one without named axes) agrees with the corresponding one of
// the setting's own listing, or with one equivalent to it there. Indices go
// with the inverse of the coordinates: with x' = Q (x + s), h = h' Q; the
// phase of h' is that of h plus 2 pi h.s, and that of h R is that of h less
// 2 pi h.t for an operation (R, t) of the group.
TEST(OperationList, ReflectionsAgreeWithTheTableSettingInAnyBasis) {
  std::mt19937 random(20261223);
  for (const tolvex::TabSgNameRow& row : tolvex::SettingRows()) {
    SCOPED_TRACE(tolvex::RowKey(&row) + " " + row.HallSymbol);
    const OpSet table = GroupOfHallSymbol(row.HallSymbol);
    const tolvex_cli::Centring* centring = tolvex_cli::CentringOfHallSymbol(row.HallSymbol);
    ASSERT_NE(centring, nullptr);
    const CoordinateChange change = RandomChange(random, *centring);
    std::vector<std::string> triplets;
    for (const SeitzOp& op : table) triplets.push_back(TripletText(Transformed(op, change)));
    const std::string list = Joined(triplets, ";");
    SCOPED_TRACE(list);
    const CliResult given = RunCli({"-Ops", list, "-v", "-hklList"});
    ASSERT_EQ(given.Status, 0) << given.Err;
    const std::map<Vec3, ListedReflection> own =
        ListedReflections(Description(RunCli({"-Hall", row.HallSymbol, "-v", "-hklList"})));
    bool anyCompared = false;
    for (const auto& [hGiven, reflection] : ListedReflections(Description(given))) {
      Vec3 h{};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) h[j] += hGiven[i] * change.Q[3 * i + j];
      // The first equivalent of h, h R or -h R, that the setting's own listing holds.
      for (const SeitzOp& op : table) {
        Vec3 hR{};
        for (int j = 0; j < 3; ++j)
          for (int i = 0; i < 3; ++i) hR[j] += h[i] * op.R[3 * i + j];
        const int signs[] = {1, -1};
        const std::map<Vec3, ListedReflection>::const_iterator found = [&] {
          for (int sign : signs) {
            const auto at = own.find({sign * hR[0], sign * hR[1], sign * hR[2]});
            if (at != own.end()) return at;
          }
          return own.end();
        }();
        if (found == own.end()) continue;
        const int sign = found->first == hR ? 1 : -1;
        const ListedReflection& expected = found->second;
        SCOPED_TRACE(std::to_string(hGiven[0]) + " " + std::to_string(hGiven[1]) + " " +
                     std::to_string(hGiven[2]));
        EXPECT_EQ(reflection.Absent, expected.Absent);
        EXPECT_EQ(reflection.Multiplicity, expected.Multiplicity);
        if (!reflection.Absent) {
          EXPECT_EQ(reflection.Seminvariant, expected.Seminvariant);
          const int phase = expected.Phase < 0 ? -1
                                               : Twelfths(sign * expected.Phase + 2 * Dot(h, op.T) +
                                                          2 * Dot(h, change.Shift));
          EXPECT_EQ(reflection.Phase, phase);
        }
        anyCompared = true;
        break;
      }
    }
    EXPECT_TRUE(anyCompared);
  }
}

}  // namespace
