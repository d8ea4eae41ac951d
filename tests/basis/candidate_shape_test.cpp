// The shapes of the candidate reference settings written at build time: each row's
// must be what its Hall symbol gives when read as the search reads it.
#include "basis/candidate_shape.h"

#include <gtest/gtest.h>

#include "core/status.h"
#include "data/setting_table.h"

namespace tolvex {
namespace {


TEST(CandidateShape, EveryRowAsItsHallSymbolReads) {
  for (std::size_t r = 0; r < SettingRows().size(); ++r) {
    const TabSgNameRow& row = SettingRows()[r];
    SCOPED_TRACE(row.HallSymbol);
    CandidateRecord record;
    Status status;
    ASSERT_EQ(ReadCandidate(row.HallSymbol, record.Group, status), 0) << status.Message;
    const CandidateShape read = ShapeOfCandidate(record.Group);
    const CandidateShape& built = TableCandidateShape(r);
    EXPECT_EQ(built.Order, read.Order);
    EXPECT_EQ(built.Centric, read.Centric);
    EXPECT_EQ(built.CentreGenerator, read.CentreGenerator);
  }
}

// The order counts the lattice, the inversion and each generator once.
TEST(CandidateShape, OrdersOfKnownSettings) {
  struct Case {
    const char* Hall;
    CandidateShape Expected;
  };
  const Case cases[] = {
      {" P 1", {1, false, false}},
      {"-P 1", {2, true, false}},
      {"-P 2ybc", {4, true, false}},
      {" P 2ac 2ab", {4, false, false}},
      {"-F 4 2 3", {192, true, false}},
      {"-I 4bd 2c 3", {96, true, false}},
      {" P 2 -1a", {4, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hall);
    CandidateRecord record;
    Status status;
    ASSERT_EQ(ReadCandidate(c.Hall, record.Group, status), 0) << status.Message;
    const CandidateShape shape = ShapeOfCandidate(record.Group);
    EXPECT_EQ(shape.Order, c.Expected.Order);
    EXPECT_EQ(shape.Centric, c.Expected.Centric);
    EXPECT_EQ(shape.CentreGenerator, c.Expected.CentreGenerator);
  }
}

}  // namespace
}  // namespace tolvex
