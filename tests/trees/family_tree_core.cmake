# Tree core tests.
halvern_test(tst_tree_item SOURCES tst_tree_item.cpp LIBS ui_trees)
halvern_test(tst_tree_model SOURCES tst_tree_model.cpp tree_fixture.h LIBS ui_trees)
halvern_test(tst_tree_view SOURCES tst_tree_view.cpp tree_fixture.h LIBS ui_trees)
# Trees read the readings table from res/ beside the program, as the client does.
add_dependencies(tst_tree_model halvern_test_readings)
