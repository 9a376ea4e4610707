/*
 * Holds compile-time string constants that map C++ names to the achievement identifiers passed as
 * text to the games service. The struct has no state and is used only through its static members.
 * Each view refers to a string literal, so it stays valid for the whole run and can be kept or
 * passed on without copying. Since the data folder uses the same identifiers, a changed string has
 * to be changed there as well, whereas renaming a member affects only code.
 */
#pragma once

#include <string_view>

namespace quillmere {

// The games service's identifiers of the game's achievements. The service's
// own description of each (name, text, steps) is kept in the data folder
// under the same identifiers.
struct GPGSIds {
    // Stands alone: unlike the entries that follow in this block, it has no .crown partner.
    static constexpr std::string_view achievement_wildlands = "quillmere.wildlands";
    // From here to the end of the block the identifiers come in pairs: the plain one, then a
    // member ending in _2 whose string is the first with .crown appended. The _2 appears only in
    // the C++ name, so code that derives one string from the other must use .crown.
    static constexpr std::string_view achievement_the_world_is_yours = "quillmere.the_world_is_yours";
    static constexpr std::string_view achievement_the_world_is_yours_2 = "quillmere.the_world_is_yours.crown";
    // The member name and the string are spelled differently here, so do not build one from the
    // other; the string is what the service receives.
    static constexpr std::string_view achievement_uknown_coasts = "quillmere.unknown_coasts";
    static constexpr std::string_view achievement_uknown_coasts_2 = "quillmere.unknown_coasts.crown";
    static constexpr std::string_view achievement_land_in_sight = "quillmere.land_in_sight";
    static constexpr std::string_view achievement_land_in_sight_2 = "quillmere.land_in_sight.crown";
    static constexpr std::string_view achievement_frostbite = "quillmere.frostbite";
    static constexpr std::string_view achievement_frostbite_2 = "quillmere.frostbite.crown";
    static constexpr std::string_view achievement_the_right_path = "quillmere.the_right_path";
    static constexpr std::string_view achievement_the_right_path_2 = "quillmere.the_right_path.crown";
    static constexpr std::string_view achievement_from_the_ashes = "quillmere.from_the_ashes";
    static constexpr std::string_view achievement_from_the_ashes_2 = "quillmere.from_the_ashes.crown";
    static constexpr std::string_view achievement_the_first_stone = "quillmere.the_first_stone";
    static constexpr std::string_view achievement_the_first_stone_2 = "quillmere.the_first_stone.crown";
    static constexpr std::string_view achievement_forecasts = "quillmere.forecasts";
    static constexpr std::string_view achievement_forecasts_2 = "quillmere.forecasts.crown";
    static constexpr std::string_view achievement_a_grain_of_sand = "quillmere.a_grain_of_sand";
    static constexpr std::string_view achievement_a_grain_of_sand_2 = "quillmere.a_grain_of_sand.crown";
    static constexpr std::string_view achievement_frozen_embers = "quillmere.frozen_embers";
    static constexpr std::string_view achievement_frozen_embers_2 = "quillmere.frozen_embers.crown";
    static constexpr std::string_view achievement_far_beacons = "quillmere.far_beacons";
    static constexpr std::string_view achievement_far_beacons_2 = "quillmere.far_beacons.crown";
    static constexpr std::string_view achievement_mix_vol1 = "quillmere.mix_vol1";
    // The _2 marks the .crown partner of mix_vol1, not the second volume, which is
    // achievement_mix_vol2 below.
    static constexpr std::string_view achievement_mix_vol1_2 = "quillmere.mix_vol1.crown";
    static constexpr std::string_view achievement_mix_vol2 = "quillmere.mix_vol2";
    static constexpr std::string_view achievement_mix_vol2_2 = "quillmere.mix_vol2.crown";

    // These last four are single identifiers without a .crown partner.
    static constexpr std::string_view achievement_star_master = "quillmere.star_master";
    static constexpr std::string_view achievement_your_first_planet = "quillmere.your_first_planet";
    static constexpr std::string_view achievement_sharing_is_caring = "quillmere.sharing_is_caring";
    static constexpr std::string_view achievement_oopsie_daisy = "quillmere.oopsie_daisy";
};

} // namespace quillmere
