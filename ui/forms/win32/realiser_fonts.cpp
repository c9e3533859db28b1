// The realiser's fonts: each form and control in its declared face and size, never the system's
// message font. The declared faces are the game's interface fonts; where one is missing, or cannot
// draw the decoded Vietnamese letters (an 8-bit face made for the game's own byte codes), Tahoma
// stands in: it holds those letters and has near-identical metrics.
#include <iterator>

#include "ui/forms/win32/realiser_impl.h"

namespace ui::forms::win32 {

namespace {

constexpr wchar_t kFallbackFace[] = L"Tahoma";
// Letters only the Vietnamese ranges hold: a face without them shows the decoded texts as boxes.
constexpr wchar_t kVietnameseSample[] = L"\u1EA1\u1EC3\u01B0\u01A1\u0111\u1EF9";

int CALLBACK OnFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // the first is enough
}

// True when a family of exactly that name is installed (CreateFont would substitute silently).
bool Installed(const std::u16string& face) {
    if (face.empty() || face.size() >= LF_FACESIZE) {
        return false;
    }
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    std::copy(face.begin(), face.end(), query.lfFaceName);
    bool found = false;
    // GetDC(nullptr) fails only without a desktop; then nothing counts as installed.
    HDC screen = GetDC(nullptr);
    if (screen != nullptr) {
        EnumFontFamiliesExW(screen, &query, OnFamily, reinterpret_cast<LPARAM>(&found), 0);
        ReleaseDC(nullptr, screen);
    }
    return found;
}

// True when the font has a glyph of its own for every letter of the sample.
bool DrawsVietnamese(HFONT font) {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        return false;
    }
    HGDIOBJ old = SelectObject(screen, font);
    constexpr int kLength = static_cast<int>(std::size(kVietnameseSample)) - 1;
    WORD glyphs[kLength] = {};
    // GDI_ERROR when the font cannot map characters at all.
    const DWORD mapped =
        GetGlyphIndicesW(screen, kVietnameseSample, kLength, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return mapped == static_cast<DWORD>(kLength) &&
           std::none_of(std::begin(glyphs), std::end(glyphs), [](WORD g) { return g == 0xFFFF; });
}

}  // namespace

HFONT Realiser::Impl::FontFor(const Font& declared) {
    const auto key = std::make_tuple(std::string(declared.face), declared.centipoints, declared.bold);
    if (const auto it = fonts.find(key); it != fonts.end()) {
        return it->second;
    }
    LOGFONTW wanted{};
    // Points to pixels of this screen; a negative height asks for the character height.
    wanted.lfHeight = -MulDiv(declared.centipoints, dpiY, 7200);
    wanted.lfWeight = declared.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfQuality = DEFAULT_QUALITY;
    const std::u16string face = Wide(declared.face);
    HFONT font = nullptr;
    if (Installed(face)) {
        std::copy(face.begin(), face.end(), wanted.lfFaceName);
        // CreateFontIndirectW gives nullptr when the system cannot make the font.
        font = CreateFontIndirectW(&wanted);
        if (font != nullptr && !DrawsVietnamese(font)) {
            DeleteObject(font);
            font = nullptr;
        }
    }
    if (font == nullptr) {
        std::fill(std::begin(wanted.lfFaceName), std::end(wanted.lfFaceName), L'\0');
        std::copy(std::begin(kFallbackFace), std::end(kFallbackFace), wanted.lfFaceName);
        font = CreateFontIndirectW(&wanted);
    }
    fonts[key] = font;
    return font;
}

void Realiser::Impl::SetFont(HWND hwnd, HFONT font) {
    if (hwnd != nullptr && font != nullptr) {
        Send(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

}  // namespace ui::forms::win32
