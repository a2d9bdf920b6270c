// Downloads a promoted game's image from an address in a remote document into a UI image.
// A download that fails, is larger than RemoteSettings::maxImageBytes or is not a PNG or JPEG
// image leaves the image as the scene set it and writes one log line. A good one is saved in
// the data directory under a name made from its bytes, and the image draws that file; where
// the renderer still cannot decode it, it logs that once and draws a plain colour. An address
// without a scheme is relative to the configuration host (RemoteSettings::Resolve).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

// `saved`, when given, hears the file a good download was saved as.
void DownloadImage(const std::string& url, engine::Handle<engine::Image> target, std::string_view what,
                   std::function<void(const std::string& file)> saved = {});

}  // namespace game
