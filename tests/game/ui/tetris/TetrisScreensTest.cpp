#include "game/ui/tetris/TetrisScreens.h"

#include <gtest/gtest.h>

#include "engine/core/Link.h"
#include "engine/core/Screen.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/UIService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisFakes.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/PauseUI.h"
#include "game/ui/tetris/BuyBlockButton.h"
#include "game/ui/tetris/TetrisMainUI.h"
#include "game/ui/tetris/TetrisStartDiceUI.h"
#include "game/view/UiFactory.h"
#include "game/view/tetris/TetrisPlayerView.h"
#include "support/StoreFixture.h"

namespace {

using Morvane::WeaponType;
using Morvane::Logic::GameService;
using Morvane::Logic::GameType;
using Morvane::Tetris::Logic::TetrisPlayerController;
using Morvane::UI::TetrisMainUI;
using Morvane::UI::TetrisStartDiceUI;

/// The Tetris scene's screens over the shipped Tetris content, with a stand-in machine whose weapon
/// views are only those of `weaponViews`.
class TetrisScreensTest : public testsupport::StoreFixture {
  protected:
    // The screen size is fixed to a portrait window and the sound is muted before anything is
    // built. The config types are registered here because Boot goes on to load the shipped
    // content.
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Sound::SetMuted(true);
        Morvane::Configs::RegisterConfigTypes();
    }
    /// Services, game and level `level`, the machine, and the screens (the start screen shows).
    void Boot(std::set<WeaponType> weaponViews, int unlockedForLevel = 1) {
        // The services report completion through this callback; nothing waits for it, so Boot goes
        // straight on after each Init.
        auto done = [](tamsel::BaseService*, bool) {};
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(done);
        resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        resources->Init(done);
        resources->SetResource(tamsel::ResourcesService::LevelKey, 1, true);
        gameService = engine::GameObject::Create("game")->AddComponent<GameService>();
        gameService->Init(done);
        ASSERT_TRUE(gameService->InitGame(GameType::Tetris));
        gameService->Game()->InitLevel(1);
        // Player() yields null when there is no level or when its player is not the Tetris kind,
        // so this one check covers both before the player is used below.
        ASSERT_TRUE(Player());
        // The unlock level is separate from the level being played: a test can pass 10 to have
        // more dice available while the game stays on level 1.
        Player()->RefreshAvailableDicesForLevel(unlockedForLevel);
        host = engine::GameObject::Create("host")->AddComponent<tetrisfakes::Host>();
        machine = std::make_unique<tetrisfakes::FakePlayerView>(host, field.controller.get());
        // The machine gets its own copy of the config, so a test can erase kinds from
        // machine->config.Dices and leave the game service's list as it was.
        machine->config = *gameService->GetTetrisConfig();
        machine->weaponViews = std::move(weaponViews);
        // Needs the player from InitLevel above. TearDown undoes this binding.
        machine->link.Bind(Player()->ViewLink());

        auto* cameraGo = engine::GameObject::Create("Camera");
        cameraGo->SetTag("MainCamera");
        cameraGo->AddComponent<engine::Camera>();
        root = Morvane::View::UiFactory::CreateCanvas("UI")->GetTransform();
        {
            // All three parents are the canvas root, so Find, which starts at root, reaches the
            // screens wherever the service puts them.
            engine::Engine::ConstructionScope scope;
            service = engine::GameObject::CreateUI("UIService", root)->AddComponent<tamsel::UIService>();
            service->_uisParent = root;
            service->_linkUIsParent = root;
            service->_overheadParent = root;
            service->uIsConfig = Morvane::UI::BuildTetrisScreens();
        }
        Settle();
    }
    // The machine is a member and so outlives the base TearDown; its link is dropped first, while
    // the game objects still stand. The null check covers a Boot that stopped at an ASSERT before
    // making the machine.
    void TearDown() override {
        if (machine) machine->link.Reset();
        StoreFixture::TearDown();
    }
    Morvane::Logic::Level* Level() const {
        return gameService && gameService->Game() ? gameService->Game()->Level() : nullptr;
    }
    // Looked up afresh on each call, so it follows whatever level the game currently holds.
    TetrisPlayerController* Player() const {
        return Level() ? dynamic_cast<TetrisPlayerController*>(Level()->Player()) : nullptr;
    }
    // Long enough for a screen change to finish before a test looks at the result.
    void Settle() { StepSeconds(0.6f); }
    // Depth-first search that tests the starting object before its children and returns the first
    // match, or null. It does not look at whether an object is active or visible, so finding a
    // button does not prove that it shows.
    engine::GameObject* Find(const std::string& name, engine::Transform* from = nullptr) const {
        from = from ? from : root;
        if (from->GetGameObject()->Name() == name) return from->GetGameObject();
        for (int i = 0; i < from->ChildCount(); ++i)
            if (auto* found = Find(name, from->GetChild(i))) return found;
        return nullptr;
    }
    // Raises OnClick directly, with no raycast and no check that the button is visible or
    // interactable. A tap therefore also reaches a button on a screen that is closing, which the
    // repeated-tap test uses, and the purchase button test has to query its CanvasGroup instead.
    void Tap(const std::string& name) {
        auto* go = Find(name);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->OnClick.Raise();
    }
    // Empty until the service has made the dice choice, which the first test uses to tell whether
    // it exists yet.
    TetrisStartDiceUI* Choice() const { return service->GetInstance<TetrisStartDiceUI>(); }
    // The weapon types in cell order, so index 1 here is the button named DiceChoice1. Call it
    // only once the choice exists, since Choice() is dereferenced unchecked.
    std::vector<WeaponType> Offered() const {
        std::vector<WeaponType> types;
        for (const auto& cell : Choice()->CellViews()) types.push_back(cell->Card()->WeaponType());
        return types;
    }

    tamsel::ResourcesService* resources = nullptr;
    GameService* gameService = nullptr;
    tetrisfakes::Host* host = nullptr;
    // Declared before the machine, which holds a raw pointer to its controller: members are
    // destroyed in reverse order, so the machine goes first.
    tetrisfakes::FakeField field;
    std::unique_ptr<tetrisfakes::FakePlayerView> machine;
    engine::Transform* root = nullptr;
    tamsel::UIService* service = nullptr;
};

TEST_F(TetrisScreensTest, TheStartButtonRevealsTheSpawnerBeforeTheDiceChoiceShows) {
    Boot({WeaponType::Machinegun});
    auto* main = service->GetInstance<TetrisMainUI>();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->IsShow());
    // Starts as true so that the test also fails if the event is never raised.
    bool choiceMadeAtStart = true;
    auto sub = Morvane::Tetris::View::TetrisPlayerView::OnStartPressed.Subscribe(
        [&] { choiceMadeAtStart = Choice() != nullptr; });
    Tap("StartButton");
    Settle();
    // The event is static and the handler refers to a local variable, so it must not stay
    // subscribed after the test.
    Morvane::Tetris::View::TetrisPlayerView::OnStartPressed.Unsubscribe(sub);
    EXPECT_FALSE(choiceMadeAtStart);
    ASSERT_TRUE(Choice());
    EXPECT_TRUE(Choice()->IsShow());
    EXPECT_FALSE(main->IsShow());
}

TEST_F(TetrisScreensTest, OnlyDiceWithATetrisKindAndAWeaponViewAreOffered) {
    Boot({WeaponType::Machinegun, WeaponType::Laser}, 10);
    // Three filters narrow the offer: four dice are available, two of them have a weapon view, and
    // once Machinegun is erased from the machine's config, only Laser is left.
    ASSERT_EQ(Player()->AvailableDices().size(), 4u);
    // A kind the content lacks is passed over as well.
    auto& dices = machine->config.Dices;
    dices.erase(std::remove_if(dices.begin(), dices.end(),
                               [](const auto& kind) { return kind->WeaponType == WeaponType::Machinegun; }),
                dices.end());
    Tap("StartButton");
    Settle();
    EXPECT_EQ(Offered(), std::vector<WeaponType>{WeaponType::Laser});
    EXPECT_TRUE(Find("DiceChoice0"));
    // The cells are numbered from 0, so a missing DiceChoice1 means that a dice left out gets no
    // button at all.
    EXPECT_FALSE(Find("DiceChoice1"));
}

TEST_F(TetrisScreensTest, TheFirstTapThatAddsADiceStartsTheLevelOnce) {
    Boot({WeaponType::Machinegun, WeaponType::Saw}, 10);
    Tap("StartButton");
    Settle();
    ASSERT_EQ(Offered(), (std::vector<WeaponType>{WeaponType::Machinegun, WeaponType::Saw}));
    // The three taps come with no frame between them. Index 1 is Saw, so the first tap adds Saw,
    // and the other two must add nothing even though the screen has had no time to close.
    Tap("DiceChoice1");
    Tap("DiceChoice0");
    Tap("DiceChoice1");
    Settle();
    ASSERT_EQ(Player()->DicesCount(), 1);
    // Saw rather than Machinegun shows that the second tap did not replace the first choice.
    EXPECT_EQ(Player()->Dices()[0]->Model()->WeaponType, WeaponType::Saw);
    EXPECT_TRUE(gameService->Game()->IsStart());
    EXPECT_TRUE(Choice()->IsTetrisStarted());
    auto* game = service->GetInstance<Morvane::UI::GameUI>();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsShow());
}

TEST_F(TetrisScreensTest, ATapWhoseDiceFindsNoAnchorLeavesTheChoiceOpen) {
    Boot({WeaponType::Machinegun});
    // Without columns the machine has no anchor to give, so the player cannot add the dice.
    machine->columns.clear();
    Tap("StartButton");
    Settle();
    Tap("DiceChoice0");
    Settle();
    EXPECT_EQ(Player()->DicesCount(), 0);
    EXPECT_FALSE(gameService->Game()->IsStart());
    EXPECT_TRUE(Choice()->IsShow());
    // The in-level screen has not even been created, as the level never started.
    EXPECT_FALSE(service->GetInstance<Morvane::UI::GameUI>());

    // With a column to use, the same open choice accepts the tap. No Settle follows, because the
    // dice is added and the game started within the tap itself.
    machine->columns = {2};
    Tap("DiceChoice0");
    EXPECT_EQ(Player()->DicesCount(), 1);
    EXPECT_TRUE(gameService->Game()->IsStart());
}

// The purchase button lives on its own canvas below the screens: under the dice choice, the card
// hand or the pause it neither shows through nor takes a tap.
TEST_F(TetrisScreensTest, ThePurchaseButtonShowsOnlyWhileTheInLevelScreenIsTheOneShown) {
    Boot({WeaponType::Machinegun});
    Morvane::UI::TetrisHud hud;
    {
        engine::Engine::ConstructionScope scope;
        hud = Morvane::UI::BuildTetrisHud();
    }
    // Steps one frame so that the button can react, then asks for all three conditions at once; a
    // half-faded button or one that still takes taps without being opaque counts as not shown.
    auto shown = [&] {
        Step();
        auto* t = hud.BuyButton->GetTransform();
        return engine::CanvasGroup::EffectiveAlpha(t) == 1 && engine::CanvasGroup::IsBlockingRaycasts(t) &&
               engine::CanvasGroup::IsInteractable(t);
    };
    EXPECT_FALSE(shown()) << "start screen";
    Tap("StartButton");
    Settle();
    EXPECT_FALSE(shown()) << "dice choice";
    Tap("DiceChoice0");
    Settle();
    EXPECT_TRUE(shown()) << "in level";
    Morvane::UI::CardSelectionUI::Open(Level());
    // No Settle before this check: the button must be gone one frame after the cards open, not
    // when their transition ends. The pause below is held to the same.
    EXPECT_FALSE(shown()) << "cards";
    Settle();
    Tap("CardButton0");
    Settle();
    EXPECT_TRUE(shown()) << "back in level";
    tamsel::UIService::Show<Morvane::UI::PauseUI>();
    EXPECT_FALSE(shown()) << "paused";
}

TEST_F(TetrisScreensTest, UpgradesFromTheStartScreenRaiseTheSidesOfTheTetrisDice) {
    Boot({WeaponType::Machinegun});
    // Enough coins to pay for one upgrade, so the tap below is not refused for lack of money.
    resources->SetResource(tamsel::ResourcesService::CoinKey, 1000, true);
    Tap("UpgradesButton");
    Settle();
    auto* upgrades = service->GetInstance<Morvane::UI::DiceUpgradeUI>();
    ASSERT_TRUE(upgrades);
    ASSERT_TRUE(upgrades->IsShow());
    auto* face = gameService->Game()->DicesUpgrades()->GetUpgrade(WeaponType::Machinegun)->Edges()[0].get();
    // Number and price are read before the tap, because the upgrade changes the face they come
    // from.
    const int number = face->Number();
    const int price = face->GetUpgradePrice();
    Tap("UpgradeFaceButton");
    EXPECT_EQ(face->Number(), number + 1);
    EXPECT_EQ(resources->GetResourceValue(tamsel::ResourcesService::CoinKey), 1000 - price);

    Tap("CloseButton");
    Settle();
    EXPECT_TRUE(service->GetInstance<TetrisMainUI>()->IsShow()) << "back where it was opened";
    Tap("StartButton");
    Settle();
    Tap("DiceChoice0");
    ASSERT_EQ(Player()->DicesCount(), 1);
    // The upgraded face was Edges()[0], so side 0 of the dice added afterwards must carry the
    // raised number.
    EXPECT_EQ(Player()->Dices()[0]->GetSideValue(0), number + 1);
}

}  // namespace
