// Crystal system, unique axis and point group of a completed group, its
// generator list, and the rebuilding of its Hall symbol from those generators.
#include "group/classification.h"

#include <array>
#include <cstdlib>

#include "data/group_names.h"
#include "data/hall_translations.h"
#include "data/origin_shift_steps.h"

namespace tolvex {

namespace {

// Digits of a Hall symbol are written by their value from this string.
constexpr const char* HallDigits = "0123456";

// The inversion at the origin when the list holds it explicitly, else -1.
int FindInversion(const Tolvex& group, Status& status) {
  return FindOperationIndex(group, -1, 1, 'o', '.', status);
}

int Determinant(const Tolvex& group, int index) {
  return RotationDeterminant(group.ListSeitzMx[index].R);
}

bool IsZeroVector(const Vec3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// The crystal system from the number of distinct rotation axes of each order
// (count[n] for an n-fold); a group whose counts fit no system gets 0.
int SystemFromAxisCounts(const std::array<int, 7>& count) {
  if (count[3] == 4) return XS_Cubic;
  if (count[3] > 1) return XS_Unknown;
  if (count[6] == 1) return XS_Hexagonal;
  if (count[6] > 1) return XS_Unknown;
  if (count[3] == 1) return XS_Trigonal;
  if (count[4] == 1) return XS_Tetragonal;
  if (count[4] > 1) return XS_Unknown;
  if (count[2] > 2) return XS_Orthorhombic;
  if (count[2] > 0) return XS_Monoclinic;
  if (count[1] > 0) return XS_Triclinic;
  return XS_Unknown;
}

// The operation that defines the unique axis of the system, -1 when it is
// missing. The flag tells whether the system has a principal rotation axis.
int FindPrincipalOperation(const Tolvex& group, int system, int exact, bool& principalAxis,
                           Status& status) {
  principalAxis = false;
  switch (system) {
    case XS_Monoclinic:
      return FindOperationIndex(group, 2, exact, 0, '=', status);
    case XS_Tetragonal:
      principalAxis = true;
      return FindOperationIndex(group, 4, exact, 0, '=', status);
    case XS_Trigonal: {
      principalAxis = true;
      const int alongLattice = FindOperationIndex(group, 3, exact, 0, '=', status);
      return alongLattice >= 0 ? alongLattice : FindOperationIndex(group, 3, exact, 0, '*', status);
    }
    case XS_Hexagonal:
      principalAxis = true;
      return FindOperationIndex(group, 6, exact, 0, '=', status);
    case XS_Cubic: {
      const int fourfold = FindOperationIndex(group, 4, exact, 0, '=', status);
      principalAxis = fourfold >= 0;
      return fourfold;
    }
    default:
      return -1;
  }
}

// On hexagonal axes with the threefold along z the obverse rhombohedral
// centring is R and the reverse one T; the cyclic exchange of the axes carries
// that pair to S and R along y and to T and S along x.
int RhombohedralSetting(int principalAxis, int latticeCode) {
  int obverse = 0;
  int reverse = 0;
  if (principalAxis == 'z') {
    obverse = 'R';
    reverse = 'T';
  } else if (principalAxis == 'y') {
    obverse = 'S';
    reverse = 'R';
  } else if (principalAxis == 'x') {
    obverse = 'T';
    reverse = 'S';
  }
  if (obverse != 0 && latticeCode == obverse) return AI_Obverse;
  if (reverse != 0 && latticeCode == reverse) return AI_Reverse;
  return AI_Unknown;
}

// The generators picked so far, in the order in which they will be spelled.
struct GeneratorPick {
  std::array<int, 4> Index{};
  int Count = 0;
  void Add(int index) {
    if (index >= 0 && Count < static_cast<int>(Index.size())) Index[Count++] = index;
  }
};

// The twofold perpendicular to a threefold or sixfold axis: along [1-10]
// (apostrophe) in preference to [110] (double quote). fromApostrophe tells
// which of the two was found.
int FindSecondaryTwofold(const Tolvex& group, int exact, bool& fromApostrophe, Status& status) {
  fromApostrophe = true;
  const int apostrophe = FindOperationIndex(group, 2, exact, 0, '\'', status);
  if (apostrophe >= 0) return apostrophe;
  fromApostrophe = false;
  return FindOperationIndex(group, 2, exact, 0, '"', status);
}

// Each of the routines below picks the generators of one crystal system and
// returns the point-group code, or -1 when a required generator is missing.

// The identity, or the inversion when the list holds it.
int PickTriclinic(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                  Status& status) {
  pick.Add(exact ? FindInversion(group, status)
                 : FindOperationIndex(group, 1, exact, 'o', '.', status));
  return centric ? PG_Bar1 : PG_1;
}

int PickMonoclinic(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                   Status& status) {
  const int twofold = FindOperationIndex(group, 2, exact, 0, '=', status);
  if (twofold < 0) return -1;
  pick.Add(twofold);
  if (centric) return PG_2_m;
  return Determinant(group, twofold) == -1 ? PG_m : PG_2;
}

int PickOrthorhombic(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                     Status& status) {
  pick.Add(FindOperationIndex(group, 2, exact, 'z', '=', status));
  pick.Add(FindOperationIndex(group, 2, exact, 'x', '=', status));
  if (pick.Count < 2) pick.Add(FindOperationIndex(group, 2, exact, 'y', '=', status));
  if (pick.Count != 2) return -1;
  if (centric) return PG_mmm;
  const bool mirror = Determinant(group, pick.Index[0]) == -1 || Determinant(group, pick.Index[1]) == -1;
  return mirror ? PG_mm2 : PG_222;
}

int PickTetragonal(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                   Status& status) {
  const int fourfold = FindOperationIndex(group, 4, exact, 0, '=', status);
  if (fourfold < 0) return -1;
  pick.Add(fourfold);
  // The secondary twofold lies along a lattice axis other than the fourfold.
  int twofold = -1;
  for (const int axis : {'x', 'z', 'y'}) {
    if (group.UniqueAxis == axis) continue;
    twofold = FindOperationIndex(group, 2, exact, axis, '=', status);
    if (twofold >= 0) break;
  }
  const bool rotoinversion = Determinant(group, fourfold) == -1;
  if (twofold < 0) {
    if (centric) return PG_4_m;
    return rotoinversion ? PG_Bar4 : PG_4;
  }
  pick.Add(twofold);
  if (centric) return PG_4_mmm;
  const bool mirror = Determinant(group, twofold) == -1;
  if (rotoinversion) return mirror ? PG_Bar4m2 : PG_Bar42m;
  return mirror ? PG_4mm : PG_422;
}

int PickTrigonal(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                 Status& status) {
  int threefold = FindOperationIndex(group, 3, exact, 0, '=', status);
  const bool bodyDiagonal = threefold < 0;
  if (bodyDiagonal) threefold = FindOperationIndex(group, 3, exact, 0, '*', status);
  if (threefold < 0) return -1;
  pick.Add(threefold);
  bool fromApostrophe = false;
  const int twofold = FindSecondaryTwofold(group, exact, fromApostrophe, status);
  if (twofold < 0) return centric ? PG_Bar3 : PG_3;
  pick.Add(twofold);
  const bool mirror = Determinant(group, twofold) == -1;
  if (bodyDiagonal) return centric ? PG_Bar3m : (mirror ? PG_3m : PG_32);
  if (fromApostrophe) return centric ? PG_Bar31m : (mirror ? PG_31m : PG_312);
  return centric ? PG_Bar3m1 : (mirror ? PG_3m1 : PG_321);
}

int PickHexagonal(const Tolvex& group, int exact, bool centric, GeneratorPick& pick,
                  Status& status) {
  const int sixfold = FindOperationIndex(group, 6, exact, 0, '=', status);
  if (sixfold < 0) return -1;
  pick.Add(sixfold);
  const bool rotoinversion = Determinant(group, sixfold) == -1;
  bool fromApostrophe = false;
  const int twofold = FindSecondaryTwofold(group, exact, fromApostrophe, status);
  if (twofold < 0) {
    if (centric) return PG_6_m;
    return rotoinversion ? PG_Bar6 : PG_6;
  }
  pick.Add(twofold);
  if (centric) return PG_6_mmm;
  const int det = Determinant(group, twofold);
  // With -6 the orientation of the mirrors tells -62m from -6m2: a mirror
  // normal to [1-10], or a twofold along [110], makes -62m.
  if (rotoinversion) return det == (fromApostrophe ? -1 : 1) ? PG_Bar62m : PG_Bar6m2;
  return det == -1 ? PG_6mm : PG_622;
}

int PickCubic(const Tolvex& group, int exact, bool centric, GeneratorPick& pick, Status& status) {
  int first = FindOperationIndex(group, 4, exact, 'z', '=', status);
  const bool noFourfold = first < 0;
  if (noFourfold) first = FindOperationIndex(group, 2, exact, 'z', '=', status);
  const int twofold = FindOperationIndex(group, 2, exact, 'x', '=', status);
  const int threefold = FindOperationIndex(group, 3, exact, 'o', '*', status);
  if (first < 0 || twofold < 0 || threefold < 0) return -1;
  pick.Add(first);
  pick.Add(twofold);
  pick.Add(threefold);
  if (noFourfold) return centric ? PG_m3 : PG_23;
  if (centric) return PG_m3m;
  return Determinant(group, first) == -1 ? PG_Bar43m : PG_432;
}

// The generator picks by crystal-system code.
using PickGenerators = int (*)(const Tolvex&, int, bool, GeneratorPick&, Status&);
constexpr std::array<PickGenerators, 8> PickBySystem = {
    nullptr,        PickTriclinic, PickMonoclinic, PickOrthorhombic,
    PickTetragonal, PickTrigonal,  PickHexagonal,  PickCubic,
};

// A generator as it will be spelled: its classification and its translation
// expressed for the trial origin shift.
struct SpelledGenerator {
  RotMxInfo Info;
  Vec3 T;
};

// The text under construction, with room beyond the field so that an
// overlong symbol is detected before anything is written into the record.
struct HallText {
  std::array<char, 128> Chars{};
  int Length = 0;
  void Put(char c) {
    if (Length < static_cast<int>(Chars.size()) - 1) Chars[Length++] = c;
  }
  void Truncate(int length) {
    while (Length > length) Chars[--Length] = '\0';
  }
};

// The axis i when the direction is the unit vector along it, else -1.
int UnitAxis(const Vec3& d) {
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 1 && d[(i + 1) % 3] == 0 && d[(i + 2) % 3] == 0) return i;
  }
  return -1;
}

// Writes the translation part of one generator, trying every centring vector
// in turn; false when none lets it be spelled with a screw digit and letters.
bool SpellTranslation(const LatticeTr& lattice, const SpelledGenerator& generator, int order, HallText& text) {
  if (IsLatticeTranslation(lattice, generator.T)) return true;
  const int mark = text.Length;
  for (int v = 0; v < lattice.VectorCount; ++v) {
    text.Truncate(mark);
    Vec3 w;
    for (int i = 0; i < 3; ++i) w[i] = PositiveRemainder(generator.T[i] + lattice.Vectors[v][i], STBF);
    // Screws 3_1, 3_2, 6_1, 6_2, 6_4 and 6_5 have their own digit; twofold,
    // fourfold and 6_3 screws are expressed by the letters.
    const int axis = UnitAxis(generator.Info.AxisDirection);
    if (axis >= 0 && order > 1) {
      const int step = STBF / order;
      const int screw = w[axis] / step;
      if ((screw * step) % 3 != 0) {
        text.Put(HallDigits[screw]);
        w[axis] -= screw * step;
      }
    }
    for (const HallTranslation& letter : HallTranslationRows()) {
      const Vec3& t = letter.Vector;
      if (w[0] >= t[0] && w[1] >= t[1] && w[2] >= t[2]) {
        for (int i = 0; i < 3; ++i) w[i] -= t[i];
        text.Put(letter.Letter);
      }
    }
    if (IsZeroVector(w)) return true;
  }
  text.Truncate(mark);
  return false;
}

// Writes generator k, leaving out the axis and the axis symbol wherever the
// Hall-symbol reader supplies them by default from the generator before.
bool SpellGenerator(const LatticeTr& lattice, const SpelledGenerator* kept, int k, HallText& text) {
  const RotMxInfo& info = kept[k].Info;
  const int order = std::abs(info.Order);
  int axis = info.PrincipalAxis == 'o' ? 0 : info.PrincipalAxis;
  int code = (info.DirCode == '=' || info.DirCode == '.') ? 0 : info.DirCode;
  if (k == 0) {
    if (axis == 'z') axis = 0;
  } else {
    const RotMxInfo& previous = kept[k - 1].Info;
    const int previousOrder = std::abs(previous.Order);
    if (order == 2 && (previousOrder == 2 || previousOrder == 4) && axis == 'x') axis = 0;
    if (order == 2 && (previousOrder == 3 || previousOrder == 6)) {
      if (previous.DirCode == '*' || axis == previous.PrincipalAxis) axis = 0;
      if (code == '\'') code = 0;
    }
    if (order == 3 && code == '*') code = 0;
  }
  text.Put(' ');
  if (info.Order < 0) text.Put('-');
  text.Put(HallDigits[order]);
  if (axis != 0) text.Put(static_cast<char>(axis));
  if (code != 0) text.Put(static_cast<char>(code));
  return SpellTranslation(lattice, kept[k], order, text);
}

}  // namespace

int FindXtalSystem(Tolvex& group, Status& status) {
  group.XtalSystem = XS_Unknown;
  group.UniqueAxis = 0;
  group.UniqueAxisDirCode = 0;
  group.AuxInfo = AI_Unknown;

  // Each axis is counted once: the sense with IsInverse 0 stands for both.
  std::array<int, 7> count{};
  for (int i = 0; i < group.ListSize; ++i) {
    RotMxInfo buffer;
    const RotMxInfo* info = RotMxInfoAt(group, i, buffer, status);
    if (info == nullptr) return XS_Unknown;
    const int order = std::abs(info->Order);
    if (order != 1 && order != 2 && order != 3 && order != 4 && order != 6) {
      RecordSgError(status, "Internal Error: FindXtalSystem(): Corrupt ListRotMxInfo");
      return XS_Unknown;
    }
    if (info->IsInverse == 0) ++count[order];
  }

  // With the centre off the origin both members of every pair +-R are listed.
  bool paired = true;
  if (group.CentreOffOrigin == 1) {
    for (int& n : count) {
      if (n % 2 != 0) paired = false;
      n /= 2;
    }
  }
  int system = paired ? SystemFromAxisCounts(count) : XS_Unknown;

  const int exact = FindInversion(group, status) >= 0 ? 1 : 0;
  bool principalAxis = false;
  const int principal = FindPrincipalOperation(group, system, exact, principalAxis, status);
  const bool needsPrincipal = system == XS_Monoclinic || system == XS_Tetragonal ||
                              system == XS_Trigonal || system == XS_Hexagonal;
  if (principal < 0 && needsPrincipal) system = XS_Unknown;
  if (system == XS_Unknown) {
    RecordSgError(status, "Error: Can't determine crystal system");
    return XS_Unknown;
  }

  if (principal >= 0) {
    RotMxInfo buffer;
    const RotMxInfo* info = RotMxInfoAt(group, principal, buffer, status);
    if (info == nullptr) return XS_Unknown;
    if (system != XS_Cubic) {
      group.UniqueAxis = info->PrincipalAxis;
      group.UniqueAxisDirCode = info->DirCode;
    }
    if (system == XS_Trigonal && info->DirCode == '=')
      group.AuxInfo = RhombohedralSetting(info->PrincipalAxis, group.Lattice->Code);

    // A screw whose advance along its axis is not a multiple of 1/2 (3_1, 3_2,
    // 4_1, 4_3, 6_1, 6_2, 6_4, 6_5) in an acentric primitive group has a
    // mirror image of opposite hand: the group is one of an enantiomorphic pair.
    const RTMx& S = group.ListSeitzMx[principal];
    if (exact == 0 && group.Lattice->Code == 'P' && principalAxis && RotationType(S.R) > 1) {
      const Vec3& d = info->AxisDirection;
      const int advance = S.T[0] * d[0] + S.T[1] * d[1] + S.T[2] * d[2];
      if (advance % 6 != 0) group.AuxInfo = AI_Enantiomorphic;
    }
  }
  group.XtalSystem = system;
  return system;
}

int BuildGeneratorList(Tolvex& group, Status& status) {
  const bool centric = IsCentrosymmetric(group);
  group.PointGroup = PG_Unknown;
  group.GeneratorCount = 0;
  const int inversion = FindInversion(group, status);
  const int exact = inversion >= 0 ? 1 : 0;
  if (group.XtalSystem == XS_Unknown) FindXtalSystem(group, status);

  const int system = group.XtalSystem;
  if (system <= XS_Unknown || system > XS_Cubic) return -1;
  GeneratorPick pick;
  const int pointGroup = PickBySystem[system](group, exact, centric, pick, status);
  if (pointGroup < 0) return -1;
  // An inversion listed explicitly (centre off the origin) is spelled last.
  if (system != XS_Triclinic && inversion >= 0) pick.Add(inversion);

  group.PointGroup = pointGroup;
  group.GeneratorIndex = pick.Index;
  group.GeneratorCount = pick.Count;
  return 0;
}

int BuildHSym(Tolvex& group, Status& status) {
  if (group.GeneratorCount == 0) {
    RecordSgError(status, "Internal Error: BuildHSym(): Empty generator list");
    return -1;
  }
  const Vec3& V = group.OriginShift;

  // Each generator's translation as seen from the shifted origin:
  // T' = R V - V + T. An inversion that lands on the new origin is only the
  // centre mark.
  std::array<SpelledGenerator, 5> kept{};
  int keptCount = 0;
  bool centreMark = false;
  for (int g = 0; g < group.GeneratorCount; ++g) {
    const int index = group.GeneratorIndex[g];
    RotMxInfo buffer;
    const RotMxInfo* info = RotMxInfoAt(group, index, buffer, status);
    if (info == nullptr) return -1;
    const RTMx& S = group.ListSeitzMx[index];
    const Vec3 RV = RotationTimesVector(S.R, V, STBF);
    SpelledGenerator generator{*info, {}};
    for (int i = 0; i < 3; ++i) generator.T[i] = PositiveRemainder(RV[i] - V[i] + S.T[i], STBF);
    if (info->Order == -1 && IsZeroVector(generator.T)) {
      centreMark = true;
      continue;
    }
    kept[keptCount++] = generator;
  }

  // An implied inversion at the origin lies at -V from the shifted origin,
  // i.e. it becomes the operation -x with translation -2V.
  if (group.CentricCode != 0) {
    if (IsZeroVector(V)) {
      centreMark = true;
    } else {
      SpelledGenerator inversion{};
      if (GetRotMxInfo(InversionRotMx, &inversion.Info, status) != -1) {
        RecordSgError(status, "Internal Error: BuildHSym(): Corrupt GetRotMxInfo()");
        return -1;
      }
      for (int i = 0; i < 3; ++i) inversion.T[i] = PositiveRemainder(-2 * V[i], STBF);
      int place = 0;
      while (place < keptCount && kept[place].Info.Order != 1) ++place;
      kept[place] = inversion;
      if (place == keptCount) ++keptCount;
    }
  }

  group.HallSymbol.fill('\0');
  HallText text;
  text.Put(centreMark ? '-' : ' ');
  text.Put(static_cast<char>(group.Lattice->Code));
  for (int k = 0; k < keptCount; ++k) {
    if (!SpellGenerator(*group.Lattice, kept.data(), k, text)) return 0;
  }
  if (keptCount == 0) {
    text.Put(' ');
    text.Put('1');
  }
  if (!IsZeroVector(V)) {
    text.Put(' ');
    text.Put('(');
    for (int i = 0; i < 3; ++i) {
      if (i > 0) text.Put(' ');
      const int value = PositiveRemainder(V[i], STBF);
      if (value > 6) {
        text.Put('-');
        text.Put(HallDigits[STBF - value]);
      } else {
        text.Put(HallDigits[value]);
      }
    }
    text.Put(')');
  }
  if (text.Length > MaxLenHallSymbol) {
    RecordSgError(status, "Internal Error: BuildHSym(): MaxLenHallSymbol too small");
    return -1;
  }
  for (int i = 0; i < text.Length; ++i) group.HallSymbol[i] = text.Chars[i];
  return 1;
}

int FindHallSymbol(Tolvex& group, Status& status) {
  if (Failed(status)) return -1;
  if (group.GeneratorCount == 0 && BuildGeneratorList(group, status) != 0) {
    RecordSgError(status, "Error: Can't build generator list");
    return -1;
  }
  for (const int p : OriginShiftSteps) {
    for (const int q : OriginShiftSteps) {
      for (const int r : OriginShiftSteps) {
        group.OriginShift = {p, q, r};
        const int built = BuildHSym(group, status);
        if (built < 0) return -1;
        if (built == 1) return 0;
      }
    }
  }
  RecordSgError(status, "Error: Can't build Hall Symbol");
  return -1;
}

}  // namespace tolvex
