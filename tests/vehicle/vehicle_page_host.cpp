// A host for the vehicle page, which the main window does not create (see page_host.h).
//   vehicle_page_host
#include "page_host.h"
#include "vehicle_form.h"

int main(int argc, char** argv)
{
    return RunPageHost(argc, argv, [](const QStringList&) {
        auto page = std::make_unique<VehicleForm>();
        page->setWindowTitle(QStringLiteral("Vehicle Page"));
        page->resize(1500, 900);
        return std::unique_ptr<PageForm>(std::move(page));
    });
}
