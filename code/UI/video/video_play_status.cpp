/*
 * Keeps one flag for each reason to show a mark and turns them into a small widget whose width
 * follows from the marks shown. The setters store their flag and lead to UpdateMarks, which alone
 * places the marks, runs their movies and sets the width. Changes of size or visibility are
 * signalled outwards, so that the covered corner can be reported again.
 */
#include "video_play_status.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>

#include "ui_video_play_status.h"

namespace {
const int kCell = 16;
}

VideoPlayStatus::VideoPlayStatus(QWidget* parent) : QWidget(parent), ui(new Ui::VideoPlayStatus)
{
    ui->setupUi(this);
    ui->labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    // The pane finds the button by this name to connect its click, so renaming it would leave the
    // button without effect.
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    setObjectName(QStringLiteral("VideoFrame"));
    closeVisible = false;
    localRecording = false;
    centralRecording = false;
    paused = false;
    instantPlayback = false;
    intercom = false;
    hide();
    ui->labelInstant->hide();
    ui->labelPauseing->hide();
    ui->labelRecStatus->hide();
    ui->labelIntercom->hide();
    ui->btnClose->hide();
    // The movies have no parent, so the destructor deletes them.
    pausingMovie = new QMovie(QStringLiteral(":/pic/gif/pausing.gif"));
    recordingMovie = new QMovie(QStringLiteral(":/pic/gif/recording.gif"));
    intercomMovie = new QMovie(QStringLiteral(":/pic/gif/intercom.gif"));
    ui->labelPauseing->setMovie(pausingMovie);
    ui->labelRecStatus->setMovie(recordingMovie);
    ui->labelIntercom->setMovie(intercomMovie);
    // A movie runs only while its mark shows (UpdateMarks).
    // No translucent background: under X such a child over the native video window
    // shows stale pixels instead of its marks.
}

VideoPlayStatus::~VideoPlayStatus()
{
    // The labels drop their movies first: a label repaints from its movie while it dies.
    ui->labelPauseing->setMovie(nullptr);
    ui->labelRecStatus->setMovie(nullptr);
    ui->labelIntercom->setMovie(nullptr);
    delete recordingMovie;
    delete pausingMovie;
    delete intercomMovie;
    delete ui;
}

void VideoPlayStatus::SetRecordingMark(bool on)
{
    localRecording = on;
    UpdateMarks();
}

void VideoPlayStatus::SetCentralRecordingMark(bool on)
{
    centralRecording = on;
    UpdateMarks();
}

void VideoPlayStatus::SetPausedMark(bool on)
{
    paused = on;
    UpdateMarks();
}

void VideoPlayStatus::SetInstantPlaybackMark(bool on)
{
    instantPlayback = on;
    UpdateMarks();
}

void VideoPlayStatus::SetIntercomMark(bool on)
{
    intercom = on;
    UpdateMarks();
}

void VideoPlayStatus::SetCloseVisible(bool visible)
{
    closeVisible = visible;
    OnTimeOut();
}

void VideoPlayStatus::UpdateMarks()
{
    int count = 0;
    // Shows or hides one mark, keeps its movie in step and counts it. A movie already running is
    // left alone, so an update caused by another mark does not disturb it.
    auto place = [&count](QWidget* mark, bool wanted, QMovie* movie = nullptr) {
        mark->setVisible(wanted);
        if (movie && wanted && movie->state() != QMovie::Running)
            movie->start();
        else if (movie && !wanted)
            movie->stop();
        if (wanted)
            ++count;
    };
    // Local and central recording share one mark: both together still take one cell.
    place(ui->labelRecStatus, localRecording || centralRecording, recordingMovie);
    place(ui->labelPauseing, paused, pausingMovie);
    place(ui->btnClose, closeVisible);
    place(ui->labelInstant, instantPlayback);
    place(ui->labelIntercom, intercom, intercomMovie);
    // Recording, paused and the close button together give 3 cells, that is 48 pixels. With no
    // marks the width shrinks to 1.
    if (count > 0) {
        show();
        resize(count * kCell, height());
    } else {
        hide();
        resize(1, height());
    }
    update();
    emit size_changed();
}

void VideoPlayStatus::OnTimeOut()
{
    if (closeVisible) {
        ui->btnClose->show();
        show();
    } else if (localRecording || centralRecording || paused || instantPlayback || intercom) {
        ui->btnClose->hide();
        show();
    } else {
        hide();
    }
    // Settles the final visibility and width from the same flags.
    UpdateMarks();
}

void VideoPlayStatus::enterEvent(QEvent* event)
{
    // Without a cursor of its own the overlay would inherit the one the pane sets for PTZ.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayStatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizing, showing and hiding each change the corner the overlay covers, so all three send
    // this signal.
    emit setCtrlPanel();
}

void VideoPlayStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit setCtrlPanel();
}
