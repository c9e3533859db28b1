// AutoDangKyChientruong: the two-camp battlefield registrations and rewards. Its routines come
// with the battlefield work; the composite already holds its one instance.
#pragma once

namespace automation::events {

class AutoDangKyChientruong {};

}  // namespace automation::events
