// The eight per-character settings records, one plain field per option, and the field table of
// each record (name, member, save file and line) that the save files, the forms and the tests use.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "core/game_text.h"

namespace settings {

// The widths the options are kept in.
using Byte = std::uint8_t;     // check box 0 / 1, list index
using Integer = std::int16_t;  // 16-bit number
using Long = std::int32_t;     // 32-bit number
using String = core::GameText;
// A value of any kind; empty until something is stored.
using Variant = std::variant<std::monostate, Integer, Long, String>;

// Which save file carries a member, and on which line (1-based, the header is line 1).
enum class SaveFile : std::uint8_t { None, Settings, Fight };

// X(type, member, save file, line) for every member, in the order of the record's accessors.
#define QUORLIN_FUNCTIONCLS_MEMBERS(X)           \
    X(Long, txtkhoangcachdanhquai, Settings, 68) \
    X(Byte, chkdanhquaingoaithanh, Settings, 69) \
    X(Byte, chkThayDo, None, 0)                  \
    X(Byte, cbdanquaingoaithanh, Settings, 67)   \
    X(Byte, chkphishop1lan, None, 0)             \
    X(Integer, BuocNVConLonDangLam, None, 0)     \
    X(Byte, chkvutdo, None, 0)                   \
    X(Long, BuocThuThapKinhThu2, None, 0)        \
    X(Long, timedungthuoctuyet, None, 0)         \
    X(Byte, Dkdungthuocquaituyet, None, 0)       \
    X(Byte, DkveQuaiTuyet, None, 0)              \
    X(Byte, ComboSkillBuoc, None, 0)             \
    X(Byte, dieukienfighttlq, None, 0)           \
    X(Byte, chksditem, None, 0)                  \
    X(Byte, chkTuiboss, Settings, 70)            \
    X(Byte, BoThongBao, None, 0)                 \
    X(Integer, timechetao, None, 0)              \
    X(String, Nameitemche, None, 0)              \
    X(Integer, Iditemche, None, 0)               \
    X(Byte, CheckLSV, None, 0)                   \
    X(Byte, ChkSellItem, None, 0)                \
    X(String, listItemsell, None, 0)             \
    X(Integer, timeuseitem, None, 0)             \
    X(String, cbuseitem, None, 0)                \
    X(Byte, BuocNVDangLam, None, 0)              \
    X(String, nvbanghoihientai, None, 0)         \
    X(Byte, chkOut, None, 0)                     \
    X(Variant, cblatthefree, None, 0)            \
    X(Byte, chklatthepre, None, 0)               \
    X(Byte, chklatthefree, None, 0)              \
    X(String, SoLanLSV, None, 0)                 \
    X(String, SoLanAnOan, None, 0)               \
    X(String, cbtheosau, None, 0)                \
    X(Byte, chktheosau, None, 0)                 \
    X(Byte, cbnhanthuonganoan, None, 0)          \
    X(Byte, chksupermenu, Settings, 13)          \
    X(Byte, chkchetao, Settings, 12)             \
    X(String, server, None, 0)                   \
    X(Byte, cbnhanthuongct, None, 0)             \
    X(Long, timedichuyenht1, None, 0)            \
    X(Byte, timthay3kimcang, None, 0)            \
    X(Long, timethuthapkinhthu2, None, 0)        \
    X(Byte, BuocThuThapKinhThu1, None, 0)        \
    X(Long, timethuthapkinhthu, None, 0)         \
    X(Byte, BuocNV3phe1, None, 0)                \
    X(Byte, cb3phe, Settings, 36)                \
    X(Byte, BuocNVConLon, None, 0)               \
    X(Byte, cbgianhap, None, 0)                  \
    X(Byte, cachDychuyencay, None, 0)            \
    X(Byte, phechientruong, Settings, 11)        \
    X(Integer, mapga, Settings, 60)              \
    X(Long, toadoYga, Settings, 59)              \
    X(Long, toadoXga, Settings, 58)              \
    X(Byte, cbbaodanhbotga, Settings, 57)        \
    X(Byte, cbbaodanh, Settings, 56)             \
    X(Byte, chkbaodanh6, Settings, 55)           \
    X(Byte, chkbaodanh5, Settings, 54)           \
    X(Byte, chkbaodanh4, Settings, 53)           \
    X(Byte, chkbaodanh3, Settings, 52)           \
    X(Byte, chkbaodanh2, Settings, 51)           \
    X(Byte, chkbaodanh1, Settings, 50)           \
    X(Integer, khoangcach3phe, Settings, 38)     \
    X(Integer, map3phe, Settings, 41)            \
    X(Long, vitriy3phe, Settings, 40)            \
    X(Long, vitrix3phe, Settings, 39)            \
    X(Integer, cbdangky3phe, Settings, 37)       \
    X(Byte, chktrongcay8, Settings, 49)          \
    X(Byte, chktrongcay7, Settings, 48)          \
    X(Byte, chktrongcay6, Settings, 47)          \
    X(Byte, chktrongcay5, Settings, 46)          \
    X(Byte, chktrongcay4, Settings, 45)          \
    X(Byte, chktrongcay3, Settings, 44)          \
    X(Byte, chktrongcay2, Settings, 43)          \
    X(Byte, chktrongcay1, Settings, 42)          \
    X(Byte, GiapNhapMP, None, 0)                 \
    X(Byte, chucvunhanvat, None, 0)              \
    X(Byte, cbdangky2, None, 0)                  \
    X(String, listNPC, None, 0)                  \
    X(Byte, CheckDanhQuai6, Fight, 7)            \
    X(Byte, CheckDanhQuai5, Fight, 6)            \
    X(Byte, CheckDanhQuai4, Fight, 5)            \
    X(Byte, CheckDanhQuai3, Fight, 4)            \
    X(Byte, CheckDanhQuai2, Fight, 3)            \
    X(Byte, CheckDanhQuai1, Fight, 2)            \
    X(Byte, comboAutoPK, Settings, 15)           \
    X(Long, TimeAuto, None, 0)                   \
    X(String, timeusehp6, Settings, 28)          \
    X(String, timeusehp5, Settings, 27)          \
    X(String, timeusehp4, Settings, 26)          \
    X(String, timeusehp3, Settings, 25)          \
    X(String, timeusehp2, Settings, 24)          \
    X(String, timeusehp1, Settings, 23)          \
    X(Integer, intusehp7, Settings, 35)          \
    X(String, txtusehp6, Settings, 66)           \
    X(String, txtusehp5, Settings, 65)           \
    X(String, txtusehp4, Settings, 64)           \
    X(String, txtusehp3, Settings, 63)           \
    X(String, txtusehp2, Settings, 62)           \
    X(String, txtusehp1, Settings, 61)           \
    X(Integer, intusehp6, Settings, 34)          \
    X(Integer, intusehp5, Settings, 33)          \
    X(Integer, intusehp4, Settings, 32)          \
    X(Integer, intusehp3, Settings, 31)          \
    X(Integer, intusehp2, Settings, 30)          \
    X(Integer, intusehp1, Settings, 29)          \
    X(Byte, chkusehp7, Settings, 22)             \
    X(Byte, chkusehp6, Settings, 21)             \
    X(Byte, chkusehp5, Settings, 20)             \
    X(Byte, chkusehp4, Settings, 19)             \
    X(Byte, chkusehp3, Settings, 18)             \
    X(Byte, chkusehp2, Settings, 17)             \
    X(Byte, chkusehp1, Settings, 16)             \
    X(Integer, cbchucnangchinh, Settings, 7)     \
    X(Byte, chkChucnangChinh, Settings, 2)       \
    X(Byte, chkAutoHPMP, Settings, 4)            \
    X(Byte, chkTuSuDungItem, None, 0)            \
    X(Byte, chkAutoCheDo, None, 0)               \
    X(Byte, chkTuNhatTui, None, 0)               \
    X(Byte, TuGoiBDH, None, 0)                   \
    X(Byte, chkAutoFight, Settings, 6)           \
    X(Byte, chkTuDongRao, Settings, 9)           \
    X(Byte, chkAutoPT, Settings, 5)              \
    X(Byte, chkLatThe, Settings, 14)             \
    X(Byte, chkTuVeThanh, Settings, 10)          \
    X(Byte, chkTuHoiSinh, Settings, 8)           \
    X(Byte, chkDotPhao, Settings, 3)

#define QUORLIN_FUN2ZK_MEMBERS(X)          \
    X(Integer, NumThanhHoaDK, None, 0)     \
    X(Integer, tiendovuotai, None, 0)      \
    X(Integer, dkdanhthap, None, 0)        \
    X(Long, timeThanhHoawait, None, 0)     \
    X(Integer, NumThanhHoaChoice, None, 0) \
    X(Integer, NumThanhHoaMax, None, 0)    \
    X(Integer, NumThanhHoaMin, None, 0)    \
    X(Long, timeshopanoan, None, 0)        \
    X(Byte, chkshopanoan, None, 0)         \
    X(Integer, intquaiDH, None, 0)         \
    X(Long, timetatcuaso, None, 0)         \
    X(Byte, buocnhanvattromngoc, None, 0)  \
    X(Byte, chknhatdo10, Settings, 80)     \
    X(Byte, chknhatdo9, Settings, 79)      \
    X(Byte, chknhatdo8, Settings, 78)      \
    X(Byte, chknhatdo7, Settings, 77)      \
    X(Byte, chknhatdo6, Settings, 76)      \
    X(Byte, chknhatdo5, Settings, 75)      \
    X(Byte, chknhatdo4, Settings, 74)      \
    X(Byte, chknhatdo3, Settings, 73)      \
    X(Byte, chknhatdo2, Settings, 72)      \
    X(Byte, chknhatdo1, Settings, 71)      \
    X(Byte, optcachnhat, None, 0)          \
    X(Byte, nhanthuongtivo, None, 0)       \
    X(String, NhanThuongLSV, None, 0)      \
    X(String, NhanThuongAnOan, None, 0)    \
    X(String, cbtheosau, None, 0)          \
    X(String, danhsachbuffttd, None, 0)    \
    X(Long, timebuffhaudoanh, None, 0)     \
    X(Long, SkillKhoangCach, None, 0)      \
    X(Long, SkillDelay, None, 0)           \
    X(Byte, cb3phe, None, 0)               \
    X(Long, tiemdichuyenht1, None, 0)      \
    X(Byte, dieukienfighttlq, None, 0)     \
    X(String, listnpcGame2, Fight, 34)     \
    X(String, listnpcGame1, Fight, 33)     \
    X(Integer, txtmap, Fight, 40)          \
    X(Long, txttoadoy, Fight, 39)          \
    X(Long, txttoadoX, Fight, 38)          \
    X(Byte, cbnhanhotrozk, Fight, 8)       \
    X(Integer, numhotro2, Fight, 12)       \
    X(Integer, numhotro1, Fight, 11)       \
    X(Byte, chknhanhotro16, Fight, 28)     \
    X(Byte, chknhanhotro15, Fight, 27)     \
    X(Byte, chknhanhotro14, Fight, 26)     \
    X(Byte, chknhanhotro13, Fight, 25)     \
    X(String, cbpkthu, Fight, 10)          \
    X(String, cbpkban, Fight, 9)           \
    X(Byte, chkpknew4, Fight, 32)          \
    X(Byte, chkpknew3, Fight, 31)          \
    X(Byte, chkpknew2, Fight, 30)          \
    X(Byte, chkpknew1, Fight, 29)          \
    X(Long, nmktxthaudoanh3, Fight, 37)    \
    X(Long, nmktxthaudoanh2, Fight, 36)    \
    X(Long, nmktxthaudoanh1, Fight, 35)    \
    X(Byte, chknhanhotro12, Fight, 24)     \
    X(Byte, chknhanhotro11, Fight, 23)     \
    X(Byte, chknhanhotro10, Fight, 22)     \
    X(Byte, chknhanhotro9, Fight, 21)      \
    X(Byte, chknhanhotro8, Fight, 20)      \
    X(Byte, chknhanhotro7, Fight, 19)      \
    X(Byte, chknhanhotro6, Fight, 18)      \
    X(Byte, chknhanhotro5, Fight, 17)      \
    X(Byte, chknhanhotro4, Fight, 16)      \
    X(Byte, chknhanhotro3, Fight, 15)      \
    X(Byte, chknhanhotro2, Fight, 14)      \
    X(Byte, chknhanhotro1, Fight, 13)      \
    X(Long, khoangcachchukey, None, 0)     \
    X(Long, txtdanhquaiB2, Fight, 44)      \
    X(Long, txtdanhquaiB1, Fight, 43)      \
    X(Long, txtdanhquaiA2, Fight, 42)      \
    X(Long, txtdanhquaiA1, Fight, 41)

#define QUORLIN_PK2NEW_MEMBERS(X)    \
    X(Byte, chkxuongngua, Fight, 98) \
    X(Byte, chkNMKa01, Fight, 97)    \
    X(Long, txtsa2a, Fight, 58)      \
    X(Long, txtsa1a, Fight, 57)      \
    X(Long, txtsa3a, Fight, 59)      \
    X(Long, txtsa4a, Fight, 60)      \
    X(Long, txtsa5a, Fight, 61)      \
    X(Long, txtsa2b, Fight, 63)      \
    X(Long, txtsa1b, Fight, 62)      \
    X(Long, txtsa3b, Fight, 64)      \
    X(Long, txtsa4b, Fight, 65)      \
    X(Long, txtsa5b, Fight, 66)      \
    X(Long, txtsa2c, Fight, 68)      \
    X(Long, txtsa1c, Fight, 67)      \
    X(Long, txtsa3c, Fight, 69)      \
    X(Long, txtsa4c, Fight, 70)      \
    X(Long, txtsa5c, Fight, 71)      \
    X(Long, txtsb2a, Fight, 73)      \
    X(Long, txtsb1a, Fight, 72)      \
    X(Long, txtsb3a, Fight, 74)      \
    X(Long, txtsb4a, Fight, 75)      \
    X(Long, txtsb5a, Fight, 76)      \
    X(Long, txtsb2b, Fight, 78)      \
    X(Long, txtsb1b, Fight, 77)      \
    X(Long, txtsb3b, Fight, 79)      \
    X(Long, txtsb4b, Fight, 80)      \
    X(Long, txtsb5b, Fight, 81)      \
    X(Long, txtsb2c, Fight, 83)      \
    X(Long, txtsb1c, Fight, 82)      \
    X(Long, txtsb3c, Fight, 84)      \
    X(Long, txtsb4c, Fight, 85)      \
    X(Long, txtsb5c, Fight, 86)      \
    X(Byte, chksa1, Fight, 46)       \
    X(Byte, chksa2, Fight, 47)       \
    X(Byte, chksa3, Fight, 48)       \
    X(Byte, chksa4, Fight, 49)       \
    X(Byte, chksa5, Fight, 50)       \
    X(Byte, chksb1, Fight, 52)       \
    X(Byte, chksb2, Fight, 53)       \
    X(Byte, chksb3, Fight, 54)       \
    X(Byte, chksb4, Fight, 55)       \
    X(Byte, chksb5, Fight, 56)       \
    X(Byte, chksb, Fight, 51)        \
    X(Byte, chksa, Fight, 45)        \
    X(Long, txtsa2d, Fight, 88)      \
    X(Long, txtsa1d, Fight, 87)      \
    X(Long, txtsa3d, Fight, 89)      \
    X(Long, txtsa4d, Fight, 90)      \
    X(Long, txtsa5d, Fight, 91)      \
    X(Long, txtsb2d, Fight, 93)      \
    X(Long, txtsb1d, Fight, 92)      \
    X(Long, txtsb3d, Fight, 94)      \
    X(Long, txtsb4d, Fight, 95)      \
    X(Long, txtsb5d, Fight, 96)

// No ChatCLs member has a save file or line, yet each still has a row in the field table, so
// FindField finds it by name.
#define QUORLIN_CHATCLS_MEMBERS(X)      \
    X(Byte, chkht06, None, 0)           \
    X(Byte, chkht05, None, 0)           \
    X(Byte, chkht04, None, 0)           \
    X(Byte, chkht03, None, 0)           \
    X(Byte, chkht02, None, 0)           \
    X(Byte, chkht01, None, 0)           \
    X(Integer, txtgiayraoban6, None, 0) \
    X(Integer, txtgiayraoban5, None, 0) \
    X(Integer, txtgiayraoban4, None, 0) \
    X(Integer, txtgiayraoban3, None, 0) \
    X(Integer, txtgiayraoban2, None, 0) \
    X(Integer, txtgiayraoban1, None, 0) \
    X(Byte, chkraoban6, None, 0)        \
    X(Byte, chkraoban5, None, 0)        \
    X(Byte, chkraoban4, None, 0)        \
    X(Byte, chkraoban3, None, 0)        \
    X(Byte, chkraoban2, None, 0)        \
    X(Byte, chkraoban1, None, 0)        \
    X(String, txtraoban5, None, 0)      \
    X(String, txtraoban4, None, 0)      \
    X(String, txtraoban3, None, 0)      \
    X(String, txtraoban2, None, 0)      \
    X(String, txtraoban1, None, 0)      \
    X(String, cbraoban4, None, 0)       \
    X(String, cbraoban3, None, 0)       \
    X(String, cbraoban2, None, 0)       \
    X(String, cbraoban1, None, 0)

#define QUORLIN_SUPERMENU_MEMBERS(X)   \
    X(String, cbuse5, None, 0)         \
    X(String, cbuse4, None, 0)         \
    X(String, cbuse3, None, 0)         \
    X(String, cbuse1, None, 0)         \
    X(String, cbuse2, None, 0)         \
    X(Byte, chkuse5, None, 0)          \
    X(Byte, chkuse4, None, 0)          \
    X(Byte, chkuse3, None, 0)          \
    X(Byte, chkuse2, None, 0)          \
    X(Byte, chkuse1, None, 0)          \
    X(Byte, chkclick5, None, 0)        \
    X(Byte, chkclick4, None, 0)        \
    X(Byte, chkclick3, None, 0)        \
    X(Byte, chkclick2, None, 0)        \
    X(Byte, chkclick1, None, 0)        \
    X(String, cbmenutxt5, None, 0)     \
    X(String, cbmenutxt4, None, 0)     \
    X(String, cbmenutxt3, None, 0)     \
    X(String, cbmenutxt2, None, 0)     \
    X(String, cbmenutxt1, None, 0)     \
    X(String, cbgiayClickNPC, None, 0) \
    X(String, cbClickNPC, None, 0)     \
    X(Byte, chkmove1, None, 0)         \
    X(Byte, chkclickmenutxt5, None, 0) \
    X(Byte, chkclickmenutxt4, None, 0) \
    X(Byte, chkclickmenutxt3, None, 0) \
    X(Byte, chkclickmenutxt2, None, 0) \
    X(Byte, chkclickmenutxt1, None, 0) \
    X(Byte, chkClickNPC2, None, 0)     \
    X(Byte, chkClickNPC, None, 0)      \
    X(Byte, Chkchon9, None, 0)         \
    X(Byte, Chkchon8, None, 0)         \
    X(Byte, Chkchon7, None, 0)         \
    X(Byte, Chkchon6, None, 0)         \
    X(Byte, Chkchon5, None, 0)         \
    X(Byte, Chkchon4, None, 0)         \
    X(Byte, Chkchon3, None, 0)         \
    X(Byte, Chkchon2, None, 0)         \
    X(Byte, Chkchon1, None, 0)         \
    X(Integer, txtmove3, None, 0)      \
    X(Integer, txtmove2, None, 0)      \
    X(Integer, txtmove1, None, 0)      \
    X(Integer, txtsodongb4, None, 0)   \
    X(Integer, txtsodongb3, None, 0)   \
    X(Integer, txtsodongb2, None, 0)   \
    X(Integer, txtsodongb1, None, 0)   \
    X(Integer, txtsodonga4, None, 0)   \
    X(Integer, txtsodonga3, None, 0)   \
    X(Integer, txtsodonga2, None, 0)   \
    X(Integer, txtsodonga1, None, 0)   \
    X(String, txtdongchon4, None, 0)   \
    X(String, txtdongchon3, None, 0)   \
    X(String, txtdongchon2, None, 0)   \
    X(String, txtdongchon1, None, 0)   \
    X(String, txtcauhoi4, None, 0)     \
    X(String, txtcauhoi3, None, 0)     \
    X(String, txtcauhoi2, None, 0)     \
    X(String, txtcauhoi1, None, 0)

#define QUORLIN_CLASSVUOTAI_MEMBERS(X) \
    X(Long, timechodoivuotai, None, 0) \
    X(Byte, txtDHC1, None, 0)          \
    X(Byte, cbDHC3, None, 0)           \
    X(Byte, cbDHC8, None, 0)           \
    X(Byte, cbDHC10, None, 0)          \
    X(Byte, chkDHC8, None, 0)          \
    X(Byte, chkDHC9, None, 0)          \
    X(Byte, chkDHC10, None, 0)         \
    X(Byte, chkDHC7, None, 0)          \
    X(Byte, chkDHC6, None, 0)          \
    X(Byte, chkDHC5, None, 0)          \
    X(Byte, chkDHC4, None, 0)          \
    X(Byte, chkDHC3, None, 0)          \
    X(Byte, chkDHC2, None, 0)          \
    X(Byte, chkDHC1, None, 0)          \
    X(Byte, chkvuotai1, None, 0)       \
    X(Byte, chkvuotai2, None, 0)       \
    X(Byte, chkvuotai3, None, 0)       \
    X(Byte, chkvuotai4, None, 0)       \
    X(Byte, chkvuotai5, None, 0)       \
    X(Byte, chkvuotai6, None, 0)       \
    X(Byte, cbvuotai4, None, 0)        \
    X(Byte, cbvuotai5, None, 0)

// None of these members has a save line. The list holds seven cbhotkey/cbmod String pairs, seven
// buff-skill rows a..g each with two Longs and a Byte switch, the switches chka1, chka2 and chkb1
// to chkg1, thirteen trangbi String slots for each letter a..g, and Byte cb1 to cb13.
#define QUORLIN_THAYDOCLS_MEMBERS(X) \
    X(String, cbhotkey1, None, 0)    \
    X(String, cbmod1, None, 0)       \
    X(String, cbhotkey2, None, 0)    \
    X(String, cbmod2, None, 0)       \
    X(String, cbhotkey3, None, 0)    \
    X(String, cbmod3, None, 0)       \
    X(String, cbhotkey4, None, 0)    \
    X(String, cbmod4, None, 0)       \
    X(String, cbhotkey5, None, 0)    \
    X(String, cbmod5, None, 0)       \
    X(String, cbhotkey6, None, 0)    \
    X(String, cbmod6, None, 0)       \
    X(String, cbhotkey7, None, 0)    \
    X(String, cbmod7, None, 0)       \
    X(Long, txtbuffskilla2, None, 0) \
    X(Long, txtbuffskilla1, None, 0) \
    X(Byte, chkbuffskilla, None, 0)  \
    X(Long, txtbuffskillb2, None, 0) \
    X(Long, txtbuffskillb1, None, 0) \
    X(Byte, chkbuffskillb, None, 0)  \
    X(Long, txtbuffskillc2, None, 0) \
    X(Long, txtbuffskillc1, None, 0) \
    X(Byte, chkbuffskillc, None, 0)  \
    X(Long, txtbuffskilld2, None, 0) \
    X(Long, txtbuffskilld1, None, 0) \
    X(Byte, chkbuffskilld, None, 0)  \
    X(Long, txtbuffskille2, None, 0) \
    X(Long, txtbuffskille1, None, 0) \
    X(Byte, chkbuffskille, None, 0)  \
    X(Long, txtbuffskillf2, None, 0) \
    X(Long, txtbuffskillf1, None, 0) \
    X(Byte, chkbuffskillf, None, 0)  \
    X(Long, txtbuffskillg2, None, 0) \
    X(Long, txtbuffskillg1, None, 0) \
    X(Byte, chkbuffskillg, None, 0)  \
    X(Byte, chkg1, None, 0)          \
    X(Byte, chkf1, None, 0)          \
    X(Byte, chke1, None, 0)          \
    X(Byte, chkd1, None, 0)          \
    X(Byte, chkc1, None, 0)          \
    X(Byte, chkb1, None, 0)          \
    X(Byte, chka2, None, 0)          \
    X(Byte, chka1, None, 0)          \
    X(String, trangbia1, None, 0)    \
    X(String, trangbia2, None, 0)    \
    X(String, trangbia3, None, 0)    \
    X(String, trangbia4, None, 0)    \
    X(String, trangbia5, None, 0)    \
    X(String, trangbia6, None, 0)    \
    X(String, trangbia7, None, 0)    \
    X(String, trangbia8, None, 0)    \
    X(String, trangbia9, None, 0)    \
    X(String, trangbia10, None, 0)   \
    X(String, trangbia11, None, 0)   \
    X(String, trangbia12, None, 0)   \
    X(String, trangbia13, None, 0)   \
    X(String, trangbib1, None, 0)    \
    X(String, trangbib2, None, 0)    \
    X(String, trangbib3, None, 0)    \
    X(String, trangbib4, None, 0)    \
    X(String, trangbib5, None, 0)    \
    X(String, trangbib6, None, 0)    \
    X(String, trangbib7, None, 0)    \
    X(String, trangbib8, None, 0)    \
    X(String, trangbib9, None, 0)    \
    X(String, trangbib10, None, 0)   \
    X(String, trangbib11, None, 0)   \
    X(String, trangbib12, None, 0)   \
    X(String, trangbib13, None, 0)   \
    X(String, trangbic1, None, 0)    \
    X(String, trangbic2, None, 0)    \
    X(String, trangbic3, None, 0)    \
    X(String, trangbic4, None, 0)    \
    X(String, trangbic5, None, 0)    \
    X(String, trangbic6, None, 0)    \
    X(String, trangbic7, None, 0)    \
    X(String, trangbic8, None, 0)    \
    X(String, trangbic9, None, 0)    \
    X(String, trangbic10, None, 0)   \
    X(String, trangbic11, None, 0)   \
    X(String, trangbic12, None, 0)   \
    X(String, trangbic13, None, 0)   \
    X(String, trangbid1, None, 0)    \
    X(String, trangbid2, None, 0)    \
    X(String, trangbid3, None, 0)    \
    X(String, trangbid4, None, 0)    \
    X(String, trangbid5, None, 0)    \
    X(String, trangbid6, None, 0)    \
    X(String, trangbid7, None, 0)    \
    X(String, trangbid8, None, 0)    \
    X(String, trangbid9, None, 0)    \
    X(String, trangbid10, None, 0)   \
    X(String, trangbid11, None, 0)   \
    X(String, trangbid12, None, 0)   \
    X(String, trangbid13, None, 0)   \
    X(String, trangbie1, None, 0)    \
    X(String, trangbie2, None, 0)    \
    X(String, trangbie3, None, 0)    \
    X(String, trangbie4, None, 0)    \
    X(String, trangbie5, None, 0)    \
    X(String, trangbie6, None, 0)    \
    X(String, trangbie7, None, 0)    \
    X(String, trangbie8, None, 0)    \
    X(String, trangbie9, None, 0)    \
    X(String, trangbie10, None, 0)   \
    X(String, trangbie11, None, 0)   \
    X(String, trangbie12, None, 0)   \
    X(String, trangbie13, None, 0)   \
    X(String, trangbif1, None, 0)    \
    X(String, trangbif2, None, 0)    \
    X(String, trangbif3, None, 0)    \
    X(String, trangbif4, None, 0)    \
    X(String, trangbif5, None, 0)    \
    X(String, trangbif6, None, 0)    \
    X(String, trangbif7, None, 0)    \
    X(String, trangbif8, None, 0)    \
    X(String, trangbif9, None, 0)    \
    X(String, trangbif10, None, 0)   \
    X(String, trangbif11, None, 0)   \
    X(String, trangbif12, None, 0)   \
    X(String, trangbif13, None, 0)   \
    X(String, trangbig1, None, 0)    \
    X(String, trangbig2, None, 0)    \
    X(String, trangbig3, None, 0)    \
    X(String, trangbig4, None, 0)    \
    X(String, trangbig5, None, 0)    \
    X(String, trangbig6, None, 0)    \
    X(String, trangbig7, None, 0)    \
    X(String, trangbig8, None, 0)    \
    X(String, trangbig9, None, 0)    \
    X(String, trangbig10, None, 0)   \
    X(String, trangbig11, None, 0)   \
    X(String, trangbig12, None, 0)   \
    X(String, trangbig13, None, 0)   \
    X(Byte, cb1, None, 0)            \
    X(Byte, cb2, None, 0)            \
    X(Byte, cb3, None, 0)            \
    X(Byte, cb4, None, 0)            \
    X(Byte, cb5, None, 0)            \
    X(Byte, cb6, None, 0)            \
    X(Byte, cb7, None, 0)            \
    X(Byte, cb8, None, 0)            \
    X(Byte, cb9, None, 0)            \
    X(Byte, cb10, None, 0)           \
    X(Byte, cb11, None, 0)           \
    X(Byte, cb12, None, 0)           \
    X(Byte, cb13, None, 0)

// No account member has a save file or line in this table, the two secret strings tkmatkhau and
// tkmaruong included.
#define QUORLIN_VABOTAIKHOAN_MEMBERS(X)   \
    X(String, tkmaruong, None, 0)         \
    X(Byte, cbphimbuffdongdoi2, None, 0)  \
    X(Byte, cbphimbuffdongdoi1, None, 0)  \
    X(Byte, chkbuffdongdoi2, None, 0)     \
    X(Byte, chkbuffdongdoi, None, 0)      \
    X(Long, vitriclicknhanvat1Y, None, 0) \
    X(Long, vitriclicknhanvat1X, None, 0) \
    X(Long, vitriclicknhanvatY, None, 0)  \
    X(Long, vitriclicknhanvatX, None, 0)  \
    X(Byte, tkautologin, None, 0)         \
    X(String, tktennhanvat, None, 0)      \
    X(Byte, tkserver, None, 0)            \
    X(Byte, tknhanvatso, None, 0)         \
    X(String, tkmatkhau, None, 0)         \
    X(String, tkiddangnhap, None, 0)

// Each X row expands into a member initialised with {}: numbers start at 0, String is
// default-constructed, and Variant starts at its first alternative, std::monostate. The save file
// and line are dropped here and reach only the field tables built in records.cpp.
#define QUORLIN_DECLARE_MEMBER(type, member, file, line) type member = {};

// General options, working step counters and the character's clock TimeAuto.
struct FunctionCls {
    QUORLIN_FUNCTIONCLS_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// Fight-dialog, support and pick-up options and the working state of several routines.
struct Fun2ZK {
    // The same layout and field table serve the Fun2ZK record held by ClassVuotAi.
    QUORLIN_FUN2ZK_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// The two user skill tables (a and b, rows 1..5, columns a..d) and two fight switches.
struct PK2new {
    // This is the only one of the eight records whose every member has a save line.
    QUORLIN_PK2NEW_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// Chat-advert options; nothing writes them.
struct ChatCLs {
    QUORLIN_CHATCLS_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// Quick-menu options; only chkClickNPC2 is in use.
struct SuperMenu {
    QUORLIN_SUPERMENU_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// Dungeon options, a waiting counter, and a second-options record of its own.
struct ClassVuotAi {
    // Copying a ClassVuotAi copies the shared_ptr, so the copy and the original share one held
    // record when one was already held. If none was held, each later creates its own on first use.
    QUORLIN_CLASSVUOTAI_MEMBERS(QUORLIN_DECLARE_MEMBER)

    // The held second-options record, created empty on first use and the same object afterwards.
    // Independent of the character's own Fun2ZK.
    settings::Fun2ZK& Fun2ZK();
    // The record takes shared ownership, so giving the same pointer to two ClassVuotAi objects
    // makes them share one Fun2ZK. Null drops the held record, and the next Fun2ZK() call starts a
    // fresh, empty one.
    void SetFun2ZK(std::shared_ptr<settings::Fun2ZK> record);

    // This member is public and null until the first Fun2ZK() or SetFun2ZK call. It is not in
    // QUORLIN_CLASSVUOTAI_MEMBERS, so FieldsOf<ClassVuotAi> and FindField never see it.
    std::shared_ptr<settings::Fun2ZK> heldFun2ZK;
};

// The seven equipment sets of the swap hotkeys; nothing writes them.
struct ThayDoCls {
    QUORLIN_THAYDOCLS_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

// One game account for the automatic re-login. tkmatkhau and tkmaruong are secrets: shown masked,
// written only into the game's login screen and, protected, into the account file.
struct Vabotaikhoan {
    QUORLIN_VABOTAIKHOAN_MEMBERS(QUORLIN_DECLARE_MEMBER)
};

#undef QUORLIN_DECLARE_MEMBER

// A member of record R, whatever its width.
template <typename R>
using MemberOf = std::variant<Byte R::*, Integer R::*, Long R::*, String R::*, Variant R::*>;

// One row of a record's table, built by QUORLIN_FIELD_ROW. Rows live in a static array, so
// pointers and spans to them stay valid for the program's run.
template <typename R>
struct Field {
    // The name is stringized from the member's identifier, so it matches the declaration's
    // spelling and case exactly.
    std::string_view name;  // the member's name, as the forms bind controls to it
    // This holds the pointer-to-member of the alternative matching the declared type: index 0
    // Byte, 1 Integer, 2 Long, 3 String, 4 Variant. Reaching the value takes std::visit or
    // std::get plus an object. Example: for txtkhoangcachdanhquai, std::get<Long
    // FunctionCls::*>(f.member) gives p, and obj.*p is the value.
    MemberOf<R> member;
    SaveFile file = SaveFile::None;
    // Lines are counted from 1 with the header on 1, so saved members start at 2. Across all eight
    // tables no two rows share both file and line: Fight 2 to 7 belong to FunctionCls, 8 to 44 to
    // Fun2ZK and 45 to 98 to PK2new, while Settings 2 to 70 belong to FunctionCls and 71 to 80 to
    // Fun2ZK.
    int line = 0;  // line in `file`; 0 when not saved
};

// Every member of R in accessor order (ClassVuotAi's held record is not a plain field).
template <typename R>
std::span<const Field<R>> FieldsOf();

// Explicit specializations are declared here so every translation unit calling FieldsOf<R> uses
// the tables defined in records.cpp instead of implicitly instantiating the primary template,
// which has no definition. A record without both a declaration and a definition fails to link.
template <>
std::span<const Field<FunctionCls>> FieldsOf<FunctionCls>();
template <>
std::span<const Field<Fun2ZK>> FieldsOf<Fun2ZK>();
template <>
std::span<const Field<PK2new>> FieldsOf<PK2new>();
template <>
std::span<const Field<ChatCLs>> FieldsOf<ChatCLs>();
template <>
std::span<const Field<SuperMenu>> FieldsOf<SuperMenu>();
template <>
std::span<const Field<ClassVuotAi>> FieldsOf<ClassVuotAi>();
template <>
std::span<const Field<ThayDoCls>> FieldsOf<ThayDoCls>();
template <>
std::span<const Field<Vabotaikhoan>> FieldsOf<Vabotaikhoan>();

// The field of that name (exact spelling), or null.
template <typename R>
const Field<R>* FindField(std::string_view name) {
    // The scan runs in table order and compares whole names with ==, so the first matching row
    // wins and cost grows with the record's row count.
    for (const auto& f : FieldsOf<R>()) {
        if (f.name == name) {
            // The pointer points into the static table, stays valid for the program's run, and is
            // never owned by the caller.
            return &f;
        }
    }
    // Reached when no row has that exact spelling: differently cased names such as "chkthaydo" for
    // chkThayDo, members of other records, and heldFun2ZK all end here.
    return nullptr;
}

}  // namespace settings
