# The broadcast screen over a small site of the stand-in.
halvern_test(tst_broadcast_form SOURCES tst_broadcast_form.cpp audio_fixture.h LIBS ui_audio HalvernSvcControl)
set_target_properties(tst_broadcast_form PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/audio)
