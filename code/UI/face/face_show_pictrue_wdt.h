#pragma once
// One cell of a picture grid: a white framed box with pictures, text lines under them
// and, for the pass-through records, the "Alarm Source" and "Time" rows (each value beside
// its caption, or under it where the cell's width cannot hold both). It carries the
// page's id (a member id or a record id's low 32 bits) and, when made checkable, a check
// box in its top-left corner. Its size is fixed at picture size + 2 pixels each way:
//   auto* cell = new FaceShowPictrueWdt(id, false, grid);
//   cell->SetPicSize(220, 270);               // before SetPicture
//   cell->SetPicture({pixmap}, QStringList());

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace Ui {
class FaceShowPictrueWdt;
}
class QCheckBox;
class QLabel;
class QGridLayout;

class FaceShowPictrueWdt : public QWidget
{
    Q_OBJECT
public:
    FaceShowPictrueWdt(int id, bool checkable, QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    // Sets the picture labels' size and fixes the cell at width + 2 by height + 2.
    void SetPicSize(int width, int height);
    // Appends one label per pixmap to the picture row and one per non-empty text to the
    // text column.
    void SetPicture(const QList<QPixmap>& pictures, const QStringList& texts);
    // Replaces the index-th picture (one decoded later); no other change.
    void SetPictureAt(int index, const QPixmap& picture);
    // A cell used again for another record: its id and its text lines (one label per
    // non-empty text, as SetPicture makes them), reusing the labels it has.
    void SetId(int id) { m_id = id; }
    void SetTexts(const QStringList& texts);
    void SetAlarmSource(const QString& source);
    void SetAlarmTime(const QString& time);
    // The frame turns orange while selected, grey otherwise.
    void SetSelected(bool selected);

    int GetId() const { return m_id; }
    // Null for a cell made without check box. Setting it by program emits nothing.
    QCheckBox* GetCheckBox() const { return m_checkBox; }
    QSize GetPicSize() const { return m_picSize; }

signals:
    // The operator clicked the check box.
    void checkStateChanged();

private:
    void SetCaptionRow(int row, const QString& caption, const QString& value);
    void PlaceCaptions();

    Ui::FaceShowPictrueWdt* ui = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QGridLayout* m_captions = nullptr;
    bool m_captionsPlaced = false;
    // Each caption row's caption and value labels, by row.
    QList<QPair<QWidget*, QWidget*>> m_captionRows;
    QList<QLabel*> m_pictures;
    QList<QLabel*> m_texts;
    bool m_selected = false;
    int m_id = 0;
    QSize m_picSize;
};
