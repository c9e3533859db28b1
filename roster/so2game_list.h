// So2gameList: the roster of attached game clients, in the order of the main list's rows. Its
// one-second tick attaches new game windows, drops closed ones and refreshes every row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "roster/roster_context.h"
#include "roster/self_timer.h"
#include "roster/so2game.h"

namespace roster {

// The game client's top-level window class.
inline constexpr std::string_view kGameWindowClass = "UJGAME_SANOL";

class So2gameList {
  public:
    explicit So2gameList(RosterContext& context);
    ~So2gameList();
    So2gameList(const So2gameList&) = delete;
    So2gameList& operator=(const So2gameList&) = delete;

    roster::SELFTIMER& SELFTIMER();  // created on first use
    void SetSELFTIMER(std::unique_ptr<roster::SELFTIMER> timer);

    std::int16_t ListIndex() const;
    void SetListIndex(std::int16_t value);

    bool enable() const { return m_enable; }
    // True starts the one-second roster tick (it runs once at once, twice counting the interval).
    void Setenable(bool value);

    // A new record for the window, holding the window's process handle; appended at the end.
    std::shared_ptr<So2game> Add(platform::WindowId Hwnd, std::string_view sKey = {});
    // The record at the 1-based position, or none (below 1, above count, or an empty roster). A
    // caller that keeps the record keeps it alive after the roster has dropped it.
    std::shared_ptr<So2game> Item(std::int64_t vntIndexKey) const;
    std::int32_t count() const { return static_cast<std::int32_t>(m_records.size()); }
    void Remove(std::int64_t vntIndexKey);
    // Nothing calls it, and a record has no default value to copy: it does nothing.
    void SetValueZK(std::int16_t first, std::int16_t last);

    // Writes one cell of the main list when it differs: typeZK 0 a number cell (compared by its
    // leading number), 1 a text cell; any other kind does nothing.
    void Updateitm(int i, int index, std::int32_t value, std::string_view S, std::int16_t typeZK = 0);

    // The roster tick (normally run by the timer).
    void mvarSELFTIMER_Timer(double Seconds);

  private:
    void SyncWindows();
    void RefreshRow(int i, So2game& record);

    RosterContext& m_ctx;
    std::vector<std::shared_ptr<So2game>> m_records;
    std::unique_ptr<roster::SELFTIMER> m_timer;
    std::int16_t m_listIndex = 0;
    bool m_enable = false;
    bool m_inTick = false;
};

// The leading number of a cell text as the main list compares it: optional blanks and sign,
// digits and a decimal fraction, rounded to the nearest whole number; 0 when there is none.
double LeadingNumber(std::string_view text);

}  // namespace roster
