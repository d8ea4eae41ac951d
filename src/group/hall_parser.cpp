// Reading a Hall symbol: centre mark, lattice letter, generators (order, axis,
// translations) and origin shift; every error names the character to mark.
#include "group/hall_parser.h"

#include <cctype>

#include "core/rotation_axes.h"
#include "data/hall_translations.h"
#include "group/rotation_index.h"

namespace tolvex {

namespace {

// Token classes of the generator phase, in rising rank. Within one generator
// the ranks rise, except that translations may follow one another.
constexpr int TokenBlank = 0;
constexpr int TokenMinus = 1;
constexpr int TokenOrder = 2;
constexpr int TokenAxisLetter = 3;
constexpr int TokenAxisSymbol = 4;
constexpr int TokenTranslation = 5;
constexpr int TokenParenthesis = 6;
constexpr int TokenInvalid = -1;

constexpr int ShiftGroupClosed = 4;

struct ParseState {
  int Phase = 1;  // 1 before the lattice letter, 2 generators, 3 origin shift
  bool LatticeRead = false;
  bool MinusSeen = false;
  int PreviousToken = TokenBlank;
  bool Pending = false;
  HallGenerator Generator{};
  int FinishedCount = 0;
  int PreviousOrder = 0;
  char PreviousAxisLetter = 0;
  int ShiftCount = 0;
  bool ShiftMinus = false;
  // The list changes only through the closure while the symbol is read.
  RotationIndex Index;
};

void BeginGenerator(HallGenerator& generator) {
  generator.Improper = 0;
  generator.Order = 1;
  generator.AxisLetter = 0;
  generator.AxisSymbol = 0;
  generator.Screw = 0;
  generator.SeitzMx = RTMx{{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}};
}

const Vec3* FindHallTranslation(int c) {
  for (const HallTranslation& row : HallTranslationRows()) {
    if (row.Letter == c) return &row.Vector;
  }
  return nullptr;
}

// The axis a generator means when none is written. The first generator is
// about c. A twofold after a twofold or fourfold is along a; after a threefold
// or sixfold it is the face diagonal perpendicular to that axis. A threefold
// after the first generator is along the body diagonal.
void ApplyDefaultAxis(ParseState& state) {
  HallGenerator& g = state.Generator;
  if (g.AxisLetter != 0) return;
  if (state.FinishedCount == 0) {
    g.AxisLetter = 'z';
  } else if (g.Order == 2) {
    if (state.PreviousOrder == 2 || state.PreviousOrder == 4) {
      g.AxisLetter = 'x';
    } else if (state.PreviousOrder == 3 || state.PreviousOrder == 6) {
      g.AxisLetter = state.PreviousAxisLetter;
      if (g.AxisSymbol == 0) g.AxisSymbol = '\'';
    }
  } else if (g.Order == 3 && g.AxisSymbol == 0) {
    g.AxisSymbol = '*';
  }
}

int AxisIndex(char axisLetter) { return axisLetter == 'x' ? 0 : axisLetter == 'y' ? 1 : 2; }

// Turns the pending generator into a Seitz matrix and adds it with closure.
// 0 on success, -1 with the message in status.
int FinishGenerator(ParseState& state, Tolvex& group, Status& status) {
  HallGenerator& g = state.Generator;
  ApplyDefaultAxis(state);
  state.PreviousOrder = g.Order;
  state.PreviousAxisLetter = g.AxisLetter;

  if (!MakeGeneratorRotMx(g)) {
    RecordSgError(status, "Error: Illegal generator or need explicit axis symbol");
    return -1;
  }
  if (g.Screw != 0) {
    // A screw subscript is only defined along a lattice axis.
    if (g.AxisSymbol != 0 || g.AxisLetter == 0) {
      RecordSgError(status, "Error: Screw for non-principal direction");
      return -1;
    }
    g.SeitzMx.T[AxisIndex(g.AxisLetter)] += g.Screw * STBF / g.Order;
  }
  for (int& component : g.SeitzMx.T) component = PositiveRemainder(component, STBF);

  if (ExpandSeitzMx(group, state.Index, g.SeitzMx, status) < 0) return -1;
  if (group.LatticeStatus == -1 &&
      ExpandLatticeTr(group, state.Index, *group.Lattice, status) < 0)
    return -1;
  ++state.FinishedCount;
  state.Pending = false;
  return 0;
}

// Phase 1: blanks, the optional centre mark and the lattice letter.
// 0 to go on, -1 on error.
int ReadLatticePart(ParseState& state, Tolvex& group, int c, Status& status) {
  if (c == ' ') return 0;
  if (c == '-' && !state.MinusSeen) {
    state.MinusSeen = true;
    return ExpandInversion(group, state.Index, status) < 0 ? -1 : 0;
  }
  const LatticeTr* lattice = FindLatticeTr(std::toupper(c));
  if (lattice == nullptr) {
    RecordSgError(status, "Error: Illegal lattice code");
    return -1;
  }
  if (ExpandLatticeTr(group, state.Index, *lattice, status) < 0) return -1;
  state.LatticeRead = true;
  state.Phase = 2;
  state.Pending = false;
  state.PreviousToken = TokenBlank;
  return 0;
}

// Classifies one character of the generator phase. A digit lower than the
// pending generator's order is its screw subscript and is stored at once.
int ClassifyGeneratorChar(ParseState& state, int c, Status& status) {
  if (FindHallTranslation(c) != nullptr) return TokenTranslation;
  switch (c) {
    case ' ':
      return TokenBlank;
    case '-':
      return TokenMinus;
    case 'x':
    case 'y':
    case 'z':
      return TokenAxisLetter;
    case '\'':
    case '"':
    case '*':
      return TokenAxisSymbol;
    case '(':
      return TokenParenthesis;
    default:
      break;
  }
  if (c >= '1' && c <= '6') {
    const int digit = c - '0';
    HallGenerator& g = state.Generator;
    if (state.Pending && g.Order > digit && g.Screw == 0 && g.AxisSymbol == 0) {
      g.Screw = digit;
      return TokenTranslation;
    }
    if (digit == 5) {
      RecordSgError(status, "Error: Illegal 5-fold rotation");
      return TokenInvalid;
    }
    return TokenOrder;
  }
  RecordSgError(status, "Error: Illegal character in Hall symbol");
  return TokenInvalid;
}

bool TokenEndsGenerator(const ParseState& state, int token) {
  if (token == TokenBlank || token == TokenParenthesis) return true;
  if (token == TokenAxisLetter && state.PreviousToken == TokenAxisSymbol &&
      state.Generator.AxisLetter == 0)
    return false;
  if (token < state.PreviousToken) return true;
  return token == state.PreviousToken && token != TokenTranslation;
}

// Phase 2: one character of the generators. Returns 0 to go on, or the
// position to mark after an error.
int ReadGeneratorPart(ParseState& state, Tolvex& group, int c, int position, Status& status) {
  c = std::tolower(c);
  if (c == 'q') c = '\'';
  if (c == '+') c = '"';
  const int token = ClassifyGeneratorChar(state, c, status);
  if (token == TokenInvalid) return position;

  if (state.Pending && TokenEndsGenerator(state, token) &&
      FinishGenerator(state, group, status) < 0)
    return position - 1;

  if (token == TokenParenthesis) {
    state.Phase = 3;
  } else if (token != TokenBlank) {
    HallGenerator& g = state.Generator;
    if (!state.Pending) {
      BeginGenerator(g);
      state.Pending = true;
    }
    if (token == TokenMinus) {
      g.Improper = 1;
    } else if (token == TokenOrder) {
      g.Order = c - '0';
    } else if (token == TokenAxisLetter) {
      g.AxisLetter = static_cast<char>(c);
    } else if (token == TokenAxisSymbol) {
      g.AxisSymbol = static_cast<char>(c);
    } else if (const Vec3* vector = FindHallTranslation(c)) {
      for (int k = 0; k < 3; ++k) g.SeitzMx.T[k] += (*vector)[k];
    }
  }
  state.PreviousToken = token;
  return 0;
}

// Phase 3: one character of the origin shift, each digit one value in
// twelfths. The end of the text closes the group. 0 to go on, -1 on error.
int ReadOriginShiftPart(ParseState& state, Tolvex& group, int c, bool atEnd, Status& status) {
  if (state.ShiftCount == ShiftGroupClosed) {
    RecordSgError(status, "Error: Too much origin shift values");
    return -1;
  }
  if (atEnd) c = ')';
  if (c == ' ') return 0;
  if (c == ')') {
    if (state.ShiftCount != 3) {
      RecordSgError(status, "Error: Missing origin shift values");
      return -1;
    }
    state.ShiftCount = ShiftGroupClosed;
    state.Phase = 2;
    state.PreviousToken = TokenBlank;
    return 0;
  }
  if (c == '-') {
    if (state.ShiftMinus) {
      RecordSgError(status, "Error: Illegal origin shift value");
      return -1;
    }
    state.ShiftMinus = true;
    return 0;
  }
  if (c >= '0' && c <= '6') {
    if (state.ShiftCount == 3) {
      RecordSgError(status, "Error: Too much origin shift values");
      return -1;
    }
    const int value = c - '0';
    group.OriginShift[state.ShiftCount++] = state.ShiftMinus ? -value : value;
    state.ShiftMinus = false;
    return 0;
  }
  RecordSgError(status, "Error: Illegal origin shift value");
  return -1;
}

}  // namespace

int MakeGeneratorRotMx(HallGenerator& generator) {
  int symbol = 0;
  int turns = 0;
  if (generator.Order == 1) {
    symbol = '.';
  } else if (generator.AxisSymbol == '*') {
    symbol = '*';
  } else {
    symbol = generator.AxisSymbol != 0 ? generator.AxisSymbol : '=';
    switch (generator.AxisLetter) {
      case 'x':
        turns = 1;
        break;
      case 'y':
        turns = 2;
        break;
      case 'z':
        turns = 0;
        break;
      default:
        return 0;
    }
  }

  const RotationAxisRow* found = nullptr;
  bool inOrder = false;
  for (const RotationAxisRow& row : RotationAxisRows()) {
    if (row.Order != generator.Order) {
      if (inOrder) break;
      continue;
    }
    inOrder = true;
    if (row.DirCode == symbol) {
      found = &row;
      break;
    }
  }
  if (found == nullptr) return 0;

  RotMx R = generator.Improper ? NegatedRotation(found->Rotation) : found->Rotation;
  for (int t = 0; t < turns; ++t) ConjugateRotation(R, CyclicExchange, InvCyclicExchange);
  generator.SeitzMx.R = R;
  return 1;
}

int ReadHallSymbol(const char* text, Tolvex& group, Status& status) {
  ParseState state;
  BuildRotationIndex(group, state.Index);
  for (int position = 1;; ++position) {
    const bool atEnd = text[position - 1] == '\0';
    int c = static_cast<unsigned char>(text[position - 1]);
    if (c == '_' || c == '.' || c == '\t' || atEnd) c = ' ';

    if (state.Phase == 1) {
      if (ReadLatticePart(state, group, c, status) < 0) return position;
    } else if (state.Phase == 2) {
      const int mark = ReadGeneratorPart(state, group, c, position, status);
      if (mark != 0) return mark;
    } else if (ReadOriginShiftPart(state, group, c, atEnd, status) < 0) {
      return position;
    }

    if (atEnd) {
      if (!state.LatticeRead) RecordSgError(status, "Error: Lattice type not specified");
      return position;
    }
  }
}

}  // namespace tolvex
