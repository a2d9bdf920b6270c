// Where the remote layer reaches out to: the configuration host, the app store and the maker's
// pages. One set of defaults for the whole game; the app overrides the host from the command
// line (--config-host), tests point it at a server of their own.
//
// The default host is the copy bundled in assets/confighost, reached through a file://
// address, so the game works offline out of the box.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "web/RequestOptions.h"

namespace game {

struct RemoteSettings {
    // Base address of the configuration host, ending in "/": documents, images and the policy
    // texts are addressed relative to it.
    std::string configHost = FileUrl(BundledHost());
    std::string configDocument = "Pennywhistle.xml";  // the configuration document on the host
    std::string storeAddress = "https://play.google.com/";
    std::string developerId = "Rampline+Games";
    std::string facebookPage = "https://www.facebook.com/ramplinegame";
    std::string youtubeChannel = "https://www.youtube.com/@ramplinegame";
    std::string instagramPage = "https://www.instagram.com/ramplinegame";
    std::string twitterPage = "https://twitter.com/ramplinegame";

    // Limits of the document downloads: a host that never answers costs at most these.
    web::RequestOptions documentRequests = DocumentRequests();
    // Images larger than this are refused: the promoted games' cards are a few hundred KB.
    std::size_t maxImageBytes = 2 * 1024 * 1024;

    // An address from a remote document: one without a scheme ("images/card.png") is relative
    // to the configuration host, as the bundled documents' addresses are.
    std::string Resolve(const std::string& address) const;
    // Why a document from the configuration host may not name the (resolved) `address`, or "":
    // a host reached over http or https names web addresses only, never a local file; only a
    // file:// host (the bundled folder) may name file:// ones.
    std::string NamedAddressProblem(const std::string& address) const;

    // The store's details page of an app and the maker's developer page.
    std::string StoreDetailsPage(const std::string& packageId) const;
    std::string DeveloperPage() const;

    // The settings of this run.
    static RemoteSettings& Current();

    // "file:///abs/dir/" for a directory, its characters escaped where an address needs it.
    static std::string FileUrl(const std::filesystem::path& directory);

    // The confighost folder under the assets root.
    static std::filesystem::path BundledHost();

private:
    static web::RequestOptions DocumentRequests();
};

}  // namespace game
