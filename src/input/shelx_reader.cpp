// Reading the symmetry of a SHELX instruction or result file (.ins, .res):
// the CELL, LATT and SYMM cards, and a space-group name in the title.
#include "input/shelx_reader.h"

#include <array>
#include <string>
#include <vector>

#include "input/measured_number.h"
#include "input/text_scan.h"

namespace tolvex {

namespace {

// The centring translations of LATT 1 to 7 as operations: P, I, R in the
// obverse setting on hexagonal axes, F, A, B, C; null after the last.
constexpr std::array<std::array<const char*, 3>, 7> CentringTriplets = {{
    {},
    {"x+1/2,y+1/2,z+1/2"},
    {"x+2/3,y+1/3,z+1/3", "x+1/3,y+2/3,z+2/3"},
    {"x,y+1/2,z+1/2", "x+1/2,y,z+1/2", "x+1/2,y+1/2,z"},
    {"x,y+1/2,z+1/2"},
    {"x+1/2,y,z+1/2"},
    {"x+1/2,y+1/2,z"},
}};

constexpr int CellValues = 7;  // the wavelength, then a, b, c, alpha, beta, gamma

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsWhiteSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsWhiteSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// One instruction: its name, what follows it, and the line it began on.
struct Card {
  std::string Name;
  std::string Rest;
  int Line = 0;
};

// Comments after '!' go; a line that ends in '=' goes on in the next one.
// Titles and remarks are kept whole, and lines that open with a blank
// (outside a continuation) belong to no card.
std::vector<Card> ReadCards(std::string_view text) {
  std::vector<Card> cards;
  bool continued = false;
  int line = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line;
    const std::vector<std::string_view> rawWords = Words(raw);
    const std::string first = rawWords.empty() ? std::string() : UpperCase(rawWords.front());
    const bool whole = !continued && (first == "TITL" || first == "REM");
    std::string_view content = TrimWhiteSpace(whole ? raw : raw.substr(0, raw.find('!')));
    const bool continues = !whole && !content.empty() && content.back() == '=';
    if (continues) content.remove_suffix(1);
    bool extended = false;
    if (continued) {
      cards.back().Rest += ' ';
      cards.back().Rest += std::string(TrimWhiteSpace(content));
      extended = true;
    } else if (!content.empty() && !IsWhiteSpace(raw.front())) {
      const std::string_view name = Words(content).front();
      cards.push_back(
          {UpperCase(name), std::string(TrimWhiteSpace(content.substr(name.size()))), line});
      extended = true;
    }
    continued = continues && extended;
  }
  return cards;
}

// A space-group name as SHELXL writes it into the title, "TITL x in
// P2(1)/c": the word after the last "in", when it is a lattice letter followed
// only by the digits, marks and lower-case letters of a symbol.
std::string NameInTitle(std::string_view title) {
  const std::vector<std::string_view> words = Words(title);
  for (std::size_t i = words.size(); i-- > 1;) {
    if (UpperCase(words[i - 1]) != "IN") continue;
    const std::string_view name = words[i];
    if (name.size() < 2 || std::string_view("PABCFIR").find(name.front()) == std::string_view::npos)
      return std::string();
    for (char c : name.substr(1))
      if (std::string_view("0123456789()/-abcdemn").find(c) == std::string_view::npos)
        return std::string();
    return std::string(name);
  }
  return std::string();
}

void Fail(Status& status, const Card& card, const std::string& what) {
  RecordSgError(status, "Error: SHELX line " + std::to_string(card.Line) + ": " + what);
}

std::optional<CellParameters> ReadCell(const Card& card, Status& status) {
  const std::vector<std::string_view> words = Words(card.Rest);
  if (words.size() != CellValues) {
    Fail(status, card, "CELL needs the wavelength and the six cell parameters");
    return std::nullopt;
  }
  CellParameters cell{};
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::optional<double> value = ReadMeasuredNumber(words[i]);
    if (!value) {
      Fail(status, card, "CELL value \"" + std::string(words[i]) + "\" is not a number");
      return std::nullopt;
    }
    cell[i - 1] = *value;
  }
  return cell;
}

// The lattice type 1..7 with its sign, or 0 after recording a message.
int ReadLatticeType(const Card& card, Status& status) {
  const std::vector<std::string_view> words = Words(card.Rest);
  if (words.size() == 1) {
    const std::string_view word = words.front();
    const bool negative = word.front() == '-';
    const std::string_view digits = negative ? word.substr(1) : word;
    if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '7')
      return negative ? -(digits[0] - '0') : digits[0] - '0';
  }
  Fail(status, card, "LATT needs one lattice type from 1 to 7 or -1 to -7");
  return 0;
}

}  // namespace

FileContent ReadShelxContent(std::string_view text, Status& status) {
  FileContent content;
  content.Kind = FileKind::Shelx;
  content.Triplets.push_back({"x,y,z", 0});
  int lattice = 1;
  int latticeLine = 0;
  bool cellSeen = false;
  bool titleSeen = false;
  for (const Card& card : ReadCards(text)) {
    if (card.Name == "END") break;
    if (card.Name == "TITL" && !titleSeen) {
      titleSeen = true;
      content.Names.HermannMauguin = NameInTitle(card.Rest);
    } else if (card.Name == "CELL") {
      if (cellSeen) Fail(status, card, "a second CELL card");
      cellSeen = true;
      content.Cell = ReadCell(card, status);
    } else if (card.Name == "LATT") {
      if (latticeLine != 0) Fail(status, card, "a second LATT card");
      latticeLine = card.Line;
      lattice = ReadLatticeType(card, status);
    } else if (card.Name == "SYMM") {
      if (card.Rest.empty()) Fail(status, card, "SYMM without an operation");
      content.Triplets.push_back({card.Rest, card.Line});
    }
    if (Failed(status)) return FileContent{};
  }
  const int type = lattice < 0 ? -lattice : lattice;
  for (const char* centring : CentringTriplets[static_cast<std::size_t>(type - 1)])
    if (centring != nullptr) content.Triplets.push_back({centring, latticeLine});
  if (lattice > 0) content.Triplets.push_back({"-x,-y,-z", latticeLine});
  return content;
}

}  // namespace tolvex
