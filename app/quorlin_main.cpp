// Entry point of the Windows programs Quorlin2020 and Quorlin2023.
#include "builds/edition.h"
#include "platform/win32/win32_platform.h"

int main() {
    // The address table is filled first, before anything else of the program exists.
    builds::BangDiaChiGame table;
    builds::CapNhatDiaChiGame(builds::ThisEdition(), table);
    platform::win32::Win32Platform services;
    (void)services.AsPlatform();
    return 0;
}
