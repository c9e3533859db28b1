# Tests of the simulated client's hook-command component.
quorlin_test(NAME sim_hook_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/hook_decoder_test.cpp ${CMAKE_CURRENT_LIST_DIR}/hook_component_test.cpp ${CMAKE_CURRENT_LIST_DIR}/sim_world_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/party_world_test.cpp
             LIBS quorlin_sim_hook quorlin_platform_sim quorlin_edition2020 quorlin_edition2023)
