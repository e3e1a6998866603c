/*
 * Edits four image values of one channel through paired sliders and text boxes and sends the
 * changes to the library from the thread pool. A slider change reaches SetImageEnhanceInfo, which
 * copies the sliders into the record and the boxes. An edited box goes through SetImageValue to
 * the sliders first, so their range governs both. Send leaves the newest record in the shared
 * Sender, whose task makes the library calls. The signals are disconnected while the defaults are
 * set and before the dialog goes.
 */
#include "image_enhance.h"

#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWheelEvent>

#include "svc_manager.h"
#include "text_fit.h"
#include "ui_image_enhance.h"

// The dialog's sets: the newest record waiting, and whether a pool task sends them.
struct ImageEnhance::Sender {
    // Guards pending, running and next. The channel is set once, before the first task starts, and
    // is read without the lock.
    QMutex mutex;
    CHN_ID chn = -1;
    bool pending = false;
    bool running = false;
    CImageEnhanceInfo next;

    // Runs on the pool: sends until nothing waits.
    static void Run(const std::shared_ptr<Sender>& self)
    {
        for (;;) {
            CImageEnhanceInfo info;
            {
                QMutexLocker lock(&self->mutex);
                if (!self->pending) {
                    // Cleared under the lock that also covers the test of pending: a Send either
                    // finds the task running and is picked up by it, or starts a new one.
                    self->running = false;
                    return;
                }
                info = self->next;
                self->pending = false;
            }
            // Called without the lock, so the GUI thread never waits in Send for the library.
            // Values 10, 20 and 30 set while an earlier call runs lead to one further call, with
            // 30.
            CServiceManager::GetInstance()->SetImageEnhanceInfo(self->chn, info);
        }
    }
};

ImageSlider::ImageSlider(QWidget* parent) : QSlider(parent) { }

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    // The ignored event goes on to the parent, so scrolling over a slider does not change the
    // picture.
    event->ignore();
}

ImageEnhance::ImageEnhance(CHN_ID lChnId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::ImageEnhance), m_lChnId(lChnId), m_sender(std::make_shared<Sender>())
{
    ui->setupUi(this);
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    // The new names come after setupUi, which has already connected the on_ slots by the old ones.
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));
    for (ImageSlider* slider : Sliders())
        slider->setObjectName(QStringLiteral("sliderPublic"));
    ui->btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));

    m_sender->chn = m_lChnId;
    CServiceManager::GetInstance()->GetImageEnhanceInfo(m_lChnId, m_oImageInfo);
    ui->BrightnessSlider->setValue(m_oImageInfo.nBrightness);
    ui->ContrastSlider->setValue(m_oImageInfo.nContrast);
    ui->SaturationSlider->setValue(m_oImageInfo.nSaturation);
    ui->SharpnessSlider->setValue(m_oImageInfo.nSharpness);
    ui->Brightness_value->setText(QString::number(m_oImageInfo.nBrightness));
    ui->Contrast_value->setText(QString::number(m_oImageInfo.nContrast));
    ui->Saturation_value->setText(QString::number(m_oImageInfo.nSaturation));
    ui->Sharpness_value->setText(QString::number(m_oImageInfo.nSharpness));
    for (QLineEdit* box : Boxes()) {
        box->setValidator(new QIntValidator(0, 255, this));
        box->installEventFilter(this);
        // Wide enough for the largest value in the font.
        const int width = LineEditWidthFor(box, QStringLiteral("255"));
        box->setMaximumWidth(qMax(box->maximumWidth(), width));
        box->setMinimumWidth(qMax(box->minimumWidth(), width));
    }
    for (ImageSlider* slider : Sliders()) {
        // valueChanged then comes when the handle is released, so a drag sends one record and not
        // one for each step.
        slider->setTracking(false);
        slider->setFocusPolicy(Qt::NoFocus);
    }
    // Connected only now, so filling the controls with the channel's current values sends nothing.
    Connect(true);
    SetToolTip();
}

ImageEnhance::~ImageEnhance()
{
    // Hiding the dialog later ends a box's editing: nothing may apply any more.
    Connect(false);
    for (QLineEdit* box : Boxes())
        box->removeEventFilter(this);
    // This frees only the pointers to the controls. The controls themselves die later with the
    // base class, so their signals must already be cut off.
    delete ui;
}

QList<ImageSlider*> ImageEnhance::Sliders() const
{
    return {ui->BrightnessSlider, ui->ContrastSlider, ui->SaturationSlider, ui->SharpnessSlider};
}

QList<QLineEdit*> ImageEnhance::Boxes() const
{
    return {ui->Brightness_value, ui->Contrast_value, ui->Saturation_value, ui->Sharpness_value};
}

void ImageEnhance::Connect(bool on)
{
    for (QLineEdit* box : Boxes()) {
        if (on)
            connect(box, &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        else
            disconnect(box, &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
    }
    for (ImageSlider* slider : Sliders()) {
        if (on)
            connect(slider, &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
        else
            disconnect(slider, &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::Send(const CImageEnhanceInfo& info)
{
    // The task holds its own reference, so the Sender outlives the dialog and the last record
    // still goes out after closing.
    std::shared_ptr<Sender> sender = m_sender;
    QMutexLocker lock(&sender->mutex);
    sender->next = info;
    sender->pending = true;
    if (sender->running)
        return;
    sender->running = true;
    QThreadPool::globalInstance()->start([sender]() { Sender::Run(sender); });
}

void ImageEnhance::SetImageEnhanceInfo()
{
    SetToolTip();
    m_oImageInfo.nBrightness = ui->BrightnessSlider->value();
    m_oImageInfo.nContrast = ui->ContrastSlider->value();
    m_oImageInfo.nSaturation = ui->SaturationSlider->value();
    m_oImageInfo.nSharpness = ui->SharpnessSlider->value();
    ui->Brightness_value->setText(QString::number(m_oImageInfo.nBrightness));
    ui->Contrast_value->setText(QString::number(m_oImageInfo.nContrast));
    ui->Saturation_value->setText(QString::number(m_oImageInfo.nSaturation));
    ui->Sharpness_value->setText(QString::number(m_oImageInfo.nSharpness));
    Send(m_oImageInfo);
}

void ImageEnhance::SetImageValue()
{
    // A text that is no number reads as 0; the sliders clamp to 0..255.
    const QList<QLineEdit*> boxes = Boxes();
    const QList<ImageSlider*> sliders = Sliders();
    // All boxes are read before a slider moves, because the first changed slider runs
    // SetImageEnhanceInfo, which rewrites every box from the sliders and would lose the texts not
    // yet read.
    QList<int> values;
    for (QLineEdit* box : boxes)
        values << box->text().toInt(nullptr, 10);
    for (int i = 0; i < sliders.size(); ++i)
        sliders[i]->setValue(values[i]);
    // Needed even if no slider moved: an empty box with its slider at 0 emits no change, and this
    // call writes the 0 back.
    SetImageEnhanceInfo();
}

void ImageEnhance::SetToolTip()
{
    for (ImageSlider* slider : Sliders())
        slider->setToolTip(QString::number(slider->value()));
}

void ImageEnhance::ClearFocus()
{
    for (QLineEdit* box : Boxes())
        box->clearFocus();
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    // Otherwise each slider in turn would send a record with only some of the values reset.
    Connect(false);
    for (ImageSlider* slider : Sliders()) {
        slider->setValue(128);
        slider->setToolTip(QStringLiteral("128"));
    }
    // A fresh record also resets the fields that have no control here.
    m_oImageInfo = CImageEnhanceInfo();
    m_oImageInfo.nBrightness = m_oImageInfo.nContrast = m_oImageInfo.nSaturation = m_oImageInfo.nSharpness = 128;
    for (QLineEdit* box : Boxes())
        box->setText(QStringLiteral("128"));
    Send(m_oImageInfo);
    Connect(true);
}

void ImageEnhance::on_btnClose_clicked()
{
    reject();
}

bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is handled here and consumed, so it neither ends the editing a second time in the
        // box nor reaches the dialog's buttons.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Boxes().contains(qobject_cast<QLineEdit*>(watched))) {
            SetImageValue();
            ClearFocus();
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}
