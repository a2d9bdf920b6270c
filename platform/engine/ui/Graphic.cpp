/*
 * Gives a graphic's object a RectTransform on attaching when it lacks one.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnAttached() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace engine
