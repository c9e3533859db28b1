// The README's Wine demo looks as the tests see it: its screenshot (a bitmap of the whole screen,
// given by demo_look.sh) shows Marlett's glyphs on the title-bar buttons, not the letters "0 1 r"
// they stand for, and the main window's texts in the face this prefix draws the forms in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/host_path.h"
#include "tests/win32/common/pump.h"
#include "tests/win32/common/screen_picture.h"
#include "ui/forms/form.h"
#include "ui/forms/win32/realiser.h"

// clang-format off
#include <windows.h>
// clang-format on

namespace {

using core::literals::operator""_vn;
using testsupport::ScreenPicture;

const char* g_shot = nullptr;

std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// A 24-bit bitmap file as a picture whose origin is the screen's top left; empty when unreadable.
ScreenPicture ReadBitmap(const std::string& path) {
    std::ifstream in(testsupport::HostPathToWindows(path), std::ios::binary);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    in.read(reinterpret_cast<char*>(&file), sizeof(file));
    in.read(reinterpret_cast<char*>(&info), sizeof(info));
    ScreenPicture picture;
    if (!in || file.bfType != 0x4D42 || info.biBitCount != 24 || info.biCompression != BI_RGB ||
        info.biWidth <= 0 || info.biHeight == 0) {
        return picture;
    }
    const int width = info.biWidth;
    const int height = std::abs(info.biHeight);
    const int stride = (width * 3 + 3) & ~3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    in.seekg(file.bfOffBits);
    in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    if (!in) {
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int fileRow =
            info.biHeight > 0 ? height - 1 - y : y;  // bottom-up unless the height is negative
        const std::uint8_t* p =
            rows.data() + static_cast<std::size_t>(fileRow) * static_cast<std::size_t>(stride);
        for (int x = 0; x < width; ++x) {
            picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] = (static_cast<std::uint32_t>(p[x * 3 + 2]) << 16) |
                                                          (static_cast<std::uint32_t>(p[x * 3 + 1]) << 8) |
                                                          p[x * 3];
        }
    }
    return picture;
}

// The glyph on one title-bar button: its black pixels, in a box of its own.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }
    // Marlett's close glyph is an X: the same under a left-right and an up-down mirror, its four corners
    // inked. The letter "r" it stands for is neither.
    bool IsCross() const {
        if (width < 5 || height < 5 || std::abs(width - height) > 2) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (At(x, y) != At(width - 1 - x, y) || At(x, y) != At(x, height - 1 - y)) {
                    return false;
                }
            }
        }
        return At(0, 0) && At(width - 1, 0) && At(0, height - 1) && At(width - 1, height - 1);
    }
    // Marlett's minimize glyph is a short bar at the button's foot; the digit "0" is a ring.
    bool IsBar() const { return height <= 3 && width >= 4; }
    std::string Drawn() const {
        std::string out;
        for (int y = 0; y < height; ++y) {
            out += "\n";
            for (int x = 0; x < width; ++x) {
                out += At(x, y) ? '#' : '.';
            }
        }
        return out;
    }
};

// The title bars of the screenshot: rows where a run of at least 60 pixels has a caption colour. The
// buttons stand at the run's right end, a face-coloured box each; the glyphs are their black pixels.
std::vector<std::vector<Glyph>> TitleBarGlyphs(const ScreenPicture& shot) {
    const std::uint32_t captions[] = {Rgb(GetSysColor(COLOR_ACTIVECAPTION)),
                                      Rgb(GetSysColor(COLOR_INACTIVECAPTION))};
    const std::uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
    const int buttonHeight = GetSystemMetrics(SM_CYSIZE);
    const int buttonWidth = std::max(GetSystemMetrics(SM_CXSIZE) - 2, 1);
    std::vector<std::vector<Glyph>> bars;
    std::vector<RECT> seen;  // the bars already read, one row each is enough
    for (int y = 0; y < shot.height; ++y) {
        int run = 0;
        for (int x = 0; x < shot.width; ++x) {
            const std::uint32_t p = shot.At(x, y);
            const bool caption = p == captions[0] || p == captions[1];
            run = caption ? run + 1 : 0;
            if (run != 60) {
                continue;
            }
            // The bar's right end: where the caption colour, broken only by the buttons, stops.
            int right = x;
            for (int at = x + 1, gap = 0; at < shot.width && gap < buttonHeight * 4; ++at) {
                const std::uint32_t q = shot.At(at, y);
                if (q == captions[0] || q == captions[1]) {
                    right = at;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            // The bar's first row is its top: its buttons end above the window's frame below it.
            const RECT bar{x - 59, y, right, std::min(y + buttonHeight - 3, shot.height)};
            const bool known = std::any_of(seen.begin(), seen.end(), [&](const RECT& r) {
                return bar.left < r.right && r.left < bar.right && y <= r.bottom && y >= r.top - 2;
            });
            x = right;
            run = 0;
            if (known) {
                continue;
            }
            seen.push_back(bar);
            // Each face-coloured box along the bar's middle row is a button; its black pixels its glyph.
            std::vector<Glyph> glyphs;
            const int middle = std::min(y + buttonHeight / 2, shot.height - 1);
            for (int bx = bar.left; bx < bar.right; ++bx) {
                if (shot.At(bx, middle) != face) {
                    continue;
                }
                int end = bx;
                while (end + 1 < bar.right && shot.At(end + 1, middle) != captions[0] &&
                       shot.At(end + 1, middle) != captions[1]) {
                    ++end;
                }
                // Buttons side by side (minimize and maximize) make one box: a part each.
                const int boxWidth = end - bx + 1;
                const int parts = std::max(1, (boxWidth + buttonWidth / 2) / buttonWidth);
                for (int part = 0; part < parts; ++part) {
                    const int from = bx + boxWidth * part / parts;
                    const int to = bx + boxWidth * (part + 1) / parts - 1;
                    int l = to, t = bar.bottom, r = from, b = y;
                    for (int gy = y; gy < bar.bottom; ++gy) {
                        for (int gx = from; gx <= to; ++gx) {
                            if (shot.At(gx, gy) == 0) {
                                l = std::min(l, gx), r = std::max(r, gx), t = std::min(t, gy),
                                b = std::max(b, gy);
                            }
                        }
                    }
                    if (l <= r && t <= b) {
                        Glyph g{l, t, r - l + 1, b - t + 1, {}};
                        for (int gy = t; gy <= b; ++gy) {
                            for (int gx = l; gx <= r; ++gx) {
                                g.ink.push_back(shot.At(gx, gy) == 0);
                            }
                        }
                        glyphs.push_back(std::move(g));
                    }
                }
                bx = end;
            }
            if (!glyphs.empty()) {
                bars.push_back(std::move(glyphs));
            }
        }
    }
    return bars;
}

TEST(WineDemo, TitleBarButtonsShowMarlettsGlyphs) {
    const ScreenPicture shot = ReadBitmap(g_shot);
    ASSERT_FALSE(shot.Empty()) << g_shot;
    const auto bars = TitleBarGlyphs(shot);
    // The notification area's window and the game windows have title bars; the program's own are skinned.
    ASSERT_GE(bars.size(), 2u) << "title bars with buttons";
    // The game windows' maximize button is disabled: its glyph is grey, the minimize one's black.
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](const auto& glyphs) { return glyphs.size() >= 2; }))
        << "a game window's minimize and close buttons";
    for (const auto& glyphs : bars) {
        SCOPED_TRACE("the title bar with a button at " + std::to_string(glyphs.back().left) + "," +
                     std::to_string(glyphs.back().top));
        EXPECT_TRUE(glyphs.back().IsCross()) << "the close button shows a cross:" << glyphs.back().Drawn();
        if (glyphs.size() >= 2) {
            EXPECT_TRUE(glyphs.front().IsBar())
                << "the minimize button shows a bar:" << glyphs.front().Drawn();
        }
    }
}

// The dark pixels of a text as this prefix draws it in a check box of the forms, cut to their box.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<bool> dark;
};

bool Dark(std::uint32_t p) {
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 100;
}

Ink DrawnByTheForms(std::string_view caption) {
    using namespace ui::forms;
    const ControlDesc controls[] = {
        {.name = "Check1", .kind = Kind::CheckBox, .caption = caption, .rect = {120, 120, 2400, 255}}};
    const FormDesc desc{
        .name = "Sample", .caption = "Sample", .rect = {1500, 9000, 3000, 1200}, .controls = controls};
    platform::win32::Win32Timers timers;
    FormHost host{&timers};
    Form& form = host.CreateForm(desc);
    form.Show();
    win32::Realiser realiser(host);
    testsupport::Pump(300);
    HWND box = reinterpret_cast<HWND>(
        static_cast<std::uintptr_t>(realiser.Native(*form.FindControl("Check1")).value));
    RECT r{};
    GetWindowRect(box, &r);
    const ScreenPicture shot = testsupport::CaptureScreen(r);
    Ink ink;
    if (shot.Empty()) {
        return ink;
    }
    // Past the box itself: the text starts after the square the check box draws.
    const int from = GetSystemMetrics(SM_CXMENUCHECK) + 2;
    int l = shot.width, t = shot.height, rr = -1, b = -1;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = from; x < shot.width; ++x) {
            if (Dark(shot.At(x, y))) {
                l = std::min(l, x), rr = std::max(rr, x), t = std::min(t, y), b = std::max(b, y);
            }
        }
    }
    if (rr < l) {
        return ink;
    }
    ink.width = rr - l + 1;
    ink.height = b - t + 1;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= rr; ++x) {
            ink.dark.push_back(Dark(shot.At(x, y)));
        }
    }
    return ink;
}

// Where the screenshot shows the same dark pixels, exactly; false when nowhere.
bool Shows(const ScreenPicture& shot, const Ink& ink) {
    for (int y = 0; y + ink.height <= shot.height; ++y) {
        for (int x = 0; x + ink.width <= shot.width; ++x) {
            bool same = true;
            for (int iy = 0; same && iy < ink.height; ++iy) {
                for (int ix = 0; same && ix < ink.width; ++ix) {
                    same = Dark(shot.At(x + ix, y + iy)) ==
                           ink.dark[static_cast<std::size_t>(iy * ink.width + ix)];
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

TEST(WineDemo, TheMainWindowsVietnameseTextIsDrawnAsTheFormsDrawIt) {
    const ScreenPicture shot = ReadBitmap(g_shot);
    ASSERT_FALSE(shot.Empty()) << g_shot;
    // A check box of the main window's panel in both programs.
    const Ink ink = DrawnByTheForms("Đánh quái gần"_vn);
    ASSERT_GT(ink.width, 40) << "the text drawn here";
    EXPECT_TRUE(Shows(shot, ink))
        << "the demo draws \"Đánh quái gần\" in another face, or without its letters";
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_demo_look_tests <screenshot.bmp>\n");
        return 2;
    }
    g_shot = argv[1];
    return RUN_ALL_TESTS();
}
