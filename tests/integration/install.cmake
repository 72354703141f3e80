# The installed game as a player or a packager gets it. Run with -P and:
#   -DSTEP=install|run|no-assets|launcher|metainfo  -DBUILD_DIR=<build tree>  -DWORK=<scratch folder>
#   -DAPP_ID=<desktop id>
# "install" lays the game out in WORK/prefix; the other steps check that prefix.
set(prefix ${WORK}/prefix)
# The player's own settings must not point the installed game back at the build tree.
unset(ENV{LD_ASSETS_DIR})

function(check_tool tool package)
  find_program(found ${tool})
  if(NOT found)
    # ctest reports this test as skipped (SKIP_REGULAR_EXPRESSION); scripts/setup installs the tool.
    message("SKIPPED: ${tool} is not installed (Debian package ${package}, which scripts/setup installs)")
    return()
  endif()
  set(tool_path ${found} PARENT_SCOPE)
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
  endif()
  set(expected bin/lakediver share/lakediver/paramsData.json share/lakediver/GameIcon.png
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/doc/lakediver/LICENSE)
  foreach(size 16 24 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  foreach(f IN LISTS expected)
    if(NOT EXISTS ${prefix}/${f})
      message(FATAL_ERROR "not installed: ${f}")
    endif()
  endforeach()
  # Only the game's data goes into its data folder, none of the build's bookkeeping.
  file(GLOB_RECURSE stray RELATIVE ${prefix}/share/lakediver ${prefix}/share/lakediver/*.cmake
    ${prefix}/share/lakediver/CMakeFiles/*)
  if(stray)
    message(FATAL_ERROR "build files installed with the data: ${stray}")
  endif()

elseif(STEP STREQUAL "run")
  # From a folder that has nothing of the game's, so only the installed layout can lead to the assets.
  file(MAKE_DIRECTORY ${WORK}/elsewhere)
  execute_process(COMMAND ${prefix}/bin/lakediver --headless --frames 10 --data-dir ${WORK}/data
    WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game exited with ${rc}:\n${out}${err}")
  endif()
  file(READ ${WORK}/data/lakediver.log log)
  string(FIND "${log}" "[info] Assets: ${prefix}/share/lakediver\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the installed game did not read the installed assets; its log:\n${log}")
  endif()

elseif(STEP STREQUAL "no-assets")
  # The program alone, without its data: a clear error and a failing exit, not a game with no texts.
  file(REMOVE_RECURSE ${WORK}/bare)
  file(COPY ${prefix}/bin/lakediver DESTINATION ${WORK}/bare/bin)
  execute_process(COMMAND ${WORK}/bare/bin/lakediver --headless --frames 10 --data-dir ${WORK}/bare-data
    WORKING_DIRECTORY ${WORK}/bare RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the game ran without its assets")
  endif()
  string(FIND "${err}" "[error] The game's assets are missing" at)
  string(FIND "${err}" "${WORK}/bare/share/lakediver" named)
  if(at LESS 0 OR named LESS 0)
    message(FATAL_ERROR "no clear error naming where the assets were looked for:\n${out}${err}")
  endif()

elseif(STEP STREQUAL "launcher")
  check_tool(desktop-file-validate desktop-file-utils)
  if(tool_path)
    execute_process(COMMAND ${tool_path} ${prefix}/share/applications/${APP_ID}.desktop
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
      message(FATAL_ERROR "desktop-file-validate:\n${out}")
    endif()
  endif()

elseif(STEP STREQUAL "metainfo")
  check_tool(appstreamcli appstream)
  if(tool_path)
    execute_process(COMMAND ${tool_path} validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "appstreamcli validate:\n${out}")
    endif()
  endif()

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
