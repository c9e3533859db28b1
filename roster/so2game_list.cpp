/*
 * Keeps a roster of attached game clients as shared records whose 1-based positions match the main
 * list's rows, and drives it from a timer it creates on first use. Each tick first syncs against a
 * snapshot of the current game windows. It drops records and rows whose window is gone, trims
 * surplus rows, and appends a record and a row for each new window. It then refreshes every row
 * from its record and its client's memory. Cells are written through Updateitm only when their
 * value differs, and RefreshRow also calls the account loader whenever a different name appears in
 * a row.
 */
#include "roster/so2game_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/read_process.h"

namespace roster {

using namespace core::literals;

// The context is held by reference, so it must outlive the list.
So2gameList::So2gameList(RosterContext& context) : m_ctx(context) {}

So2gameList::~So2gameList() {
    // The timer goes first, taking with it the handler that captures this, before each record is
    // told it leaves the roster and the vector drops its shares.
    m_timer.reset();
    for (const auto& record : m_records) {
        record->LeaveRoster();
    }
    m_records.clear();
}

// A timer built here on the platform's timer service goes through SetSELFTIMER, so it gets the
// same handler as an injected one.
roster::SELFTIMER& So2gameList::SELFTIMER() {
    if (!m_timer) {
        SetSELFTIMER(std::make_unique<roster::SELFTIMER>(*m_ctx.platform.timers));
    }
    return *m_timer;
}

// A null timer leaves the list with none until the next SELFTIMER() call builds a default one; a
// non-null one gets a handler that runs the tick on this list.
void So2gameList::SetSELFTIMER(std::unique_ptr<roster::SELFTIMER> timer) {
    m_timer = std::move(timer);
    if (m_timer) {
        m_timer->SetHandler([this](double s) { mvarSELFTIMER_Timer(s); });
    }
}

// A stored index of 1 or more is returned as it is, even past count(); otherwise the result is 1
// when records exist and 0 when the roster is empty. For example, a stored 0 with three records
// gives 1.
std::int16_t So2gameList::ListIndex() const {
    if (m_listIndex >= 1) {
        return m_listIndex;
    }
    return m_records.empty() ? 0 : 1;
}

void So2gameList::SetListIndex(std::int16_t value) {
    if (value != m_listIndex) {
        m_listIndex = value;
    }
}

// The interval is raised to 1000 only when enabling and only when it is under 10, so an injected
// timer set to 5 becomes 1000, while disabling keeps whatever interval was set.
void So2gameList::Setenable(bool value) {
    m_enable = value;
    SELFTIMER().SetEnabled(value);
    if (value && SELFTIMER().Interval() < 10) {
        SELFTIMER().SetInterval(1000);
    }
}

// sKey is ignored. The process handle comes from opening the window's process, and the record is
// appended, so its position is count() after the call. No duplicate check is made here;
// SyncWindows checks before calling.
std::shared_ptr<So2game> So2gameList::Add(platform::WindowId Hwnd, std::string_view /*sKey*/) {
    auto record = std::make_shared<So2game>(m_ctx, *this);
    record->Hwnd = Hwnd;
    record->hpro = gameaccess::OpenGameProcess(*m_ctx.platform.windows, *m_ctx.platform.memory, Hwnd);
    m_records.push_back(record);
    return record;
}

std::shared_ptr<So2game> So2gameList::Item(std::int64_t vntIndexKey) const {
    // Below 1 the original raised a modal box; from a tick that box would pile up every second,
    // so no record comes back quietly and every caller checks for it.
    if (vntIndexKey < 1 || vntIndexKey > count()) {
        return nullptr;
    }
    // Positions are 1-based: key 1 maps to m_records[0].
    return m_records[static_cast<std::size_t>(vntIndexKey - 1)];
}

void So2gameList::Remove(std::int64_t vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > count()) {
        return;
    }
    // The record hears LeaveRoster while still in the vector; the erase then shifts every later
    // record down one position, changing its index.
    const auto at = m_records.begin() + static_cast<std::ptrdiff_t>(vntIndexKey - 1);
    (*at)->LeaveRoster();
    m_records.erase(at);
}

void So2gameList::SetValueZK(std::int16_t /*first*/, std::int16_t /*last*/) {}

void So2gameList::SyncWindows() {
    auto* window = m_ctx.mainWindow;
    // The window set is read once per tick, and all three passes below compare against this
    // snapshot.
    const auto windows = m_ctx.platform.windows->FindTopLevelWindows(kGameWindowClass);
    // Every tick, not only when the numbers differ: a client that closes while another starts
    // in the same second is dropped and the new one attached on that tick.
    for (int k = count(); k >= 1; --k) {
        // Walking from the end keeps the positions still to be checked valid: removing k shifts
        // only records after k, which were already checked.
        const auto& record = m_records[static_cast<std::size_t>(k - 1)];
        if (std::find(windows.begin(), windows.end(), record->Hwnd) == windows.end()) {
            Remove(k);
            // The row with the same position is removed only when the list has that many rows,
            // which keeps records and rows aligned.
            if (window != nullptr && k <= window->ListView1RowCount()) {
                window->ListView1RemoveRow(k);
            }
        }
    }
    // Rows beyond the last record have no record to show.
    if (window != nullptr) {
        while (window->ListView1RowCount() > count()) {
            // Always the last row goes, so the rows that remain keep their numbers.
            window->ListView1RemoveRow(window->ListView1RowCount());
        }
    }
    // Each snapshot window without a record gets one, appended together with a new last row, so
    // the new record's position equals its row number; its hook is switched on after the row
    // exists.
    for (const auto w : windows) {
        const bool held =
            std::any_of(m_records.begin(), m_records.end(), [w](const auto& r) { return r->Hwnd == w; });
        if (held) {
            continue;
        }
        auto record = Add(w);
        if (window != nullptr) {
            window->ListView1AddRow();
        }
        record->SetEnableHook(true);
    }
}

void So2gameList::mvarSELFTIMER_Timer(double /*Seconds*/) {
    // The flag stops reentry: a tick that fires while another is running returns at once and does
    // nothing.
    if (m_inTick) {
        return;
    }
    m_inTick = true;
    try {
        // A failing sync is swallowed so that the rows are still refreshed on this tick.
        SyncWindows();
    } catch (...) {
    }
    // n bounds the pass at the count after the sync, and the second test stops it early if records
    // are dropped while the pass runs.
    const std::int32_t n = count();
    for (std::int32_t i = 1; i <= n && i <= count(); ++i) {
        // A caller's copy keeps the record alive should a handler drop it meanwhile.
        const auto record = Item(i);
        if (!record) {
            continue;
        }
        // ITEMID takes the record's current 1-based position, which can differ from the last
        // tick's after a removal.
        record->ITEMID = static_cast<std::int16_t>(i);
        // Each row reads its own client: its pages are kept for that row only.
        const gameaccess::ReadCache::Scope reads(m_ctx.readCache);
        try {
            RefreshRow(i, *record);
        } catch (...) {
            // a failing row leaves its cells as they were
        }
    }
    m_inTick = false;
}

// Parses only a leading prefix of the form blanks, sign, digits and fraction, and ignores
// everything after it, so "12 HP" gives 12, "1e3" gives 1, and "abc" or "" give 0. For example, "
// -3.6x" skips the blank, takes the minus, builds 3 and adds 0.6, and then -3.6 is rounded to -4.
double LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    double sign = 1;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        sign = text[pos] == '-' ? -1 : 1;
        ++pos;
    }
    double value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos < text.size() && text[pos] == '.') {
        double scale = 0.1;
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
            value += (text[pos] - '0') * scale;
            scale /= 10;
        }
    }
    return core::RoundHalfEven(sign * value);
}

// The cell is read back from the window and compared first, so an unchanged value causes no write.
// Number cells compare by leading number, so a cell showing "100.4" counts as equal to 100 and is
// left as it is; text cells compare exactly. Nothing happens without a main window.
void So2gameList::Updateitm(int i, int index, std::int32_t value, std::string_view S, std::int16_t typeZK) {
    auto* window = m_ctx.mainWindow;
    if (window == nullptr) {
        return;
    }
    if (typeZK == 0) {
        if (LeadingNumber(window->ListView1SubItem(i, index)) != static_cast<double>(value)) {
            window->ListView1SetSubItem(i, index, std::to_string(value));
        }
    } else if (typeZK == 1) {
        if (window->ListView1SubItem(i, index) != S) {
            window->ListView1SetSubItem(i, index, S);
        }
    }
}

namespace {

// Values 1 to 3 have labels, while 0 and anything above 3 read "NoData".
std::string_view SideText(std::uint8_t cb3phe) {
    switch (cb3phe) {
        case 1:
            return "Đại Lý"_vn;
        case 2:
            return "Hưng Khánh"_vn;
        case 3:
            return "Quynh Ket";
        default:
            return "NoData";  // also for values only an edited settings file can hold
    }
}

}  // namespace

// Values come from the record's fields and from live client memory through c and game. Columns
// gated by HienThiCot are written only when configuration column 7 holds 1 at the given row.
void So2gameList::RefreshRow(int i, So2game& r) {
    auto* window = m_ctx.mainWindow;
    if (window == nullptr) {
        return;
    }
    const auto c = m_ctx.Client(r.hpro);
    const auto& t = m_ctx.table;
    const gameaccess::GameAccess game{*m_ctx.platform.windows, *m_ctx.platform.memory, m_ctx.edition, t};
    // Reads BangCauHinh, which gives 0 outside the table, so an out-of-range row hides its column.
    const auto HienThiCot = [this](int col, int row) { return m_ctx.globals.BangCauHinh.Get(col, row); };

    // Column 1 always follows the record's name, including clearing it when the name is empty.
    // Every other column is updated only while a name is known.
    if (r.NampPlr != window->ListView1SubItem(i, 1)) {
        window->ListView1SetSubItem(i, 1, r.NampPlr);
    }
    if (!r.NampPlr.empty()) {
        Updateitm(i, 6, 0, r.server, 1);
        Updateitm(i, 3, r.NhanVatHP, {}, 0);
        Updateitm(i, 4, r.NhanVatMP, {}, 0);
        Updateitm(i, 5, gameaccess::DocCoHopThoai(c), {}, 0);
        // Written as text, so X 120 and Y 45 give "120.45" and are compared as that string.
        Updateitm(i, 2, 0, std::to_string(r.NhanVatToadoX) + "." + std::to_string(r.NhanVatToaDoY), 1);
        if (HienThiCot(7, 5) == 1) {
            Updateitm(i, 7, 0, gameaccess::TenBanDo(r.NhanVatMapHT), 1);
        }
        Updateitm(i, 8, 0, r.NhanVatLogin1, 1);
        const std::string side(SideText(r.FunctionCls().cb3phe));
        if (HienThiCot(7, 25) == 1) {
            Updateitm(i, 11, 0, side, 1);
        }
        if (HienThiCot(7, 27) == 1) {
            Updateitm(i, 13, 0, std::to_string(r.NhanVatTrangThai), 1);
        }
        if (HienThiCot(7, 28) == 1) {
            Updateitm(i, 15, 0, std::to_string(gameaccess::SoOTrong(game, i, r.Hwnd, r.hpro, 2)), 1);
        }
        if (HienThiCot(7, 29) == 1) {
            Updateitm(i, 16, 0, gameaccess::CoDiaChi(c, t.DiaChiDemSuKien) != 0 ? "1" : "0", 1);
        }
        if (HienThiCot(7, 11) == 1) {
            std::string counters;
            bool write = true;
            // Configuration cell (7,20) chooses the counter summary: 0, 1 and 4 each build one,
            // and any other value leaves column 9 untouched.
            switch (HienThiCot(7, 20)) {
                case 0:
                    counters = "TMT :" + std::to_string(gameaccess::DocTrangThaiTMT(c)) +
                               "  .NT : " + (gameaccess::CoThuongTMT(c) ? "1" : "0") +
                               " . W/L ( 1/0) : " + (gameaccess::ThangTMT(c) ? "1" : "0");
                    break;
                case 1:
                    counters = "TG :" + std::to_string(gameaccess::DocTheoKieu(c, t.OffDemTYVo, 0)) +
                               "  .Tuan : " + std::to_string(gameaccess::DocTheoKieu(c, t.OffDemTYVo, 0)) +
                               " . Thang : " + std::to_string(gameaccess::DocTheoKieu(c, t.OffDemSuKien2, 0));
                    break;
                case 4:
                    counters = std::string("ĐBH:"_vn) +
                               std::to_string(gameaccess::DocTheoKieu(c, t.OffDemSuKien3, 0));
                    break;
                default:
                    write = false;
                    break;
            }
            if (write) {
                Updateitm(i, 9, 0, counters, 1);
            }
        }
    }

    // The account file of a name loads once when it first shows in the row, and again whenever
    // another name shows there.
    const std::string shown = window->ListView1SubItem(i, 1);
    if (shown.empty()) {
        return;
    }
    const auto load = [&] {
        // Without a loader set, the login names below still advance but no file is read.
        if (m_ctx.loadDangNhap) {
            m_ctx.loadDangNhap(i, shown);
        }
    };
    // Login1 and Login2 track the last two names shown. Tracing names A, B, C, C, B: A loads and
    // fills Login1, B loads and fills Login2, C loads and shifts to Login1 B and Login2 C, the
    // second C does nothing, and B loads and leaves Login1 C and Login2 B.
    if (r.NhanVatLogin2.empty() && r.NhanVatLogin1.empty()) {
        load();
        r.NhanVatLogin1 = shown;
    } else if (r.NhanVatLogin2.empty() && r.NhanVatLogin1 != shown) {
        load();
        r.NhanVatLogin2 = shown;
    } else if (!r.NhanVatLogin2.empty() && r.NhanVatLogin2 != shown) {
        load();
        r.NhanVatLogin1 = r.NhanVatLogin2;
        r.NhanVatLogin2 = shown;
    }
}

}  // namespace roster
