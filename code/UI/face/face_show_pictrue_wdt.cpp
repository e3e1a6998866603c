#include "face_show_pictrue_wdt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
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

// A picture of the cell: asks for the picture size, and where the cell leaves it less
// room shows the whole picture scaled down (aspect kept) instead of cutting it off.
class PicCellPictureLabel : public QLabel
{
public:
    PicCellPictureLabel(const QSize& size, QWidget* parent) : QLabel(parent), m_size(size)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setMaximumSize(size);
    }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return QSize(16, 16); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap picture = pixmap(Qt::ReturnByValue);
        const QRect room = contentsRect();
        if (picture.isNull() || (picture.width() <= room.width() && picture.height() <= room.height())) {
            QLabel::paintEvent(event);
            return;
        }
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.drawPixmap(QRect(room.topLeft(), picture.size().scaled(room.size(), Qt::KeepAspectRatio)), picture);
    }

private:
    QSize m_size;
};

// A text under the pictures: the cell's width is fixed, so a text wider than that takes a
// second line (the pictures give up the height) instead of being cut.
QLabel* PicCellTextLabel(const QString& text, QWidget* parent)
{
    QLabel* label = PicCellLabel(text, parent);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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

    // The whole text's width on one line, with the label's frame and margins.
    int WholeWidth() const
    {
        ensurePolished();
        return fontMetrics().horizontalAdvance(m_text) + width() - contentsRect().width();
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
        QLabel* label = new PicCellPictureLabel(m_picSize, ui->frame);
        label->setPixmap(picture);
        ui->horizontalLayout->addWidget(label);
        m_pictures.append(label);
    }
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            QLabel* label = PicCellTextLabel(text, ui->picFrame);
            ui->verticalLayout->addWidget(label);
            m_texts.append(label);
        }
    }
}

void FaceShowPictrueWdt::SetTexts(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts)
        if (!text.isEmpty())
            shown << text;
    while (m_texts.size() > shown.size())
        delete m_texts.takeLast();
    for (int i = 0; i < shown.size(); ++i) {
        if (i < m_texts.size()) {
            m_texts.at(i)->setText(shown.at(i));
            continue;
        }
        QLabel* label = PicCellTextLabel(shown.at(i), ui->picFrame);
        // After the last text, before any caption rows.
        ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(m_texts.isEmpty() ? nullptr : m_texts.last()) + 1, label);
        m_texts.append(label);
    }
}

void FaceShowPictrueWdt::SetPictureAt(int index, const QPixmap& picture)
{
    if (index >= 0 && index < m_pictures.size())
        m_pictures.at(index)->setPixmap(picture);
}

void FaceShowPictrueWdt::SetCaptionRow(int row, const QString& caption, const QString& value)
{
    if (!m_captionsPlaced) {
        ui->verticalLayout->addLayout(m_captions);
        m_captionsPlaced = true;
    }
    while (m_captionRows.size() <= row)
        m_captionRows.append({nullptr, nullptr});
    QPair<QWidget*, QWidget*>& labels = m_captionRows[row];
    for (QWidget* old : {labels.first, labels.second}) {
        if (old) {
            m_captions->removeWidget(old);
            delete old;
        }
    }
    labels = {PicCellLabel(caption, ui->picFrame), new PicCellValueLabel(value, ui->picFrame)};
    PlaceCaptions();
}

// Each value beside its caption (row r, columns 0 and 1) while every row fits the cell's
// width; otherwise each value on its own line under its caption, where it has the whole width.
void FaceShowPictrueWdt::PlaceCaptions()
{
    ui->picFrame->ensurePolished();
    const QMargins margins = ui->verticalLayout_3->contentsMargins();
    const int room = width() - margins.left() - margins.right() - 2 * ui->picFrame->frameWidth();
    int captionWidth = 0;
    int valueWidth = 0;
    for (const auto& labels : m_captionRows) {
        if (!labels.first)
            continue;
        captionWidth = qMax(captionWidth, labels.first->sizeHint().width());
        valueWidth = qMax(valueWidth, static_cast<PicCellValueLabel*>(labels.second)->WholeWidth());
    }
    const bool beside = captionWidth + qMax(0, m_captions->horizontalSpacing()) + valueWidth <= room;
    // Under its caption a value keeps close to it; the pictures give up the lines' height.
    m_captions->setVerticalSpacing(beside ? -1 : 2);
    for (int row = 0; row < m_captionRows.size(); ++row) {
        const QPair<QWidget*, QWidget*>& labels = m_captionRows.at(row);
        if (!labels.first)
            continue;
        m_captions->removeWidget(labels.first);
        m_captions->removeWidget(labels.second);
        if (beside) {
            m_captions->addWidget(labels.first, row, 0);
            m_captions->addWidget(labels.second, row, 1);
        } else {
            m_captions->addWidget(labels.first, 2 * row, 0, 1, 2);
            m_captions->addWidget(labels.second, 2 * row + 1, 0, 1, 2);
        }
    }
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
    // A new style sheet polishes the whole cell again.
    if (selected == m_selected)
        return;
    m_selected = selected;
    setStyleSheet(QLatin1String(selected ? kPicCellFrameSelected : kPicCellFrameNormal));
}
