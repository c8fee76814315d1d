# The pick session and its loupe, driven through a grab of the test's own.
tintora_add_test(NAME tst_picksession LABEL widgets SOURCES ${TESTS_DIR}/widgets/picker/tst_picksession.cpp
  ${TESTS_DIR}/widgets/picker/FakePointerGrab.h LIBS tintora_picker)
# The same at the fractional and the double scale: whole device pixels per
# screen pixel, the loupe beside the pointer.
foreach(scale 1.25 2)
  add_test(NAME tst_picksession_${scale}x COMMAND tst_picksession)
  set_tests_properties(tst_picksession_${scale}x PROPERTIES LABELS widgets TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endforeach()
