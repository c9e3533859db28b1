// Splitting and joining of ";"-separated name lists.
#include "core/name_list.h"

namespace core {

std::vector<GameText> SplitNameList(std::string_view list) {
    std::vector<GameText> entries;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto end = list.find(';', start);
        const auto piece = TrimBlanks(list.substr(start, end == std::string_view::npos ? end : end - start));
        if (!piece.empty()) {
            entries.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return entries;
}

GameText JoinNameList(std::span<const GameText> entries) {
    GameText list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            list += kNameListSeparator;
        }
        list += entries[i];
    }
    return list;
}

}  // namespace core
