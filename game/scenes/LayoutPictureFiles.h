// The pictures the cards show of levels and themes (layout/LayoutPicture.h), kept as PNG files
// in the data directory under a name made from the layout file's text, so a page draws each
// only once and a changed layout gets a new picture.
#pragma once

#include <string>
#include <string_view>

namespace game::scenes {

inline constexpr int kLayoutPictureWidth = 320;
inline constexpr int kLayoutPictureHeight = 150;

// The file showing layout `name` ("level07", "city1"), drawn now if it is not there yet; ""
// (with one warning) when the layout cannot be read or the file cannot be written.
std::string LayoutPictureFile(std::string_view name);

}  // namespace game::scenes
