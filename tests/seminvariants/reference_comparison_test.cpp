// The seminvariants of the engine against those of the reference computation that tests
// every shift of the grid: same vectors, moduli, order and failures, on every group tried.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "group/completion.h"
#include "seminvariants/reference_seminvariants.h"
#include "seminvariants/seminvariants.h"
#include "support/group_record.h"
#include "support/test_hall_symbols.h"

namespace tolvex {
namespace {

using testing::GroupRecord;
using testing::TestHallSymbols;

struct SiResult {
  int Returned;
  int Count;
  std::array<Vec3, 3> Vectors;
  Vec3 Moduli;
  std::string Error;
};

// How a group is brought to the seminvariants: parsed with an ExpandMode, with
// or without the completion; any failure on the way is left pending, as the
// seminvariants must then fail the same way too.
struct Preparation {
  int ExpandMode;
  bool Complete;
};
constexpr std::array<Preparation, 5> Preparations = {{
    {1, true}, {0, true}, {1, false}, {0, false}, {-1, false}}};

template <typename Compute>
SiResult Run(const char* hall, const Preparation& how, Compute compute) {
  Status status;
  GroupRecord record(how.ExpandMode);
  record.Parse(hall, status);
  if (how.Complete && !Failed(status)) CompleteTolvex(record.Group, status);
  SiResult result{};
  result.Returned = compute(record.Group, status);
  result.Count = record.Group.SiVectorCount;
  result.Vectors = record.Group.SiVector;
  result.Moduli = record.Group.SiModulus;
  result.Error = status.Message;
  return result;
}

// Compares both computations on the symbol in every preparation; false after
// the first difference, which is reported.
bool SameAsReference(const char* hall) {
  for (const Preparation& how : Preparations) {
    const SiResult fast =
        Run(hall, how, [](Tolvex& g, Status& status) { return ComputeSiVectors(g, status); });
    const SiResult slow = Run(
        hall, how, [](Tolvex& g, Status& status) { return reference::ComputeSiVectors(g, status); });
    const bool same = fast.Returned == slow.Returned && fast.Count == slow.Count &&
                      fast.Vectors == slow.Vectors && fast.Moduli == slow.Moduli &&
                      fast.Error == slow.Error;
    if (!same) {
      ADD_FAILURE() << "\"" << hall << "\" ExpandMode " << how.ExpandMode
                    << (how.Complete ? " completed" : " as parsed") << ": returned "
                    << fast.Returned << " / " << slow.Returned << ", count " << fast.Count << " / "
                    << slow.Count << ", error \"" << fast.Error << "\" / \"" << slow.Error << "\"";
      return false;
    }
  }
  return true;
}

TEST(SeminvariantReferenceTest, EveryTableSetting) {
  for (const TabSgNameRow& row : SettingRows())
    if (!SameAsReference(row.HallSymbol)) return;
}

TEST(SeminvariantReferenceTest, EveryHallSymbolOfTheTests) {
  for (const char* hall : TestHallSymbols)
    if (!SameAsReference(hall)) return;
}

// Hall symbols put together from the pieces of the notation, with stray
// characters thrown in: most parse, many are not groups, some not symbols.
std::string RandomHallSymbol(std::mt19937& random) {
  static constexpr const char* Lattices = "PABCIRSTFQ";
  static constexpr const char* Orders = "1234612346-";
  static constexpr const char* Axes = "xyz'\"*";
  static constexpr const char* Translations = "abcnuvwd12345";
  static constexpr const char* Strays = "()-+ 0xz#/";
  const auto pick = [&random](const char* from) {
    const std::size_t n = std::char_traits<char>::length(from);
    return from[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)];
  };
  const auto chance = [&random](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  std::string s = chance(40) ? "-" : " ";
  s += pick(Lattices);
  const int operators = std::uniform_int_distribution<int>(1, 4)(random);
  for (int i = 0; i < operators; ++i) {
    s += ' ';
    if (chance(20)) s += '-';
    s += pick(Orders);
    if (chance(35)) s += pick(Axes);
    while (chance(30)) s += pick(Translations);
  }
  if (chance(20)) {
    s += " (";
    for (int i = 0; i < 3; ++i)
      s += std::to_string(std::uniform_int_distribution<int>(-6, 6)(random)) + (i < 2 ? " " : ")");
  }
  if (chance(10)) s.insert(std::uniform_int_distribution<std::size_t>(0, s.size())(random), 1, pick(Strays));
  return s;
}

TEST(SeminvariantReferenceTest, RandomHallSymbols) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 3000; ++i)
    if (!SameAsReference(RandomHallSymbol(random).c_str())) return;
}

}  // namespace
}  // namespace tolvex
