# The window on a screen of device pixel ratio 2.
blockcalc_ui_test(formcalc_scale_test ${CMAKE_CURRENT_LIST_DIR}/formcalc_scale_test.cpp)
set_tests_properties(formcalc_scale_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
