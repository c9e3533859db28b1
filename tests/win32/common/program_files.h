// The main of a test of the real programs: its command line names simclient.exe, Quorlin2020.exe
// and Quorlin2023.exe.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

// Runs the tests once the three files are known; 2 with a usage line when one is missing.
inline int RunProgramTests(int argc,
                           char** argv,
                           const char* name,
                           const char*& simclient,
                           const char* (&programs)[2]) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <simclient.exe> <Quorlin2020.exe> <Quorlin2023.exe>\n", name);
        return 2;
    }
    simclient = argv[1];
    programs[0] = argv[2];
    programs[1] = argv[3];
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
