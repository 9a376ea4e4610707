# The source folders and the folders each one builds on directly. A folder
# may include what these reach, and nothing else: the graph only points down,
# so every library links after the ones it uses and no link group is needed.
# A folder reaches one above it only through the event bus or a small
# interface (the board's and the level flow's seams). `FolderGraph` in CTest
# (cmake/CheckFolderGraph.cmake) fails on an include outside the graph.
set(QUILLMERE_FOLDERS engine tween art rules core audio board quests tiles level ui content platform/headless
    platform/sdl app)
set(QUILLMERE_USES_engine)
set(QUILLMERE_USES_tween engine)
set(QUILLMERE_USES_art engine)
set(QUILLMERE_USES_rules engine)
set(QUILLMERE_USES_core rules)
set(QUILLMERE_USES_audio core art)
set(QUILLMERE_USES_board core tween)
set(QUILLMERE_USES_quests board)
set(QUILLMERE_USES_tiles quests audio)
set(QUILLMERE_USES_level tiles)
set(QUILLMERE_USES_ui level)
set(QUILLMERE_USES_content ui)
set(QUILLMERE_USES_platform_headless engine)
set(QUILLMERE_USES_platform_sdl engine)
set(QUILLMERE_USES_app content platform/headless platform/sdl)

# Sets `out` to every folder `folder` reaches, itself included.
function(quillmere_folder_reach folder out)
  set(reached ${folder})
  set(pending ${folder})
  while(pending)
    list(POP_FRONT pending current)
    string(REPLACE "/" "_" key ${current})
    foreach(next IN LISTS QUILLMERE_USES_${key})
      if(NOT next IN_LIST reached)
        list(APPEND reached ${next})
        list(APPEND pending ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()
