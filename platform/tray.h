// The program's icon in the notification area of the task bar, its tooltip and its balloons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// The notification codes the shell reports for the icon (the Windows numbering).
namespace tray {
inline constexpr std::uint32_t kLeftButtonUp = 514;
inline constexpr std::uint32_t kLeftDoubleClick = 515;
inline constexpr std::uint32_t kRightButtonUp = 517;
inline constexpr std::uint32_t kBalloonHide = 1027;
inline constexpr std::uint32_t kBalloonTimeout = 1028;
inline constexpr std::uint32_t kBalloonClicked = 1029;
// The balloon icon flags.
inline constexpr std::uint32_t kNoIcon = 0;
inline constexpr std::uint32_t kInfoIcon = 1;
inline constexpr std::uint32_t kErrorIcon = 3;
}  // namespace tray

// A picture for the icon: `pixels` top row first, each 0xAARRGGBB; `transparent` a mask of its
// own size, row by row, whose true entries show what lies under the icon.
struct TrayIconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    int maskWidth = 0;
    int maskHeight = 0;
    std::vector<bool> transparent;

    // Both parts hold data and their sizes agree with it.
    bool Whole() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height &&
               maskWidth > 0 && maskHeight > 0 &&
               transparent.size() == static_cast<std::size_t>(maskWidth) * maskHeight;
    }
};

// One icon of this program. Texts are game texts (TCVN3 bytes); the implementation shows them
// decoded, cut to what its record holds. Results say whether the shell took the call; callers may
// ignore them (a shell without a notification area refuses every call).
class Tray {
  public:
    virtual ~Tray() = default;

    // Adds the icon with the program's picture and no tooltip; false when the shell refused.
    virtual bool Add() = 0;
    virtual bool SetTip(std::string_view tip) = 0;
    // The program's picture again (the shell may have lost it).
    virtual bool SetIcon() = 0;
    // Shows `image` as the icon through a temporary icon made from it; false when the image is
    // empty or its sizes disagree with its data, or when the shell refused. SetIcon brings the
    // program's own picture back.
    virtual bool ShowImage(const TrayIconImage& image) = 0;
    virtual bool ShowBalloon(std::string_view message,
                             std::uint32_t iconFlags,
                             std::string_view title,
                             std::uint32_t timeoutMs) = 0;
    // Removes the icon; nothing happens when it is not there.
    virtual void Remove() = 0;

    // Called on the UI thread with each notification code of the icon; must not throw.
    virtual void SetHandler(std::function<void(std::uint32_t code)> handler) = 0;
};

}  // namespace platform
