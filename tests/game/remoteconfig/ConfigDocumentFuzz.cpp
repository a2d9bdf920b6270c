// libFuzzer entry for the configuration document: any bytes, read as the game reads a download,
// the page switches and lists first, then the more-games elements of the same document.
//   build-fuzz/tests/game/remoteconfig/config_document_fuzz assets/confighost
// Every value is accounted for in the record (taken, the stop, or left unread); anything else,
// a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/MoreGamesDocument.h"

namespace {

void CheckRecord(const game::DocumentRead& record, int values) {
    const int accounted = record.count() + static_cast<int>(record.notRead.size()) + (record.problem ? 1 : 0);
    if (accounted != values || record.complete() != (record.count() == values)) std::abort();
    if (record.problem) (void)record.problem->Describe();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::ConfigDocumentFields config;
    CheckRecord(game::ReadConfigDocument(xml::XmlDocument::Parse(text), config), 9);
    game::MoreGamesDocumentFields moreGames;
    CheckRecord(game::ReadMoreGamesDocument(xml::XmlDocument::Parse(text), moreGames), 15);
    return 0;
}
