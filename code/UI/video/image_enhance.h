#pragma once
// "Video Settings": brightness, contrast, saturation and sharpness of one channel,
// 0 to 255 each. Read once when the dialog opens; every change sends all four values
// at once. The sets run off the GUI thread on the global pool, one after another in
// the order made, and a set still waiting is replaced by a newer one, so the camera
// ends with the values shown. Sets still running when the dialog closes finish.

#include <QSlider>
#include <memory>

#include "dialog_ex.h"
#include "svc_player.h"

namespace Ui {
class ImageEnhance;
}

class QLineEdit;
class QWheelEvent;

// A slider that the mouse wheel never moves.
class ImageSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ImageSlider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class ImageEnhance : public DialogEx
{
    Q_OBJECT
public:
    ImageEnhance(CHN_ID lChnId, QWidget* parent);
    ~ImageEnhance() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::ImageEnhance* GetForm() const { return ui; }

signals:
    void BtnBecomeTure();

public slots:
    void SetImageEnhanceInfo();
    void SetImageValue();
    void SetToolTip();
    void ClearFocus();

private slots:
    void on_btndefaultvalue_clicked();
    void on_btnClose_clicked();

private:
    struct Sender;

    void Connect(bool on);
    void Send(const CImageEnhanceInfo& info);
    QList<ImageSlider*> Sliders() const;
    QList<QLineEdit*> Boxes() const;

    Ui::ImageEnhance* ui;
    CHN_ID m_lChnId;
    CImageEnhanceInfo m_oImageInfo;
    std::shared_ptr<Sender> m_sender;
};
