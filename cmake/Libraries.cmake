# One static library per source folder. The engine and the art depend on
# nothing of the game. The game's folders call one another (the level flow
# drives the board, the board reports to the quests, the tile supply reads the
# level flow), so they are linked as one group that the linker rescans.
function(quillmere_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  string(REPLACE "/" "_" name ${folder})
  if(NOT sources)
    return()
  endif()
  add_library(quillmere_${name} STATIC ${sources})
  target_include_directories(quillmere_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quillmere_${name} PUBLIC quillmere_warnings ${ARGN})
  set(QUILLMERE_FOLDER_TARGET quillmere_${name} PARENT_SCOPE)
endfunction()

quillmere_folder(engine glm::glm)

set(QUILLMERE_GAME_TARGETS)
foreach(folder tween rules core board quests tiles audio ui)
  set(QUILLMERE_FOLDER_TARGET)
  quillmere_folder(${folder} quillmere_engine)
  if(QUILLMERE_FOLDER_TARGET)
    list(APPEND QUILLMERE_GAME_TARGETS ${QUILLMERE_FOLDER_TARGET})
  endif()
endforeach()
if(TARGET quillmere_core)
  target_link_libraries(quillmere_core PUBLIC nlohmann_json::nlohmann_json)
endif()
list(JOIN QUILLMERE_GAME_TARGETS "," _game_csv)
set(QUILLMERE_GAME "$<LINK_GROUP:RESCAN,${_game_csv}>")
if(NOT QUILLMERE_GAME_TARGETS)
  set(QUILLMERE_GAME)
endif()

set(QUILLMERE_FOLDER_TARGET)
quillmere_folder(art quillmere_engine)
set(QUILLMERE_ART ${QUILLMERE_FOLDER_TARGET})

set(QUILLMERE_FOLDER_TARGET)
quillmere_folder(content quillmere_engine PkgConfig::TOMLPP)
set(QUILLMERE_CONTENT ${QUILLMERE_FOLDER_TARGET})
if(QUILLMERE_CONTENT)
  target_link_libraries(${QUILLMERE_CONTENT} PUBLIC ${QUILLMERE_GAME} ${QUILLMERE_ART})
endif()

set(QUILLMERE_FOLDER_TARGET)
quillmere_folder(platform/headless quillmere_engine)
set(QUILLMERE_HEADLESS ${QUILLMERE_FOLDER_TARGET})

# The desktop backend: an SDL2 window with an OpenGL 3.3 core renderer.
set(QUILLMERE_SDL)
if(QUILLMERE_BUILD_SDL)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  # Asked for the window's real size after a change of full screen.
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  set(QUILLMERE_FOLDER_TARGET)
  quillmere_folder(platform/sdl quillmere_engine PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::X11)
  set(QUILLMERE_SDL ${QUILLMERE_FOLDER_TARGET})
  if(QUILLMERE_SDL)
    target_compile_definitions(${QUILLMERE_SDL} PUBLIC QUILLMERE_HAS_SDL=1 SDL_MAIN_HANDLED)
  endif()
endif()

set(QUILLMERE_APP_LIBRARIES ${QUILLMERE_SDL} ${QUILLMERE_CONTENT} ${QUILLMERE_HEADLESS} ${QUILLMERE_GAME} ${QUILLMERE_ART} quillmere_engine)
