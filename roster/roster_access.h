// The roster as the game actions reach it: characters by their 1-based row, each read afresh.
#pragma once

#include <map>
#include <memory>

#include "gameaccess/game_access.h"
#include "roster/so2game_list.h"

namespace roster {

class RosterAccess final : public gameaccess::Roster {
  public:
    explicit RosterAccess(So2gameList& list) : m_list(list) {}

    std::int32_t Count() const override { return m_list.count(); }
    // The character at the row, or null; valid until a later Item call or the record's removal.
    gameaccess::RosterCharacter* Item(std::int32_t index) override;

  private:
    class Character final : public gameaccess::RosterCharacter {
      public:
        explicit Character(std::shared_ptr<So2game> record) : m_record(std::move(record)) {}
        core::GameText NampPlr() const override { return m_record->NampPlr; }
        gameaccess::GameAddress BlockNV() const override {
            return static_cast<gameaccess::GameAddress>(m_record->BlockNV);
        }
        std::int32_t NhanVatToadoX() const override { return m_record->NhanVatToadoX; }
        std::int32_t NhanVatToaDoY() const override { return m_record->NhanVatToaDoY; }
        std::int32_t NhanVatMapHT() const override { return m_record->NhanVatMapHT; }
        std::int32_t NhanVatTrangThai() const override { return m_record->NhanVatTrangThai; }
        std::int32_t TimerInterval() const override { return m_record->SELFTIMER().Interval(); }
        platform::WindowId Hwnd() const override { return m_record->Hwnd; }
        platform::ProcessHandle hpro() const override { return m_record->hpro; }
        std::int32_t NhanVatHP() const override { return m_record->NhanVatHP; }
        std::int32_t NhanVatMP() const override { return m_record->NhanVatMP; }
        std::int32_t Tasktanthu() const override { return m_record->Tasktanthu; }
        settings::FunctionCls& Function() override { return m_record->FunctionCls(); }
        settings::Fun2ZK& Fun2() override { return m_record->Fun2ZK(); }
        const std::shared_ptr<So2game>& Record() const { return m_record; }

      private:
        std::shared_ptr<So2game> m_record;
    };

    So2gameList& m_list;
    std::map<const So2game*, std::unique_ptr<Character>> m_characters;
};

}  // namespace roster
