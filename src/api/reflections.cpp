// What the symmetry of a group says about one reflection: the tests of the
// hkl listing, one reflection at a time.
#include "tolvex/reflections.h"

#include "api/engine_status.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "output/hkl_list.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {

Result<Reflection> describe_reflection(const Group& group, int h, int k, int l) {
  return WithoutExceptions([&]() -> Result<Reflection> {
    Status status;
    const Tolvex* record = RecordOfGroup(group, status);
    if (record == nullptr) return ToError(status);
    Reflection reflection;
    reflection.h = h;
    reflection.k = k;
    reflection.l = l;
    int restrictedPhase = -1;
    reflection.absent = TestSystematicAbsence(*record, h, k, l, &restrictedPhase, status) != 0;
    if (Failed(status)) return ToError(status);
    if (!reflection.absent && restrictedPhase >= 0) reflection.restricted_phase = restrictedPhase;
    reflection.multiplicity = CountEquivalents(*record, nullptr, h, k, l, status);
    if (Failed(status)) return ToError(status);
    reflection.seminvariant = SatisfiesSiVectors(*record, h, k, l) == 1;
    return reflection;
  });
}

}  // namespace tolvex
