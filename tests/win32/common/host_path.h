// Paths that ctest hands to Windows test programs are host paths ("/work/..."); under Wine the
// host root is drive Z:. Windows paths pass through unchanged.
#pragma once

#include <string>

namespace testsupport {

inline std::string HostPathToWindows(std::string path) {
    if (!path.empty() && path[0] == '/') {
        path = "Z:" + path;
    }
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

}  // namespace testsupport
