// Test support for running out of memory: the executable that links this file
// refuses every allocation once its allowance is spent.
#include "support/starved_allocator.h"

#include <cstdlib>
#include <new>

namespace {

// How many more allocations succeed; negative while none is refused.
long AllocationsLeft = -1;

}  // namespace

namespace tolvex_testing {

void SetAllocationAllowance(long granted) { AllocationsLeft = granted; }

}  // namespace tolvex_testing

// The program's allocations all come here; a refused one fails as the
// library's would when the system has no memory left.
void* operator new(std::size_t size) {
  if (AllocationsLeft == 0) throw std::bad_alloc();
  if (AllocationsLeft > 0) --AllocationsLeft;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
