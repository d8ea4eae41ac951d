// Bringing a parsed or transformed group into its canonical compact sorted
// form, with orders, classification, rebuilt Hall symbol, table row and centring matrix.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

int CompleteTolvex(Tolvex& group, Status& status);
// The steps of the completion, for a list of at most MaxGroupOperations
// operations, as CompleteTolvex has; a longer one fails as it does there.
void SortTolvexList(Tolvex& group, int* List_iList, Status& status);
int ReduceModCentring(Tolvex& group, Status& status);
int ReduceInversionPairs(Tolvex& group, Status& status);
void TidyTranslations(Tolvex& group);
int CompareOperations(const Tolvex& group, int a, int b, Status& status);
int PlacePowers(Tolvex& group, int* List_iList, Status& status);

}  // namespace tolvex
