// The two editions and what sets them apart. Each program links exactly one edition's
// configuration (ThisEdition, defined by the program); the tests link both.
#pragma once

#include <cstdint>
#include <string_view>

#include "builds/bang_dia_chi_game.h"

namespace builds {

enum class Edition { Quorlin2020, Quorlin2023 };

struct EditionConfig {
    Edition edition = Edition::Quorlin2020;
    std::string_view programName;
    BangDiaChiGame table;

    // Quorlin2023 reads the character's anchor point through the table, not from BlockNVVabo.
    bool anchorFromTable() const { return edition == Edition::Quorlin2023; }
    // Quorlin2023 shows the character name read from DiaChiTenNhanVat as the display name.
    bool displayNameIsCharacterName() const { return edition == Edition::Quorlin2023; }
    // Offset of the Long the object lister shows for each object.
    std::uint32_t listerValueOffset() const { return edition == Edition::Quorlin2023 ? 184 : 2824; }
    // Only Quorlin2020 has the fight dialog.
    bool hasFightDialog() const { return edition == Edition::Quorlin2020; }
    // Only Quorlin2023 has the collapse / expand toolbar buttons.
    bool hasCollapseButtons() const { return edition == Edition::Quorlin2023; }
};

const EditionConfig& Edition2020();
const EditionConfig& Edition2023();

// The edition of the running program; defined once by each program, not by the libraries.
const EditionConfig& ThisEdition();

// Stores every value of the edition's table into `table`; calling it again stores the same values.
inline void CapNhatDiaChiGame(const EditionConfig& edition, BangDiaChiGame& table) {
    table = edition.table;
}

}  // namespace builds
