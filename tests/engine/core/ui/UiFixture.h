#pragma once

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

/// A 1080 x 1920 screen with one overlay canvas at scale 1 (world units are pixels).
class UiFixture : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = engine::GameObject::CreateUI(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        return c;
    }

    /// An element of `size` centred at `center` in pixels, on an overlay canvas at scale 1.
    engine::RectTransform* Element(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                   engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::CreateUI(name, parent ? parent : canvas->GetTransform());
        auto* rt = go->GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return rt;
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
