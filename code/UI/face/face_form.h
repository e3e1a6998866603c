#pragma once
// The face page: live monitoring ("Realtime Monitoring", right 21) and the pass-through
// records ("Pass-Thru Records", right 23) as tabs; the library page, the monitoring task
// list and the alarm records page are built as hidden children and never get a tab.
// The main window makes no face page; a host builds it and calls the page operations.

#include "page_form.h"

namespace Ui {
class FaceForm;
}

class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;

class FaceForm : public PageForm
{
    Q_OBJECT
public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void InitPage() override;
    void OnPageClose() override;

    // Hands the five default custom attributes to the library; its answer is not used.
    void InitDefaultCustomProperties();

    Ui::FaceForm* Form() const { return ui; }
    FaceLibForm* LibForm() const { return m_libForm; }
    FaceConfigForm* ConfigForm() const { return m_configForm; }
    FaceLiveForm* LiveForm() const { return m_liveForm; }
    FaceRecordForm* RecordForm() const { return m_recordForm; }
    FaceRecordPassing* PassingForm() const { return m_passingForm; }

private:
    Ui::FaceForm* ui = nullptr;
    FaceLibForm* m_libForm = nullptr;
    FaceConfigForm* m_configForm = nullptr;
    FaceLiveForm* m_liveForm = nullptr;
    FaceRecordForm* m_recordForm = nullptr;
    FaceRecordPassing* m_passingForm = nullptr;
};
