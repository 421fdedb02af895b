/*
 * Fills a level-up card from JSON and checks it against the limits of its kind. The card type
 * decides which range applies to Value and whether MinDelay is checked, so the type has to be read
 * before validation means anything.
 */
#include "game/configs/CardConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void CardConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Type = ConfigJson::ReadCardType(json, "Type", context);
    Value = context.Field<float>(json, "Value", Value);
    MinDelay = context.Field<float>(json, "MinDelay", MinDelay);
    Weight = context.Field<float>(json, "Weight", Weight);
    Icon = context.Field<std::string>(json, "Icon", Icon);
    Title = context.Field<std::string>(json, "Title", Title);
    Description = context.Field<std::string>(json, "Description", Description);
}

void CardConfig::Validate(engine::AssetContext& context) const {
    if (Type == CardType::Unknown) context.Problem("Type", "missing card type");
    // The negated range also catches NaN, which would pass a plain "below 0 or above the maximum"
    // test.
    if (!(Weight >= 0 && Weight <= MAX_WEIGHT)) context.Problem("Weight", "must be 0 to 1000000");
    const bool changesFaces = Type == CardType::ChangeOneSide || Type == CardType::ChangeTwoSides ||
                              Type == CardType::ChangeThreeSides;
    // Added to a face as a whole number: a fraction below 1 changes nothing, a negative one could take a
    // face to 0 or below, where no weapon row answers.
    if (changesFaces && !(Value >= 1 && Value <= MAX_FACE_CHANGE))
        context.Problem("Value", "a card that changes faces adds 1 to 1000 to each");
    // Everything below concerns Cooldown alone; a check for another kind has to stand above this
    // return.
    if (Type != CardType::Cooldown) return;
    // Both ends are excluded: 0 would shorten nothing and 100 would take away the whole wait.
    if (!(Value > 0 && Value < 100))
        context.Problem("Value", "a Cooldown card shortens by a percentage above 0 and below 100");
    if (!(MinDelay > 0 && MinDelay <= MAX_MIN_DELAY))
        context.Problem("MinDelay", "a Cooldown card needs a floor above 0 s and at most " +
                                        std::to_string(static_cast<int>(MAX_MIN_DELAY)) + " s");
}

}  // namespace Morvane::Configs
