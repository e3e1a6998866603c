// A host for the access-control and alarm-host pages, which the main window does not
// create (see page_host.h): the page named on the command line, "alarmhost" (the default)
// or "access".
//   access_pages_host [alarmhost|access]
#include "access_ctrl_form.h"
#include "alarm_host_form.h"
#include "page_host.h"

int main(int argc, char** argv)
{
    return RunPageHost(argc, argv, [](const QStringList& args) {
        const QString name = args.size() > 1 ? args.at(1) : QStringLiteral("alarmhost");
        std::unique_ptr<PageForm> page;
        if (name == QLatin1String("alarmhost")) {
            page = std::make_unique<AlarmHostForm>();
            page->setWindowTitle(QStringLiteral("Alarm Host Page"));
        } else if (name == QLatin1String("access")) {
            page = std::make_unique<AccessCtrlForm>();
            page->setWindowTitle(QStringLiteral("Access Control Page"));
        }
        if (page)
            page->resize(1200, 700);
        return page;
    });
}
