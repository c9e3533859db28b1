// The scenario line format: record word, then key=value pairs.
#include "sim/scenario.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

#include "core/tcvn3.h"

namespace sim {

// Only Quorlin2023 selects the 2023 configuration; any other edition value gets 2020.
const builds::EditionConfig& Scenario::Edition() const {
    return edition == builds::Edition::Quorlin2023 ? builds::Edition2023() : builds::Edition2020();
}

// This is a linear search that returns the first match. ParseScenario refuses a second catalogue
// dialog with the same id, so at most one can match.
const SimDialog* Scenario::FindDialog(std::string_view id) const {
    for (const auto& d : catalogue) {
        if (d.id == id) {
            return &d;
        }
    }
    return nullptr;
}

// The returned reference points into objects and is only good until the next push_back.
SimObject& Scenario::AddObject(std::uint32_t slot, core::GameText name) {
    SimObject o;
    o.slot = slot;
    o.name = std::move(name);
    objects.push_back(std::move(o));
    return objects.back();
}

namespace {

struct Field {
    std::string key;
    std::string value;  // unquoted; UTF-8 for quoted texts
    bool quoted = false;
    // The "\xNN" escapes of a quoted text: where in `value` each byte goes, and the byte.
    std::vector<std::pair<std::size_t, char>> bytes;
};

struct Line {
    std::string word;
    std::vector<Field> fields;
};

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int HexValue(char c) {
    // The caller must have checked IsHex. For letters, OR-ing with 0x20 lowercases them, so 'B'
    // and 'b' both give 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A quoted text in TCVN3 with its escaped bytes put in as they stand; nothing when a part is not
// TCVN3.
std::optional<core::GameText> TextOf(const Field& f) {
    // Each escape position marks where its byte goes between UTF-8 runs of value. For example,
    // value "ab" with the escape (1, byte) becomes FromUtf8("a"), then the byte, then
    // FromUtf8("b"). The escaped byte never passes through the UTF-8 conversion, and one
    // unconvertible run fails the whole text.
    core::GameText out;
    std::size_t from = 0;
    for (const auto& [at, byte] : f.bytes) {
        const auto part = core::tcvn3::FromUtf8(std::string_view(f.value).substr(from, at - from));
        if (!part) {
            return std::nullopt;
        }
        out += *part;
        out += byte;
        from = at;
    }
    const auto rest = core::tcvn3::FromUtf8(std::string_view(f.value).substr(from));
    if (!rest) {
        return std::nullopt;
    }
    return out + *rest;
}

// Splits one line; nothing (with `error` set) on an unclosed quote or a pair without "=".
std::optional<Line> Tokenize(std::string_view text, std::string& error) {
    Line line;
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r')) {
            ++pos;
        }
    };
    skipBlanks();
    // The record word is the first run of non-blank characters; spaces, tabs and carriage returns
    // all count as blanks.
    while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\r') {
        line.word += text[pos++];
    }
    for (skipBlanks(); pos < text.size(); skipBlanks()) {
        Field f;
        while (pos < text.size() && text[pos] != '=' && text[pos] != ' ') {
            f.key += text[pos++];
        }
        // A field must have "=": for example, "character hp" stops at the end of the key and fails
        // here.
        if (pos >= text.size() || text[pos] != '=') {
            error = "expected key=value at \"" + f.key + "\"";
            return std::nullopt;
        }
        ++pos;
        if (pos < text.size() && text[pos] == '"') {
            f.quoted = true;
            ++pos;
            bool closed = false;
            while (pos < text.size()) {
                const char ch = text[pos++];
                if (ch == '\\' && pos + 2 < text.size() && text[pos] == 'x' && IsHex(text[pos + 1]) &&
                    IsHex(text[pos + 2])) {
                    const auto byte =
                        static_cast<char>(HexValue(text[pos + 1]) * 16 + HexValue(text[pos + 2]));
                    f.bytes.emplace_back(f.value.size(), byte);
                    pos += 3;
                } else if (ch == '\\' && pos < text.size()) {
                    f.value += text[pos++];
                } else if (ch == '"') {
                    closed = true;
                    break;
                } else {
                    f.value += ch;
                }
            }
            if (!closed) {
                error = "unclosed quote after " + f.key + "=";
                return std::nullopt;
            }
        } else {
            // An unquoted value runs to the next blank, so it may itself contain "=" or ":".
            while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\r') {
                f.value += text[pos++];
            }
        }
        line.fields.push_back(std::move(f));
    }
    return line;
}

// A decimal or 0x-hexadecimal number with at most one leading "-"; nothing for anything else,
// a second sign or a sign after "0x" included, and for a value outside 64 bits.
std::optional<std::int64_t> ParseNumber(std::string_view s) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    int base = 10;
    // "0x" on its own is not taken as hex. It stays decimal, from_chars stops at the x, and the
    // end check refuses it. "-0x10" parses as -16.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // The magnitude as an unsigned number, which takes no sign of its own.
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    // The s.empty() check refuses a lone "-". The end check refuses trailing characters, such as
    // "12a".
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        return magnitude <= kMost ? std::optional<std::int64_t>(static_cast<std::int64_t>(magnitude))
                                  : std::nullopt;
    }
    // A negative number may reach 2^63 in magnitude, one more than the positive limit.
    if (magnitude > kMost + 1) {
        return std::nullopt;
    }
    // -(2^63) has no positive counterpart: form it without negating.
    return magnitude == kMost + 1 ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
}

// "from A to B" for the values a field of type T holds.
template <typename T>
std::string RangeOf() {
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    // Both bounds are widened to 64 bits so one-byte types print as numbers. For std::uint8_t this
    // gives "from 0 to 255".
    return "from " + std::to_string(static_cast<Wide>(std::numeric_limits<T>::min())) + " to " +
           std::to_string(static_cast<Wide>(std::numeric_limits<T>::max()));
}

// Reads the fields of one record into their places; the first fault ends it.
class Reader {
  public:
    // Register each key with its destination, then call Apply once. The handlers hold references
    // to the destinations, so those must outlive Apply. Registering a key again replaces its
    // handler.
    explicit Reader(std::string& error) : m_error(error) {}

    // A value that does not fit the field is refused, never wrapped into it.
    template <typename T>
    void Number(std::string_view key, T& out) {
        // For a std::uint8_t field, 300 is refused with "from 0 to 255" and the field keeps its
        // old value.
        m_numbers[std::string(key)] = [&out](std::int64_t v) {
            if (!std::in_range<T>(v)) {
                return RangeOf<T>();
            }
            out = static_cast<T>(v);
            return std::string();
        };
    }
    void Text(std::string_view key, core::GameText& out) {
        m_texts[std::string(key)] = [&out](core::GameText t) { out = std::move(t); };
    }
    // A name of the scenario's own (a dialog id), quoted or not, kept as written.
    void Word(std::string_view key, std::string& out) {
        m_words[std::string(key)] = [&out](std::string w) { out = std::move(w); };
    }
    // Flags share the number map, so "hidden=0x1" is accepted as 1.
    void Flag(std::string_view key, bool& out) {
        m_numbers[std::string(key)] = [&out](std::int64_t v) {
            if (v != 0 && v != 1) {
                return std::string("0 or 1");
            }
            out = v == 1;
            return std::string();
        };
    }
    // A number that may be left out: set only when the key is there.
    template <typename T>
    void Optional(std::string_view key, std::optional<T>& out) {
        // A key that is absent leaves the optional empty. A key given as 0 still sets it, which
        // ApplyEffect relies on to count talk=0 or time=0 as a trigger.
        m_numbers[std::string(key)] = [&out](std::int64_t v) {
            if (!std::in_range<T>(v)) {
                return RangeOf<T>();
            }
            out = static_cast<T>(v);
            return std::string();
        };
    }
    void TextList(std::string_view key, std::vector<core::GameText>& out) {
        // Each occurrence appends, so option="A" option="B" gives two options in order, whereas
        // Text keeps only the last.
        m_texts[std::string(key)] = [&out](core::GameText t) { out.push_back(std::move(t)); };
    }
    void Pair(std::string_view key, std::int32_t& a, std::int32_t& b) {
        m_pairs[std::string(key)] = [&a, &b](std::int64_t x, std::int64_t y) {
            if (!std::in_range<std::int32_t>(x) || !std::in_range<std::int32_t>(y)) {
                return RangeOf<std::int32_t>();
            }
            a = static_cast<std::int32_t>(x);
            b = static_cast<std::int32_t>(y);
            return std::string();
        };
    }

    // Fields are applied in line order and the first failure ends Apply. Values already stored
    // stay stored, and a repeated scalar key keeps its last value. Keys are looked up in words,
    // texts, numbers and pairs, in that order.
    bool Apply(const Line& line) {
        for (const auto& f : line.fields) {
            if (auto w = m_words.find(f.key); w != m_words.end()) {
                // Refuses an empty name, such as open= or open="".
                if (f.value.empty()) {
                    return Fail(f.key + " needs a name");
                }
                w->second(f.value);
            } else if (auto t = m_texts.find(f.key); t != m_texts.end()) {
                auto bytes = TextOf(f);
                // A text must be quoted: an unquoted value is refused even when it would convert.
                if (!f.quoted || !bytes) {
                    return Fail(f.key + " needs a quoted text that TCVN3 can hold");
                }
                t->second(std::move(*bytes));
            } else if (auto n = m_numbers.find(f.key); n != m_numbers.end()) {
                const auto v = ParseNumber(f.value);
                if (!v) {
                    return Fail(f.key + " needs a number, not \"" + f.value + "\"");
                }
                if (const auto range = n->second(*v); !range.empty()) {
                    return Fail(f.key + " needs a number " + range + ", not " + f.value);
                }
            } else if (auto p = m_pairs.find(f.key); p != m_pairs.end()) {
                // The value is split at the first comma. "5" has no second number and "1,2,3"
                // leaves "2,3", so both fail.
                const auto comma = f.value.find(',');
                const auto a = ParseNumber(std::string_view(f.value).substr(0, comma));
                const auto b = comma == std::string::npos
                                   ? std::nullopt
                                   : ParseNumber(std::string_view(f.value).substr(comma + 1));
                if (!a || !b) {
                    return Fail(f.key + " needs two numbers a,b");
                }
                if (const auto range = p->second(*a, *b); !range.empty()) {
                    return Fail(f.key + " needs two numbers " + range);
                }
            } else {
                return Fail("unknown key " + f.key + " in " + line.word);
            }
        }
        return true;
    }

  private:
    bool Fail(std::string message) {
        m_error = std::move(message);
        return false;
    }
    std::string& m_error;
    // Each gives "" when it stored the value, else the range the value missed.
    std::map<std::string, std::function<std::string(std::int64_t)>> m_numbers;
    std::map<std::string, std::function<void(core::GameText)>> m_texts;
    std::map<std::string, std::function<void(std::string)>> m_words;
    std::map<std::string, std::function<std::string(std::int64_t, std::int64_t)>> m_pairs;
};

// "A:B:..." as `count` numbers; nothing when the form or a number is wrong.
std::optional<std::vector<std::int32_t>> Numbers(std::string_view text, std::size_t count) {
    // Each colon-separated part must be a number that fits 32 bits. For example, "100:10:20:5"
    // with count 4 gives four values, while "1:2:3" falls short and fails.
    std::vector<std::int32_t> out;
    while (out.size() < count) {
        const auto colon = text.find(':');
        const auto n = ParseNumber(text.substr(0, colon));
        if (!n || !std::in_range<std::int32_t>(*n)) {
            return std::nullopt;
        }
        out.push_back(static_cast<std::int32_t>(*n));
        if (colon == std::string_view::npos) {
            break;
        }
        text.remove_prefix(colon + 1);
    }
    if (out.size() != count || text.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    return out;
}

// The table entry's value in the scenario's edition; nothing for an unknown name.
std::optional<std::uint32_t> EntryValue(const Scenario& s, std::string_view entry) {
    // The first entry with this name gives the value, read from the edition's table through the
    // entry's member pointer.
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        if (e.name == entry) {
            return s.Edition().table.*(e.member);
        }
    }
    return std::nullopt;
}

// "on TRIGGER ACTIONS": the trigger and the entries are taken here, the plain keys by the reader.
bool ApplyEffect(Scenario& s, const Line& line, std::string& error) {
    // option, enter, stat and text are handled here because their values (ID:N, MAP:X:Y:R, entry
    // names) are not plain numbers or quoted texts. Every other key goes to the reader.
    SimEffect e;
    int triggers = 0;
    std::string statEntry;
    std::uint32_t value = 0;
    int width = 4;
    std::string textEntry;
    core::GameText says;
    std::optional<std::int32_t> teleportMap, teleportX, teleportY;
    std::int32_t close = 0;
    std::optional<std::uint32_t> optionalOffset;
    Reader r(error);
    Line rest;
    rest.word = line.word;
    for (const auto& f : line.fields) {
        if (f.key == "option") {
            ++triggers;
            e.trigger = SimTrigger::Option;
            // The id is split off at the last colon, so an id may itself contain colons. "shop:2"
            // gives dialog "shop" and option 2. N counts from 1, and a leading colon (an empty id)
            // is refused.
            const auto colon = f.value.rfind(':');
            const auto n = colon == std::string::npos ? std::nullopt : Numbers(f.value.substr(colon + 1), 1);
            if (!n || colon == 0 || (*n)[0] < 1) {
                error = "option needs ID:N with N from 1";
                return false;
            }
            e.dialog = f.value.substr(0, colon);
            e.option = (*n)[0];
        } else if (f.key == "enter") {
            ++triggers;
            e.trigger = SimTrigger::Enter;
            const auto n = Numbers(f.value, 4);
            // The fourth number is the radius of the spot and must not be negative.
            if (!n || (*n)[3] < 0) {
                error = "enter needs MAP:X:Y:R";
                return false;
            }
            e.map = (*n)[0];
            e.x = (*n)[1];
            e.y = (*n)[2];
            e.range = (*n)[3];
        } else if (f.key == "stat") {
            statEntry = f.value;
        } else if (f.key == "text") {
            textEntry = f.value;
        } else {
            rest.fields.push_back(f);
        }
    }
    // talk and time count as triggers whenever the key is present, even at 0. use and script count
    // only when their text is non-empty.
    std::optional<std::int32_t> talk, time;
    r.Optional("talk", talk);
    r.Optional("time", time);
    r.Text("use", e.item);
    r.Text("script", e.script);
    r.Number("after", e.after);
    r.Word("open", e.open);
    r.Number("close", close);
    r.Optional("map", teleportMap);
    r.Optional("x", teleportX);
    r.Optional("y", teleportY);
    r.Optional("offset", optionalOffset);
    r.Number("value", value);
    r.Number("width", width);
    r.Text("says", says);
    r.Text("give", e.give);
    r.Number("count", e.giveCount);
    r.Text("take", e.take);
    r.Number("show", e.show);
    r.Number("hide", e.hide);
    r.Optional("state", e.state);
    r.Optional("pk", e.pk);
    r.Optional("hp", e.hp);
    r.Optional("mp", e.mp);
    r.Optional("guess", e.guess);
    r.Text("plant", e.plant);
    r.Number("tree", e.tree);
    r.Word("treedialog", e.treeDialog);
    if (!r.Apply(rest)) {
        return false;
    }
    if (talk) {
        ++triggers;
        e.trigger = SimTrigger::Talk;
        e.hook = *talk;
    }
    if (time) {
        ++triggers;
        e.trigger = SimTrigger::Time;
        e.time = *time;
    }
    if (!e.item.empty()) {
        ++triggers;
        e.trigger = SimTrigger::Use;
    }
    if (!e.script.empty()) {
        ++triggers;
        e.trigger = SimTrigger::Script;
    }
    // Exactly one trigger is allowed. A line with talk= and time= together counts 2 and is
    // refused.
    if (triggers != 1) {
        error = "on needs one trigger: talk, option, use, enter, script or time";
        return false;
    }
    if (e.after < 0 || (time && *time < 0)) {
        error = "after and time must not be negative";
        return false;
    }
    if (!e.plant.empty() && e.tree == 0) {
        error = "plant needs tree=HOOK";
        return false;
    }
    // Any non-zero close counts as true.
    e.close = close != 0;
    // A teleport needs map, x and y together; one or two of them alone is an error.
    if (teleportMap || teleportX || teleportY) {
        if (!teleportMap || !teleportX || !teleportY) {
            error = "a teleport needs map, x and y";
            return false;
        }
        e.teleport = SimEffect::Teleport{*teleportMap, *teleportX, *teleportY};
    }
    // A stat entry, when given, overrides a raw offset. The width is checked only once there is an
    // offset, and it defaults to 4.
    std::optional<std::uint32_t> offset = optionalOffset;
    if (!statEntry.empty()) {
        offset = EntryValue(s, statEntry);
        if (!offset) {
            error = "no table entry " + statEntry;
            return false;
        }
    }
    if (offset) {
        if (width != 1 && width != 2 && width != 4) {
            error = "stat width must be 1, 2 or 4";
            return false;
        }
        e.stat = SimStatValue{*offset, value, width};
    }
    // The text entry is only checked to exist here and is stored by name; says may stay empty.
    if (!textEntry.empty()) {
        if (!EntryValue(s, textEntry)) {
            error = "no table entry " + textEntry;
            return false;
        }
        e.text = SimStaticText{textEntry, says};
    }
    s.effects.push_back(std::move(e));
    return true;
}

// Each record word registers its keys on a fresh Reader and applies the whole line. Any key not
// registered for that word fails as unknown.
bool ApplyLine(Scenario& s, const Line& line, std::string& error) {
    Reader r(error);
    if (line.word == "character") {
        auto& c = s.character;
        r.Text("name", c.name);
        r.Number("server", c.serverNumber);
        r.Text("servername", c.serverName);
        r.Number("hp", c.hp);
        r.Number("maxhp", c.maxHp);
        r.Number("mp", c.mp);
        r.Number("maxmp", c.maxMp);
        r.Number("stamina", c.stamina);
        r.Number("maxstamina", c.maxStamina);
        r.Number("map", c.map);
        r.Number("x", c.x);
        r.Number("y", c.y);
        r.Number("anchorx", c.anchorX);
        r.Number("anchory", c.anchorY);
        r.Number("state", c.state);
        r.Number("route", c.route);
        r.Number("pk", c.pk);
        r.Number("mounted", c.mounted);
        r.Text("title", c.title);
        r.Number("body", c.bodyType);
        r.Number("fight", c.fightByte);
        r.Number("party", c.party);
        // Both skill pairs are written "low,high", and each half must fit 32 bits.
        r.Pair("skill1", c.skill1Low, c.skill1High);
        r.Number("hook", c.hookId);
        r.Number("rank", c.rank);
        r.Pair("skill2", c.skill2Low, c.skill2High);
        r.Number("v3680", c.value3680);
        r.Number("limit52c0", c.limit52C0);
        return r.Apply(line);
    }
    if (line.word == "object") {
        SimObject o;
        r.Number("slot", o.slot);
        r.Text("name", o.name);
        r.Number("id", o.id);
        r.Number("hook", o.hookId);
        r.Number("kind", o.loai);
        r.Number("class", o.kieu);
        r.Number("state", o.state);
        r.Optional("state32", o.state32);
        r.Number("v524", o.value524);
        r.Number("x", o.x);
        r.Number("y", o.y);
        r.Number("x1", o.x1);
        r.Number("y1", o.y1);
        r.Number("pk", o.pk);
        r.Number("v128", o.value128);
        r.Number("v176", o.value176);
        r.Number("lister", o.listerValue);
        r.Number("v3", o.value3);
        r.Number("v3680", o.value3680);
        r.Number("rank", o.rank);
        r.Number("map", o.map);
        r.Flag("hidden", o.hidden);
        r.Word("dialog", o.dialog);
        if (!r.Apply(line)) {
            return false;
        }
        // For example, slot 6 is refused as not a multiple of 4, and 2048 is accepted.
        if (o.slot < 4 || o.slot > 2048 || o.slot % 4 != 0) {
            error = "object slot must be a multiple of 4 from 4 to 2048";
            return false;
        }
        s.objects.push_back(std::move(o));
        return true;
    }
    if (line.word == "item") {
        SimItem it;
        r.Number("cell", it.cell);
        r.Number("place", it.place);
        r.Number("index", it.index);
        r.Number("first", it.first);
        r.Number("second", it.second);
        r.Text("name", it.name);
        r.Number("id", it.id);
        r.Number("count", it.count);
        r.Text("longname", it.longName);
        r.Number("v24", it.value24);
        if (!r.Apply(line)) {
            return false;
        }
        if (it.cell < 0 || it.cell > 300 || it.index < 0 || it.index > 1023) {
            error = "item cell must be 0..300 and index 0..1023";
            return false;
        }
        s.items.push_back(std::move(it));
        return true;
    }
    if (line.word == "ground") {
        SimGroundItem g;
        r.Number("slot", g.slot);
        r.Number("id", g.id);
        r.Text("name", g.name);
        if (!r.Apply(line)) {
            return false;
        }
        if (g.slot < 1 || g.slot > 255) {
            error = "ground slot must be 1..255";
            return false;
        }
        s.ground.push_back(std::move(g));
        return true;
    }
    if (line.word == "dialog") {
        // With an id it is a catalogue entry that talks and effects open; without, the dialog open
        // at start.
        SimDialog d;
        r.Word("id", d.id);
        r.Text("body", d.body);
        r.Text("body1", d.body1);
        r.TextList("option", d.options);
        if (!r.Apply(line)) {
            return false;
        }
        // A dialog line without an id replaces the one open at start, so the last such line wins.
        if (d.id.empty()) {
            d.open = true;
            s.dialog = std::move(d);
        } else if (s.FindDialog(d.id) != nullptr) {
            error = "dialog " + d.id + " is there twice";
            return false;
        } else {
            s.catalogue.push_back(std::move(d));
        }
        return true;
    }
    if (line.word == "view") {
        r.Number("range", s.viewRange);
        if (!r.Apply(line)) {
            return false;
        }
        if (s.viewRange < 0) {
            error = "view range must not be negative";
            return false;
        }
        return true;
    }
    if (line.word == "on") {
        return ApplyEffect(s, line, error);
    }
    if (line.word == "message") {
        r.Number("value", s.message);
        return r.Apply(line);
    }
    if (line.word == "login") {
        r.Number("stage", s.login.stage);
        r.Number("server", s.login.server);
        r.Text("account", s.login.account);
        r.Text("password", s.login.password);
        r.Number("character", s.login.character);
        return r.Apply(line);
    }
    if (line.word == "worm") {
        r.Number("count", s.wormCount);
        return r.Apply(line);
    }
    if (line.word == "walk") {
        r.Number("step", s.walkStep);
        return r.Apply(line);
    }
    // The four words share one parse and all accept value, offset, width and text, even where that
    // record then ignores them. skill is registered only for buff. entry is taken by name here and
    // removed before the reader sees the rest.
    if (line.word == "static" || line.word == "text" || line.word == "stat" || line.word == "buff") {
        std::string entry;
        std::uint32_t value = 0;
        std::uint32_t offset = 0;
        int width = 4;
        core::GameText text;
        for (const auto& f : line.fields) {
            if (f.key == "entry") {
                entry = f.value;
            }
        }
        r.Number("value", value);
        r.Number("offset", offset);
        r.Number("width", width);
        r.Text("text", text);
        std::int32_t skill = 0;
        if (line.word == "buff") {
            r.Number("skill", skill);
        }
        Line rest = line;
        std::erase_if(rest.fields, [](const Field& f) { return f.key == "entry"; });
        if (!r.Apply(rest)) {
            return false;
        }
        std::uint32_t entryValue = 0;
        // An empty entry counts as known, and entryValue stays 0. A stat line without an entry
        // then uses its raw offset.
        bool known = entry.empty();
        for (const auto& e : builds::kBangDiaChiGameEntries) {
            if (e.name == entry) {
                known = true;
                entryValue = s.Edition().table.*(e.member);
            }
        }
        if (!known) {
            error = "no table entry " + entry;
            return false;
        }
        if (line.word == "buff") {
            s.buffs.push_back({skill, entry});
        } else if (line.word == "static") {
            s.statics.push_back({entry, value});
        } else if (line.word == "text") {
            s.texts.push_back({entry, text});
        } else {
            if (width != 1 && width != 2 && width != 4) {
                error = "stat width must be 1, 2 or 4";
                return false;
            }
            // When an entry is given its edition value wins and offset is ignored. A width other
            // than 1, 2 or 4 is refused only for stat.
            s.stats.push_back({entry.empty() ? offset : entryValue, value, width});
        }
        return true;
    }
    error = "unknown record " + line.word;
    return false;
}

}  // namespace

// Reads the text line by line. The first error ends parsing with "line N: ..." and no scenario.
// Line numbers count every line, blank and comment lines included.
ParsedScenario ParseScenario(std::string_view text) {
    ParsedScenario result;
    Scenario s;
    int lineNumber = 0;
    std::vector<int> objectLines;  // the line of each object, in order
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The last line is read even without a final newline, and a trailing newline adds no extra
        // line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A "#" outside quotes starts a comment.
        bool quoted = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // Inside quotes a backslash skips the next character, so an escaped quote does not end
            // the text and a "#" inside quotes stays.
            if (raw[i] == '\\' && quoted) {
                ++i;
            } else if (raw[i] == '"') {
                quoted = !quoted;
            } else if (raw[i] == '#' && !quoted) {
                raw = raw.substr(0, i);
                break;
            }
        }
        std::string error;
        const std::string_view trimmed = core::TrimBlanks(raw);
        // This is matched on the trimmed line before tokenizing. A bare "edition" with nothing
        // after it does not match, so it goes on to ApplyLine and fails as an unknown record.
        if (trimmed.starts_with("edition ")) {
            // The one record whose value stands alone: "edition 2023". It comes first, since
            // "stat entry=..." takes its offset from the edition's table.
            const std::string_view year = core::TrimBlanks(trimmed.substr(8));
            if (year == "2020" || year == "2023") {
                s.edition = year == "2020" ? builds::Edition::Quorlin2020 : builds::Edition::Quorlin2023;
                continue;
            }
            result.error = "line " + std::to_string(lineNumber) + ": edition must be 2020 or 2023";
            return result;
        }
        auto line = Tokenize(raw, error);
        // A line that is blank or only a comment gives an empty word and is skipped.
        if (line && line->word.empty()) {
            continue;
        }
        // Comparing counts finds the effect this line added, so it can be tagged with its line for
        // the dialog checks below.
        const auto effects = s.effects.size();
        if (!line || !ApplyLine(s, *line, error)) {
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        if (s.effects.size() > effects) {
            s.effects.back().line = lineNumber;
        }
        // objectLines runs parallel to s.objects, since only object records add objects during
        // parsing. That lets the check below report the right line.
        if (line->word == "object") {
            objectLines.push_back(lineNumber);
        }
    }
    // Dialog ids may be used before their dialog is written; each must be in the catalogue.
    for (std::size_t i = 0; i < s.objects.size() && i < objectLines.size(); ++i) {
        // The check runs only after every line is read, so an object may name a dialog written
        // later in the file.
        if (!s.objects[i].dialog.empty() && s.FindDialog(s.objects[i].dialog) == nullptr) {
            result.error = "line " + std::to_string(objectLines[i]) + ": no dialog " + s.objects[i].dialog;
            return result;
        }
    }
    for (const auto& e : s.effects) {
        // Both the dialog an option trigger watches and the dialog an open action shows must be in
        // the catalogue.
        for (const auto* id : {&e.dialog, &e.open}) {
            if (!id->empty() && s.FindDialog(*id) == nullptr) {
                result.error = "line " + std::to_string(e.line) + ": no dialog " + *id;
                return result;
            }
        }
    }
    result.scenario = std::move(s);
    return result;
}

}  // namespace sim
