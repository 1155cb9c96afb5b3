# The block, window and door lists driven item by item, against the catalogue's texts.
blockcalc_ui_test(formcalc_catalogue_test ${CMAKE_CURRENT_LIST_DIR}/formcalc_catalogue_test.cpp)
