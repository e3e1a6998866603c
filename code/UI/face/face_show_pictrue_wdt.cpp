#include "face_show_pictrue_wdt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include "ui_face_show_pictrue_wdt.h"

namespace {

const char* const kPicCellFrameNormal = "#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}";
const char* const kPicCellFrameSelected = "#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}";

QLabel* PicCellLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A caption's value: takes the width the row leaves and shows what does not fit elided,
// the whole text in its tool tip.
class PicCellValueLabel : public QLabel
{
public:
    PicCellValueLabel(const QString& text, QWidget* parent) : QLabel(text, parent), m_text(text)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
        setText(shown);
        setToolTip(shown == m_text ? QString() : m_text);
    }

private:
    QString m_text;
};

}  // namespace

FaceShowPictrueWdt::FaceShowPictrueWdt(int id, bool checkable, QWidget* parent)
    : QWidget(parent), ui(new Ui::FaceShowPictrueWdt), m_id(id)
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(kPicCellFrameNormal));
    if (checkable) {
        m_checkBox = new QCheckBox(this);
        m_checkBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        m_checkBox->move(15, 15);
        m_checkBox->raise();
        connect(m_checkBox, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }
    m_captions = new QGridLayout;
    m_captions->setColumnStretch(1, 1);
    SetPicSize(180, 186);
}

FaceShowPictrueWdt::~FaceShowPictrueWdt()
{
    delete m_checkBox;
    if (!m_captionsPlaced)
        delete m_captions;  // placed, the text column owns it
    delete ui;
}

void FaceShowPictrueWdt::SetPicSize(int width, int height)
{
    m_picSize = QSize(width, height);
    setFixedSize(width + 2, height + 2);
}

void FaceShowPictrueWdt::SetPicture(const QList<QPixmap>& pictures, const QStringList& texts)
{
    for (const QPixmap& picture : pictures) {
        QLabel* label = PicCellLabel(QString(), ui->frame);
        label->setFixedSize(m_picSize);
        label->setPixmap(picture);
        ui->horizontalLayout->addWidget(label);
    }
    for (const QString& text : texts) {
        if (!text.isEmpty())
            ui->verticalLayout->addWidget(PicCellLabel(text, ui->picFrame));
    }
}

void FaceShowPictrueWdt::SetCaptionRow(int row, const QString& caption, const QString& value)
{
    if (!m_captionsPlaced) {
        ui->verticalLayout->addLayout(m_captions);
        m_captionsPlaced = true;
    }
    for (int column = 0; column < 2; ++column) {
        if (QLayoutItem* old = m_captions->itemAtPosition(row, column)) {
            QWidget* w = old->widget();
            m_captions->removeItem(old);
            delete old;
            delete w;
        }
    }
    m_captions->addWidget(PicCellLabel(caption, ui->picFrame), row, 0);
    m_captions->addWidget(new PicCellValueLabel(value, ui->picFrame), row, 1);
}

void FaceShowPictrueWdt::SetAlarmSource(const QString& source)
{
    SetCaptionRow(0, tr("Alarm Source"), source);
}

void FaceShowPictrueWdt::SetAlarmTime(const QString& time)
{
    SetCaptionRow(1, tr("Time"), time);
}

void FaceShowPictrueWdt::SetSelected(bool selected)
{
    setStyleSheet(QLatin1String(selected ? kPicCellFrameSelected : kPicCellFrameNormal));
}
