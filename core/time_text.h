// Times of day as the settings files keep them.
#pragma once

#include <cstdio>
#include <string>

namespace core {

// "hh:mm:ss" on a 24-hour clock, each field two digits ("07:05:09").
inline std::string HhMmSs(int hour, int minute, int second) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

}  // namespace core
