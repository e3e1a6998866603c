/*
 * Takes over file URLs from QDesktopServices and starts one xdg-open process for each. The process
 * outlives the call to open and is freed by the signal that ends it.
 */
#include "system_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "pop_info.h"

SystemOpener::SystemOpener(QObject* parent) : QObject(parent)
{
    // Qt calls the slot by name, so open must stay a slot taking a QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

SystemOpener::~SystemOpener()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void SystemOpener::open(const QUrl& url)
{
    auto* process = new QProcess(this);
    const auto failed = [] { PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Failed to open."))); };
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError error) {
        // A process that failed to start never emits finished. A crash does, and is reported
        // there, so the message appears once.
        if (error != QProcess::FailedToStart)
            return;
        failed();
        process->deleteLater();
    });
    // xdg-open ends with a non-zero code when no program takes the file.
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [process, failed](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0)
                failed();
            process->deleteLater();
        });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QStringLiteral("xdg-open"), {url.toLocalFile()});
}
