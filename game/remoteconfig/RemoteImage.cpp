/*
 * Resolves an image address, refuses one the host may not name, then downloads, checks and saves
 * the bytes before the UI image is pointed at the file. Any problem on the way ends in one
 * warning, with neither the sprite changed nor `saved` called.
 */
#include "remoteconfig/RemoteImage.h"

#include <cstdio>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Digest.h"
#include "engine/Log.h"
#include "remoteconfig/ImageCheck.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/SafeFileReplace.h"
#include "web/WebRequest.h"

namespace game {

namespace {

std::string FileNameFor(std::span<const std::uint8_t> bytes, bool png) {
    // The same image always gets the same file.
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::DigestHex(engine::Digest(raw)) + (png ? ".png" : ".jpg");
}

}  // namespace

void DownloadImage(const std::string& url, engine::Handle<engine::Image> target, std::string_view what,
                   std::function<void(const std::string& file)> saved) {
    const RemoteSettings& settings = RemoteSettings::Current();
    const std::string address = settings.Resolve(url);
    // The check needs the resolved address, since a relative one has no scheme to judge until the
    // host is put in front.
    if (std::string problem = settings.NamedAddressProblem(address); !problem.empty()) {
        engine::Log::Warning("The image for ", what, " was not taken from ", url, ": ", problem);
        return;
    }
    // A copy, so the image size limit does not change the settings the document downloads share.
    web::RequestOptions options = settings.documentRequests;
    options.maxBytes = settings.maxImageBytes;
    // `what` is only a view, perhaps of a caller's temporary, so the callback keeps its own
    // string.
    web::Get(
        address,
        [url, target, what = std::string(what), saved = std::move(saved)](const web::WebResult& result) {
            std::string problem = result.ok() ? ImageProblem(result.bytes()) : result.error;
            std::filesystem::path file;
            if (problem.empty()) {
                const bool png = IsPng(result.bytes());
                file = engine::Application::persistentDataPath() / "remoteimages" / FileNameFor(result.bytes(), png);
                std::error_code ec;
                // The name comes from the bytes, so a file already there is reused without another
                // write.
                if (!std::filesystem::exists(file, ec)) {
                    std::filesystem::create_directories(file.parent_path(), ec);
                    problem = web::ReplaceFileSafely(file, result.body);
                }
            }
            if (!problem.empty()) {
                engine::Log::Warning("The image for ", what, " was not taken from ", url, ": ", problem);
                return;
            }
            // The image may be missing or gone by now; `saved` still hears of the file.
            if (target) target->sprite = file.string();
            if (saved) saved(file.string());
        },
        options);
}

}  // namespace game
