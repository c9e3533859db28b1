// The services of the operating system that the system uses, passed in as one bundle.
// Each service is an interface; platform/win32 and platform/sim implement them.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process_memory.h"
#include "platform/secrets.h"
#include "platform/timers.h"
#include "platform/window_services.h"

namespace platform {

struct Platform {
    WindowServices* windows = nullptr;
    ProcessMemory* memory = nullptr;
    Timers* timers = nullptr;
    Clock* clock = nullptr;
    FileStore* files = nullptr;
    SecretProtector* secrets = nullptr;
};

}  // namespace platform
