#include "roster/roster_access.h"

namespace roster {

gameaccess::RosterCharacter* RosterAccess::Item(std::int32_t index) {
    // Forget characters whose records only this view still holds: they have left the roster.
    std::erase_if(m_characters, [](const auto& entry) { return entry.second->Record().use_count() == 1; });
    auto record = m_list.Item(index);
    if (!record) {
        return nullptr;
    }
    auto& slot = m_characters[record.get()];
    if (!slot) {
        slot = std::make_unique<Character>(std::move(record));
    }
    return slot.get();
}

}  // namespace roster
