// Opens FFmpeg's libraries at the media engine's first call and finds its functions.
#define HALVERN_FFMPEG_LOADER
#include "media_ffmpeg.h"

#include <QByteArray>
#include <QtGlobal>
#include <dlfcn.h>
#include <libavutil/version.h>
#include <libswscale/version.h>

namespace {

// Each by its major version, the one this engine was compiled against.
QByteArray LibraryName(const char* base, int major)
{
    return QByteArray(base) + ".so." + QByteArray::number(major);
}

void* OpenLibrary(const QByteArray& name)
{
    void* handle = dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        qFatal("The media engine cannot open %s: %s", name.constData(), dlerror());
    return handle;
}

} // namespace

const MediaFfmpegApi& MediaFfmpeg()
{
    static const MediaFfmpegApi api = [] {
        // Dependencies first, so that each opens with its own already mapped.
        void* const libraries[] = {
            OpenLibrary(LibraryName("libavutil", LIBAVUTIL_VERSION_MAJOR)),
            OpenLibrary(LibraryName("libswscale", LIBSWSCALE_VERSION_MAJOR)),
            OpenLibrary(LibraryName("libavcodec", LIBAVCODEC_VERSION_MAJOR)),
            OpenLibrary(LibraryName("libavformat", LIBAVFORMAT_VERSION_MAJOR)),
        };
        auto find = [&libraries](const char* name) {
            for (void* library : libraries) {
                if (void* symbol = dlsym(library, name))
                    return symbol;
            }
            qFatal("The media engine cannot find %s in FFmpeg's libraries", name);
            return static_cast<void*>(nullptr);
        };
        MediaFfmpegApi table;
#define HALVERN_FFMPEG_FIND(name) table.name = reinterpret_cast<decltype(table.name)>(find(#name));
        HALVERN_FFMPEG_FUNCTIONS(HALVERN_FFMPEG_FIND)
#undef HALVERN_FFMPEG_FIND
        return table;
    }();
    return api;
}
