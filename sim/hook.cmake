# The hook-command component of the simulated client (decoder, command log, reactions).
add_library(quorlin_sim_hook STATIC ${CMAKE_CURRENT_LIST_DIR}/hook_decoder.cpp ${CMAKE_CURRENT_LIST_DIR}/hook_component.cpp
    ${CMAKE_CURRENT_LIST_DIR}/party_world.cpp)
target_link_libraries(quorlin_sim_hook PUBLIC quorlin_gameaccess quorlin_core quorlin_sim)
