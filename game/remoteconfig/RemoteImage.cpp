#include "remoteconfig/RemoteImage.h"

#include <cstdio>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "remoteconfig/ImageCheck.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/SafeFileReplace.h"
#include "web/WebRequest.h"

namespace game {

namespace {

std::string FileNameFor(std::span<const std::uint8_t> bytes, bool png) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same image always gets the same file
    for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.%s", static_cast<unsigned long long>(hash), png ? "png" : "jpg");
    return name;
}

}  // namespace

void DownloadImage(const std::string& url, engine::Handle<engine::Image> target, std::string_view what,
                   std::function<void(const std::string& file)> saved) {
    const RemoteSettings& settings = RemoteSettings::Current();
    const std::string address = settings.Resolve(url);
    if (std::string problem = settings.NamedAddressProblem(address); !problem.empty()) {
        engine::Log::Warning("The image for ", what, " was not taken from ", url, ": ", problem);
        return;
    }
    web::RequestOptions options = settings.documentRequests;
    options.maxBytes = settings.maxImageBytes;
    web::Get(
        address,
        [url, target, what = std::string(what), saved = std::move(saved)](const web::WebResult& result) {
            std::string problem = result.ok() ? ImageProblem(result.bytes()) : result.error;
            std::filesystem::path file;
            if (problem.empty()) {
                const bool png = IsPng(result.bytes());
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
            if (saved) saved(file.string());
        },
        options);
}

}  // namespace game
