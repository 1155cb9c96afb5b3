# The outward actions as the window's buttons and label reach them. The link and no-printer suite runs
# with the other window tests, no print scheduler reachable; the printout suite needs the spooler
# (label print, scripts/test.d/50-print.sh).
blockcalc_ui_test(formcalc_outward_test ${CMAKE_CURRENT_LIST_DIR}/formcalc_outward_test.cpp)
blockcalc_add_version_resource(formcalc_outward_test)
target_compile_definitions(formcalc_outward_test PRIVATE BLOCKCALC_SITE_HOST="${BLOCKCALC_SITE_HOST}")
set_tests_properties(formcalc_outward_test PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock")

add_executable(formcalc_print_test ${CMAKE_CURRENT_LIST_DIR}/formcalc_print_test.cpp)
target_link_libraries(formcalc_print_test PRIVATE ui_test_fixture)
add_test(NAME print.window COMMAND formcalc_print_test)
set_tests_properties(print.window PROPERTIES LABELS print ENVIRONMENT QT_QPA_PLATFORM=offscreen)
