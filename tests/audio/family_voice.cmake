# The stand-in's voice observers and the audio page's routing of the voice state.
foreach(case tst_audio_sim_voice)
    halvern_test(${case} SOURCES ${case}.cpp audio_fixture.h LIBS ui_audio HalvernSvcControl)
endforeach()
