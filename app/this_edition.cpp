// The edition of this program, fixed when it is compiled (QUORLIN_EDITION is 2020 or 2023).
#include "builds/edition.h"

namespace builds {

const EditionConfig& ThisEdition() {
#if QUORLIN_EDITION == 2023
    return Edition2023();
#elif QUORLIN_EDITION == 2020
    return Edition2020();
#else
#error "QUORLIN_EDITION must be 2020 or 2023"
#endif
}

}  // namespace builds
