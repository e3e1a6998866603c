/*
 * Builds five face forms once and shows up to two of them as tabs. InitPage sets up the tabs anew
 * from the user's rights, so there are none of these tabs before its first call. OnPageClose stops
 * the live monitoring but leaves the tabs in place. The default attributes are handed to the
 * service before the forms are built and again by each InitPage.
 */
#include "face_form.h"

#include <list>

#include "face_config_form.h"
#include "face_lib_form.h"
#include "face_live_form.h"
#include "face_record_form.h"
#include "face_record_passing.h"
#include "svc_manager.h"
#include "ui_face_form.h"

namespace {

const int kRightLive = 21;
const int kRightPassing = 23;

}  // namespace

FaceForm::FaceForm(QWidget* parent) : PageForm(parent), ui(new Ui::FaceForm)
{
    ui->setupUi(this);
    InitDefaultCustomProperties();
    m_libForm = new FaceLibForm(ui->tabWidget);
    m_configForm = new FaceConfigForm(ui->tabWidget);
    m_liveForm = new FaceLiveForm(ui->tabWidget);
    m_recordForm = new FaceRecordForm(ui->tabWidget);
    m_passingForm = new FaceRecordPassing(ui->tabWidget);
    // Children of the tab widget that are no tab: hidden until a tab shows them.
    for (QWidget* form : {static_cast<QWidget*>(m_libForm), static_cast<QWidget*>(m_configForm),
             static_cast<QWidget*>(m_liveForm), static_cast<QWidget*>(m_recordForm),
             static_cast<QWidget*>(m_passingForm)})
        form->hide();
}

FaceForm::~FaceForm()
{
    // The forms have parents inside the tab widget; deleting one takes it off its parent, so it is
    // not deleted again with the page.
    delete m_libForm;
    delete m_configForm;
    delete m_liveForm;
    delete m_recordForm;
    delete m_passingForm;
    delete ui;
}

void FaceForm::InitDefaultCustomProperties()
{
    const QString names[] = {tr("Attribute1"), tr("Attribute2"), tr("Attribute3"), tr("Attribute4"), tr("Attribute5")};
    std::list<CCustomProperty> props;
    // Ids follow the order of the names: the first gets 1, the fifth gets 5.
    long long id = 1;
    for (const QString& name : names) {
        CCustomProperty prop;
        prop.lId = id++;
        prop.strName = name.toUtf8().toStdString();
        props.push_back(prop);
    }
    CServiceManager::GetInstance()->InitCustomProperty(props);
}

void FaceForm::InitPage()
{
    // removeTab does not delete the form, so the same one can be added again below. The remaining
    // tabs move down, hence index 0 each time.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    InitDefaultCustomProperties();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool live = svc->SessionQueryUserPermission(kRightLive) != 0;
    const bool passing = svc->SessionQueryUserPermission(kRightPassing) != 0;
    m_libForm->hide();
    m_configForm->hide();
    if (live) {
        m_liveForm->show();
        m_liveForm->ResetData();
        ui->tabWidget->addTab(m_liveForm, tr("Realtime Monitoring"));
    } else {
        m_liveForm->hide();
    }
    m_recordForm->hide();
    if (passing) {
        m_passingForm->show();
        m_passingForm->ResetData();
        ui->tabWidget->addTab(m_passingForm, tr("Pass-Thru Records"));
    } else {
        m_passingForm->hide();
    }
    // With right 23 alone, index 0 is the pass-through tab; with neither right there is no tab and
    // this has no effect.
    ui->tabWidget->setCurrentIndex(0);
}

void FaceForm::OnPageClose()
{
    m_liveForm->StopMonitor();
}
