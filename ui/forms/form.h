// Forms of the headless model and the host that owns them. A form is built from its description
// table, handlers attach by control name, and every handler runs behind one boundary that catches
// what it throws. The model outlives any native window a realiser makes for it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/timers.h"
#include "ui/forms/controls.h"
#include "ui/forms/types.h"

namespace ui::forms {

class FormHost;

// The realiser's ear: every change made from code, and popup requests. Changes the user made
// (the User* members) are not reported back, so the native side never gets its own echo.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void FormCreated(Form& form) = 0;
    virtual void FormChanged(Form& form, What what) = 0;  // Caption, Visible, Place
    virtual void ControlChanged(Control& control, const Change& change) = 0;
    // Shows a top-level menu of `form` as a popup at a point (twips) of `anchor` (the form itself
    // unless another form lends its place), or at the cursor when no point is given.
    virtual void PopupRequested(Form& form,
                                MenuItem& menu,
                                std::optional<std::pair<int, int>> at,
                                const Form& anchor) = 0;
};

class Form {
  public:
    Form(FormHost& host, const FormDesc& desc);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return m_name; }
    FormHost& Host() const { return m_host; }
    bool Popup() const { return m_popup; }
    // The described size is the client area's (until a realiser reports the outer size).
    bool ClientArea() const { return m_clientArea; }
    // The declared font of the form's own texts, and of its controls unless they name another face.
    Font GetFont() const { return {m_fontFace, m_fontCentipoints, m_fontBold}; }

    const core::GameText& Caption() const { return m_caption; }
    void SetCaption(std::string_view caption);
    const Rect& Place() const { return m_rect; }
    int Left() const { return m_rect.left; }
    int Top() const { return m_rect.top; }
    int Width() const { return m_rect.width; }
    int Height() const { return m_rect.height; }
    void Move(Rect rect);
    bool Visible() const { return m_visible; }
    void Show();
    void Hide();

    // --- controls ---
    Control* FindControl(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindControl(name));
    }
    // The control of that name and type. A name the table lacks is a programming fault: it is
    // recorded with the host and a detached stand-in comes back, so the caller cannot crash.
    template <class T>
    T& Get(std::string_view name) {
        if (T* found = Find<T>(name)) {
            return *found;
        }
        return static_cast<T&>(StandIn(name, KindOf<T>()));
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
    std::vector<Control*> Children(std::string_view container) const;

    // --- events ---
    // One handler per control and event, as in the original; a later one replaces it. False (and
    // a fault recorded) when the form has no such control.
    bool On(std::string_view control, Event event, Handler handler);
    bool OnForm(Event event, Handler handler);  // the form's own MouseMove, QueryUnload, ...

    // While one of these lives, no handler of this form runs (fills from stored settings).
    class [[nodiscard]] EventSuppression {
      public:
        explicit EventSuppression(Form& form) : m_form(&form) { ++m_form->m_suppressed; }
        ~EventSuppression() {
            if (m_form) {
                --m_form->m_suppressed;
            }
        }
        EventSuppression(EventSuppression&& other) noexcept : m_form(other.m_form) { other.m_form = nullptr; }
        EventSuppression(const EventSuppression&) = delete;
        EventSuppression& operator=(const EventSuppression&) = delete;
        EventSuppression& operator=(EventSuppression&&) = delete;

      private:
        Form* m_form;
    };
    EventSuppression SuppressEvents() { return EventSuppression(*this); }
    bool EventsSuppressed() const { return m_suppressed > 0; }

    // Shows the top-level menu `menu` as a popup (at a point in twips, or at the cursor).
    bool PopupMenu(std::string_view menu, std::optional<std::pair<int, int>> at = std::nullopt);
    // Shows it at a point (twips) of another form, as a menu strip drawn there drops down this
    // form's menus under its items.
    bool PopupMenuOn(std::string_view menu, const Form& anchor, std::pair<int, int> at);
    const std::string& LastPopup() const { return m_lastPopup; }
    // The form the last popup was shown on (this one unless another lent its place).
    const std::string& LastPopupAnchor() const { return m_lastPopupAnchor; }

    // --- the user's side ---
    void UserClose();  // QueryUnload, or hide when no handler is attached
    void UserMove(Rect rect);
    void UserMouse(Event event, int button, int shift, int x, int y);

    // For controls: run the handler behind the fault boundary; report a change to the realiser.
    void Dispatch(const Control* control, Event event, const EventArgs& args);
    void Notify(Control& control, const Change& change);

  private:
    template <class T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, Timer>) {
            return Kind::Timer;
        } else if constexpr (std::is_same_v<T, Picture>) {
            return Kind::Picture;
        } else if constexpr (std::is_same_v<T, CheckBox>) {
            return Kind::CheckBox;
        } else if constexpr (std::is_same_v<T, OptionButton>) {
            return Kind::OptionButton;
        } else if constexpr (std::is_same_v<T, TextBox>) {
            return Kind::TextBox;
        } else if constexpr (std::is_same_v<T, ComboBox>) {
            return Kind::ComboBox;
        } else if constexpr (std::is_same_v<T, ListBox>) {
            return Kind::ListBox;
        } else if constexpr (std::is_same_v<T, ListView>) {
            return Kind::ListView;
        } else if constexpr (std::is_same_v<T, TabControl>) {
            return Kind::TabControl;
        } else if constexpr (std::is_same_v<T, RangeControl>) {
            return Kind::VScrollBar;
        } else if constexpr (std::is_same_v<T, ImageList>) {
            return Kind::ImageList;
        } else if constexpr (std::is_same_v<T, MenuItem>) {
            return Kind::Menu;
        } else {
            return Kind::Label;
        }
    }
    Control& StandIn(std::string_view name, Kind kind);
    bool ShowPopup(std::string_view menu, std::optional<std::pair<int, int>> at, const Form& anchor);
    void NotifyForm(What what);
    std::unique_ptr<Control> Make(const ControlDesc& desc);

    FormHost& m_host;
    std::string m_name;
    core::GameText m_caption;
    Rect m_rect;
    bool m_popup;
    bool m_clientArea;
    std::string m_fontFace;  // owned: the description's face may not outlive the form
    int m_fontCentipoints;
    bool m_fontBold;
    bool m_visible = false;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::map<std::string, Control*, std::less<>> m_byName;
    std::map<std::pair<const Control*, Event>, Handler> m_handlers;
    std::map<Event, Handler> m_formHandlers;
    std::vector<std::unique_ptr<Control>> m_standIns;
    std::string m_lastPopup;
    std::string m_lastPopupAnchor;
    int m_suppressed = 0;
};

// The screen as the realiser measured it; the headless default is 1024 x 768 at 96 dpi.
struct ScreenInfo {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int widthTwips = 1024 * 15;
    int heightTwips = 768 * 15;
};

// A handler that threw, or a name a caller asked for that the form lacks.
struct Fault {
    std::string form;
    std::string control;
    std::string what;
};

// Owns the forms of one program. Its timers service must outlive it.
class FormHost {
  public:
    explicit FormHost(platform::Timers* timers) : m_timers(timers) {}
    ~FormHost();
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    // Builds the form from its table (the original's load); an existing form of that name comes
    // back unchanged.
    Form& CreateForm(const FormDesc& desc);
    Form* FindForm(std::string_view name) const;
    std::vector<Form*> Forms() const;

    platform::Timers* Timers() const { return m_timers; }
    const ScreenInfo& Screen() const { return m_screen; }
    void SetScreen(const ScreenInfo& screen) { m_screen = screen; }

    // One realiser at a time; it is told of the forms that exist already.
    void SetObserver(FormObserver* observer);
    FormObserver* Observer() const { return m_observer; }

    const std::vector<Fault>& Faults() const { return m_faults; }
    void ClearFaults() { m_faults.clear(); }
    void RecordFault(std::string_view form, std::string_view control, std::string_view what);

  private:
    platform::Timers* m_timers;
    ScreenInfo m_screen;
    FormObserver* m_observer = nullptr;
    std::vector<std::unique_ptr<Form>> m_forms;
    std::vector<Fault> m_faults;
};

}  // namespace ui::forms
