// What UI elements draw: images and texts. A graphic with raycastTarget receives pointer events.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

protected:
    void OnAttached() override;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::string sprite;     // texture asset name; empty draws a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;   // 0 to 1, drawn when type is Filled
    bool preserveAspect = false;
    float cornerRadius = 0; // canvas units; rounded panels
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // A highlight passing over the letters and nothing else: each glyph whose centre lies
    // within half of `shineWidth` of `shineX` (canvas units from the text box's centre) is
    // drawn towards `shineColor`, fully at the middle of the band and not at all at its edges.
    // A width of 0 draws no highlight.
    float shineX = 0;
    float shineWidth = 0;
    Color shineColor = Color::White();
};

}  // namespace engine
