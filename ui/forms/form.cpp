// Forms and their host: building from the table, handlers by name, the fault boundary.
#include "ui/forms/form.h"

#include <exception>

namespace ui::forms {

// Controls are built in table order. A row with an empty or repeated name is skipped with a fault.
// A row whose container is missing still gets its control. The name map holds plain pointers to
// heap objects that the unique_ptrs in m_controls own, so the pointers stay valid as that vector
// grows.
Form::Form(FormHost& host, const FormDesc& desc)
    : m_host(host),
      m_name(desc.name),
      m_caption(desc.caption),
      m_rect(desc.rect),
      m_popup(desc.popup),
      m_clientArea(desc.clientArea),
      m_fontFace(desc.font.face),
      m_fontCentipoints(desc.font.centipoints),
      m_fontBold(desc.font.bold) {
    for (const ControlDesc& c : desc.controls) {
        // The first control of a name wins and later rows of that name are never built, so
        // FindControl never has to choose between two controls.
        if (c.name.empty() || m_byName.contains(c.name)) {
            m_host.RecordFault(m_name, c.name, "duplicate or empty control name");
            continue;
        }
        // Containers come first in a table, so the realiser can build top-down.
        if (!c.parent.empty() && !m_byName.contains(c.parent)) {
            // Only a fault is recorded: the control is still made and keeps the container name it
            // was given.
            m_host.RecordFault(m_name, c.name, "container not declared before it");
        }
        auto control = Make(c);
        m_byName.emplace(std::string(c.name), control.get());
        m_controls.push_back(std::move(control));
    }
}

Form::~Form() = default;

// Picture and Image share one class, and VScrollBar and Slider share RangeControl. Label, Frame,
// Line and Button leave the switch and become a plain Control.
std::unique_ptr<Control> Form::Make(const ControlDesc& desc) {
    switch (desc.kind) {
        case Kind::Timer:
            return std::make_unique<Timer>(*this, desc, m_host.Timers());
        case Kind::Picture:
        case Kind::Image:
            return std::make_unique<Picture>(*this, desc);
        case Kind::CheckBox:
            return std::make_unique<CheckBox>(*this, desc);
        case Kind::OptionButton:
            return std::make_unique<OptionButton>(*this, desc);
        case Kind::TextBox:
            return std::make_unique<TextBox>(*this, desc);
        case Kind::ComboBox:
            return std::make_unique<ComboBox>(*this, desc);
        case Kind::ListBox:
            return std::make_unique<ListBox>(*this, desc);
        case Kind::ListView:
            return std::make_unique<ListView>(*this, desc);
        case Kind::TabControl:
            return std::make_unique<TabControl>(*this, desc);
        case Kind::VScrollBar:
        case Kind::Slider:
            return std::make_unique<RangeControl>(*this, desc);
        case Kind::ImageList:
            return std::make_unique<ImageList>(*this, desc);
        case Kind::Menu:
            return std::make_unique<MenuItem>(*this, desc);
        case Kind::Label:
        case Kind::Frame:
        case Kind::Line:
        case Kind::Button:
            break;
    }
    return std::make_unique<Control>(*this, desc);
}

// Only a real change reaches the observer; setting the same caption again notifies nothing.
void Form::SetCaption(std::string_view caption) {
    if (m_caption != caption) {
        m_caption = caption;
        NotifyForm(What::Caption);
    }
}

void Form::Move(Rect rect) {
    if (!(m_rect == rect)) {
        m_rect = rect;
        NotifyForm(What::Place);
    }
}

void Form::Show() {
    if (!m_visible) {
        m_visible = true;
        NotifyForm(What::Visible);
    }
}

void Form::Hide() {
    if (m_visible) {
        m_visible = false;
        NotifyForm(What::Visible);
    }
}

Control* Form::FindControl(std::string_view name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

std::vector<Control*> Form::Children(std::string_view container) const {
    std::vector<Control*> out;
    for (const auto& c : m_controls) {
        if (c->Container() == container) {
            out.push_back(c.get());
        }
    }
    return out;
}

Control& Form::StandIn(std::string_view name, Kind kind) {
    m_host.RecordFault(m_name, name, "no control of that name and kind");
    ControlDesc desc{.name = name, .kind = kind};
    m_standIns.push_back(Make(desc));
    return *m_standIns.back();
}

// A later call for the same control and event replaces the earlier handler. An unknown name
// records a fault and returns false.
bool Form::On(std::string_view control, Event event, Handler handler) {
    const Control* c = FindControl(control);
    if (c == nullptr) {
        m_host.RecordFault(m_name, control, "handler for a control the form lacks");
        return false;
    }
    m_handlers[{c, event}] = std::move(handler);
    return true;
}

bool Form::OnForm(Event event, Handler handler) {
    m_formHandlers[event] = std::move(handler);
    return true;
}

bool Form::PopupMenu(std::string_view menu, std::optional<std::pair<int, int>> at) {
    return ShowPopup(menu, at, *this);
}

bool Form::PopupMenuOn(std::string_view menu, const Form& anchor, std::pair<int, int> at) {
    return ShowPopup(menu, at, anchor);
}

// Only a top-level menu (no container) can pop up. The last popup and its anchor's name are
// recorded even when no observer is set.
bool Form::ShowPopup(std::string_view menu, std::optional<std::pair<int, int>> at, const Form& anchor) {
    auto* item = Find<MenuItem>(menu);
    if (item == nullptr || !item->Container().empty()) {
        return false;
    }
    m_lastPopup = menu;
    m_lastPopupAnchor = anchor.Name();
    if (auto* observer = m_host.Observer()) {
        observer->PopupRequested(*this, *item, at, anchor);
    }
    return true;
}

// With a QueryUnload handler, the handler decides and the form is not hidden here; without one,
// the close simply hides the form.
void Form::UserClose() {
    if (m_formHandlers.contains(Event::QueryUnload)) {
        Dispatch(nullptr, Event::QueryUnload, {});
    } else {
        Hide();
    }
}

// The rect is stored without NotifyForm, so a placement made by the system is not echoed back to
// the native window.
void Form::UserMove(Rect rect) {
    m_rect = rect;
}

void Form::UserMouse(Event event, int button, int shift, int x, int y) {
    Dispatch(nullptr, event, {.button = button, .shift = shift, .x = x, .y = y});
}

void Form::Dispatch(const Control* control, Event event, const EventArgs& args) {
    // While suppression is on, events are dropped, not queued for later.
    if (m_suppressed > 0) {
        return;
    }
    Handler handler;
    if (control == nullptr) {
        const auto it = m_formHandlers.find(event);
        if (it == m_formHandlers.end()) {
            return;
        }
        handler = it->second;  // a copy: the handler may replace itself
    } else {
        const auto it = m_handlers.find({control, event});
        if (it == m_handlers.end()) {
            return;
        }
        handler = it->second;
    }
    // The name is copied before the handler runs, so the fault record does not depend on the
    // control after the call.
    const std::string where = control != nullptr ? control->Name() : std::string();
    // Any exception stops here, is recorded under the form and the control ("" for the form
    // itself) and is not rethrown, so the code that raised the event carries on.
    try {
        handler(args);
    } catch (const std::exception& e) {
        m_host.RecordFault(m_name, where, e.what());
    } catch (...) {
        m_host.RecordFault(m_name, where, "unknown exception");
    }
}

void Form::Notify(Control& control, const Change& change) {
    FormObserver* observer = m_host.Observer();
    if (observer != nullptr && FindControl(control.Name()) == &control) {
        observer->ControlChanged(control, change);
    }
}

void Form::NotifyForm(What what) {
    if (FormObserver* observer = m_host.Observer()) {
        observer->FormChanged(*this, what);
    }
}

// --- FormHost ---

FormHost::~FormHost() {
    // The observer is cleared before the forms are destroyed, so anything reported during teardown
    // finds no observer.
    m_observer = nullptr;
    m_forms.clear();
}

Form& FormHost::CreateForm(const FormDesc& desc) {
    // A second form of the same name returns the first one; the new desc is ignored and
    // FormCreated is not raised again.
    if (Form* existing = FindForm(desc.name)) {
        return *existing;
    }
    m_forms.push_back(std::make_unique<Form>(*this, desc));
    Form& form = *m_forms.back();
    if (m_observer != nullptr) {
        m_observer->FormCreated(form);
    }
    return form;
}

Form* FormHost::FindForm(std::string_view name) const {
    for (const auto& f : m_forms) {
        if (f->Name() == name) {
            return f.get();
        }
    }
    return nullptr;
}

std::vector<Form*> FormHost::Forms() const {
    std::vector<Form*> out;
    for (const auto& f : m_forms) {
        out.push_back(f.get());
    }
    return out;
}

void FormHost::SetObserver(FormObserver* observer) {
    // A newly set observer is told about every form that already exists, so attaching late misses
    // none; null just detaches.
    m_observer = observer;
    if (observer != nullptr) {
        for (const auto& f : m_forms) {
            observer->FormCreated(*f);
        }
    }
}

void FormHost::RecordFault(std::string_view form, std::string_view control, std::string_view what) {
    // A handler failing on every timer tick must not grow this without bound.
    constexpr std::size_t kKeep = 100;
    // At 100 entries the oldest fault is erased before the new one is added, so the 101st fault
    // drops the first and the list never exceeds 100.
    if (m_faults.size() >= kKeep) {
        m_faults.erase(m_faults.begin());
    }
    m_faults.push_back({std::string(form), std::string(control), std::string(what)});
}

}  // namespace ui::forms
