/*
 * Builds the main window's skinned shell from named controls and draws all of its pictures in
 * code. ShellKit keeps only two counters: how many strip items and how many toolbar buttons it has
 * placed so far. Every caption, picture and tooltip it sets lives in the form's controls, which it
 * finds by the names that StripItemName and ToolbarButtonName give. KhoiTaoGiaoDien drives one
 * ShellKit through the frame title, the strip, the toolbar with its tooltips, and the channel bar.
 * ToolbarPicture, TabPicture, HidePicture and CloseMarkPicture all go through Pictogram, which
 * paints a disc and a mark on a blank picture.
 */
#include "ui/main/mdul_main.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ui::main {

namespace {

constexpr std::array<std::string_view, kStripItems> kStripNames = {
    "ctrl_PullDownMenu1", "ctrl_PullDownMenu2", "ctrl_PullDownMenu3", "ctrl_PullDownMenu4"};
// Index i holds the control name of toolbar button i; ToolbarButtonName returns it for indexes
// 0..8.
constexpr std::array<std::string_view, kToolbarButtons> kButtonNames = {
    "ctrl_Toolbar0", "ctrl_Toolbar1", "ctrl_Toolbar2", "ctrl_Toolbar3", "ctrl_Toolbar4",
    "ctrl_Toolbar5", "ctrl_Toolbar6", "ctrl_Toolbar7", "ctrl_Toolbar8",
};

// Every pixel starts in this colour, and pixels outside both the disc and the mark keep it.
constexpr std::uint32_t kPaper = 0xFFECECECu;
// Shape number of the diagonal cross. HidePicture and CloseMarkPicture pass it, and no toolbar
// index reaches it, because ToolbarPicture uses only shapes 0..8.
constexpr int kCloseShape = 9;

// A picture of `width` x `height`: a coloured disc (stretched to a rounded bar when the picture is
// wider than tall) with a light mark chosen by `shape`.
forms::Image Pictogram(int width, int height, std::uint32_t color, int shape) {
    forms::Image image{width, height,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), kPaper)};
    const int cx = width / 2;
    const int cy = height / 2;
    const int c = std::min(cx, cy);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            // Pixels are stored row by row, so pixel (x, y) sits at y * width + x.
            auto& px = image.pixels[static_cast<std::size_t>(y * width + x)];
            // This stretches the disc into a bar. On a 52 x 31 picture, cx = 26, cy = 15 and c =
            // 15, so ex subtracts 11 from |dx| and the flat middle spans 23 columns. On a square
            // picture, ex = |dx| and ey = |dy|, which gives a plain disc.
            const int ex = std::max(0, std::abs(dx) - (cx - c));
            const int ey = std::max(0, std::abs(dy) - (cy - c));
            // The test is strict against (c - 1) squared. On a 24 x 24 picture c = 12, so a pixel
            // takes the colour only when ex * ex + ey * ey is under 121.
            if (ex * ex + ey * ey < (c - 1) * (c - 1)) {
                px = color;
            }
            bool mark = false;
            // The mark's scale is half of c: 6 on 24 x 24, 4 on 16 x 16 and 7 on 52 x 31. The mark
            // is tested from the same centre, independently of the disc, and is painted over it.
            const int r = c / 2;
            switch (shape) {
                case 0:  // left arrow
                    mark = std::abs(dy) <= r - std::abs(dx + r / 2) && dx < r;
                    break;
                case 1:  // right arrow
                    mark = std::abs(dy) <= r - std::abs(dx - r / 2) && dx > -r;
                    break;
                case 2:  // house
                    mark = (dy >= 0 && dy < r && std::abs(dx) < r) || (dy < 0 && std::abs(dx) <= r + dy);
                    break;
                case 3:  // ring
                    mark = dx * dx + dy * dy < r * r && dx * dx + dy * dy > (r - 2) * (r - 2);
                    break;
                case 4:  // bars
                    mark = std::abs(dx) < r && (dy == -r / 2 || dy == 0 || dy == r / 2);
                    break;
                case 5:  // sheet
                    mark = std::abs(dx) < r - 1 && std::abs(dy) < r;
                    break;
                case 6:  // dot
                    mark = dx * dx + dy * dy < (r / 2) * (r / 2) + 1;
                    break;
                case 7:  // cross
                    mark = (std::abs(dx) < 2 && std::abs(dy) < r) || (std::abs(dy) < 2 && std::abs(dx) < r);
                    break;
                case kCloseShape:  // the diagonal cross of a close box
                    mark = std::abs(std::abs(dx) - std::abs(dy)) < 2 && std::abs(dx) < r + 1 &&
                           std::abs(dy) < r + 1;
                    break;
                default:  // square
                    mark = std::abs(dx) < r - 1 && std::abs(dy) < r - 1 &&
                           (std::abs(dx) > r - 4 || std::abs(dy) > r - 4);
                    break;
            }
            if (mark) {
                // Shape 8 takes the default square case above but gets its own mark colour. Among
                // the callers here, only ToolbarPicture(8) passes 8.
                px = shape == 8 ? 0xFFFFFFFFu : 0xFFF8F8F8u;
            }
        }
    }
    return image;
}

}  // namespace

const std::array<ToolbarButton, kToolbarButtons>& ToolbarButtons() {
    // Built once, on the first call. Entry i belongs to toolbar button i.
    static const std::array<ToolbarButton, kToolbarButtons> buttons = {{
        {"Back", "Goto previous tutorial"},
        {"Forward", "Goto Next tutorial"},
        {"Home", "See welcome screen"},
        {"Refresh", "Refresh textbox"},
        {"Pulldown Menu", "Show/Hide pulldown menu"},
        {"Toolbar", "Show/Hide toolbar"},
        {"Statusbar", "Show/Hide statusbar"},
        {"Help", "About SkinableForm project"},
        {"Exit", "Exit"},
    }};
    return buttons;
}

std::string_view StripItemName(int item) {
    // Any item outside 1..4 gives an empty name.
    return item >= 1 && item <= kStripItems ? kStripNames[static_cast<std::size_t>(item - 1)]
                                            : std::string_view{};
}

std::string_view ToolbarButtonName(int index) {
    return index >= 0 && index < kToolbarButtons ? kButtonNames[static_cast<std::size_t>(index)]
                                                 : std::string_view{};
}

void ShellKit::LoadSkin(std::string_view title) {
    m_form.Get<forms::Control>("ctrl_SkinableForm").SetCaption(title);
}

bool ShellKit::PullDownAddItem(std::string_view text) {
    // Items fill from 1 because the counter is raised before the name lookup. The first call
    // captions ctrl_PullDownMenu1, and a fifth call returns false without touching the form.
    if (m_stripItems >= kStripItems) {
        return false;
    }
    ++m_stripItems;
    m_form.Get<forms::Control>(StripItemName(m_stripItems)).SetCaption(text);
    return true;
}

bool ShellKit::ToolbarAddButton(int picture) {
    if (m_buttons >= kToolbarButtons) {
        return false;
    }
    // The picture number is passed to the image list unchanged. A null result leaves the button's
    // current picture in place, but the button is still shown and counted.
    const auto* image = m_form.Get<forms::ImageList>("iml_Toolbar").ListImages(picture);
    // The name is taken before the counter rises, so buttons fill from 0.
    auto& button = m_form.Get<forms::Picture>(ToolbarButtonName(m_buttons));
    ++m_buttons;
    if (image != nullptr) {
        button.SetPicture(*image);
    }
    button.SetVisible(true);
    return true;
}

bool ShellKit::ToolbarAddTooltipText(int index, std::string_view text) {
    // Only buttons already added can take a tooltip. With three added, indexes 0..2 succeed and 3
    // returns false.
    if (index < 0 || index >= m_buttons) {
        return false;
    }
    m_form.Get<forms::Picture>(ToolbarButtonName(index)).SetToolTipText(text);
    return true;
}

void ShellKit::ToolbarUnloadButtons() {
    // Clears all nine controls no matter what the counter says, then resets the counter so the
    // next ToolbarAddButton fills button 0 again.
    for (int i = 0; i < kToolbarButtons; ++i) {
        auto& button = m_form.Get<forms::Picture>(ToolbarButtonName(i));
        button.SetVisible(false);
        button.SetPicture({});
        button.SetToolTipText("");
    }
    m_buttons = 0;
}

void ShellKit::ChannelBarAddItem(std::string_view text) {
    m_form.Get<forms::ListBox>("ctrl_ChannelBar_Items").AddItem(text);
}

void KhoiTaoGiaoDien(forms::Form& dravik) {
    // A new kit starts both counters at 0, so this run places items and buttons from the first
    // control onward.
    ShellKit kit(dravik);
    kit.LoadSkin(kFrameTitle);
    for (const auto item : {"Start", "View", "About", "Help"}) {
        kit.PullDownAddItem(item);
    }
    for (int i = 0; i < kToolbarButtons; ++i) {
        // Button i gets picture i + 1 of iml_Toolbar. Its tooltip is set only after the button is
        // added, because ToolbarAddTooltipText refuses indexes not yet added.
        kit.ToolbarAddButton(i + 1);
        kit.ToolbarAddTooltipText(i, ToolbarButtons()[static_cast<std::size_t>(i)].tooltip);
    }
    for (const auto item : {"Start", "View", "Skins", "Tutorials", "Help"}) {
        kit.ChannelBarAddItem(item);
    }
    kit.LoadSkin(kFrameTitle);  // the frame's caption
}

forms::Image ToolbarPicture(int index) {
    static constexpr std::uint32_t kColors[kToolbarButtons] = {0xFF2F6FBFu, 0xFF2F6FBFu, 0xFF3F9F4Fu,
                                                               0xFF3F9F4Fu, 0xFFBF7F1Fu, 0xFF7F5FAFu,
                                                               0xFF5F7F8Fu, 0xFF1F8FAFu, 0xFFBF2F2Fu};
    // An out-of-range index draws button 0's picture. The index doubles as the shape number.
    const int i = index >= 0 && index < kToolbarButtons ? index : 0;
    return Pictogram(24, 24, kColors[i], i);
}

forms::Image TabPicture(int tab) {
    static constexpr std::uint32_t kColors[4] = {0xFF2F6FBFu, 0xFF3F9F4Fu, 0xFFBF2F2Fu, 0xFF7F5FAFu};
    static constexpr int kShapes[4] = {5, 2, 6, 7};
    // An out-of-range tab draws tab 0. Tabs 0..3 use shapes 5, 2, 6 and 7.
    const int t = tab >= 0 && tab < 4 ? tab : 0;
    return Pictogram(16, 16, kColors[t], kShapes[t]);
}

forms::Image HidePicture() {
    return Pictogram(52, 31, 0xFF5F7F8Fu, kCloseShape);
}

forms::Image CloseMarkPicture() {
    return Pictogram(16, 16, 0xFFBF2F2Fu, kCloseShape);
}

}  // namespace ui::main
