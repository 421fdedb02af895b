/*
 * Exercises dice upgrades through the JSON text they leave in the settings store, and the rules
 * that decide which face can still be bought. SetUp configures a saw dice with prices and a laser
 * dice without; a test that needs an earlier save stores its text before constructing
 * DicesUpgrades, because the constructor is what reads, completes or replaces it. Expectations
 * then compare the live faces with the text read back through SaveHelper. A second instance built
 * over the same store plays the part of the next run.
 */
#include "game/logic/dice/DicesUpgrades.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "DiceFakes.h"
#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveHelper.h"
#include "framework/save/SaveService.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"
#include "support/StoreFixture.h"

namespace {

using dicefakes::MakeDice;
using Morvane::WeaponType;
using Morvane::Logic::DicesUpgrades;
using tamsel::SaveHelper;

// The tests read and write this key directly, so it must equal the one DicesUpgrades uses;
// otherwise Stored() would see nothing and prepared texts would be ignored.
const std::string FILE_NAME = "DicesUpgrades.json";

// The two configured dice differ on purpose: the saw's faces run from 1 to 6 so a face can be told
// by its number, while the laser's are all 2 and it has no price list.
class DicesUpgradesTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        auto* service = engine::GameObject::Create("Services")->AddComponent<tamsel::SaveService>();
        service->Init([](tamsel::BaseService*, bool) {});
        prices = std::make_shared<Morvane::Configs::DiceUpgradePriceConfig>();
        // A face's next price is picked by how often it has been upgraded: 0 gives 10, 1 gives 20,
        // 2 gives 30, and at 3 the list is used up.
        prices->Prices = {10, 20, 30};
        configs.push_back({0, MakeDice(WeaponType::Saw, {1, 2, 3, 4, 5, 6}, prices)});
        configs.push_back({2, MakeDice(WeaponType::Laser, {2, 2, 2, 2, 2, 2})});
    }
    // A failed ASSERT leaves just this helper, not the calling test, which would then run on with
    // the previous text.
    void Store(const std::string& text) { ASSERT_TRUE(SaveHelper::SaveText(text, FILE_NAME)); }
    // A missing key reads as an empty string, so a comparison fails with a readable message
    // instead of an empty optional being dereferenced.
    std::string Stored() { return SaveHelper::LoadText(FILE_NAME).value_or(""); }

    std::shared_ptr<Morvane::Configs::DiceUpgradePriceConfig> prices;
    std::vector<Morvane::Configs::DiceUnlock> configs;
};

// Compared character for character, so field order and the absence of spaces are part of what is
// checked. Kind 2 is the saw and 3 the laser; the adjacent raw literals join into one string.
const std::string FRESH =
    R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":1,"_upgrades":0},{"_number":2,"_upgrades":0},)"
    R"({"_number":3,"_upgrades":0},{"_number":4,"_upgrades":0},{"_number":5,"_upgrades":0},)"
    R"({"_number":6,"_upgrades":0}]},{"_weaponType":3,"_edges":[{"_number":2,"_upgrades":0},)"
    R"({"_number":2,"_upgrades":0},{"_number":2,"_upgrades":0},{"_number":2,"_upgrades":0},)"
    R"({"_number":2,"_upgrades":0},{"_number":2,"_upgrades":0}]}]})";

TEST_F(DicesUpgradesTest, FirstStartStoresOneRecordPerConfiguredDiceAtOnce) {
    DicesUpgrades upgrades(configs);

    // Read before any other call on the object, which shows that the constructor itself does the
    // writing.
    EXPECT_EQ(Stored(), FRESH);
    ASSERT_EQ(upgrades.Dices().size(), 2u);
    EXPECT_EQ(upgrades.Dices()[0]->WeaponType(), WeaponType::Saw);
    EXPECT_EQ(upgrades.GetUpgrade(WeaponType::Laser)->Edges()[5]->Number(), 2);
    EXPECT_EQ(upgrades.GetUpgrade(WeaponType::Laser)->Title(), "dice3");
    // A kind without a record gives null, so callers have to check before they use the result.
    EXPECT_EQ(upgrades.GetUpgrade(WeaponType::Rocket), nullptr);
}

// The inner scope destroys the first instance before the second one loads, so the values can come
// back by way of the store alone.
TEST_F(DicesUpgradesTest, BoughtUpgradesAreStoredAtOnceAndComeBackNextRun) {
    {
        DicesUpgrades upgrades(configs);
        auto* saw = upgrades.GetUpgrade(WeaponType::Saw);
        // Index 4 holds the face with number 5; two upgrades make it 7 with a count of 2. Calling
        // Upgrade on the face itself goes past the dice and its price check.
        const auto& face = saw->Edges()[4];
        face->Upgrade();
        face->Upgrade();
        // Checked while the first instance is still alive, so a write that came as late as its
        // destructor would fail here.
        EXPECT_NE(Stored().find(R"({"_number":7,"_upgrades":2})"), std::string::npos);
    }
    DicesUpgrades again(configs);
    const auto& face = again.GetUpgrade(WeaponType::Saw)->Edges()[4];
    EXPECT_EQ(face->Number(), 7);
    EXPECT_EQ(face->Upgrades(), 2);
    EXPECT_TRUE(problems.empty());
}

TEST_F(DicesUpgradesTest, UpgradesStopWhereARecordStopsSoTheRecordReadsBack) {
    // Both values sit at the edge of the accepted range: the number is already at 1000000 and the
    // count is one short of it.
    Store(R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":1000000,"_upgrades":999999}]}]})");
    {
        DicesUpgrades upgrades(configs);
        const auto& face = upgrades.GetUpgrade(WeaponType::Saw)->Edges()[0];
        EXPECT_EQ(face->Number(), 1000000) << "the highest stored number is read";
        // The first call lifts the count from 999999 to 1000000 while the number stays put; the
        // second changes neither. Without that stop the count would reach 1000001, which the
        // loader rejects, and the player's own save would be set aside on the next run.
        face->Upgrade();
        face->Upgrade();
        EXPECT_EQ(face->Number(), 1000000);
        EXPECT_EQ(face->Upgrades(), 1000000);
    }
    DicesUpgrades again(configs);
    EXPECT_EQ(again.GetUpgrade(WeaponType::Saw)->Edges()[0]->Upgrades(), 1000000);
    // No copy under the corrupt key means that the text written at the limit was accepted when it
    // was loaded again.
    EXPECT_FALSE(SaveHelper::IsExists(SaveHelper::CorruptKey(FILE_NAME)));
}

TEST_F(DicesUpgradesTest, PricesFollowTheListAndAFaceIsSoldNoFurtherThanItsEnd) {
    DicesUpgrades upgrades(configs);
    auto* saw = upgrades.GetUpgrade(WeaponType::Saw);
    const auto& face = saw->Edges()[0];
    std::vector<int> seen;
    // Three rounds are expected, at 10, 20 and 30. The ASSERT inside also ends the loop if Upgrade
    // refuses what CanUpgrade allowed, which would otherwise spin forever.
    while (saw->CanUpgrade(face.get())) {
        seen.push_back(saw->GetEdgePrice(face.get()));
        ASSERT_TRUE(saw->Upgrade(face.get()));
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
    // Taken after the last sale, so the comparison below isolates the effect of the refused call.
    const std::string stored = Stored();
    EXPECT_FALSE(saw->Upgrade(face.get())) << "past the last price: MAX";
    // Three sales took the face from 1 to 4, and the refusal left both the number and the count
    // alone.
    EXPECT_EQ(face->Number(), 4);
    EXPECT_EQ(face->Upgrades(), 3);
    EXPECT_EQ(Stored(), stored) << "a refused upgrade stores nothing";

    auto* laser = upgrades.GetUpgrade(WeaponType::Laser);  // no price list
    EXPECT_EQ(laser->GetEdgePrice(laser->Edges()[0].get()), 0);
    EXPECT_FALSE(laser->CanUpgrade(laser->Edges()[0].get())) << "nothing is sold without prices";
    EXPECT_EQ(laser->GetEdgePrice(face.get()), 0) << "a face of another dice has no price here";
    EXPECT_FALSE(laser->CanUpgrade(saw->Edges()[1].get())) << "nor bought there";
}

TEST_F(DicesUpgradesTest, AFaceAtTheWeaponsLastRowIsMaxEvenWithPricesLeft) {
    // Faces 1..6 against rows up to 5: face 5 and face 6 would fire as they do now.
    DicesUpgrades upgrades(configs, 5);
    auto* saw = upgrades.GetUpgrade(WeaponType::Saw);
    std::vector<bool> sold;
    // CanUpgrade has no side effects the later steps depend on; it is asked for the six faces in
    // order, so the position in the result is the face's index.
    for (const auto& face : saw->Edges()) sold.push_back(saw->CanUpgrade(face.get()));
    EXPECT_EQ(sold, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_FALSE(saw->Upgrade(saw->Edges()[5].get()));
    EXPECT_EQ(saw->Edges()[5]->Number(), 6);

    // Faces 1 and 2 take all three prices before they reach 5, face 3 two of them, face 4 one.
    EXPECT_EQ(saw->RemainingCost(), 2 * (10 + 20 + 30) + (10 + 20) + 10);
    // Face 4 becomes 5 and meets the last row, so its next sale is refused although the prices 20
    // and 30 are still unused.
    ASSERT_TRUE(saw->Upgrade(saw->Edges()[3].get()));
    EXPECT_FALSE(saw->CanUpgrade(saw->Edges()[3].get()));
}

TEST_F(DicesUpgradesTest, TheCheapestUpgradeSkipsMaxFacesAndDiceNotOwned) {
    auto dear = std::make_shared<Morvane::Configs::DiceUpgradePriceConfig>();
    dear->Prices = {15, 25};
    // Replaced before DicesUpgrades is constructed, so the laser's record is built from this dice.
    // Its faces start at 1 and two prices take them to 3, well below row 5, so the row limit plays
    // no part for the laser.
    configs[1] = {2, MakeDice(WeaponType::Laser, {1, 1, 1, 1, 1, 1}, dear)};
    DicesUpgrades upgrades(configs, 5);
    auto* saw = upgrades.GetUpgrade(WeaponType::Saw);
    auto* laser = upgrades.GetUpgrade(WeaponType::Laser);
    // The predicate tells which kinds count as owned; dice it turns down are left out of both the
    // offer and the remaining cost.
    auto all = [](WeaponType) { return true; };

    // Saw faces 1 to 4 cost 10 each and laser faces 15, so four faces tie for the lowest price and
    // the order of dice and faces settles it.
    auto offer = upgrades.CheapestUpgrade(all);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Dice, saw);
    EXPECT_EQ(offer->Edge, saw->Edges()[0].get()) << "the first of the cheapest on a tie";
    EXPECT_EQ(offer->Price, 10);

    // Every saw face raised once: the cheapest saw step is 20 now, the laser's 15.
    for (const auto& face : saw->Edges()) saw->Upgrade(face.get());
    // Asked again because an offer holds the price of the moment it was made; the raises above do
    // not alter the earlier one.
    offer = upgrades.CheapestUpgrade(all);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Dice, laser);
    EXPECT_EQ(offer->Price, 15);
    // With the laser left out, the best remaining step is the second price of a saw face that is
    // still below row 5.
    offer = upgrades.CheapestUpgrade([](WeaponType type) { return type == WeaponType::Saw; });
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Price, 20);
    EXPECT_NE(offer->Edge, saw->Edges()[3].get()) << "face 4 is at 5 now: MAX, though its next price is 20";

    // Six faces with both prices ahead of them: 6 times 40 is 240.
    EXPECT_EQ(upgrades.RemainingCost([](WeaponType type) { return type == WeaponType::Laser; }),
              6 * (15 + 25));
    // With no dice owned there is nothing to offer, and the result tests false.
    EXPECT_FALSE(upgrades.CheapestUpgrade([](WeaponType) { return false; }));
}

// LastRow is called without an instance, and its result is the kind of limit that other tests pass
// to the constructor as 5.
TEST_F(DicesUpgradesTest, TheLastRowIsTheHighestValueAnyWeaponHasARowOf) {
    auto gun = std::make_shared<Morvane::Configs::MachinegunWeaponConfig>();
    // The numbers are out of order and the highest is in the middle, so neither the last row nor
    // the row count of 3 would give 9.
    for (int number : {4, 9, 2}) {
        Morvane::Configs::MachinegunParams row;
        row.DiceNumber = number;
        gun->Params.push_back(row);
    }
    auto saw = std::make_shared<Morvane::Configs::SawWeaponConfig>();
    // Rows of this config count by position, so seven rows reach 7, which is below the gun's 9.
    saw->Params.resize(7);
    EXPECT_EQ(DicesUpgrades::LastRow({gun}), 9) << "by number for the machine gun";
    // A null entry in the list is skipped.
    EXPECT_EQ(DicesUpgrades::LastRow({gun, saw, nullptr}), 9);
    // Twelve rows now beat the gun's 9, which shows that the maximum is taken across the weapons.
    saw->Params.resize(12);
    EXPECT_EQ(DicesUpgrades::LastRow({gun, saw}), 12) << "by position for the others";
    EXPECT_EQ(DicesUpgrades::LastRow({}), 0);
}

TEST_F(DicesUpgradesTest, StoredListIsCompletedWithMissingFacesButNotWithNewKinds) {
    // The saved saw has one face of six and an unknown field, and the laser has no record at all.
    Store(R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":9,"_upgrades":8}],"extra":1}]})");
    DicesUpgrades upgrades(configs);

    auto* saw = upgrades.GetUpgrade(WeaponType::Saw);
    ASSERT_NE(saw, nullptr);
    ASSERT_EQ(saw->Edges().size(), 6u);
    EXPECT_EQ(saw->Edges()[0]->Number(), 9);
    EXPECT_EQ(saw->Edges()[0]->Upgrades(), 8);
    // The missing faces come from the configuration with no upgrades, so index 1 has its
    // configured 2 and the first price, 10.
    EXPECT_EQ(saw->Edges()[1]->Number(), 2);
    EXPECT_EQ(saw->Edges()[1]->GetUpgradePrice(), 10);
    EXPECT_EQ(upgrades.GetUpgrade(WeaponType::Laser), nullptr) << "a kind configured later gets no record";
    EXPECT_EQ(upgrades.Dices().size(), 1u);
}

TEST_F(DicesUpgradesTest, RecordOfAnUnconfiguredKindIsWrittenBackUntouchedAndNotPlayed) {
    const std::string orphan = R"({"_weaponType":9,"_edges":[{"_number":4,"_upgrades":2}],"note":"kept"})";
    // The orphan stands first so that its place in the list can be checked as well; the saw's
    // empty face list is filled up from the configuration.
    Store(R"({"_dices":[)" + orphan + R"(,{"_weaponType":2,"_edges":[]}]})");
    DicesUpgrades upgrades(configs);

    ASSERT_EQ(upgrades.Dices().size(), 1u);
    EXPECT_EQ(upgrades.Dices()[0]->WeaponType(), WeaponType::Saw);
    EXPECT_EQ(upgrades.GetUpgrade(static_cast<WeaponType>(9)), nullptr);
    // Upgrading a playable face forces a save, which has to carry the orphan along.
    upgrades.GetUpgrade(WeaponType::Saw)->Edges()[0]->Upgrade();
    // Searching backwards from position 0 is a test for a prefix. The comma after the orphan shows
    // that another record follows it in the same list.
    EXPECT_EQ(Stored().rfind(R"({"_dices":[)" + orphan + ",", 0), 0u) << Stored();
}

TEST_F(DicesUpgradesTest, UnreadableOrForeignTextIsKeptAsideAndAFreshListIsUsed) {
    // The texts go from broken syntax through wrong root and field types to numbers outside the
    // range. One bad value is enough to set the whole text aside.
    const std::string texts[] = {
        "{not json",
        "null",
        "[1,2]",
        R"({"coins":5})",
        R"({"_dices":{"_weaponType":2}})",
        R"({"_dices":[{"_weaponType":"Saw"}]})",
        R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":true}]}]})",
        R"({"_dices":[3]})",
        // Numbers play never reaches: a face past what content may raise it to, a negative count.
        R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":2147483647,"_upgrades":0}]}]})",
        R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":4,"_upgrades":-1}]}]})",
        R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":4,"_upgrades":1000001}]}]})",
    };
    // The store lives on through the loop, so the n-th text is expected under the n-th corrupt key
    // and the counter must rise once per text.
    int kept = 0;
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // Cleared so that a report about the previous text cannot satisfy the check for this one.
        problems.clear();
        Store(text);
        DicesUpgrades upgrades(configs);
        EXPECT_EQ(Stored(), FRESH);
        // Each unreadable text in a row gets a key of its own.
        EXPECT_EQ(SaveHelper::LoadText(SaveHelper::CorruptKey(FILE_NAME, ++kept)).value_or(""), text);
        EXPECT_FALSE(problems.empty()) << "the console names the unreadable save";
        EXPECT_EQ(upgrades.Dices().size(), 2u);
    }
}

TEST_F(DicesUpgradesTest, ABlobIsKeptByteForByteBeforeAFreshListReplacesIt) {
    // The length is passed explicitly because the first byte is zero; built from the pointer
    // alone, the string would be empty.
    const std::string bytes("\x00\xff{\x01", 4);
    sqlite3* db = nullptr;
    // A connection of its own to the database file lets the test choose the stored type, and later
    // read it back without any conversion to text.
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES (?1, ?2)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, FILE_NAME.c_str(), -1, SQLITE_TRANSIENT);
    // Binding as a blob fixes the type of the value. The transient flag makes SQLite take its own
    // copy of the bytes.
    sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    // The handle is used again for the SELECT below, so the first statement is released here;
    // overwriting the pointer would leak it.
    sqlite3_finalize(stmt);

    DicesUpgrades upgrades(configs);
    EXPECT_EQ(Stored(), FRESH);
    const std::string kept = SaveHelper::CorruptKey(FILE_NAME);
    // The type is selected along with the value, since a copy converted to text could hold similar
    // bytes and still not be the original.
    sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, kept.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "blob");
    // The length comes from SQLite for the same reason as above: a zero byte would cut the string
    // short. The bytes are copied before the statement is finalized, which ends the life of the
    // column pointer.
    EXPECT_EQ(std::string(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                          static_cast<size_t>(sqlite3_column_bytes(stmt, 1))),
              bytes);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(DicesUpgradesTest, FieldsOfALaterVersionSurviveTheNextSave) {
    // Unknown fields are placed at three levels: in the face, in the dice and at the root.
    Store(R"({"_dices":[{"_weaponType":2,"_edges":[{"_number":9,"_upgrades":8,"_shine":3}],"_tier":4}],)"
          R"("_version":7})");
    DicesUpgrades upgrades(configs);
    upgrades.GetUpgrade(WeaponType::Saw)->Edges()[0]->Upgrade();
    const std::string stored = Stored();
    EXPECT_NE(stored.find(R"("_version":7)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("_tier":4)"), std::string::npos) << stored;
    // The known numbers are changed in place, 9 to 10 and 8 to 9, and the face's extra field keeps
    // its position behind them.
    EXPECT_NE(stored.find(R"({"_number":10,"_upgrades":9,"_shine":3})"), std::string::npos) << stored;
}

TEST_F(DicesUpgradesTest, DisposedUnitNoLongerStoresFaceChanges) {
    DicesUpgrades upgrades(configs);
    // Dispose cuts the link to the store but leaves the dice reachable, so the face can still be
    // upgraded in memory while the text stays as the constructor wrote it.
    upgrades.Dispose();
    upgrades.GetUpgrade(WeaponType::Saw)->Edges()[0]->Upgrade();
    EXPECT_EQ(Stored(), FRESH);
}

}  // namespace
