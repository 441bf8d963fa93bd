# korvane_module(NAME <name> [PACKAGE <package>] [DEPS <modules/libraries>...] [PRIVATE_DEPS ...])
#   A static library from <dir>/Private/*.cpp with <dir>/Public as its interface. PACKAGE names
#   the "/Script/<package>" its reflected types live in when that is not the module's own name
#   (a module split out of another keeps the paths content already refers to).
#
# Modules register their reflected types from static initialisers. The linker keeps an archive
# member only when something refers to it, so every final program links all modules whole
# (korvane_link_modules); the plain archive links that follow add nothing twice.
set_property(GLOBAL PROPERTY KORVANE_MODULES "")

function(korvane_module)
  cmake_parse_arguments(M "" "NAME;PACKAGE" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_PACKAGE)
    set(M_PACKAGE ${M_NAME})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp")
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME}
    PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/Public"
    PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/Private")
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  # Reflected types of a module live in the package "/Script/<module>" (or its PACKAGE).
  target_compile_definitions(${M_NAME} PRIVATE UE_MODULE_NAME="${M_PACKAGE}")
  set_property(GLOBAL APPEND PROPERTY KORVANE_MODULES ${M_NAME})
endfunction()

# korvane_link_modules(<target> <modules>...): links the named modules whole into a program.
function(korvane_link_modules target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set(whole "LINKER:--whole-archive")
  foreach(module IN LISTS ARGN)
    list(APPEND whole "$<TARGET_FILE:${module}>")
  endforeach()
  list(APPEND whole "LINKER:--no-whole-archive")
  target_link_options(${target} PRIVATE ${whole})
endfunction()

# korvane_test(NAME <name> SOURCES <files>... MODULES <modules>... [LIBS <libraries>...])
#   A GoogleTest program over the named modules; every test case becomes one CTest test.
function(korvane_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;MODULES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_compile_definitions(${T_NAME} PRIVATE UE_MODULE_NAME="${T_NAME}")
  korvane_link_modules(${T_NAME} ${T_MODULES})
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()
