// Turns the loaded scenes' canvases into a UiBatch: images (colour, sprite, horizontal or
// vertical fill, rounded corners, button hover and press tints, the keyboard focus ring) and texts, in the order
// EventSystem hit-tests them (Canvas::RootCanvasesInDrawOrder, then hierarchy pre-order).
// Textures and fonts come through UiResources, so this runs without a GPU.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "render/GlyphSource.h"
#include "render/UiBatch.h"

namespace render {

struct UiTexture {
    unsigned id = 0;  // 0: plain colour
    int width = 0, height = 0;
};

struct UiFont {
    const GlyphSource* glyphs = nullptr;  // null: the text is not drawn
    unsigned texture = 0;
};

class UiResources {
public:
    virtual ~UiResources() = default;
    virtual UiTexture Sprite(const std::string& name) = 0;
    virtual UiFont Font(bool bold, int pixelHeight) = 0;
    // The picture is drawn smaller than its pixels (a level card's): it needs mipmaps, which
    // the UI's pictures are otherwise made without.
    virtual void ShownSmaller(const std::string& /*name*/) {}
};

// Multiplies a button's own image colour: the usual tints of a pressable element.
engine::Color ButtonTint(bool interactable, bool hovered, bool pressed);

void BatchCanvases(UiResources& resources, UiBatch& batch);

// Asks `resources` for every sprite and font the loaded scenes' canvases use, hidden parts
// included, each font at the size its text would be drawn at now: so a popup, a card or a HUD
// text that shows later loads nothing in the frame it first appears.
void FetchCanvasResources(UiResources& resources);

// One text in a pixel box; the frame-time overlay uses it outside any canvas.
void BatchText(UiResources& resources, UiBatch& batch, const std::string& text, int pixelHeight, PixelRect box,
               engine::TextAnchor alignment, bool wrap, bool bold, engine::Color color);

}  // namespace render
