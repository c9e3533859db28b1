// What the screen shows in a rectangle, copied pixel by pixel: written to the artifacts folder as a
// bitmap file and looked at by the tests (a region that is blank, or lacks a colour it must show).
// Copying from the screen works across processes: the X server holds every window's pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/win32/common/host_path.h"

// clang-format off
#include <windows.h>
// clang-format on

namespace testsupport {

// Pixels 0x00RRGGBB, top row first; `origin` is the screen point of the top left pixel.
struct ScreenPicture {
    POINT origin{};
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return pixels.empty(); }
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // The part of a screen rectangle that lies in the picture, in picture coordinates.
    RECT Local(const RECT& screen) const {
        RECT r{screen.left - origin.x, screen.top - origin.y, screen.right - origin.x,
               screen.bottom - origin.y};
        r.left = std::max<LONG>(r.left, 0);
        r.top = std::max<LONG>(r.top, 0);
        r.right = std::min<LONG>(r.right, width);
        r.bottom = std::min<LONG>(r.bottom, height);
        return r;
    }
    // Pixels of a screen rectangle that differ from `background`.
    int CountOther(const RECT& screen, std::uint32_t background) const {
        const RECT r = Local(screen);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                n += At(x, y) != background ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels of a screen rectangle near `colour` (each channel within `slack`).
    int CountNear(const RECT& screen, std::uint32_t colour, int slack = 8) const {
        const RECT r = Local(screen);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const std::uint32_t p = At(x, y);
                bool within = true;
                for (int shift : {0, 8, 16}) {
                    within = within && std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                static_cast<int>((colour >> shift) & 0xFF)) <= slack;
                }
                n += within ? 1 : 0;
            }
        }
        return n;
    }
    // How many colours a screen rectangle shows (counting stops at `cap`).
    int Colours(const RECT& screen, int cap = 64) const {
        const RECT r = Local(screen);
        std::set<std::uint32_t> seen;
        for (int y = r.top; y < r.bottom && static_cast<int>(seen.size()) < cap; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                seen.insert(At(x, y));
            }
        }
        return static_cast<int>(seen.size());
    }
};

// The screen's pixels in `screen`; empty when the screen cannot be read.
inline ScreenPicture CaptureScreen(const RECT& screen) {
    ScreenPicture picture;
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    if (width <= 0 || height <= 0) {
        return picture;
    }
    HDC display = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(display);
    HBITMAP bitmap = CreateCompatibleBitmap(display, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied =
        BitBlt(memory, 0, 0, width, height, display, screen.left, screen.top, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool read = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                                DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, display);
    if (copied && read) {
        for (auto& p : pixels) {
            p &= 0x00FFFFFFu;
        }
        picture = {{screen.left, screen.top}, width, height, std::move(pixels)};
    }
    return picture;
}

// The picture as a 24-bit bitmap file of that name in the artifacts folder; false when not written.
inline bool WriteArtifact(const ScreenPicture& picture, const std::string& name) {
    if (picture.Empty()) {
        return false;
    }
    const int stride = (picture.width * 3 + 3) & ~3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) *
                                   static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        // The file holds the bottom row first.
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(picture.height - 1 - y) * stride;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            out[x * 3] = static_cast<std::uint8_t>(p);
            out[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
            out[x * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
        }
    }
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = picture.width;
    info.biHeight = picture.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = static_cast<DWORD>(header.bfOffBits + rows.size());
    const char* dir = std::getenv("QUORLIN_ARTIFACT_DIR");
    const std::string file = std::string(dir != nullptr && *dir != '\0' ? dir : ".") + "/" + name;
    std::ofstream out(HostPathToWindows(file), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    return out.good();
}

}  // namespace testsupport
