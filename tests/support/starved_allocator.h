// Test support for running out of memory: the executable that links
// starved_allocator.cpp refuses every allocation once its allowance is spent.
#pragma once

namespace tolvex_testing {

// From now on only `granted` more allocations succeed; a negative allowance
// lifts the limit again.
void SetAllocationAllowance(long granted);

}  // namespace tolvex_testing
