#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/PauseCounter.h"
#include "framework/ui/UIService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/ui/DiceScreens.h"
#include "game/view/UiFactory.h"
#include "support/StoreFixture.h"

namespace screenstest {

namespace Logic = Morvane::Logic;

/// The Dice scene's screens over the shipped content: real save, resources and game services in a
/// temporary data folder, a 540 x 960 screen with a main camera, and a UI service built from
/// BuildDiceScreens. Call Boot() after adjusting the configuration.
class ScreensFixture : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Sound::SetMuted(false);
        engine::Sound::ResetCounts();
        Morvane::Configs::RegisterConfigTypes();
        config = database.Load<Morvane::Configs::GameConfig>("dice/GameConfig");
        ASSERT_TRUE(config) << testing::PrintToString(database.Problems());
    }
    void TearDown() override {
        engine::Sound::SetMuted(false);
        StoreFixture::TearDown();
    }

    /// Starts the services, makes the game and level `level`, and builds the screens (MainUI shows).
    void Boot(int level = 1) {
        auto done = [](tamsel::BaseService*, bool) {};
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(done);
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        resources->Init(done);
        resources->SetResource(tamsel::ResourcesService::LevelKey, level, true);
        gameService = engine::GameObject::Create("game")->AddComponent<Logic::GameService>();
        gameService->configs[Logic::GameType::Dice] = config;
        gameService->Init(done);
        ASSERT_TRUE(gameService->InitGame(Logic::GameType::Dice)) << testing::PrintToString(problems);
        Game()->InitLevel(level);

        auto* cameraGo = engine::GameObject::Create("Camera");
        cameraGo->SetTag("MainCamera");
        camera = cameraGo->AddComponent<engine::Camera>();
        cameraGo->GetTransform()->SetPosition({0, 0, -10});

        auto* canvas = Morvane::View::UiFactory::CreateCanvas("UI");
        root = canvas->GetTransform();
        engine::Engine::ConstructionScope scope;
        service = engine::GameObject::CreateUI("UIService", root)->AddComponent<tamsel::UIService>();
        service->_uisParent = root;
        service->_linkUIsParent = root;
        service->_overheadParent = root;
        service->uIsConfig = Morvane::UI::BuildDiceScreens(tuning);
    }

    Logic::MorvaneGame* Game() const { return gameService->Game(); }
    Logic::Level* Level() const { return Game()->Level(); }
    Logic::DicePlayer* Player() const { return dynamic_cast<Logic::DicePlayer*>(Level()->Player()); }

    template <class T>
    T* Ui() const {
        return service->GetInstance<T>();
    }
    /// Lets show and hide animations finish (they run in unscaled time).
    void Settle() { StepSeconds(0.6f); }

    /// The first object of that name below `from` (or the screens' root), inactive ones included.
    engine::GameObject* Find(const std::string& name, engine::Transform* from = nullptr) const {
        from = from ? from : root;
        if (from->GetGameObject()->Name() == name) return from->GetGameObject();
        for (int i = 0; i < from->ChildCount(); ++i)
            if (auto* found = Find(name, from->GetChild(i))) return found;
        return nullptr;
    }
    engine::Button* ButtonNamed(const std::string& name, engine::Transform* from = nullptr) const {
        auto* go = Find(name, from);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    /// A tap as the button delivers it, without the pointer: raises its click even when it is not
    /// interactable, which is what a double tap in one frame amounts to.
    void Tap(const std::string& name, engine::Transform* from = nullptr) {
        auto* button = ButtonNamed(name, from);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick.Raise();
    }

    engine::AssetDatabase database;
    std::shared_ptr<Morvane::Configs::GameConfig> config;
    Morvane::UI::DiceScreensTuning tuning;
    tamsel::ResourcesService* resources = nullptr;
    Logic::GameService* gameService = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* root = nullptr;
    tamsel::UIService* service = nullptr;
};

}  // namespace screenstest
