// The game-memory readers of both editions against a process whose memory is the fuzz input:
// character, objects, items, dialogs and the object searches never fail, never read past their
// buffers, and give only values their contracts allow.
#include <cstdint>
#include <vector>

#include "builds/edition.h"
#include "fuzz/fuzz_support.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/game_access.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "platform/sim/sim_desktop.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace {

class CountingList final : public gameaccess::ListSink {
  public:
    void Clear() override { rows = 0; }
    void AddItem(std::string_view text) override {
        FUZZ_CHECK(!text.empty());
        ++rows;
    }
    std::size_t rows = 0;
};

// The one character the searches act for, standing where the client says it stands.
class OneCharacter final : public gameaccess::Roster, public gameaccess::RosterCharacter {
  public:
    explicit OneCharacter(const gameaccess::GameClient& c)
        : m_name(gameaccess::DocTenNhanVat(c)),
          m_block(gameaccess::DocBlockNV(c).value_or(0)),
          m_x(gameaccess::DocToaDoX(c)),
          m_y(gameaccess::DocToaDoY(c)),
          m_map(gameaccess::DocMapHienTai(c)) {}

    std::int32_t Count() const override { return 1; }
    gameaccess::RosterCharacter* Item(std::int32_t index) override { return index == 1 ? this : nullptr; }

    core::GameText NampPlr() const override { return m_name; }
    gameaccess::GameAddress BlockNV() const override { return m_block; }
    std::int32_t NhanVatToadoX() const override { return m_x; }
    std::int32_t NhanVatToaDoY() const override { return m_y; }
    std::int32_t NhanVatMapHT() const override { return m_map; }
    std::int32_t NhanVatTrangThai() const override { return 0; }
    std::int32_t TimerInterval() const override { return 1000; }
    platform::WindowId Hwnd() const override { return {}; }
    platform::ProcessHandle hpro() const override { return {}; }
    std::int32_t NhanVatHP() const override { return 0; }
    std::int32_t NhanVatMP() const override { return 0; }
    std::int32_t Tasktanthu() const override { return 0; }
    settings::FunctionCls& Function() override { return m_function; }
    settings::Fun2ZK& Fun2() override { return m_fun2; }

  private:
    core::GameText m_name;
    gameaccess::GameAddress m_block;
    std::int32_t m_x, m_y, m_map;
    settings::FunctionCls m_function;
    settings::Fun2ZK m_fun2;
};

bool IsTrimmed(std::string_view s) {
    return s.empty() || (s.front() != ' ' && s.back() != ' ');
}

void ReadTheCharacter(const gameaccess::GameClient& c) {
    namespace cl = gameaccess::character_layout;
    const auto nv = gameaccess::DocBlockNV(c);
    const auto vabo = gameaccess::DocBlockNVVabo(c);
    for (const std::int32_t v :
         {gameaccess::DocHP(c), gameaccess::DocMaxHP(c), gameaccess::DocMP(c), gameaccess::DocMaxMP(c),
          gameaccess::DocToaDoX(c), gameaccess::DocToaDoY(c), gameaccess::DocToaDoX1(c, vabo),
          gameaccess::DocToaDoY1(c, vabo), gameaccess::DocCoHopThoai(c), gameaccess::DocGiaTri52C0(c)}) {
        FUZZ_CHECK(v >= 0);  // Longs are read as their absolute value
    }
    FUZZ_CHECK(gameaccess::DocMapHienTai(c) >= 1);
    const auto name = gameaccess::DocTenNhanVat(c);
    FUZZ_CHECK(name.size() <= cl::kNameLength && name.find('\0') == std::string::npos && IsTrimmed(name));
    FUZZ_CHECK(gameaccess::DocTenHienThi(c, vabo).size() <= cl::kTitleLength);
    FUZZ_CHECK(!gameaccess::DocMonPhai(c, nv).empty());
    const auto pk = gameaccess::DocPK(c, nv);
    FUZZ_CHECK(pk >= 0 && pk <= 5);
    FUZZ_CHECK(gameaccess::DocCoNhanVat(c) >= 0 && gameaccess::DocCoNhanVat(c) <= 255);
    (void)gameaccess::DocTrenNgua(c, nv);
    (void)gameaccess::DocHinhThe(c);
    (void)gameaccess::DocByteVabo5E8(c);
    for (const std::int32_t flag : {static_cast<std::int32_t>(gameaccess::CoHopHoiSinh(c)),
                                    gameaccess::CoBuff1(c), gameaccess::CoBuff2(c), gameaccess::CoBuff3(c)}) {
        FUZZ_CHECK(flag == 0 || flag == 1);
    }
    for (std::int32_t i = 0; i < 3; ++i) {
        (void)gameaccess::DocKyNang1Thap(i, c);
        (void)gameaccess::DocKyNang1Cao(i, c);
        (void)gameaccess::DocKyNang2Thap(i, c);
        (void)gameaccess::DocKyNang2Cao(i, c);
    }
    (void)gameaccess::DocSoBNCTDaNop(c);
    (void)gameaccess::DocTrangThaiTMT(c);
    (void)gameaccess::ThangTMT(c);
    (void)gameaccess::DocBuocGiaNhap5doc(c);
    (void)gameaccess::DocWord20448C(c);
    for (const std::int32_t kind : {0, 1, 2, 3}) {
        (void)gameaccess::DocTheoKieu(c, c.table.OffTMT2, kind);
    }
    FUZZ_CHECK(gameaccess::DocTenItemNhiemVu(c).size() <= gameaccess::kReadStringBuffer);
}

void ReadObjectsAndItems(const gameaccess::GameClient& c, std::string_view pattern) {
    CountingList monsters;
    CountingList follow;
    gameaccess::LietKeDoiTuong(c, 0, monsters, follow);
    gameaccess::LietKeDoiTuong(c, 1, monsters, follow);
    FUZZ_CHECK(gameaccess::KhoangCachGanNhat(c, 1000, 1000, "") >= 0);
    (void)gameaccess::TimDoiTuongTheoTen(c, pattern);
    const auto object = gameaccess::MaybeAddress(gameaccess::DocDiaChiDoiTuong(c, 8));
    FUZZ_CHECK(gameaccess::DocTenDoiTuong(c, object).size() <= gameaccess::kReadStringBuffer);
    const auto rank = gameaccess::DocMucDo3068(c, object);
    FUZZ_CHECK(rank == 0 || rank == 2 || rank == 3);
    (void)gameaccess::DocKieuDoiTuong(c, object);
    (void)gameaccess::DocLoaiDoiTuong(c, object);
    const auto cells = gameaccess::DocCacOItem(c);
    FUZZ_CHECK(cells.size() == static_cast<std::size_t>(gameaccess::object_layout::kLastCell + 1));
    for (const auto& cell : cells) {
        FUZZ_CHECK(IsTrimmed(cell.name));
    }
}

void ReadTheDialogAndSearch(const gameaccess::GameAccess& game,
                            platform::WindowId window,
                            platform::ProcessHandle hpro,
                            std::string_view name,
                            std::int16_t mode) {
    (void)gameaccess::MenuDangMo(game, window, hpro);
    (void)gameaccess::SoDongMenu(game, hpro);
    for (std::int16_t i = -1; i <= 4; ++i) {
        FUZZ_CHECK(gameaccess::DocDongMenu(game, hpro, i, 100).size() <= 100);
    }
    for (std::int16_t kind = 0; kind <= 2; ++kind) {
        FUZZ_CHECK(gameaccess::DocNoiDungMenu(game, hpro, 100, kind).size() <= 100);
        FUZZ_CHECK(gameaccess::DocThongBao(game, hpro, static_cast<std::uint8_t>(kind)).size() <= 100);
    }
    (void)gameaccess::MenuCoChu(game, window, name, hpro, 0);
    (void)gameaccess::TimDoiTuong(game, window, hpro, name, 0, mode);
    (void)gameaccess::ClickDoiTuongGanNhat(game, 1, window, hpro, name, 1000, 500, mode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // The first byte picks the edition and the bytes the name searches look for, the second the
    // search mode; the rest is the memory.
    const auto& edition = (data[0] & 1) != 0 ? builds::Edition2023() : builds::Edition2020();
    const auto mode = static_cast<std::int16_t>(data[1] % 32);
    const std::string_view image = fuzzing::AsText(data + 2, size - 2);
    const std::string_view name = image.substr(0, (data[0] >> 1) % 8);

    fuzzing::InputProcessMemory memory(image);
    platform::sim::SimDesktop desk;
    const auto pid = desk.StartProcess("so2game.exe");
    const auto window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
    const platform::ProcessHandle hpro = memory.Open(fuzzing::InputProcessMemory::kProcess, 0);
    const auto c = gameaccess::ClientOf(memory, hpro, edition);

    ReadTheCharacter(c);
    ReadObjectsAndItems(c, name);

    // The searches only read the global tables: built once.
    static const settings::GlobalSettings globals = [] {
        settings::GlobalSettings g;
        settings::LoadCauHinhMacDinh(g);
        return g;
    }();
    gameaccess::GameActionState state;
    OneCharacter character(c);
    const gameaccess::GameAccess game{desk,       memory,   edition, edition.table,
                                      &character, &globals, &state,  nullptr};
    ReadTheDialogAndSearch(game, window, hpro, name, mode);

    // A closed handle reads nothing at all.
    const auto closed = gameaccess::ClientOf(memory, platform::ProcessHandle{}, edition);
    FUZZ_CHECK(gameaccess::DocHP(closed) == 0 && gameaccess::DocTenNhanVat(closed).empty());
    return 0;
}
