/*
 * Registers the game's configuration records with the asset database, tying each "$type" name
 * found in content to a C++ class. Each registration also states the type through which the record
 * is read. Levels, weapons and weapon parameters are registered under a shared base, so one field
 * can hold different concrete kinds; standalone records are registered as their own base. The
 * registrations have to be in place before content that uses these names is loaded.
 */
#include "game/configs/ConfigTypes.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/TetrisSceneConfig.h"

#include "engine/core/assets/AssetDatabase.h"
#include "framework/services/ResourceData.h"
#include "game/configs/CardConfig.h"
#include "game/configs/ConstWallConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LaserWeaponConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/PlayerConfig.h"
#include "game/configs/RocketWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/XpConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"
#include "game/configs/grid/GridConfig.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

namespace Morvane::Configs {

namespace {

// A record that is never read through a base class still names itself in "$type" at the top of its file.
template <class T>
void RegisterSelf(const std::string& name) {
    // T fills both the base and the concrete slot, so a request for exactly T can be matched by
    // name like a polymorphic one.
    engine::AssetDatabase::RegisterType<T, T>(name);
}

}  // namespace

void RegisterConfigTypes() {
    using engine::AssetDatabase;
    // The first type argument is the base a reader asks for, the second the class that gets built:
    // a BaseLevelConfig reference may therefore name either of these two level kinds. A new level
    // class needs its own line here.
    AssetDatabase::RegisterType<BaseLevelConfig, DiceLevelConfig>("DiceLevelConfig");
    AssetDatabase::RegisterType<BaseLevelConfig, TetrisLevelModel>("TetrisLevelModel");
    AssetDatabase::RegisterType<WeaponConfig, MachinegunWeaponConfig>("MachinegunWeaponConfig");
    AssetDatabase::RegisterType<WeaponConfig, SawWeaponConfig>("SawWeaponConfig");
    AssetDatabase::RegisterType<WeaponConfig, LaserWeaponConfig>("LaserWeaponConfig");
    AssetDatabase::RegisterType<WeaponConfig, RocketWeaponConfig>("RocketWeaponConfig");
    // These four classes are registered again below with themselves as base. The two entries serve
    // different requested types, so neither replaces the other.
    AssetDatabase::RegisterType<WeaponParams, MachinegunParams>("MachinegunParams");
    AssetDatabase::RegisterType<WeaponParams, SawParams>("SawParams");
    AssetDatabase::RegisterType<WeaponParams, LaserParams>("LaserParams");
    AssetDatabase::RegisterType<WeaponParams, RocketParams>("RocketParams");

    // The names are plain strings, independent of the class names: renaming a class leaves content
    // working as long as its string stays, while changing a string means changing the "$type" in
    // the content that uses it.
    RegisterSelf<GameConfig>("GameConfig");
    RegisterSelf<PlayerConfig>("PlayerConfig");
    RegisterSelf<XpConfig>("XpConfig");
    RegisterSelf<VoxelConfig>("VoxelConfig");
    RegisterSelf<ConstWallConfig>("ConstWallConfig");
    RegisterSelf<MaterialConfig>("MaterialConfig");
    RegisterSelf<DiceConfig>("DiceConfig");
    RegisterSelf<DiceUpgradePriceConfig>("DiceUpgradePriceConfig");
    RegisterSelf<GridConfig>("GridConfig");
    RegisterSelf<CardConfig>("CardConfig");
    RegisterSelf<DiceSceneConfig>("DiceSceneConfig");
    RegisterSelf<TetrisSceneConfig>("TetrisSceneConfig");
    RegisterSelf<tamsel::ResourcesConfig>("ResourcesConfig");
    RegisterSelf<Tetris::Models::BlockModel>("BlockModel");
    RegisterSelf<Tetris::Models::TetrisDiceModel>("TetrisDiceModel");
    RegisterSelf<Tetris::Models::TetrisConfig>("TetrisConfig");
    RegisterSelf<Tetris::Models::TetrisGridConfig>("TetrisGridConfig");
    // Concrete params rows are also read directly as their own type inside a weapon's Params.
    RegisterSelf<MachinegunParams>("MachinegunParams");
    RegisterSelf<SawParams>("SawParams");
    RegisterSelf<LaserParams>("LaserParams");
    RegisterSelf<RocketParams>("RocketParams");
}

}  // namespace Morvane::Configs
