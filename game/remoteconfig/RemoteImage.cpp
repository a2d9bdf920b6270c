#include "remoteconfig/RemoteImage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/SafeFileReplace.h"
#include "web/WebRequest.h"

namespace game {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};
// Wider or taller than this is no card of a promoted game, and would cost a lot to decode.
constexpr std::uint32_t kLargestSide = 4096;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
}

std::string FileNameFor(std::span<const std::uint8_t> bytes, bool png) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same image always gets the same file
    for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.%s", static_cast<unsigned long long>(hash), png ? "png" : "jpg");
    return name;
}

}  // namespace

std::string ImageProblem(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        // The first chunk of a PNG is IHDR: length, type, then width and height.
        if (bytes.size() < 24 || BigEndian32(bytes, 12) != 0x49484452u) return "a PNG image without its header";
        const std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
            return "a PNG image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
                   std::to_string(kLargestSide) + " a side or none";
        }
        return {};
    }
    if (StartsWith(bytes, kJpegSignature)) return {};
    return bytes.empty() ? "an empty answer, not an image" : "not a PNG or JPEG image";
}

void DownloadImage(const std::string& url, engine::Handle<engine::Image> target, std::string_view what) {
    web::RequestOptions options = RemoteSettings::Current().documentRequests;
    options.maxBytes = RemoteSettings::Current().maxImageBytes;
    web::Get(
        RemoteSettings::Current().Resolve(url),
        [url, target, what = std::string(what)](const web::WebResult& result) {
            std::string problem = result.ok() ? ImageProblem(result.bytes()) : result.error;
            std::filesystem::path file;
            if (problem.empty()) {
                const bool png = result.bytes()[0] == kPngSignature[0];
                file = engine::Application::persistentDataPath() / "remoteimages" / FileNameFor(result.bytes(), png);
                std::error_code ec;
                if (!std::filesystem::exists(file, ec)) {
                    std::filesystem::create_directories(file.parent_path(), ec);
                    problem = web::ReplaceFileSafely(file, result.body);
                }
            }
            if (!problem.empty()) {
                engine::Log::Warning("The image for ", what, " was not taken from ", url, ": ", problem);
                return;
            }
            if (target) target->sprite = file.string();
        },
        options);
}

}  // namespace game
