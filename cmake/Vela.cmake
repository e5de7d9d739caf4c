# What every target of the project shares. Sources are found by folder, so a new file needs no edit here.

# vela_glob(<variable> <pattern>...): the matching files, below the current folder unless a pattern is absolute.
macro(vela_glob variable)
  file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS ${ARGN})
endmacro()

add_library(vela_options INTERFACE)
target_compile_options(vela_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Werror -fno-keep-inline-dllexport
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>)
# A host compiles the headers with the same definitions, which the installed package hands on.
set(VELA_DEFINITIONS UNICODE _UNICODE NOMINMAX STRICT WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
set(VELA_SYSTEM_LIBRARIES
  comctl32 comdlg32 gdiplus imm32 msimg32 ole32 oleaut32 shell32 shlwapi uuid uxtheme windowscodecs)
target_compile_definitions(vela_options INTERFACE ${VELA_DEFINITIONS})
target_link_libraries(vela_options INTERFACE ${VELA_SYSTEM_LIBRARIES})

# vela_target(<target> [<header to precompile>...])
function(vela_target target)
  target_link_libraries(${target} PRIVATE vela_options)
  target_precompile_headers(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/Precompiled.h> ${ARGN})
endfunction()

# vela_resources(<target> <folder>...): compiles every .rc below the folders into the target, as one script so that
# string tables merge. Scripts name their pictures from the project's root, and their headers as sources do.
function(vela_resources target)
  set(scripts)
  set(inputs)
  foreach(folder ${ARGN})
    vela_glob(found ${folder}/*.rc)
    list(APPEND scripts ${found})
    vela_glob(found ${folder}/*.rc ${folder}/*.png ${folder}/*.bmp ${folder}/*.dib ${folder}/*.cur ${folder}/*.ico
              ${folder}/*.manifest ${folder}/*Ids.h ${PROJECT_SOURCE_DIR}/source/*Ids.h)
    list(APPEND inputs ${found})
  endforeach()
  list(TRANSFORM scripts REPLACE "(.+)" "#include \"\\1\"\n")
  string(JOIN "" includes ${scripts})
  set(combined ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  file(CONFIGURE OUTPUT ${combined} CONTENT
       "#include <windows.h>\n#include <commctrl.h>\nLANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n${includes}")
  add_custom_command(OUTPUT ${combined}.obj
    COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -DWIN32_LEAN_AND_MEAN -I . -I source -I platform
            -O coff ${combined} ${combined}.obj
    DEPENDS ${combined} ${inputs}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Compiling the resources of ${target}")
  target_sources(${target} PRIVATE ${combined}.obj)
endfunction()

# Puts the compiler's run-time libraries beside the programs, so that exceptions cross modules.
function(vela_ship_runtime)
  foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    configure_file(${path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${library} COPYONLY)
  endforeach()
endfunction()
