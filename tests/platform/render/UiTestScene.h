// A fresh engine (in-memory preferences) with a screen of a chosen size, and helpers to build
// canvases and images on it, for the UI drawing and hit-testing tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "render/UiBatcher.h"

namespace rendertest {

class UiTestScene {
public:
    explicit UiTestScene(int width = 1280, int height = 720) {
        engine::EngineConfig config;
        config.openPreferences = false;
        config.randomSeed = 1;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Screen::SetSize(width, height);
    }

    engine::Engine& engine() { return *engine_; }

    engine::GameObject& Canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return go;
    }

    // An image placed by one anchor point with its pivot at the same point.
    engine::Image& Image(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.Place(anchor, position, size);
        rect.pivot = anchor;
        return go.AddComponent<engine::Image>();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Textures and fonts without a GPU: sprites get made-up ids (64 x 32 pixels), texts are not
// drawn; the sprites reported drawn smaller than their pixels are kept.
class FakeResources : public render::UiResources {
public:
    render::UiTexture Sprite(const std::string& name) override {
        return {static_cast<unsigned>(100 + name.size()), 64, 32};
    }
    render::UiFont Font(bool, int) override { return {}; }
    void ShownSmaller(const std::string& name) override { shownSmaller.push_back(name); }
    std::vector<std::string> shownSmaller;
};

}  // namespace rendertest
