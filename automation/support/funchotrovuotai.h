// Funchotrovuotai: the dungeon runs and their support. Its routines come with the dungeon
// routines; the composite already holds its one instance.
#pragma once

namespace automation::support {

class Funchotrovuotai {};

}  // namespace automation::support
