#pragma once
// Every entity tag the game gives meaning to. Content may use these and no others: a typo in
// a projectile's or a target's tag would otherwise leave hits silently uncounted.

#include <array>
#include <string_view>

namespace rs {

inline constexpr std::array<std::string_view, 39> kGameTags{
    "P",            // the player helicopter: target of every enemy shooter
    "E", "E1",      // enemies: targets of the player's weapons; "E1" at the mission area fails
    "A",            // the player's gun bullet
    "M", "C",       // the player's warheads
    "O",            // the player's bomb
    "B", "R",       // enemy bullet and rocket
    "cm", "sb",     // enemy shells
    "b",            // the visible body of an enemy missile site
    "G", "W",       // ground and water
    "11", "22", "33", "44",  // pickup rewards: gold, dollars, repair; any other, missiles
    "LL",           // the scene's explosion, copied at every death
    "H",            // the HUD's hull bar
    "5",            // the in-flight HUD group
    "0", "1", "2", "3", "4",  // the cameras, the radar picture and the cockpit views
    "bullet", "missile",  // what the enemy helicopters' avoidance rays look past
    "MainCamera",   // the camera the game is seen through
    "WP1", "WP2", "WP3", "WP4", "WP5", "WP6", "WP7", "WP8",  // roots of waypoint loops
    "F",            // a friendly unit under escort: what turrets set to hunt it aim at
    "pontoon",      // the pontoons a population spawner keeps afloat, counted by their tag
};

}  // namespace rs
