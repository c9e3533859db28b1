// Ending this program.
#pragma once

namespace platform {

class ProgramExit {
  public:
    virtual ~ProgramExit() = default;

    // Ends this process at once: nothing of the program runs after the call on a real system. The
    // simulated one records the call and returns, so the caller must return right after it.
    virtual void EndProgram() = 0;
};

}  // namespace platform
