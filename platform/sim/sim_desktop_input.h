// The simulated mouse: a cursor on a virtual screen, window rectangles set by the test, and a
// record of every cursor move and system click. No real cursor is ever touched.
#pragma once

#include <optional>
#include <vector>

#include "platform/desktop_input.h"
#include "platform/sim/sim_call_log.h"
#include "platform/sim/sim_desktop.h"

namespace platform::sim {

struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool Contains(ScreenPoint p) const {
        return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
};

// One thing the mouse did, in order.
struct InputEvent {
    enum class Kind { CursorMoved, LeftClick };
    Kind kind = Kind::CursorMoved;
    ScreenPoint at;  // the cursor's position after the event
    bool operator==(const InputEvent&) const = default;
};

class SimDesktopInput final : public DesktopInput {
  public:
    explicit SimDesktopInput(SimDesktop& desktop) : m_desktop(desktop) {}

    // Places a window's client area on the screen. A window without a place converts its points
    // as if at (0, 0), and no point of the screen is over it.
    void PlaceWindow(WindowId window, ScreenRect clientArea) {
        for (auto& p : m_places) {
            if (p.window == window) {
                p.rect = clientArea;
                return;
            }
        }
        m_places.push_back({window, clientArea});
    }
    // The user moves the mouse: not recorded as the system's doing.
    void PutCursor(ScreenPoint point) { m_cursor = point; }
    ScreenPoint Cursor() const { return m_cursor; }
    const std::vector<InputEvent>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }

    std::optional<ScreenPoint> CursorPosition() override { return m_cursor; }

    bool SetCursorPosition(ScreenPoint point) override {
        m_cursor = point;
        m_events.push_back({InputEvent::Kind::CursorMoved, point});
        return true;
    }

    std::optional<ScreenPoint> ClientToScreen(WindowId window, ScreenPoint client) override {
        if (!m_desktop.IsWindow(window)) {
            return std::nullopt;
        }
        const ScreenRect r = RectOf(window);
        return ScreenPoint{r.left + client.x, r.top + client.y};
    }

    WindowId TopLevelWindowAt(ScreenPoint point) override {
        for (const auto& p : m_places) {
            if (m_desktop.IsWindow(p.window) && p.rect.Contains(point)) {
                return p.window;
            }
        }
        return {};
    }

    // The simulated windows have no children: the deepest window is the top-level one.
    WindowId WindowAt(ScreenPoint point) override { return TopLevelWindowAt(point); }

    std::optional<ScreenPoint> ScreenToClient(WindowId window, ScreenPoint screen) override {
        if (!m_desktop.IsWindow(window)) {
            return std::nullopt;
        }
        const ScreenRect r = RectOf(window);
        return ScreenPoint{screen.x - r.left, screen.y - r.top};
    }

    void SetHandCursor() override {
        ++m_handCursors;
        LogCall(m_log, "cursor hand");
    }
    int HandCursorCount() const { return m_handCursors; }
    void SetCallLog(SimCallLog* log) { m_log = log; }

    void SystemLeftClick() override { m_events.push_back({InputEvent::Kind::LeftClick, m_cursor}); }

  private:
    struct Place {
        WindowId window;
        ScreenRect rect;
    };
    ScreenRect RectOf(WindowId window) const {
        for (const auto& p : m_places) {
            if (p.window == window) {
                return p.rect;
            }
        }
        return ScreenRect{0, 0, 800, 600};
    }

    SimDesktop& m_desktop;
    std::vector<Place> m_places;
    ScreenPoint m_cursor{640, 512};
    std::vector<InputEvent> m_events;
    int m_handCursors = 0;
    SimCallLog* m_log = nullptr;
};

}  // namespace platform::sim
