// The share sheet as an in-game panel over the current page: the subject as its title, the
// message, a button that copies the message to the clipboard and a close button; a tap on the
// dimmed page around the panel closes it too. Built on first use on a canvas of its own that
// survives scene loads. A second Share while it is open shows the newer message.
//
//   config.devices.shareSheet = std::make_unique<device::InGameShareSheet>(
//       std::make_unique<desktop::SdlClipboard>(), style);
//
// Object names, for tests and tools: "ShareSheet" (the canvas), "ShareSheetPanel",
// "ShareSheetTitle", "ShareSheetMessage", "ShareSheetCopyBtn" with "ShareSheetCopyLabel",
// "ShareSheetCloseBtn", "ShareSheetBackdrop".
#pragma once

#include <memory>

#include "device/Clipboard.h"
#include "device/OverlayStyle.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sharing.h"
#include "engine/ui/Graphic.h"
#include "i18n/Translate.h"

namespace device {

class InGameShareSheet : public engine::ShareSheet {
public:
    explicit InGameShareSheet(std::unique_ptr<Clipboard> clipboard, OverlayStyle style = {});

    void Share(const engine::ShareMessage& message) override;

    bool open() const;
    void Close();

    static constexpr const char* kCopyLabel = i18n::N_("Copy to clipboard");
    static constexpr const char* kCopiedLabel = i18n::N_("Copied");
    static constexpr const char* kCopyFailedLabel = i18n::N_("Cannot copy here");

private:
    void Build();
    void Copy();

    std::unique_ptr<Clipboard> clipboard_;
    OverlayStyle style_;
    std::string message_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::Text> title_;
    engine::Handle<engine::Text> body_;
    engine::Handle<engine::Text> copyLabel_;
};

}  // namespace device
