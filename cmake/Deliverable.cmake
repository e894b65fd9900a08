# Declares a deliverable with its tests. Sources are the *.cpp, *.h and *.qrc files of the calling folder and of the
# sub-folders that have no CMakeLists.txt of their own; tests are those of the same folder under tests/.
#
#   zek_library(Name [WIDGETS] [LINK lib...] [TEST_LINK lib...] [TEST_NEEDS target...])
#       A shared library of everything but main.cpp, and the test program NameTests.
#   zek_program(Name [WIDGETS] [LINK lib...] [NEEDS target...])
#       A program: main.cpp alone in a folder that also declares a library, else all the folder's sources.
#   zek_tests(Name [WIDGETS] [LINK lib...] [NEEDS target...])
#       A test program from the calling folder, for tests that belong to no single library.
#   zek_tests_in_time_zones(Tests zone...)
#       Runs the test program's tests once more in each zone, named "Suite.Test in Asia/Kolkata".
#
# WIDGETS links Qt Widgets. NEEDS names programs and servers that are started or loaded at run time.
# What is declared under src/ is installed; test equipment under tests/ is not.

include(GoogleTest)

function(_zek_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
    string(REGEX REPLACE "^tests/" "src/" twin ${relative})
    foreach(root IN ITEMS ${folder} ${PROJECT_SOURCE_DIR}/${twin})
        file(GLOB_RECURSE lists RELATIVE ${root} ${root}/*/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH other)
            list(FILTER files EXCLUDE REGEX "/${relative}/${other}/")
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_zek_configure name widgets pch_suffix)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core fmt::fmt ${ARGN})
    if(widgets)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets${pch_suffix})
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core${pch_suffix})
    endif()
endfunction()

function(_zek_ship name)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        install(TARGETS ${name} RUNTIME DESTINATION lib/zek-suite/bin LIBRARY DESTINATION lib/zek-suite/lib)
        set_property(GLOBAL APPEND PROPERTY zek_shipped_targets ${name})
    else()
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    endif()
endfunction()

function(_zek_test_program name folder widgets link needs)
    _zek_sources(sources ${folder})
    if(NOT sources MATCHES "\\.cpp")
        return()
    endif()
    add_executable(${name} ${sources})
    if(widgets)
        _zek_configure(${name} ON _tests ${link} WidgetTestMain)
    else()
        _zek_configure(${name} OFF _tests ${link} CoreTestMain)
    endif()
    if(needs)
        add_dependencies(${name} ${needs})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 180)
endfunction()

function(zek_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "LINK;TEST_LINK;TEST_NEEDS")
    _zek_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    _zek_configure(${name} ${arg_WIDGETS} "" ${arg_LINK})
    _zek_ship(${name})
    set(zek_folder_has_library ON PARENT_SCOPE)

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT folder MATCHES "^\\.\\.")
        _zek_test_program(${name}Tests ${PROJECT_SOURCE_DIR}/tests/${folder} ${arg_WIDGETS}
            "${name};${arg_TEST_LINK}" "${arg_TEST_NEEDS}")
    endif()
endfunction()

function(zek_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "LINK;NEEDS")
    if(zek_folder_has_library)
        set(sources main.cpp)
    else()
        _zek_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_executable(${name} ${sources})
    _zek_configure(${name} ${arg_WIDGETS} "" ${arg_LINK})
    _zek_ship(${name})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

function(zek_tests_in_time_zones tests)
    foreach(zone IN LISTS ARGN)
        gtest_discover_tests(${tests} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            TEST_SUFFIX " in ${zone}" PROPERTIES TIMEOUT 180 ENVIRONMENT "ZEK_TEST_TIME_ZONE=${zone}")
    endforeach()
endfunction()

function(zek_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "LINK;NEEDS")
    _zek_test_program(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${arg_WIDGETS} "${arg_LINK}" "${arg_NEEDS}")
endfunction()
