#include "dev_cloud.h"

#include <QLabel>
#include <QVBoxLayout>

DevCloud::DevCloud(QWidget* parent) : CloudDevicePage(parent)
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    QLabel* label = new QLabel(tr("Cloud Device") + QLatin1Char('\n') + tr("not built yet"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void DevCloud::InstallPage()
{
    CloudPageHook::Install([](QWidget* parent) -> CloudDevicePage* { return new DevCloud(parent); });
}
