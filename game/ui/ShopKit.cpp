/*
 * Assembles the shop's composite widgets from MakeImage and MakeText, each under one parent object
 * so that it moves as a unit. Functions whose content changes later return the part to update, the
 * amount's text or the bar's fill, while the others return the whole widget's object. Their images
 * have pointer hits switched off, so a tap on them reaches the button or page beneath.
 */
#include "ui/ShopKit.h"

#include "engine/ui/RectTransform.h"
#include "ui/CoinCounter.h"
#include "ui/PageDots.h"

namespace game::ui {

using engine::Vec2;

engine::GameObject& MakeCoinIcon(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                 float diameter) {
    engine::Image& rim = MakeImage(parent, name, anchor, position, {diameter, diameter}, palette::kCoinRim);
    rim.cornerRadius = diameter / 2;
    rim.raycastTarget = false;
    // A corner radius of half the side turns a square into a disc. For a diameter of 42 the face
    // is 30.24, which leaves a rim of 5.88 all round.
    const float face = diameter * 0.72f;
    engine::Image& gold = MakeImage(rim.gameObject(), "Face", {0.5f, 0.5f}, {0, 0}, {face, face}, palette::kCoin);
    gold.cornerRadius = face / 2;
    gold.raycastTarget = false;
    return rim.gameObject();
}

engine::Text& MakeCoinBalance(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                              const std::string& amountName) {
    engine::Image& pill = MakeImage(parent, name, anchor, position, {230, 62}, palette::kPanel);
    pill.cornerRadius = 31;
    pill.raycastTarget = false;
    // Measured from the pill's left edge, the coin covers 13 to 55 and the amount's box 67 to 217
    // of the 230 units. Wrapping is off, so a long amount stays on one line.
    MakeCoinIcon(pill.gameObject(), "Coin", {0, 0.5f}, {34, 0}, 42);
    engine::Text& amount = MakeText(pill.gameObject(), amountName, "0", {0, 0.5f}, {142, 1}, {150, 50}, 32, palette::kCoin);
    amount.bold = true;
    amount.wrap = false;
    amount.alignment = engine::TextAnchor::MiddleLeft;
    // The counter sits on the amount's own object, so the text and its counter are found together.
    amount.gameObject().AddComponent<CoinCounter>();
    return amount;
}

engine::Text& MakePriceTag(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           int fontSize) {
    engine::GameObject& tag = parent.scene().CreateObject(name, &parent);
    tag.AddComponent<engine::RectTransform>().Place(anchor, position, {180, fontSize * 1.4f});
    // The coin and the box heights follow the font size, but the horizontal offsets are fixed: at
    // size 30 the coin is 28.5 wide and ends at -37.75, short of the text box that starts at -28.
    // Above a size of about 50 the two would meet.
    const float coin = fontSize * 0.95f;
    MakeCoinIcon(tag, "Coin", {0.5f, 0.5f}, {-52, 0}, coin);
    engine::Text& amount = MakeText(tag, "Amount", "0", {0.5f, 0.5f}, {32, 1}, {120, fontSize * 1.3f}, fontSize);
    amount.bold = true;
    amount.wrap = false;
    amount.alignment = engine::TextAnchor::MiddleLeft;
    return amount;
}

engine::GameObject& MakeLockBadge(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  const std::string& word) {
    engine::Image& pill = MakeImage(parent, name, anchor, position, {190, 54}, engine::Color{0.08f, 0.09f, 0.14f, 0.85f});
    pill.cornerRadius = 27;
    pill.raycastTarget = false;
    engine::GameObject& go = pill.gameObject();
    // The padlock: a shackle of three bars over a rounded body with a keyhole.
    const Vec2 at{-58, -2};
    // The bars stand at 9 either side and are 5 wide, so their outer edges are 23 apart, exactly
    // the width of the top bar. Their lower ends reach 5 units into the body, which is created
    // later and hides them. Everything is offset from `at`, so the padlock can be moved by
    // changing that alone.
    for (float side : {-9.0f, 9.0f}) {
        MakeImage(go, "Shackle", {0.5f, 0.5f}, at + Vec2{side, 9}, {5, 16}, palette::kMuted).raycastTarget = false;
    }
    MakeImage(go, "ShackleTop", {0.5f, 0.5f}, at + Vec2{0, 17}, {23, 5}, palette::kMuted).raycastTarget = false;
    engine::Image& body = MakeImage(go, "LockBody", {0.5f, 0.5f}, at + Vec2{0, -5}, {30, 22}, shop::kLock);
    body.cornerRadius = 5;
    body.raycastTarget = false;
    MakeImage(go, "Keyhole", {0.5f, 0.5f}, at + Vec2{0, -5}, {5, 9}, engine::Color{0.2f, 0.05f, 0.05f})
        .raycastTarget = false;
    engine::Text& text = MakeText(go, "Word", word, {0.5f, 0.5f}, {20, 1}, {130, 44}, 26);
    text.bold = true;
    text.wrap = false;
    return go;
}

engine::Image& MakeStatBar(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                           Vec2 position, float width, engine::Color fill) {
    engine::GameObject& row = parent.scene().CreateObject(name, &parent);
    row.AddComponent<engine::RectTransform>().Place(anchor, position, {width, 44});
    engine::Text& caption = MakeText(row, "Label", label, {0, 1}, {width * 0.5f, -9}, {width, 22}, 20, palette::kMuted);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    caption.bold = true;
    engine::Image& track = MakeImage(row, "Track", {0.5f, 0}, {0, 8}, {width, 14}, shop::kBarTrack);
    track.cornerRadius = 7;
    track.raycastTarget = false;
    // The fill has the track's full size and is cut by its fill amount, so a caller changes the
    // value shown without resizing it.
    engine::Image& bar = MakeImage(track.gameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {width, 14}, fill);
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.cornerRadius = 7;
    bar.raycastTarget = false;
    return bar;
}

engine::GameObject& MakeDotRow(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                               int count) {
    // The spacing must leave room for the current dot, which is twice as wide: 14 plus a
    // neighbour's 7 is 21 of these 34 units.
    constexpr float kSpacing = 34;
    engine::GameObject& row = parent.scene().CreateObject(name, &parent);
    row.AddComponent<engine::RectTransform>().Place(anchor, position, {kSpacing * static_cast<float>(count), 20});
    auto& dots = row.AddComponent<PageDots>();
    for (int i = 0; i < count; ++i) {
        // Centres the row for odd and even counts alike: three dots stand at -34, 0 and 34, four
        // at -51, -17, 17 and 51.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * kSpacing;
        engine::Image& dot = MakeImage(row, "Dot" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, {dots.size, dots.size},
                                       dots.locked);
        dot.cornerRadius = dots.size / 2;
        dot.raycastTarget = false;
        // Dots are added from left to right, so a dot's place in the list is its item's index.
        // They stay in the locked look until PageDots::Show is called.
        dots.dots.emplace_back(&dot);
    }
    return row;
}

}  // namespace game::ui
