/*
 * Sorts scenes into three kinds with fixed values: menu, loading and game.
 */
#pragma once

namespace quillmere {

enum class SceneType { MENU = 0, LOADING = 1, GAME = 2 };

} // namespace quillmere
