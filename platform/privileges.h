// Privileges of the program's own process.
#pragma once

namespace platform {

class Privileges {
  public:
    virtual ~Privileges() = default;

    // Enables the debug privilege on the program's own token, so that game processes started by
    // another user may be ended. False when the token refuses it (a user without the right).
    virtual bool EnableDebugPrivilege() = 0;
};

}  // namespace platform
