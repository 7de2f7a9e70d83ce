#include "faces/table_registry.h"

namespace dorimba {

// A table with a gap or an overlap does not build.
static_assert(!firstTableWithGapOrOverlap().has_value(),
              "an outcome table leaves a draw of 0..99 without a band or gives it two");
static_assert(everyKeyedListEndsWithDefaultRow(), "a keyed list must end in exactly one default row");

}  // namespace dorimba
