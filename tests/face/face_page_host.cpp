// A host for the face page, which the main window does not create (see page_host.h).
//   face_page_host
#include "face_form.h"
#include "page_host.h"

int main(int argc, char** argv)
{
    return RunPageHost(argc, argv, [](const QStringList&) {
        // No page number of the main window's table: the page keeps TAB_PAGE_COUNT.
        auto page = std::make_unique<FaceForm>();
        page->setWindowTitle(QStringLiteral("Face Page"));
        page->resize(1400, 850);
        return std::unique_ptr<PageForm>(std::move(page));
    });
}
