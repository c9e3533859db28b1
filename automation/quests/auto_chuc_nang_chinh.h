// AutoChucNangChinh: the main-function dispatcher with planting, hand-in and gathering. Its
// routines come with that work; the composite already holds its one instance.
#pragma once

namespace automation::quests {

class AutoChucNangChinh {};

}  // namespace automation::quests
