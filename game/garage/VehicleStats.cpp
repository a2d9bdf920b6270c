/*
 * Draws one vehicle's name and bars from tables indexed by vehicle; a missing text or image is
 * skipped.
 */
#include "garage/VehicleStats.h"

#include <algorithm>
#include "i18n/Translate.h"

namespace game {

namespace {

// Each table is checked on its own, so a short one empties just its bar. A stored 1.2 gives 1, and
// index -1 gives 0.
float At(const std::vector<float>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return 0;
    return std::clamp(table[static_cast<std::size_t>(index)], 0.0f, 1.0f);
}

void Fill(engine::Image* bar, float share) {
    if (bar) bar->fillAmount = share;
}

}  // namespace

void VehicleStats::Show(int index) {
    if (engine::Text* name = nameText.get()) {
        const bool known = index >= 0 && static_cast<std::size_t>(index) < names.size();
        name->text = known ? i18n::Tr(names[static_cast<std::size_t>(index)]) : "";
    }
    Fill(speedBar.get(), At(speed, index));
    Fill(powerBar.get(), At(power, index));
    Fill(gripBar.get(), At(grip, index));
}

}  // namespace game
