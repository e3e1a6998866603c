# Playback lists: recording files, tags and locked recordings over the stand-in.
foreach(case tst_playback_file_view tst_playback_tags tst_playback_locks)
    halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h LIBS ui_playback HalvernSvcControl)
endforeach()
