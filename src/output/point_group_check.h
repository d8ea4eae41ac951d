// Whether the rotation parts of a list of operations, with their negatives, form a point
// group that the list covers evenly: then a reflection's equivalents follow from its stabiliser.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// True when the list is no longer than a group's, the first rotation is the
// identity, every rotation is unimodular with small entries, the product of
// any two is listed up to sign, and every rotation is listed equally often up
// to sign, with at most 24 distinct ones.
//
// Then P, the listed rotations and their negatives, is a group that holds -1,
// and its classes modulo the sign (at most 24) act on the pairs {h, -h}. The
// listing counts the distinct pairs {h R, -h R}: by orbit and stabiliser they
// number |P / +-| / s, where s is the number of classes that leave {h, -h} in
// place, and as every class is listed c times, ListSize = c |P / +-| and
// exactly c s operations send h to h or -h. So the count is ListSize divided
// by the operations that send h to +-h, never above 24 and always a divisor of
// ListSize (s divides |P / +-|).
bool RotationsFormPointGroup(const Tolvex& group);

}  // namespace tolvex
