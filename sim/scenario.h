// A scenario: everything one simulated game client shows (character, objects around it, items,
// the open dialog, the message flag, the login screens). Tests build one in code; files use the
// line format that ParseScenario reads (see tests/data/sim/*.scn).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builds/edition.h"
#include "core/game_text.h"

namespace sim {

struct SimCharacter {
    core::GameText name;  // as the client holds it, a "title*" prefix included
    std::int32_t serverNumber = 1;
    core::GameText serverName;
    std::int32_t hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    std::int32_t stamina = 0, maxStamina = 0;
    std::int32_t map = 0;
    std::int32_t x = 0, y = 0;              // position
    std::int32_t anchorX = 0, anchorY = 0;  // X1, Y1
    std::uint8_t state = 0;
    std::uint32_t route = 0;  // MaMonPhai
    std::int32_t pk = 0;
    std::uint8_t mounted = 0;
    core::GameText title;  // display title in the second block
    std::uint8_t bodyType = 0;
    std::uint8_t fightByte = 0;
    std::uint8_t party = 0;  // the byte the party test reads
    std::int32_t skill1Low = 0, skill1High = 0, skill2Low = 0, skill2High = 0;
    std::int32_t value3680 = 0;  // compared before command 37
    std::int32_t limit52C0 = 0;  // its limit
    std::int32_t hookId = 0;     // +4 of its own object, the id a cast on itself takes
    std::uint16_t rank = 0;      // the 16-bit value at +12392 of the second block
};

struct SimObject {
    std::uint32_t slot = 8;   // byte offset k of its object-table entry (4..2048)
    core::GameText name;      // raw, prefix included
    std::int32_t id = 0;      // +204, what a target write selects
    std::int32_t hookId = 0;  // +4
    std::int32_t loai = 0;    // the kind (+124)
    std::uint8_t kieu = 0;    // the class byte
    std::uint8_t state = 0;
    // The whole Long at the state's offset, for readers that take it as a number; unset: the
    // state byte with the game's non-zero bytes beside it.
    std::optional<std::uint32_t> state32;
    std::int32_t x = 0, y = 0, x1 = 0, y1 = 0;
    std::int32_t pk = 0;
    std::int32_t value524 = 0;  // the Long at +524
    std::int32_t value128 = 0, value176 = 0, listerValue = 0, value3 = 0, value3680 = 0;
    std::uint16_t rank = 0;
    std::int32_t map = 0;  // the map it stands on; 0: every map
    bool hidden = false;   // out of the object table until shown
    std::string dialog;    // the catalogue dialog talking to it opens; "" for none
    bool operator==(const SimObject&) const = default;
};

struct SimItem {
    std::int32_t cell = 0;  // 0..300
    std::int32_t place = 2;
    std::int32_t index = 0;  // its entry in the item pointer table
    std::int32_t first = 0, second = 0;
    core::GameText name;
    std::int32_t id = 0;
    std::int32_t count = 1;
    core::GameText longName;  // the 64-byte name
    std::int32_t value24 = 0;
};

struct SimGroundItem {
    std::int32_t slot = 1;  // 1..255
    std::int32_t id = 0;
    core::GameText name;
};

struct SimDialog {
    std::string id;  // its name in the catalogue; "" for the dialog open at start
    bool open = false;
    core::GameText body;   // kind 0
    core::GameText body1;  // kind 1, eight bytes before the body
    std::vector<core::GameText> options;
};

// The login screens. stage 1 is in the game; the client shows the character only there.
struct SimLogin {
    std::uint8_t stage = 1;
    // What the client accepts: server choice (stage 3), account and password (stage 2), character
    // number (stage 0), each confirmed with Enter.
    std::int32_t server = 1;
    core::GameText account;
    core::GameText password;
    std::int32_t character = 0;
};

// A Long at a table address (a flag, a text pointer's target) or a value in the stats block.
struct SimStaticValue {
    std::string entry;  // a table entry's name
    std::uint32_t value = 0;
};
struct SimStaticText {
    std::string entry;
    core::GameText text;
};
// A buff skill whose cast on the character itself raises the game's flag of that buff.
struct SimBuff {
    std::int32_t skill = 0;  // the skill id (the low 16 bits of the word)
    std::string entry;       // the flag's table entry
};
struct SimStatValue {
    std::uint32_t offset = 0;  // inside the stats block
    std::uint32_t value = 0;
    int width = 4;  // 1, 2 or 4 bytes
};

// What sets an effect off.
enum class SimTrigger {
    Talk,    // the object of `hook` is talked to
    Option,  // option `option` (1-based) of catalogue dialog `dialog` is chosen
    Use,     // a bag item named `item` is used
    Enter,   // the live position comes within `range` of (x, y) on `map`, on both axes
    Time,    // `time` ms after the client started
    Script,  // the game script line `script` is run
};

// One effect: a trigger and what it does, each action optional. Several effects with the same
// trigger run in file order.
struct SimEffect {
    SimTrigger trigger = SimTrigger::Time;
    std::int32_t hook = 0;
    std::string dialog;
    std::int32_t option = 0;
    core::GameText item;
    core::GameText script;
    std::int32_t map = 0, x = 0, y = 0, range = 0;
    std::int32_t time = 0;
    std::int32_t after = 0;  // ms between the trigger and the actions

    struct Teleport {
        std::int32_t map = 0, x = 0, y = 0;
    };
    std::string open;  // a catalogue dialog to open
    bool close = false;
    std::optional<Teleport> teleport;
    std::optional<SimStatValue> stat;
    std::optional<SimStaticText> text;
    core::GameText give;
    std::int32_t giveCount = 1;
    core::GameText take;
    std::int32_t show = 0, hide = 0;  // hook ids
    std::optional<std::uint8_t> state;
    std::optional<std::int32_t> pk, hp, mp;
    std::optional<std::int32_t> guess;  // a number-guessing game opens with this number hidden
    // The character plants a tree of this kind beside it: object `tree` (a hook id), named
    // as the game names it ("<name> trồng <kind>"), whose talk opens `treeDialog`.
    core::GameText plant;
    std::int32_t tree = 0;
    std::string treeDialog;
    int line = 0;  // where it was written, for the parser's messages
};

struct Scenario {
    builds::Edition edition = builds::Edition::Quorlin2020;
    SimCharacter character;
    std::vector<SimObject> objects;
    std::vector<SimItem> items;
    std::vector<SimGroundItem> ground;
    SimDialog dialog;
    std::int32_t message = 0;  // the message flag: above 0 while a message waits for Enter
    SimLogin login;
    std::int32_t wormCount = -1;  // -1: the worm block is absent
    std::vector<SimStaticValue> statics;
    std::vector<SimStaticText> texts;
    std::vector<SimStatValue> stats;
    std::vector<SimBuff> buffs;
    std::int32_t walkStep = 10;  // game units a walk covers per pump tick
    std::int32_t viewRange = 0;  // how far the character sees objects; 0: the whole map
    std::vector<SimDialog> catalogue;
    std::vector<SimEffect> effects;

    // The catalogue dialog of that id; null when there is none.
    const SimDialog* FindDialog(std::string_view id) const;

    const builds::EditionConfig& Edition() const;
    SimObject& AddObject(std::uint32_t slot, core::GameText name);
};

struct ParsedScenario {
    std::optional<Scenario> scenario;
    std::string error;  // "line N: ..." when the text is not a scenario
};

// The line format: "#" starts a comment; every other line is a record word and key=value pairs.
// Texts are quoted UTF-8 ("\"" and "\\" inside), turned into TCVN3; numbers are decimal or 0x hex.
//   edition 2020|2023
//   character name="Tiêu*Hero " server=3 servername="Lâm Tuyền" hp=1200 maxhp=1500 mp=300 maxmp=800
//             stamina=90 maxstamina=100 map=100 x=1000 y=2000 anchorx=990 anchory=1990 state=2
//             route=0x7150100 pk=300 mounted=1 title="..." body=2 fight=1 party=1
//             skill1=low,high skill2=low,high v3680=5 limit52c0=9 hook=500 rank=10001
//   object slot=8 name="Quái" id=4242 hook=77 kind=0 class=0 state=0 x=1010 y=2010 x1=5 y1=6 pk=0
//          v128=0 v176=0 lister=0 v3=0 v3680=0 rank=0 state32=5 v524=2
//   item cell=0 place=2 index=3 first=0 second=0 name="..." id=9 count=1 longname="..." v24=0
//   ground slot=1 id=5 name="..."
//   dialog body="..." body1="..." option="..." option="..."
//   message value=1
//   login stage=3 server=2 account="acc" password="pw" character=1
//   worm count=7
//   static entry=DiaChiCoHoiSinh value=1
//   buff skill=83 entry=DiaChiTrangThaiBuff6
//   text entry=DiaChiThongBao1 text="..."
//   stat entry=OffTMT1|offset=0x20448C value=4 width=1
//   walk step=10
// The simulated world (every key optional):
//   object ... map=6000 hidden=1 dialog=xa6000
//   view range=2500
//   dialog id=xa6000 body="..." option="..."          (a catalogue entry, not open at start)
//   on TRIGGER [after=MS] ACTIONS...
//      triggers: talk=HOOK | option=ID:N | use="item" | enter=MAP:X:Y:R | time=MS | script="line"
//      actions:  open=ID close=1 map=M x=X y=Y stat=ENTRY|offset=N value=V width=W
//                text=ENTRY says="..." give="item" count=N take="item" show=HOOK hide=HOOK
//                state=N pk=N hp=N mp=N guess=N plant="kind" tree=HOOK treedialog=ID
// A quoted text may carry bytes as "\xNN" (two hex digits), put in as they stand: the game's
// colour marks and other control bytes.
ParsedScenario ParseScenario(std::string_view text);

}  // namespace sim
