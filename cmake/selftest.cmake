# The self-test's modes as CTest entries, run by `make test` and CI: each starts the client as a
# child process through the driver of tests/selftest/ and checks its exit code, lines, pictures
# and the player's untouched files against tests/selftest/<name>.expect.
#   quil_selftest_mode(<name> [<user args>...] [PLATFORM <platform args>...])
# The user arguments (the mode options) follow a literal "--"; the platform's own default to
# "--selftest". "{shots}" in an argument is a fresh screenshot folder.
add_executable(quil_selftest_driver ${CMAKE_SOURCE_DIR}/tests/selftest/driver.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/quil_game_server.cpp ${CMAKE_SOURCE_DIR}/tests/support/ws_test_server.cpp)
target_include_directories(quil_selftest_driver PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(quil_selftest_driver PRIVATE quil_engine Boost::boost OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
add_dependencies(quil_selftest_driver quil quil_resources)

function(quil_selftest_mode name)
  cmake_parse_arguments(PARSE_ARGV 1 MODE "" "" "PLATFORM")
  if(NOT MODE_PLATFORM)
    set(MODE_PLATFORM --selftest)
  endif()
  set(user_args)
  if(MODE_UNPARSED_ARGUMENTS)
    set(user_args -- ${MODE_UNPARSED_ARGUMENTS})
  endif()
  add_test(NAME selftest_${name}
    COMMAND quil_selftest_driver $<TARGET_FILE:quil> ${CMAKE_SOURCE_DIR}/tests/selftest/${name}.expect
      ${MODE_PLATFORM} ${user_args})
endfunction()

# The full run, without pictures and with them; it never reaches the game server it is given.
quil_selftest_mode(full PLATFORM --selftest --server={server})
quil_selftest_mode(full_screenshots PLATFORM --screenshot={shots} --server={server})
set_tests_properties(selftest_full selftest_full_screenshots PROPERTIES TIMEOUT 960)  # their expect files' 900 s
# Never with a real account: refused before anything is built or connected.
quil_selftest_mode(autologin_refused PLATFORM --selftest --autologin=u:p)
# Single-check modes of the interface and the world, each with a screenshot folder.
quil_selftest_mode(vip_skins --vip-skins-only PLATFORM --screenshot={shots})
quil_selftest_mode(skill_pages --skill-pages-only PLATFORM --screenshot={shots} --user-dir={user})
quil_selftest_mode(login --login-only PLATFORM --screenshot={shots})
quil_selftest_mode(login_seeded --login-only PLATFORM --selftest --user-dir={user})
quil_selftest_mode(login_fresh --login-only PLATFORM --selftest --user-dir={user})
quil_selftest_mode(hub --hub-only PLATFORM --screenshot={shots})
quil_selftest_mode(dialogue --dialogue-only PLATFORM --screenshot={shots})
quil_selftest_mode(ambient --ambient-only PLATFORM --screenshot={shots})
# The bag's popup and enhancement glows, the cooldown veils, the minimap and its marquee.
quil_selftest_mode(bag --bag-only PLATFORM --screenshot={shots})
quil_selftest_mode(cooldown --cooldown-only PLATFORM --screenshot={shots})
quil_selftest_mode(minimap --minimap-only PLATFORM --screenshot={shots} --user-dir={user})
# The signature effects of the bow and the sword, one skill each, and the tribulation's storm sky.
foreach(mode loi_dieu tinh_ha tien_tran thien_vu lien_chau truy_phong kinh_hong kiem_ha kiem_tran
             trib_cloud)
  string(REPLACE "_" "-" flag ${mode})
  quil_selftest_mode(${mode} --${flag}-only PLATFORM --screenshot={shots})
endforeach()
quil_selftest_mode(thanh_long --thanh-long-only PLATFORM --screenshot={shots})
set_tests_properties(selftest_loi_dieu PROPERTIES TIMEOUT 600)  # its expect file's own timeout, 540 s
