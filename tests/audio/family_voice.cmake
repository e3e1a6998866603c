# The stand-in's voice observers and the audio page's routing of the voice state.
foreach(case tst_audio_sim_voice tst_audio_form)
    halvern_test(${case} SOURCES ${case}.cpp audio_fixture.h LIBS ui_audio HalvernSvcControl)
    set_target_properties(${case} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/audio)
endforeach()
