# Helpers shared by every folder's CMakeLists.txt.

# quorlin_add_subdirectories(a b c): add each listed subfolder that has a CMakeLists.txt.
function(quorlin_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# quorlin_test(NAME n SOURCES ... LIBS ...): one GoogleTest program registered with ctest.
# On the Windows presets ctest runs it through the Wine wrapper (CMAKE_CROSSCOMPILING_EMULATOR).
function(quorlin_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(WIN32)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest gtest_main)
    else()
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
endfunction()
