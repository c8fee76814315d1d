# The tree itself: the layers hold (the check, and the check on trees with
# planted violations), docs/ARCHITECTURE.md maps src/ (likewise), and every
# C++ file is formatted as .clang-format asks.
add_test(NAME tree_layers COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layers)
add_test(NAME tree_layers_selftest COMMAND bash ${TESTS_DIR}/tree/check_layers_selftest.sh)
add_test(NAME tree_map COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-map)
add_test(NAME tree_map_selftest COMMAND bash ${TESTS_DIR}/tree/check_map_selftest.sh)
add_test(NAME tree_format COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/format --check)
set_tests_properties(tree_layers tree_layers_selftest tree_map tree_map_selftest tree_format PROPERTIES
  LABELS tree TIMEOUT 120)
