// A second, plainly written form of the name-pattern test, for the tests and the fuzz target to
// compare the real one with: the pattern split into elements, then a table of which text prefix
// each pattern prefix can match. Slow (text times pattern in memory), so only for short inputs.
#pragma once

#include <string_view>
#include <vector>

namespace testing_support {

inline bool ReferenceKhopMau(std::string_view text, std::string_view pattern) {
    struct Element {
        bool star = false;
        bool any = false;
        bool digit = false;
        bool list = false;
        bool negate = false;
        std::string_view bytes;  // the list, or the one literal byte
    };
    std::vector<Element> elements;
    for (std::size_t p = 0; p < pattern.size();) {
        Element e;
        const char ch = pattern[p];
        if (ch == '*') {
            e.star = true;
            ++p;
        } else if (ch == '?') {
            e.any = true;
            ++p;
        } else if (ch == '#') {
            e.digit = true;
            ++p;
        } else if (ch == '[') {
            const auto close = pattern.find(']', p + 1);
            if (close == std::string_view::npos) {
                return false;  // an unclosed list matches nothing
            }
            e.list = true;
            e.bytes = pattern.substr(p + 1, close - p - 1);
            if (!e.bytes.empty() && e.bytes.front() == '!') {
                e.negate = true;
                e.bytes.remove_prefix(1);
            }
            p = close + 1;
        } else {
            e.bytes = pattern.substr(p, 1);
            ++p;
        }
        elements.push_back(e);
    }
    const auto takes = [](const Element& e, char t) {
        if (e.any) {
            return true;
        }
        if (e.digit) {
            return t >= '0' && t <= '9';
        }
        if (e.list) {
            return (e.bytes.find(t) != std::string_view::npos) != e.negate;
        }
        return e.bytes.front() == t;
    };
    // can[j]: the elements so far match the first j bytes of the text.
    std::vector<char> can(text.size() + 1, 0);
    can[0] = 1;
    for (const auto& e : elements) {
        std::vector<char> next(text.size() + 1, 0);
        for (std::size_t j = 0; j <= text.size(); ++j) {
            if (e.star) {
                next[j] = can[j] || (j > 0 && next[j - 1]);
            } else if (j > 0) {
                next[j] = can[j - 1] && takes(e, text[j - 1]);
            }
        }
        can = std::move(next);
    }
    return can[text.size()] != 0;
}

}  // namespace testing_support
