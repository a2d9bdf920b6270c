# Which game/ folder may include which. Each folder names the game folders it may include
# besides its own; platform/ headers are not game folders and are always allowed. A folder with
# no line here is refused until it is given its place. Run by ctest:
#   cmake -DGAME_DIR=<path to game> -P IncludeLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(layer_progress "")
set(layer_layout "")
set(layer_ui progress)
set(layer_uianim progress)
set(layer_remoteconfig progress)
set(layer_ads progress remoteconfig)
# Replays, best times and medals: read from the data folder and the layouts.
set(layer_replay progress layout)
# The run and the pages read each other's statics (the chosen mode, vehicle and rider, the run's
# final score), so these four are peers above the services.
set(layer_gameplay progress layout replay ui uianim remoteconfig ads pages garage rewards)
set(layer_pages progress layout replay ui uianim remoteconfig ads gameplay garage rewards)
set(layer_garage progress layout replay ui uianim remoteconfig ads gameplay pages rewards)
set(layer_rewards progress layout replay ui uianim remoteconfig ads gameplay pages garage)
# The scene table builds every scene, so it sits on top of everything.
set(layer_scenes progress layout replay ui uianim gameplay remoteconfig ads pages garage rewards)

if(NOT GAME_DIR OR NOT IS_DIRECTORY "${GAME_DIR}")
  message(FATAL_ERROR "IncludeLayers.cmake needs -DGAME_DIR=<the game folder>")
endif()

set(problems "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${GAME_DIR}" "${GAME_DIR}/*")
list(SORT folders)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${GAME_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED layer_${folder})
    string(APPEND problems "\n  game/${folder} has no place in the include layers (game/IncludeLayers.cmake)")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${GAME_DIR}" "${GAME_DIR}/${folder}/*.h" "${GAME_DIR}/${folder}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS "${GAME_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" target "${header}")
      if(target STREQUAL folder OR NOT IS_DIRECTORY "${GAME_DIR}/${target}")
        continue()
      endif()
      if(NOT target IN_LIST layer_${folder})
        string(REPLACE ";" ", " allowed "${layer_${folder}}")
        if(allowed STREQUAL "")
          set(allowed "no other game folder")
        endif()
        string(APPEND problems "\n  game/${file} includes ${header}: ${folder}/ may include ${allowed}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "game/ includes that break its layers (docs/architecture.md, Game folders):${problems}")
endif()
