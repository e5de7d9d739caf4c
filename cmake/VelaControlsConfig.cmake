# find_package(VelaControls) gives VelaControls::VelaControls, which brings the headers, the library's definitions
# and the layer it stands on, and vela_ship_dlls(<target>), which puts every DLL of the package beside a program.
include(${CMAKE_CURRENT_LIST_DIR}/VelaControlsTargets.cmake)

get_filename_component(VelaControls_BIN_DIR ${CMAKE_CURRENT_LIST_DIR}/../../../bin ABSOLUTE)

# The library, its language resources (VelaControlsRC.DLL), its platform, its mouse hook, the folder browser that a
# host may load, and the compiler's three run-time DLLs.
function(vela_ship_dlls target)
  file(GLOB dlls ${VelaControls_BIN_DIR}/*.dll ${VelaControls_BIN_DIR}/*.DLL)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} $<TARGET_FILE_DIR:${target}>
    COMMENT "Putting the DLLs of VelaControls beside ${target}")
endfunction()
