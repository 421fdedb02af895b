/*
 * Combines the canvas groups from a transform upwards into one alpha or yes-no answer, computed
 * anew on each call by a shared walk that the queries steer through their callbacks.
 */
#include "engine/core/ui/CanvasGroup.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    _alpha = Mathf::Clamp01(a);
}

namespace {
// Calls `fn` for each enabled group from `t` upwards until one ignores its parents; stops when fn
// returns false.
template <class F>
void WalkGroups(const Transform* t, F&& fn) {
    for (; t; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!fn(g)) return;
            stop = stop || g->IgnoreParentGroups();
        }
        // Tested after the inner loop, so an ignoring group cuts off the ancestors but not the
        // other groups on its own object.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1;
    WalkGroups(t, [&](CanvasGroup* g) {
        a *= g->Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const Transform* t) {
    bool result = true;
    // The assigned value is also the callback's return value, so the first false ends the walk;
    // without enabled groups the answer stays true.
    WalkGroups(t, [&](CanvasGroup* g) { return result = g->Interactable(); });
    return result;
}

bool CanvasGroup::IsBlockingRaycasts(const Transform* t) {
    bool result = true;
    WalkGroups(t, [&](CanvasGroup* g) { return result = g->BlocksRaycasts(); });
    return result;
}

}  // namespace engine
