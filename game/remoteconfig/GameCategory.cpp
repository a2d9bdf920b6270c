/*
 * Builds a document path by using the category's number as an index into a table of names.
 */
#include "remoteconfig/GameCategory.h"

#include <array>

namespace game {

std::string MenuAdDocumentPath(GameCategory category) {
    // The order must follow the enumeration's values: Racing is 3 and picks the fourth entry,
    // "racing".
    static constexpr std::array<const char*, 10> kDocuments{
        "action", "puzzle", "adventure", "racing", "simulation", "parking", "train", "megaramp", "matchthree", "running",
    };
    const auto index = static_cast<std::int32_t>(category);
    if (index < 0 || index >= static_cast<std::int32_t>(kDocuments.size())) return {};
    return std::string("commonmenuadxml/") + kDocuments[static_cast<std::size_t>(index)] + ".xml";
}

}  // namespace game
