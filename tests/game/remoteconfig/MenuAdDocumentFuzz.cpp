// libFuzzer entry for the menu-ad document shared by a category's games:
//   build-fuzz/tests/game/remoteconfig/menu_ad_document_fuzz assets/confighost/commonmenuadxml
// All ten values are accounted for in the record (taken, the stop, or left unread).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "remoteconfig/MenuAdDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::MenuAdDocumentFields fields;
    const game::DocumentRead record = game::ReadMenuAdDocument(xml::XmlDocument::Parse(text), fields);
    const int accounted = record.count() + static_cast<int>(record.notRead.size()) + (record.problem ? 1 : 0);
    if (accounted != 10 || record.complete() != (record.count() == 10)) std::abort();
    if (record.problem) (void)record.problem->Describe();
    return 0;
}
