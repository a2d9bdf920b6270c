# Which game/ folder may include which. Each folder names the game folders it may include
# besides its own; platform/ headers are not game folders and are always allowed. A folder with
# no line here is refused until it is given its place. Run by ctest:
#   cmake -DGAME_DIR=<path to game> -P IncludeLayers.cmake
cmake_minimum_required(VERSION 3.25)

# From the top: scenes > pages > rewards > {ads, gameplay, garage} > remoteconfig >
# {progress, layout, ui, uianim, art}. A folder may include the folders below it, never one beside
# or above it; a lower folder that must reach up does it through a hooks table the scenes fill
# (remoteconfig/PageActionHooks, rewards/RewardHooks). The values that cross scenes live in
# progress/RunChoice, so the run, the garages and the pages need not read each other.
# Of the lowest folders ui and uianim lean on progress (the coins, the scene names), and the
# page kit in ui on the button and title effects of uianim.
set(layer_progress "")
set(layer_layout "")
set(layer_art "")
set(layer_ui progress uianim)
set(layer_uianim progress)
set(base progress layout ui uianim art)
set(layer_remoteconfig ${base})
# Replays, best times and medals: read from the data folder and the layouts.
set(layer_replay ${base})
set(layer_ads ${base} remoteconfig)
set(layer_gameplay ${base} remoteconfig replay)
set(layer_garage ${base} remoteconfig)
set(layer_rewards ${base} remoteconfig replay ads gameplay garage)
set(layer_pages ${base} remoteconfig replay ads gameplay garage rewards)
# The scene table builds every scene, so it sits on top of everything.
set(layer_scenes ${base} remoteconfig replay ads gameplay garage rewards pages)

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
  message(FATAL_ERROR "game/ includes that break its layers (docs/architecture.md, Layers):${problems}")
endif()
