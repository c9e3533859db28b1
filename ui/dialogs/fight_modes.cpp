/*
 * Holds the fight-mode table as one function-local array that is fixed when the program is built,
 * so every call returns the same entries in mode order. Texts carrying Vietnamese marks are
 * TCVN3-encoded through the _vn literal, and the rest are plain ASCII. The array's size comes from
 * kCheDoPKCount. More than 42 entries would fail to compile, while fewer would leave the trailing
 * modes with empty text and description.
 */
#include "ui/dialogs/fight_modes.h"

#include "core/tcvn3.h"

namespace ui::dialogs {

using namespace core::literals;

const std::array<CheDoPKEntry, kCheDoPKCount>& CheDoPK() {
    // The array is static and constexpr, so the returned reference stays valid for the whole run.
    // Each description keeps its leading and trailing blank, because ShowFightMode writes it into
    // Label2 exactly as it stands here.
    static constexpr std::array<CheDoPKEntry, kCheDoPKCount> kModes{{
        {"Trái"_vn, " Nhan vat se danh quai bang skill duoc chon ben tay trai "},
        {"Phải"_vn, " Nhan vat se danh quai bang skill duoc chon ben tay phai "},
        {"SkillLoai1", " Nhan vat se danh quai bang skill cai dat san loai 1 cua auto "},
        {"SkillLoai2", " Nhan vat se danh quai bang skill cai dat san loai 2 cua auto "},
        {"Power", " Nhan vat se danh quai bang skill cai dat boi nguoi dung "},
        {"CS yêu cổ hỗ trợ cùng PK"_vn,
         " CS se tu dong yeu co nhung doi tuong cung Pk , thich hop cho viec vuot ai "},
        {"NMK bảo vệ chủ key"_vn,
         " NMK se tu dong chay theo doi truong , hs , bufff mau ngay ca khi khac ban do . Chu y: Cung 1 "
         "may moi dung duoc. "},
        {"Danh Boss DHC1", {}},
        {"Danh Boss DHC2", {}},
        {"Danh Boss LSB1", {}},
        {"Danh Boss LSB2", {}},
        {"Danh Boss VKT1", {}},
        {"Danh Boss VKT2", {}},
        {"NMK bảo vệ Mod"_vn, {}},
        {"NMK hỗ trợ vượt ải"_vn, {}},
        {"Thúy yên quẩy quanh chủ key"_vn, {}},
        {"Thúy yên quẩy quanh NMK"_vn, {}},
        {"Danh Boss Thai At Thap 1", {}},
        {"Danh Boss Thai At Thap 2", {}},
        {"NMK buff hậu doanh"_vn,
         " NMK se tu dong Buff noi cong , ngoai cong bat diet luu thuy vao 1 cho nhat dinh, cho nhung be ko "
         "co nmk di cung "},
        {"NMK ho tro vuot ai cung may", {}},
        {"Tu dong chay theo chu key", {}},
        {"Đánh quái gần và chạy theo chủ key"_vn, {}},
        {"Tu dong chay theo smod", {}},
        {"Đánh quái gần và chạy theo smod"_vn, {}},
        {"Vứt xác thi"_vn, {}},
        {"Vứt ai Pet 1"_vn, {}},
        {"Buff Skill Chuot Phai", {}},
        {"Danh Quai U Minh Hoa", {}},
        {"CS buff Ho tro Chu Key", {}},
        {"Auto Bot New Moi", {}},
        {"Phuc vu Farm Da lua", {}},
        {"Auto Buff chuot phai NEW", {}},
        {"Den Vi tri Ngoai thanh Farm Noel", {}},
        {"CS Ho tro Sau Nhom", {}},
        {"NMK theo sau chu key Khoang cach", {}},
        {"MGB Bao Ve 1", {}},
        {"NMK theo sau chu key Khoang cach 2", {}},
        {"MGB Bao Ve 2", {}},
        {"MGB Bao Ve 3", {}},
        {"TYVT quay quanh Doi tuong", {}},
        {"Danh quai Dong Hai", {}},
    }};
    return kModes;
}

}  // namespace ui::dialogs
