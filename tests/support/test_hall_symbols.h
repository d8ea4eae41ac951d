// The Hall symbols that the tests of the parser, the completion, the writers and the
// command line use, valid and invalid, for the tests that compare two computations.
#pragma once

#include <array>

namespace tolvex {
namespace testing {

inline constexpr std::array<const char*, 134> TestHallSymbols = {
    // Groups the tests build.
    " A -2x", " A 2 -2", " B 2", " B 2y", " C -2yc", " C 2y", " C 4", " F -4 2", " F 1",
    " F 2 2", " F 4 2", " I 2", " I 2ab", " I 2y", " I 4bw 2bw", " P -4 -2", " P -4 2",
    " P -6 -2", " P -6 2", " P -6c -2c", " P 1 ", " P 1", " P 2 (3 0 0)", " P 2 -1a",
    " P 2 -2", " P 2", " P 2c", " P 2y", " P 2yb", " P 3 2", " P 3 2\"", " P 3* 2", " P 3*",
    " P 31", " P 4 2 3 -1n", " P 4 2 3", " P 4 2", " P 4", " P 4acd 2ab 3", " P 4c", " P 4w",
    " P 6 -2", " P 6", " P 61 2 (0 0 -1)", " R 3 2\"", " R 3", " R 3y", " S 3x", " S 3y",
    " S 3", " T 3", " T 3x", "-C 1", "-C 2 2c", "-C 2y", "-C 2yc", "-F 4 2 3", "-F 4y 2",
    "-I 4 2 3", "-I 4bd 2c 3", "-P 1", "-P 1 (3 3 3)", "-P 2", "-P 2y", "-P 2ybc", "-P 3 2\"",
    "-P 3", "-P 4 2 3", "-P 4a 2 (1 -1 6)", "-R 3 2\"", "-R 3", "-p 2YBC", " P -1n",
    " P 2ac 2n 3auw -1ab (-1 0 1)", "P 1", "P 2 (0 0 1) 2x", "P 2 (1 0 0)", "P 3 21",
    "F 2 2 2", "I 2 2 2", "P -4", "P 1 2", "P 1a 2", "P 1a", "P 2 2", "P 2 2*", "P 2 2x",
    "P 2 2x 3*", "P 2 2zab", "P 2 3", "P 21", "P 2x1", "P 2ya", "P 2yb", "P 2YB", "P 2\"",
    "P 3 2", "P 31", "P 4 2", "P 4w", "P 6 2", "P 61 2 (0 0 -1)", "P 65", "P\t2yb", "P_2yb",
    "p 2yb", "R 3",
    // Symbols the parser or the completion rejects.
    "", "   ", " X", "-", "--P 1", "Q 1", "P 2 ( - 1 0 0 )", "P 2 ((", "P 2 (0 --1 0)",
    "P 2 (0 0 +1)", "P 2 (0 0 1 1)", "P 2 (0 0 1", "P 2 (0 0 1) (0", "P 2 (0 0 1)(",
    "P 2 (0 0 7)", "P 2 (0 0 x)", "P 2 (0 1", "P 2 (0 1)", "P 2 (001)", "P 2 (0011)", "P 2 )",
    "P 2#", "P 2'", "P 2'x", "P 2*", "P 2+", "P 20",
};

}  // namespace testing
}  // namespace tolvex
