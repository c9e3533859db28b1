// Every form of both programs realised natively over the whole program, as the user sees them: each
// control in the declared face and size, every caption, label, button text and list header inside
// its box, every picture control painting a picture, and a screenshot of each form and page left
// in the artifacts folder, checked for what it must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/native_window.h"
#include "tests/win32/common/pump.h"
#include "tests/win32/common/realised_program.h"
#include "tests/win32/common/screen_picture.h"
#include "ui/forms/win32/realiser.h"
#include "ui/main/option_windows.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

using testsupport::H;
using testsupport::Pump;
using testsupport::PumpUntil;

const char* g_simclient = nullptr;

std::wstring Wide(std::string_view game) {
    const auto text = core::tcvn3::ToUtf16(game);
    return std::wstring(text.begin(), text.end());
}

// A text that does not fit its box: the width it needs on one line and the width the box gives
// it, in pixels of a 96-dpi screen.
struct Misfit {
    std::string form;
    std::string control;
    int column = 0;  // list header: the 1-based column; 0 otherwise
    int needs = 0;
    int room = 0;
};

// Where the designed box cannot hold its designed text in Tahoma 8.25 pt (widths measured here): the
// box stays as designed and the text is cut or wrapped. The main list's headers at their design
// widths; "Reset" beside its box; the fight dialog's first timing label, whose "60000" wraps under the
// next one, the fight-mode description in its 495-twip label, and two boxes of one short line.
const Misfit kDesignedMisfits[] = {
    {"Dravik", "ListView1", 3, 36, 17},        // "Toa Do", 440 twips
    {"Dravik", "ListView1", 9, 16, 8},         // "Doi", 300 twips
    {"Dravik", "ListView1", 15, 23, 11},       // "Gold", 340 twips
    {"Dravik", "ListView1", 16, 57, 11},       // "So O Trong", 340 twips
    {"Dravik", "ListView1", 17, 112, 11},      // "Phong Hieu Bang Hoi", 340 twips
    {"CauHinhAuto", "Checkreset", 0, 30, 25},  // "Reset", 615 twips
    {"PKNEW", "Label1", 0, 193, 185},          // "Thoi gian tuan hoan mac dinh 60000", 2775 twips
    {"PKNEW", "Label2", 0, 301, 33},           // mode 0's description, 495 twips
    {"PKNEW", "CheckDanhQuai4", 0, 124, 57},   // "Move khi khong co quai", 1095 x 195 twips
    {"PKNEW", "CheckNMKa01", 0, 162, 153},     // "NMK Buff Pho te ho tro chu key", 2535 x 375 twips
};

// The text's extent in the control's own font.
SIZE Extent(HWND hwnd, const std::wstring& text) {
    SIZE size{};
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return size;
}

// The height the text takes when wrapped at the width, in the control's font.
int WrappedHeight(HWND hwnd, const std::wstring& text, int width) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return r.right > width ? 1 << 20 : r.bottom;  // a word longer than the line does not fit at all
}

struct EditionCase {
    const char* name;
    const builds::EditionConfig& (*edition)();
    const char* scenario;  // a client whose row the fight dialog needs; null for none
};

class EveryForm : public testing::TestWithParam<EditionCase> {
  protected:
    void SetUp() override {
        const EditionCase& e = GetParam();
        ASSERT_TRUE(on.Start(e.edition(), std::string("look-") + e.name));
        if (e.scenario != nullptr) {
            const int row = on.Attach(g_simclient, e.scenario);
            ASSERT_GT(row, 0) << "the roster never read the client";
            on.SelectRow(row);
        }
        // Each program's own fight window: the dialog in Quorlin2020, the plain window in Quorlin2023.
        namespace m = ui::main;
        const std::string_view fight = e.edition().hasFightDialog() ? m::kPKNEW : m::kFightWindow;
        for (std::string_view name :
             {m::kGeneralWindow, m::kDungeonWindow, m::kPotionWindow, m::kSwapWindow, m::kClickMenuWindow,
              m::kGlobalPanel, m::kScheduleWindow, fight, m::kAutoRao, m::kCauHinhAuto}) {
            program->shell.Windows().Switch(name);
        }
        Pump(300);
    }
    void TearDown() override { on.Stop(); }

    // Every form that is shown, the main window first.
    std::vector<ui::forms::Form*> ShownForms() const {
        std::vector<ui::forms::Form*> shown;
        for (ui::forms::Form* form : host.Forms()) {
            if (form->Visible() && realiser->Window(*form)) {
                shown.push_back(form);
            }
        }
        return shown;
    }

    testsupport::RealisedProgram on;
    ui::forms::FormHost& host = on.host;
    std::unique_ptr<ui::forms::win32::Realiser>& realiser = on.realiser;
    std::unique_ptr<app::Program>& program = on.program;
};

TEST_P(EveryForm, DrawsEachControlInTheDeclaredFontAndSize) {
    // VK Sans Serif is not installed here: Tahoma 8.25 pt stands in, 11 pixels at 96 dpi.
    int checked = 0;
    for (ui::forms::Form* form : ShownForms()) {
        for (const auto& control : form->Controls()) {
            HWND h = H(realiser->Native(*control));
            // Scroll bars, sliders and lines draw no text and keep no font.
            const auto kind = control->GetKind();
            if (h == nullptr || kind == ui::forms::Kind::VScrollBar || kind == ui::forms::Kind::Slider ||
                kind == ui::forms::Kind::Line) {
                continue;
            }
            SCOPED_TRACE(form->Name() + "." + control->Name());
            LOGFONTW font{};
            ASSERT_EQ(
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)), sizeof(font), &font),
                static_cast<int>(sizeof(font)));
            EXPECT_STREQ(font.lfFaceName, L"Tahoma");
            EXPECT_EQ(font.lfHeight, -11);
            // The fight dialog's tabs have bold captions.
            const bool bold = form->Name() == "PKNEW" && control->Name() == "SSTab1";
            EXPECT_EQ(font.lfWeight, bold ? FW_BOLD : FW_NORMAL);
            ++checked;
        }
    }
    EXPECT_GT(checked, 250) << "the controls of every form";
}

TEST_P(EveryForm, FitsEveryTextInItsBox) {
    std::vector<Misfit> misfits;
    auto note = [&](const ui::forms::Form& form, const ui::forms::Control& c, int column, int needs,
                    int room) {
        misfits.push_back({form.Name(), c.Name(), column, needs, room});
    };
    int measured = 0;
    for (ui::forms::Form* form : ShownForms()) {
        for (const auto& control : form->Controls()) {
            const ui::forms::Control& c = *control;
            HWND h = H(realiser->Native(c));
            if (h == nullptr) {
                continue;
            }
            RECT client{};
            GetClientRect(h, &client);
            const std::wstring caption = Wide(c.Caption());
            using ui::forms::Kind;
            switch (c.GetKind()) {
                case Kind::Label: {
                    if (caption.empty()) {
                        break;
                    }
                    ++measured;
                    const SIZE size = Extent(h, caption);
                    const bool oneLine = (GetWindowLongW(h, GWL_STYLE) & SS_CENTERIMAGE) != 0;
                    const bool fits = oneLine ? size.cx <= client.right
                                              : WrappedHeight(h, caption, client.right) <= client.bottom;
                    if (!fits) {
                        note(*form, c, 0, size.cx, client.right);
                    }
                    break;
                }
                case Kind::Button:
                case Kind::CheckBox:
                case Kind::OptionButton:
                case Kind::Frame: {
                    if (caption.empty()) {
                        break;
                    }
                    ++measured;
                    const SIZE size = Extent(h, caption);
                    TEXTMETRICW metrics{};
                    HDC dc = GetDC(h);
                    HGDIOBJ old =
                        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
                    GetTextMetricsW(dc, &metrics);
                    SelectObject(dc, old);
                    ReleaseDC(h, dc);
                    if (c.GetKind() == Kind::Frame) {
                        // One line, inset by a character's width.
                        const int room = client.right - 2 * metrics.tmAveCharWidth;
                        if (size.cx > room) {
                            note(*form, c, 0, size.cx, room);
                        }
                        break;
                    }
                    // Within the push button's edges, or beside the 13-pixel box and its gap: on one
                    // line, or wrapped where the control wraps its caption.
                    const int room = c.GetKind() == Kind::Button ? client.right - 4 : client.right - 16;
                    const bool wraps = (GetWindowLongW(h, GWL_STYLE) & BS_MULTILINE) != 0;
                    if (wraps ? WrappedHeight(h, caption, room) > client.bottom : size.cx > room) {
                        note(*form, c, 0, size.cx, room);
                    }
                    break;
                }
                case Kind::ListView: {
                    const auto& view = static_cast<const ui::forms::ListView&>(c);
                    HWND header = reinterpret_cast<HWND>(SendMessageW(h, LVM_GETHEADER, 0, 0));
                    for (int col = 1; col <= view.ColumnCount(); ++col) {
                        const std::wstring text = Wide(view.ColumnCaption(col));
                        const int width = static_cast<int>(SendMessageW(h, LVM_GETCOLUMNWIDTH, col - 1, 0));
                        if (text.empty() || width <= 0) {
                            continue;
                        }
                        ++measured;
                        // The header's text sits between margins of 6 pixels each side.
                        const int needs = Extent(header, text).cx;
                        if (needs + 12 > width) {
                            note(*form, c, col, needs, width - 12);
                        }
                    }
                    break;
                }
                default:
                    break;
            }
        }
    }
    EXPECT_GT(measured, 200) << "the texts of every form";
    for (const Misfit& m : misfits) {
        const auto known =
            std::find_if(std::begin(kDesignedMisfits), std::end(kDesignedMisfits), [&](const Misfit& d) {
                return d.form == m.form && d.control == m.control && d.column == m.column;
            });
        if (known == std::end(kDesignedMisfits)) {
            ADD_FAILURE() << m.form << "." << m.control
                          << (m.column > 0 ? " column " + std::to_string(m.column) : "")
                          << ": the text needs " << m.needs << " px, its box gives " << m.room;
            continue;
        }
        EXPECT_NEAR(m.needs, known->needs, 1) << m.form << "." << m.control << ": the listed width";
        EXPECT_EQ(m.room, known->room) << m.form << "." << m.control << ": the listed box";
    }
    for (const Misfit& d : kDesignedMisfits) {
        if (GetParam().scenario == nullptr && d.form == "PKNEW") {
            continue;  // the fight dialog is Quorlin2020's
        }
        const bool found = std::any_of(misfits.begin(), misfits.end(), [&](const Misfit& m) {
            return d.form == m.form && d.control == m.control && d.column == m.column;
        });
        EXPECT_TRUE(found) << d.form << "." << d.control << " fits now: take it off the list";
    }
}

TEST_P(EveryForm, ShowsEveryPictureAndLeavesAScreenshotOfEachPage) {
    const std::uint32_t face = [] {
        const COLORREF c = GetSysColor(COLOR_BTNFACE);
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    }();
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    int pictures = 0;
    int shots = 0;
    for (ui::forms::Form* form : ShownForms()) {
        HWND window = H(realiser->Window(*form));
        ui::forms::TabControl* tabs = nullptr;
        for (const auto& control : form->Controls()) {
            if (tabs == nullptr && control->GetKind() == ui::forms::Kind::TabControl &&
                control->Container().empty()) {
                tabs = static_cast<ui::forms::TabControl*>(control.get());
            }
        }
        for (int page = 0; page < (tabs != nullptr ? tabs->Tabs() : 1); ++page) {
            if (tabs != nullptr) {
                tabs->SetTab(page);
            }
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(window);
            RedrawWindow(window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            Pump(250);
            RECT r{};
            GetWindowRect(window, &r);
            IntersectRect(&r, &r, &screen);
            const auto shot = testsupport::CaptureScreen(r);
            const std::string name = std::string("look_") + GetParam().name + "_" + form->Name() +
                                     (tabs != nullptr ? "_tab" + std::to_string(page) : "") + ".bmp";
            SCOPED_TRACE(name);
            ASSERT_FALSE(shot.Empty());
            EXPECT_TRUE(testsupport::WriteArtifact(shot, name));
            ++shots;
            // Not blank: the form's face, its texts in black and more.
            EXPECT_GE(shot.Colours(r), 8);
            EXPECT_GT(shot.CountNear(r, 0x000000, 40), 40) << "dark text";
            EXPECT_GT(shot.CountNear(r, face, 0), (r.right - r.left) * (r.bottom - r.top) / 10) << "the face";
            for (const auto& control : form->Controls()) {
                if (control->GetKind() != ui::forms::Kind::Image || !control->Reachable()) {
                    continue;
                }
                HWND h = H(realiser->Native(*control));
                RECT box{};
                if (h == nullptr || !IsWindowVisible(h) || !GetWindowRect(h, &box)) {
                    continue;
                }
                SCOPED_TRACE(control->Name());
                const int area = (box.right - box.left) * (box.bottom - box.top);
                EXPECT_GT(shot.CountOther(box, face), area / 4) << "a picture, not the bare face";
                EXPECT_GE(shot.Colours(box), 3);
                ++pictures;
            }
        }
    }
    EXPECT_GE(shots, 12);
    EXPECT_GE(pictures, 10);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms,
                         EveryForm,
                         testing::Values(EditionCase{"2020", builds::Edition2020, "fighter_2020.scn"},
                                         EditionCase{"2023", builds::Edition2023, nullptr}),
                         [](const testing::TestParamInfo<EditionCase>& info) {
                             return std::string("Quorlin") + info.param.name;
                         });

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_look_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
