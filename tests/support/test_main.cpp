/*
 * Picks the one registered test that this process runs. File-scope constants call Register before
 * main starts, filling a map from base name to run function; main looks up its own program name
 * there and passes argc and argv on. An unknown name lists the registered ones and returns 2.
 */
#include "test_main.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

namespace {

std::map<std::string, HalvernTest::RunFn>& Tests()
{
    // Built on first use, because registrations in other source files may run before a file-scope
    // map here would exist.
    static std::map<std::string, HalvernTest::RunFn> tests;
    return tests;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name the program was started by: /proc/self/exe names the hard link that was run.
std::string ProgramName(const char* argv0)
{
    char path[4096];
    // readlink adds no terminator, so one byte is kept free for it.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        return BaseName(path);
    }
    return BaseName(argv0 ? argv0 : "");
}

} // namespace

namespace HalvernTest {

bool Register(const char* file, RunFn run)
{
    std::string name = BaseName(file);
    // Only the last suffix goes: "support/tst_face_lib_list.cpp" registers as "tst_face_lib_list".
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    Tests()[name] = run;
    return true;
}

} // namespace HalvernTest

int main(int argc, char** argv)
{
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    const auto test = Tests().find(name);
    if (test != Tests().end())
        return test->second(argc, argv);
    std::fprintf(stderr, "%s holds no test of that name; run one of its tests by its own name:\n",
                 name.c_str());
    for (const auto& entry : Tests())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}
