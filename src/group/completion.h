// Bringing a parsed or transformed group into its canonical compact sorted
// form, with orders, classification, rebuilt Hall symbol, table row and centring matrix.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

int CompleteTolvex(Tolvex& group);
void SortTolvexList(Tolvex& group, int* List_iList);
int ReduceModCentring(Tolvex& group);
int ReduceInversionPairs(Tolvex& group);
void TidyTranslations(Tolvex& group);
int CompareOperations(const Tolvex& group, int a, int b);
int PlacePowers(Tolvex& group, int* List_iList);

}  // namespace tolvex
