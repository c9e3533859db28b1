// Auto2thitnuong: the grilled-meat quest. Its routines come with that quest; the composite
// already holds its one instance.
#pragma once

namespace automation::quests {

class Auto2thitnuong {};

}  // namespace automation::quests
