/*
 * Shows the program's notification-area icon and a hidden window whose popup menu shows or hides
 * the main window, opens the home page or ends the program. frmSysTray creates clsSysTray only
 * when a tray service exists, wires its click events, and routes the tray's notification codes
 * through MouseMove to those events. Menu clicks are dispatched by caption text, and Unload
 * destroys the icon before hiding the main window and ending the program.
 */
#include "ui/main/sys_tray.h"

#include "core/tcvn3.h"
#include "gameaccess/login_utils.h"
#include "ui/main/links.h"

namespace ui::main {

using namespace core::literals;
using forms::ControlDesc;
using forms::Kind;
using forms::Rect;

namespace {

constexpr int kIconMaskSize = 32;

// Keeps at most field - 1 characters: a 200-character tip with field 128 keeps its first 127.
std::string Cut(std::string_view text, std::size_t field) {
    return std::string(text.substr(0, std::min(text.size(), field - 1)));
}

forms::Style Hidden() {
    forms::Style s;
    s.visible = false;
    return s;
}

forms::Style Every(int ms) {
    forms::Style s;
    s.interval = ms;
    return s;
}

const ControlDesc kControls[] = {
    {"pic", Kind::Picture, "", "", Rect{0, 0, 480, 480}},
    {"tmr", Kind::Timer, "", "", Rect{}, Every(200)},
    {"mnuSysTray", Kind::Menu, "", "mnuSysTray", Rect{}, Hidden()},
    {"mnuPopup0", Kind::Menu, "mnuSysTray", "Dravik Zelkor", Rect{}},
    {"mnuPopup2", Kind::Menu, "mnuSysTray", "Shift F4 Hien Auto", Rect{}},
    {"mnuPopup3", Kind::Menu, "mnuSysTray", "Shift F5 Tat Auto", Rect{}},
    {"mnuPopup4", Kind::Menu, "mnuSysTray", "Help", Rect{}},
    {"mnuPopup5", Kind::Menu, "mnuSysTray", "-", Rect{}},
    {"mnuPopup6", Kind::Menu, "mnuSysTray", "Exit", Rect{}},
};

const forms::FormDesc kFrmSysTray{"frmSysTray", "Dravik ZELKOR", Rect{0, 0, 1500, 1000}, kControls, true};

}  // namespace

// --- clsSysTray ---

clsSysTray::~clsSysTray() {
    m_tray.Remove();
}

bool clsSysTray::Init(std::string_view tooltip) {
    m_tray.Add();
    SetIcon();
    SetTooltipText(tooltip);
    // The result is never computed; callers get false even when the icon was added.
    return false;
}

void clsSysTray::SetIcon() {
    m_tray.SetIcon();
}

void clsSysTray::DrawIcon(const forms::Picture& picture, std::int32_t transparentColour) {
    // The model's picture box draws persistently and holds one picture: its image is its picture.
    const forms::Image& image = picture.GetPicture();
    // Rejects a picture whose pixel count is not width times height, so the indexing below stays
    // inside the pixel buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        return;
    }
    // The mask starts at the picture's own size and is replaced by 32 x 32 only when a transparent
    // colour is given.
    platform::TrayIconImage icon{image.width, image.height, image.pixels, image.width, image.height, {}};
    if (transparentColour >= 0) {
        icon.maskWidth = icon.maskHeight = kIconMaskSize;
    }
    // All cells start false, so without a colour nothing is transparent.
    icon.transparent.assign(
        static_cast<std::size_t>(icon.maskWidth) * static_cast<std::size_t>(icon.maskHeight), false);
    if (transparentColour >= 0) {
        // Both limits apply: for a 16 x 16 picture only the top-left 16 x 16 cells of the 32 x 32
        // mask can turn true.
        for (int y = 0; y < kIconMaskSize && y < image.height; ++y) {
            for (int x = 0; x < kIconMaskSize && x < image.width; ++x) {
                const std::uint32_t argb = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                // The colour is written blue, green, red from the high byte down.
                const std::uint32_t bgr = (argb & 0xFFu) << 16 | (argb & 0xFF00u) | (argb >> 16 & 0xFFu);
                icon.transparent[static_cast<std::size_t>(y * kIconMaskSize + x)] =
                    bgr == static_cast<std::uint32_t>(transparentColour);
            }
        }
    }
    m_tray.ShowImage(icon);
}

void clsSysTray::SetTooltipText(std::string_view text) {
    // The cut text is kept in m_tip, so TooltipText returns what the tray actually shows.
    m_tip = Cut(text, kTipField);
    m_tray.SetTip(m_tip);
}

void clsSysTray::ShowBalloonTip(std::string_view message,
                                std::uint32_t icon,
                                std::string_view title,
                                std::uint32_t timeoutMs) {
    // Message and title are cut to their own fields, 255 and 63 characters.
    m_tray.ShowBalloon(Cut(message, kInfoField), icon, Cut(title, kInfoTitleField), timeoutMs);
}

void clsSysTray::MouseMove(std::uint32_t code) {
    const std::function<void()>* event = nullptr;
    switch (code) {
        case platform::tray::kLeftButtonUp:
            event = &events.LeftClick;
            break;
        case platform::tray::kRightButtonUp:
            event = &events.RightClick;
            break;
        case platform::tray::kLeftDoubleClick:
            event = &events.DoubleClick;
            break;
        case platform::tray::kBalloonHide:
            event = &events.BalloonHide;
            break;
        case platform::tray::kBalloonTimeout:
            event = &events.BalloonTimeOut;
            break;
        case platform::tray::kBalloonClicked:
            event = &events.BalloonClicked;
            break;
        default:
            return;
    }
    // A copy: the handler may end the icon (the menu's "Exit"), and this object with it.
    const auto handler = *event;
    // An event nobody assigned is an empty function and is skipped.
    if (handler) {
        handler();
    }
}

// --- frmSysTray ---

frmSysTray::frmSysTray(forms::FormHost& host, forms::Form& main, const platform::Platform& services)
    : m_form(host.CreateForm(kFrmSysTray)), m_main(main), m_services(services) {
    // The load: the window stays hidden; the icon comes with the class.
    m_form.Hide();
    // Without a tray service there is no icon and SysTray() stays null; the menu paths check
    // m_sysTray before using it.
    if (m_services.tray != nullptr) {
        m_sysTray = std::make_unique<clsSysTray>(*m_services.tray);
        m_sysTray->events.RightClick = [this] { m_form.PopupMenu("mnuSysTray"); };
        m_sysTray->events.DoubleClick = [this] {
            m_sysTray->ShowBalloonTip("Dravik Zelkor", platform::tray::kInfoIcon, "Zelkor", kBalloonMs);
        };
        m_sysTray->events.BalloonClicked = [this] { m_main.Show(); };
        // The check matters because Unload resets m_sysTray while this handler stays registered
        // until the destructor clears it.
        m_services.tray->SetHandler([this](std::uint32_t code) {
            if (m_sysTray) {
                m_sysTray->MouseMove(code);
            }
        });
        // Init comes after the events and handler are set, so codes arriving once the icon exists
        // already reach their handlers.
        m_sysTray->Init("Dravik ZELKOR");
    }
    Attach();
}

frmSysTray::~frmSysTray() {
    // The handler captures this, so it is cleared before the object goes away.
    if (m_services.tray != nullptr) {
        m_services.tray->SetHandler(nullptr);
    }
}

void frmSysTray::Attach() {
    // The separator "mnuPopup5" gets no handler.
    for (const char* item : {"mnuPopup0", "mnuPopup2", "mnuPopup3", "mnuPopup4", "mnuPopup6"}) {
        m_form.On(item, forms::Event::Click, [this, item](const forms::EventArgs&) {
            // The caption is read at click time and matched by text in mnuPopup_Click, so a
            // caption changed in kControls must change there too.
            mnuPopup_Click(m_form.Get<forms::MenuItem>(item).Caption());
        });
    }
    // Closing the hidden window some other way is its unload as well.
    m_form.OnForm(forms::Event::QueryUnload, [this](const forms::EventArgs&) { Unload(); });
}

void frmSysTray::mnuPopup_Click(std::string_view caption) {
    if (caption == "Dravik Zelkor") {
        if (m_sysTray) {
            m_sysTray->ShowBalloonTip("Auto dành cho Game Volam2"_vn, platform::tray::kInfoIcon, "Zelkor",
                                      kBalloonMs);
        }
        if (m_services.shell != nullptr) {
            gameaccess::MoTrangWeb(*m_services.shell, links::kHomePage, 1);
        }
    } else if (caption == "Shift F4 Hien Auto") {
        m_main.Show();
    } else if (caption == "Shift F5 Tat Auto") {
        m_main.Hide();
    } else if (caption == "Exit") {
        m_main.Hide();  // the main window's unload: it closes by hiding
        Unload();
    } else if (m_services.dialogs != nullptr) {
        m_services.dialogs->ShowMessage(caption, kProgramTitle);
    }
}

void frmSysTray::Unload() {
    m_sysTray.reset();  // removes the icon before the program ends
    m_main.Hide();
    // Without an exit service the program keeps running, with the icon already gone.
    if (m_services.exit != nullptr) {
        m_services.exit->EndProgram();
    }
}

}  // namespace ui::main
