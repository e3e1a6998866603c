/*
 * Switches the caption between two style sheets as the pointer enters and leaves, and reports a
 * mouse press of whichever button by a signal.
 */
#include "map_pic_add.h"

#include "ui_map_pic_add.h"

namespace {
const char* const kPicAddCaptionStyle = "color: #93a0b1;";
const char* const kPicAddCaptionHover = "color:#62a8f6;";
} // namespace

MapPicAdd::MapPicAdd(QWidget* parent) : QWidget(parent), ui(new Ui::MapPicAdd)
{
    ui->setupUi(this);
    ui->framePic->setObjectName(QStringLiteral("framePic"));
    // The same resting style that leaveEvent restores.
    ui->label->setStyleSheet(QLatin1String(kPicAddCaptionStyle));
}

MapPicAdd::~MapPicAdd()
{
    delete ui;
}

void MapPicAdd::SetText(const QString& text)
{
    ui->label->setText(text);
}

QString MapPicAdd::Text() const
{
    return ui->label->text();
}

QString MapPicAdd::CaptionStyle() const
{
    return ui->label->styleSheet();
}

void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    // Directly connected slots run before QWidget sees the press. QWidget leaves it unaccepted;
    // MapPicManage listens to its list's itemClicked, not to this signal.
    emit pressAddPic();
    QWidget::mousePressEvent(event);
}

void MapPicAdd::enterEvent(QEvent* event)
{
    ui->label->setStyleSheet(QLatin1String(kPicAddCaptionHover));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    ui->label->setStyleSheet(QLatin1String(kPicAddCaptionStyle));
    QWidget::leaveEvent(event);
}
