# Game code reads the date only through engine::WallClock, whose clock tests fix and `--now`
# sets; a direct read of the system's clock or time zone would escape both. Run by ctest:
#   cmake -DGAME_DIR=<path to game> -P DateReads.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT GAME_DIR OR NOT IS_DIRECTORY "${GAME_DIR}")
  message(FATAL_ERROR "DateReads.cmake needs -DGAME_DIR=<the game folder>")
endif()

set(direct_reads "system_clock|utc_clock|current_zone|localtime|gmtime|mktime|gettimeofday|clock_gettime|CLOCK_REALTIME|[^A-Za-z_:.>]time\\((nullptr|NULL|0)?\\)|std::time\\(")
set(problems "")
file(GLOB_RECURSE files RELATIVE "${GAME_DIR}" "${GAME_DIR}/*.h" "${GAME_DIR}/*.cpp")
list(SORT files)
foreach(file IN LISTS files)
  file(STRINGS "${GAME_DIR}/${file}" lines REGEX "${direct_reads}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND problems "\n  game/${file}: ${line}")
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "game/ reads the date without engine::WallClock:${problems}")
endif()
