#include "remoteconfig/RemoteSettings.h"

#include <cstdio>

#include "engine/AssetsRoot.h"

namespace game {

RemoteSettings& RemoteSettings::Current() {
    static RemoteSettings settings;
    return settings;
}

std::filesystem::path RemoteSettings::BundledHost() { return engine::AssetPath("confighost"); }

std::string RemoteSettings::Resolve(const std::string& address) const {
    if (address.empty() || address.find("://") != std::string::npos) return address;
    return configHost + address;
}

std::string RemoteSettings::StoreDetailsPage(const std::string& packageId) const {
    return storeAddress + "store/apps/details?id=" + packageId;
}

std::string RemoteSettings::DeveloperPage() const { return storeAddress + "store/apps/dev?id=" + developerId; }

std::string RemoteSettings::FileUrl(const std::filesystem::path& directory) {
    std::string out = "file://";
    for (unsigned char c : std::filesystem::absolute(directory).lexically_normal().generic_string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    if (out.back() != '/') out += '/';
    return out;
}

web::RequestOptions RemoteSettings::DocumentRequests() {
    // A configuration host that is slow to answer must not hold anything up for long: the game
    // plays on with what it has, so a shorter limit than the web default does no harm.
    web::RequestOptions options;
    options.connectTimeout = std::chrono::milliseconds(5'000);
    options.totalTimeout = std::chrono::milliseconds(10'000);
    options.maxBytes = 1024 * 1024;
    return options;
}

}  // namespace game
