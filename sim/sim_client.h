// The simulated game client: lays its memory out from the edition's address table the way the
// game does, builds every pointer chain the readers follow, and reacts on its own pump: Enter
// clears the message flag and moves the login screens on, a set move flag walks the character,
// and writes to the target, follow, click and login fields are noticed and logged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "builds/edition.h"
#include "sim/memory_target.h"
#include "sim/scenario.h"

namespace sim {

class SimClient;

// Hook commands (WM_NULL posts) go to an optional handler that decodes and carries them out.
// The client hands over every WM_NULL it receives, in order, on the thread of its window; the
// handler may read and write the client's memory and state through the client (Memory(),
// State(), Addresses(), Table(), Log()). It must not throw.
class HookCommandSink {
  public:
    virtual ~HookCommandSink() = default;
    virtual void OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) = 0;
    // Called on every pump tick after the client's own reactions (a travelling character moves).
    virtual void OnPumpTick(SimClient& /*client*/) {}
};

// Where the layout put the blocks reached through pointers.
struct SimAddresses {
    GameAddress blockNV = 0;      // the character's object
    GameAddress blockNVVabo = 0;  // its second block
    GameAddress statsBlock = 0;   // K, BlockChiSoNV
    GameAddress objectTable = 0;  // L(BlockNV); entries from +24
    GameAddress coordinates = 0;  // X, Y
    GameAddress serverChoice = 0;
    GameAddress blockItem = 0;
    GameAddress itemTable = 0;  // BangItem
    GameAddress groundItems = 0;
    GameAddress dialog = 0;
    GameAddress party = 0;                         // the byte the party test reads
    GameAddress skill1 = 0;                        // N1 of the left skill slot's chain
    GameAddress skill2 = 0;                        // N2 of the right skill slot's chain
    GameAddress limit52C0 = 0;                     // the block whose +OffNguongLenh37 is the limit
    std::map<std::uint32_t, GameAddress> objects;  // by slot: the first object laid out in it
    std::map<std::int32_t, GameAddress> items;     // item objects by index
};

// Which of the character's two blocks a setter writes: both (as the game keeps them), or one
// alone, so that a test can tell which block a reader takes.
enum class CharacterBlock { Both, BlockNV, BlockNVVabo };

// One thing the client received or noticed, in order.
struct ClientEvent {
    enum class Kind { Key, Mouse, Hook, Write, Stage, Command };  // Command: a decoded hook command
    Kind kind = Kind::Key;
    std::string name;  // the message, or the table entry written
    std::int64_t value = 0;
    std::int64_t extra = 0;    // lParam of a message
    std::string text;          // the value written, as text
    std::string Line() const;  // "key 0x100 13 0x1c0001", "write DiaChiMucTieu 4242", ...
};

class SimClient {
  public:
    // Lays the scenario out in `memory`. Check Ready() before use: false when the target could
    // not hold the layout.
    SimClient(Scenario scenario, MemoryTarget& memory);
    SimClient(const SimClient&) = delete;
    SimClient& operator=(const SimClient&) = delete;

    bool Ready() const { return m_ready; }

    // A message posted to the client's window.
    void OnMessage(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);
    // The client's own pump, every 100 ms: notices writes and walks.
    void OnPumpTick();
    static constexpr int kPumpIntervalMs = 100;

    void SetHookSink(HookCommandSink* sink) { m_hookSink = sink; }
    // Called for every event as it happens (simclient.exe writes its log file from it).
    void SetEventListener(std::function<void(const ClientEvent&)> listener) {
        m_listener = std::move(listener);
    }

    // --- the test's side ---
    void SetMessageFlag(std::int32_t value);
    // The client drops to its login screens at `stage` (3: server choice); the character vanishes.
    void Disconnect(std::uint8_t stage = 3);
    void SetPosition(std::int32_t x, std::int32_t y);
    void SetHP(std::int32_t hp);
    void SetMP(std::int32_t mp);
    void SetStamina(std::int32_t stamina);
    // State, PK value and mounted byte stand in both the object and the second block, unless
    // `block` names one of them.
    void SetState(std::uint8_t state, CharacterBlock block = CharacterBlock::Both);  // 5: dead
    void SetPk(std::int32_t pk, CharacterBlock block = CharacterBlock::Both);
    void SetMounted(std::uint8_t mounted, CharacterBlock block = CharacterBlock::Both);
    // The position one block alone keeps (the record's coordinates and the objects in sight stay).
    void SetBlockPosition(CharacterBlock block, std::int32_t x, std::int32_t y);
    // The second block alone takes the state and PK value; the object keeps its own.
    void SetSecondBlockOnly(std::uint8_t state, std::int32_t pk);
    void SetParty(std::uint8_t party);
    void SetRank(std::uint16_t rank);       // the second block's value at +12392
    void SetFightByte(std::uint8_t value);  // the counter byte of the second block
    // The skill on the left and on the right skill slot: its id (low half) and level (high half).
    void SetSkill1(std::int32_t low, std::int32_t high);
    void SetSkill2(std::int32_t low, std::int32_t high);
    // The body type of the second block (2 and above: a woman).
    void SetBodyType(std::uint8_t bodyType);
    // The value at 0x3680, in the object and in the second block, and the limit it is held to.
    void SetValue3680(std::int32_t value);
    void SetLimit52C0(std::int32_t limit);
    // The game's text buffers 1 and 2 (the texts DocThongBao reads as kinds 0 and 1); false for
    // any other buffer.
    bool SetDialogText(int buffer, std::string_view text);
    // The Long at a table entry, by the entry's name (a game flag); false for an unknown name.
    bool SetStatic(std::string_view entry, std::uint32_t value);
    // A value of the stats block K (1, 2 or 4 bytes).
    void SetStat(std::uint32_t offset, std::uint32_t value, int width);
    // The text at a table entry and its zero; false for an unknown name.
    bool SetText(std::string_view entry, std::string_view text);
    // The character arrives on `map` at (x, y): the map id, the position and the objects in sight.
    void SetMap(std::int32_t map, std::int32_t x, std::int32_t y);
    // One more of the item, in the cell it has or else the first free one (count 1 and up).
    void GiveItem(std::string_view name, std::int32_t count);
    // The bag item of that name leaves the bag; false when there is none.
    bool TakeItem(std::string_view name);
    // Objects by hook id enter or leave the object table (when on the map and in sight).
    void ShowObject(std::int32_t hookId) { SetHidden(hookId, false); }
    void HideObject(std::int32_t hookId) { SetHidden(hookId, true); }
    // The object leaves the world (an item picked up from the ground).
    void RemoveObject(std::size_t index);
    // An object enters the world at run time (shown when on the map and in sight); its index in
    // State().objects, or the object count when the memory is full.
    std::size_t AddObject(SimObject object);
    // The object at that index changes (position, state, name...): its memory is written again.
    void UpdateObject(std::size_t index, SimObject object);
    // The index of the first object with that hook id.
    std::optional<std::size_t> FindObject(std::int32_t hookId) const;
    // The id at +4 of the character's own object, the one a cast on it takes.
    void SetHookId(std::int32_t hookId);
    // Rewrites the object table: an object is in it while it stands on the current map (or every
    // map), is not hidden and lies within the view range of the live position.
    void RefreshObjects();
    // Writes a bag item's cell and count again after a change.
    void RefreshItem(const SimItem& item);
    // The number-guessing game opens with `number` hidden: the flag at DiaChiThanhHoa is set, and
    // while it is, typed digits and Enter are a guess. The game answers in the dialog text
    // buffers: too large or too small in the first; a right guess closes the game and
    // congratulates in the second.
    void StartGuessing(std::int32_t number);
    int Guesses() const { return m_guesses; }
    // The character plants a tree of `kind` beside it: object `hookId`, class 6, named
    // "<name> trồng <kind>" after the character's name without its title, whose talk opens the
    // catalogue dialog `dialog`. A tree of that hook id already in the world (harvested and
    // hidden) stands again.
    void Plant(std::string_view kind, std::int32_t hookId, std::string_view dialog);
    // Lays State().dialog out again after a change (opened, closed, other options).
    void RefreshDialog() { LayOutDialog(); }

    // --- what it holds and saw ---
    const Scenario& State() const { return m_scenario; }
    Scenario& State() { return m_scenario; }
    MemoryTarget& Memory() { return m_memory; }
    const builds::BangDiaChiGame& Table() const { return m_scenario.Edition().table; }
    const SimAddresses& Addresses() const { return m_addresses; }
    const std::vector<ClientEvent>& Log() const { return m_log; }
    void AddEvent(ClientEvent event);
    const std::vector<std::int32_t>& TargetWrites() const { return m_targetWrites; }
    const std::vector<std::int32_t>& FollowWrites() const { return m_followWrites; }
    // The lines typed into the chat: an Enter opens the chat box, the characters typed then and
    // the next Enter make one line (the Down between them picks the channel and types nothing).
    const std::vector<core::GameText>& ChatLines() const { return m_chatLines; }
    std::uint8_t LoginStage() const { return m_scenario.login.stage; }

    // Typed access to the client's own memory (0 / "" where it cannot be read).
    std::uint32_t Get32(GameAddress address) const;
    core::GameText GetText(GameAddress address, std::size_t length) const;
    void Put32(GameAddress address, std::uint32_t value);
    void Put16(GameAddress address, std::uint16_t value);
    void Put8(GameAddress address, std::uint8_t value);
    // A field the game reads as one byte: the value, and non-zero bytes in the three after it.
    void PutByteField(GameAddress address, std::uint8_t value);
    void PutText(GameAddress address, std::string_view text, std::size_t width);

  private:
    struct Watch {
        std::string name;
        GameAddress address = 0;
        bool isText = false;
        bool secret = false;  // logged by length only
        std::uint32_t last = 0;
        core::GameText lastText;
    };

    bool Layout();
    GameAddress Allocate(std::uint32_t size);
    void LayOutCharacter();
    void LayOutObjects();
    void LayOutItems();
    void LayOutDialog();
    void LayOutLogin();
    GameAddress LayOutItem(const SimItem& item);
    void WriteObject(GameAddress address, const SimObject& object);
    void SetHidden(std::int32_t hookId, bool hidden);
    std::vector<GameAddress> Blocks(CharacterBlock block) const;  // the addresses `block` names
    void ShowCharacter(bool shown);
    void WatchFields();
    void NoticeWrites();
    void SyncWatches();
    void Walk();
    void OnEnter();
    bool Guessing() const;
    void OnGuess();
    void SetStage(std::uint8_t stage);

    Scenario m_scenario;
    MemoryTarget& m_memory;
    SimAddresses m_addresses;
    std::vector<GameAddress> m_objectAddresses;  // one an object of the scenario, in order
    std::vector<GameAddress> m_freeObjects;      // blocks of removed objects, used again
    GameAddress m_next = 0;
    GameAddress m_end = 0;
    bool m_ready = false;
    bool m_outOfRoom = false;
    HookCommandSink* m_hookSink = nullptr;
    std::function<void(const ClientEvent&)> m_listener;
    std::vector<ClientEvent> m_log;
    std::vector<Watch> m_watches;
    std::vector<std::int32_t> m_targetWrites;
    std::vector<std::int32_t> m_followWrites;
    bool m_chatOpen = false;
    core::GameText m_chatTyped;
    std::vector<core::GameText> m_chatLines;
    std::int32_t m_hiddenNumber = 0;
    std::string m_guessTyped;
    int m_guesses = 0;
};

}  // namespace sim
