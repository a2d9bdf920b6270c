// The theme-scale scene shared by the headless benchmark and the windowed frame run: City1 as it
// ships, or a layout generated from it with `copies` x `copies` copies of its pieces, props and
// walkers (each copy a theme's width apart), each with three more copies built and left inactive
// as the gameplay scene leaves the themes not ridden, seen from a camera above the first copy.
#pragma once

#include <string>

#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"
#include "art/FigureAnimations.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"

namespace themescale {

using game::layout::Layout;

// `copies` x `copies` of the theme's content, each moved by the theme's extent.
inline Layout Tiled(const Layout& theme, int copies) {
    Layout out = theme;
    out.pieces.clear();
    out.props.clear();
    out.characters.clear();
    for (int i = 0; i < copies; ++i) {
        for (int j = 0; j < copies; ++j) {
            const engine::Vec3 offset{theme.extent.x * static_cast<float>(i), 0, theme.extent.y * static_cast<float>(j)};
            for (auto piece : theme.pieces) {
                piece.position = piece.position + offset;
                out.pieces.push_back(piece);
            }
            for (auto prop : theme.props) {
                prop.position = prop.position + offset;
                out.props.push_back(prop);
            }
            for (auto spot : theme.characters) {
                spot.position = spot.position + offset;
                for (auto& p : spot.walkPath) p = p + offset;
                out.characters.push_back(spot);
            }
        }
    }
    out.extent = theme.extent * static_cast<float>(copies);
    return out;
}

inline engine::GameObject* BuildTheme(const Layout& layout, bool active) {
    auto built = game::layout::LayoutBuilder::Build(layout, engine::World::Current().activeScene());
    int variant = 0;
    for (const auto& character : built.characters) {
        engine::GameObject& figure = game::art::BuildTownsperson(*character.object, variant++);
        if (character.walkPath.empty()) continue;
        auto& stroll = character.object->AddComponent<game::CrowdStroll>();
        stroll.from = character.object->transform().position();
        stroll.to = character.walkPath.back();
        if (auto* animator = figure.GetComponentInChildren<engine::Animator>(true)) {
            animator->SetFloat(game::art::kSpeedParameter, stroll.speed);
        }
    }
    built.root->SetActive(active);
    return built.root;
}

inline void BuildScaleScene(int copies) {
    const Layout theme = *game::layout::LayoutFiles::Load("city1").layout;
    const Layout layout = copies > 1 ? Tiled(theme, copies) : theme;
    BuildTheme(layout, true);
    for (int i = 0; i < 3; ++i) BuildTheme(layout, false);  // the other themes, not ridden
    auto& eye = engine::GameObject::Create("Eye");
    eye.AddComponent<engine::Camera>().farClipPlane = 400;
    eye.transform().SetPosition({0, 6, -150});
}

}  // namespace themescale
