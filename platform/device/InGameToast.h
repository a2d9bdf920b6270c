// Toasts as an in-game bubble near the bottom of the screen, over every page: a newer toast
// replaces the one showing and starts its time again; each shows for about two seconds and
// fades. Built on first use on a canvas of its own that survives scene loads; it never takes a
// tap from the page under it.
//
// Object names: "Toasts" (the canvas), "Toast" (the bubble), "ToastText".
#pragma once

#include "device/OverlayStyle.h"
#include "device/ToastFade.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Toasts.h"

namespace device {

class InGameToast : public engine::ToastDisplay {
public:
    explicit InGameToast(OverlayStyle style = {});

    void Show(const std::string& message) override;

    // The toast showing now, "" when none is.
    std::string current() const;

private:
    void Build();

    OverlayStyle style_;
    engine::Handle<engine::GameObject> bubble_;
    engine::Handle<engine::Text> label_;
    engine::Handle<ToastFade> fade_;
};

}  // namespace device
