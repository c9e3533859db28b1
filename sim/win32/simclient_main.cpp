// simclient.exe: one simulated game client with a real window of the game's class, its memory
// laid out at the address table's own addresses, and a log of what it received.
// Usage: simclient.exe <scenario file> <log file> [seconds to live, default 300]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "sim/hook_component.h"
#include "sim/memory_target.h"
#include "sim/scenario.h"
#include "sim/sim_client.h"
#include "sim/win32/simclient_messages.h"

namespace {

// The table's static addresses (0x79B000 .. 0xBB0000 in both editions) fall inside this block,
// which the loader places right after the program's code, from 0x400000 up.
constexpr std::size_t kStaticSize = 0x1000000;
// The table's addresses are used directly as pointers into this array, so its place in the image
// must cover them; NeededStaticsFit checks this at start.
alignas(4096) unsigned char g_static[kStaticSize];

// Blocks reached through pointers: Wine keeps 0x400000 .. 0x1000000 for itself, so these go higher.
constexpr std::uintptr_t kDynamicBase = 0x03000000;
// The client gets this range through DynamicBase and DynamicSize, and its pointer blocks must fit
// inside it.
constexpr std::uint32_t kDynamicSize = 0x02000000;

// The memory target is the program's own address space: a game address is cast straight to a
// pointer, so it must lie in g_static or in the block committed at kDynamicBase.
class OwnMemory final : public sim::MemoryTarget {
  public:
    OwnMemory() {
        // NULL when the range is taken; the program then reports it and stops.
        m_dynamic = VirtualAlloc(reinterpret_cast<void*>(kDynamicBase), kDynamicSize,
                                 MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    }
    // VirtualAlloc returns null when the range is taken, so anything but the exact base counts as
    // failure.
    bool Ok() const { return m_dynamic == reinterpret_cast<void*>(kDynamicBase); }

    // Both ranges already exist (the static array and the committed block), so reserving only
    // checks the range.
    bool Reserve(sim::GameAddress address, std::uint32_t size) override { return Inside(address, size); }
    bool Write(sim::GameAddress address, std::span<const std::uint8_t> bytes) override {
        if (!Inside(address, bytes.size())) {
            return false;
        }
        std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), bytes.data(),
                    bytes.size());
        return true;
    }
    // Reads go through a volatile pointer, one byte at a time, so the compiler cannot cache or
    // merge them while another process changes the bytes.
    bool Read(sim::GameAddress address, std::span<std::uint8_t> out) const override {
        if (!Inside(address, out.size())) {
            return false;
        }
        // Other processes write here (the tool's value writes); read it as memory that changes.
        const volatile unsigned char* from =
            reinterpret_cast<const volatile unsigned char*>(static_cast<std::uintptr_t>(address));
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = from[i];
        }
        return true;
    }
    sim::GameAddress DynamicBase() const override { return static_cast<sim::GameAddress>(kDynamicBase); }
    std::uint32_t DynamicSize() const override { return kDynamicSize; }

    static std::uintptr_t StaticLow() { return reinterpret_cast<std::uintptr_t>(g_static); }
    static std::uintptr_t StaticHigh() { return StaticLow() + kStaticSize; }

  private:
    // The sum is taken in 64 bits so it cannot wrap, and the range must lie wholly in one block:
    // an address 2 bytes below StaticHigh() with size 4 fails.
    static bool Inside(std::uint64_t address, std::uint64_t size) {
        const std::uint64_t end = address + size;
        return (address >= StaticLow() && end <= StaticHigh()) ||
               (address >= kDynamicBase && end <= kDynamicBase + kDynamicSize);
    }
    void* m_dynamic = nullptr;
};

// The window procedure reaches the client only through these; they stay null before setup and
// after the loop, so messages arriving then are ignored.
sim::SimClient* g_client = nullptr;
std::ostream* g_log = nullptr;
// The ids tell the two WM_TIMER sources apart.
constexpr UINT_PTR kPumpTimer = 1;
constexpr UINT_PTR kLifeTimer = 2;

LRESULT CALLBACK ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kPumpTimer && g_client != nullptr) {
                g_client->OnPumpTick();
            } else if (wParam == kLifeTimer) {
                DestroyWindow(hwnd);
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case sim::kMarkerMessage:
        case sim::kSetHpMessage:
            if (g_client != nullptr && g_log != nullptr) {
                // Taken as any message first: the writes made before it are logged before it.
                g_client->OnMessage(message, static_cast<std::uint64_t>(wParam),
                                    static_cast<std::int64_t>(lParam));
                // SetHP runs after OnMessage, so the writes noticed there are logged before the
                // new HP value lands.
                if (message == sim::kSetHpMessage) {
                    g_client->SetHP(static_cast<std::int32_t>(wParam));
                }
                *g_log << (message == sim::kMarkerMessage ? "marker " : "hp ")
                       << static_cast<long long>(wParam) << "\n"
                       << std::flush;
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NULL:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            if (g_client != nullptr) {
                g_client->OnMessage(message, static_cast<std::uint64_t>(wParam),
                                    static_cast<std::int64_t>(lParam));
            }
            // WM_NULL carries hook commands and skips default processing; input messages still go
            // to DefWindowProcA after the client sees them.
            return message == WM_NULL ? 0 : DefWindowProcA(hwnd, message, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// Only non-zero entries named DiaChi... are checked, and each needs 256 bytes inside the block:
// 0x79B000 passes only if it is at least StaticLow() and 0x79B100 is at most StaticHigh().
bool NeededStaticsFit(const builds::BangDiaChiGame& table) {
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        const std::uint32_t a = table.*(e.member);
        if (a != 0 && e.name.starts_with("DiaChi") &&
            (a < OwnMemory::StaticLow() || a + 256 > OwnMemory::StaticHigh())) {
            std::fprintf(stderr, "simclient: %.*s 0x%x lies outside the static block 0x%llx..0x%llx\n",
                         static_cast<int>(e.name.size()), e.name.data(), a,
                         static_cast<unsigned long long>(OwnMemory::StaticLow()),
                         static_cast<unsigned long long>(OwnMemory::StaticHigh()));
            return false;
        }
    }
    return true;
}

}  // namespace

// Exit codes: 2 for bad arguments, 3 for an unreadable scenario, 4 when memory does not fit, 5
// when the layout fails, 6 when there is no window.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: simclient <scenario file> <log file> [seconds]\n");
        return 2;
    }
    // The log opens first, truncated, so every later failure is reported in it.
    std::ofstream log(argv[2], std::ios::binary | std::ios::trunc);
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = sim::ParseScenario(text.str());
    if (!in || !parsed.scenario) {
        // A failed read is reported in place of the parse error.
        log << "error " << (in ? parsed.error : std::string("cannot read the scenario")) << "\n";
        return 3;
    }
    OwnMemory memory;
    // Both checks come before the client exists, because its constructor writes to these
    // addresses.
    if (!memory.Ok() || !NeededStaticsFit(parsed.scenario->Edition().table)) {
        log << "error the memory layout does not fit this program\n";
        return 4;
    }
    const std::string title = parsed.scenario->character.name;
    sim::SimClient client(std::move(*parsed.scenario), memory);
    if (!client.Ready()) {
        log << "error the scenario does not fit the client's memory\n";
        return 5;
    }
    // Each line is flushed at once, so the log can be read while the client runs.
    client.SetEventListener([&log](const sim::ClientEvent& e) { log << e.Line() << "\n" << std::flush; });
    g_log = &log;
    // Hook commands are decoded and carried out, and each shows in the log as a "command" line.
    sim::HookComponent hooks(client.Table());
    client.SetHookSink(&hooks);
    g_client = &client;

    WNDCLASSA wc = {};
    wc.lpfnWndProc = ClientProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // This must match the class name in kGameWindowClass, the class the game's window has.
    wc.lpszClassName = "UJGAME_SANOL";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 500, 320, 200,
                                nullptr, nullptr, wc.hInstance, nullptr);
    if (hwnd == nullptr) {
        log << "error no window\n";
        return 6;
    }
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    SetTimer(hwnd, kPumpTimer, sim::SimClient::kPumpIntervalMs, nullptr);
    const long seconds = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 300;
    // Zero, a negative value or unparsable text (strtol gives 0) all become 300 s; for example,
    // "abc" gives 0, so the timer is set to 300000 ms.
    SetTimer(hwnd, kLifeTimer, static_cast<UINT>(seconds > 0 ? seconds : 300) * 1000u, nullptr);
    // This "ready <pid>" line marks the point where the window and timers exist.
    log << "ready " << GetCurrentProcessId() << "\n" << std::flush;

    MSG msg;
    // A return of -1 on error and 0 on WM_QUIT both end the loop. Without TranslateMessage,
    // WM_CHAR arrives only when posted.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    // Cleared so that nothing dispatched during teardown touches the client.
    g_client = nullptr;
    g_log = nullptr;
    log << "closed\n";
    return 0;
}
