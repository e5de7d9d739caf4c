# What `cmake --install` gives a host: the headers, the import libraries, every DLL that ships beside the program and a
# CMake package, VelaControls::VelaControls, that carries the definitions and include folder of the library's build.
include(GNUInstallDirs)
set(CMAKE_INSTALL_MESSAGE LAZY)
set(vela_package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/VelaControls)

install(DIRECTORY source/ platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
install(TARGETS VelaControls VelaPlatform EXPORT VelaControlsTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS VelaControlsRC LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS VelaHook RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${library} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(EXPORT VelaControlsTargets NAMESPACE VelaControls:: DESTINATION ${vela_package_folder})
install(FILES cmake/VelaControlsConfig.cmake DESTINATION ${vela_package_folder})

# The headers are C++20: a host that names no standard gets it from the targets.
target_compile_features(VelaPlatform PUBLIC cxx_std_20)
target_compile_features(VelaControls PUBLIC cxx_std_20)

# The build's own definitions and system libraries, for a host only: targets of this build have them from vela_options.
target_compile_definitions(VelaPlatform INTERFACE $<INSTALL_INTERFACE:${VELA_DEFINITIONS}>)
target_link_libraries(VelaPlatform INTERFACE $<INSTALL_INTERFACE:${VELA_SYSTEM_LIBRARIES}>)

# vela_consumer(<name> <folder>): builds the project in the folder as a host would, against the package installed into
# build/<preset>/package, so that what the package offers is tried on every release build.
function(vela_consumer name folder)
  include(ExternalProject)
  set(package ${PROJECT_BINARY_DIR}/package)
  if(NOT TARGET vela_package)
    vela_glob(headers ${PROJECT_SOURCE_DIR}/source/*.h ${PROJECT_SOURCE_DIR}/platform/*.h)
    add_custom_command(OUTPUT ${package}/installed
      COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${package} --config $<CONFIG>
      COMMAND ${CMAKE_COMMAND} -E touch ${package}/installed
      DEPENDS VelaControls VelaPlatform VelaControlsRC ${headers} ${PROJECT_BINARY_DIR}/cmake_install.cmake
              ${PROJECT_SOURCE_DIR}/cmake/VelaControlsConfig.cmake
      COMMENT "Installing the package into ${package}")
    add_custom_target(vela_package DEPENDS ${package}/installed)
  endif()
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/${folder}
    BINARY_DIR ${PROJECT_BINARY_DIR}/${folder}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DCMAKE_PREFIX_PATH=${package}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON
    DEPENDS vela_package)
endfunction()
