/*
 * Keeps a paging bar in step with a record total, working on widgets it borrows and does not
 * delete. SetPage only writes the number; Update reads it back from the edit, so it must run after
 * the edit holds the page being shown.
 */
#include "face_record_pager.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

FaceRecordPager::FaceRecordPager(QComboBox* perPage, QLineEdit* pageEdit, QLabel* pageCount, QPushButton* home,
                                 QPushButton* prev, QPushButton* next, QPushButton* last)
    : m_perPage(perPage), m_pageEdit(pageEdit), m_pageCountLabel(pageCount), m_home(home), m_prev(prev), m_next(next),
      m_last(last)
{
}

void FaceRecordPager::HoldInPlace(QWidget* bar)
{
    QLayout* layout = bar ? bar->layout() : nullptr;
    QLayoutItem* first = layout && layout->count() > 0 ? layout->itemAt(0) : nullptr;
    if (QSpacerItem* spacer = first ? first->spacerItem() : nullptr) {
        spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // The layout caches its size hints, so the changed spacer counts only after this.
        layout->invalidate();
    }
}

int FaceRecordPager::PerPage() const
{
    return m_perPage->currentText().toInt();
}

int FaceRecordPager::PageNumber() const
{
    return m_pageEdit->text().toInt();
}

void FaceRecordPager::SetPage(int page) const
{
    const QSignalBlocker block(m_pageEdit);
    m_pageEdit->setText(QString::number(page));
}

void FaceRecordPager::Update(int total)
{
    const int perPage = PerPage();
    // Rounds up: 33 records at 16 a page give (33 + 15) / 16 = 3. A combo without a number yields
    // 0, which must not become the divisor.
    m_pageCount = perPage > 0 ? (total + perPage - 1) / perPage : 0;
    if (m_pageCount == 0)
        m_pageCount = 1;
    m_pageCountLabel->setText(QStringLiteral("/%1").arg(m_pageCount));
    m_shownPage = PageNumber();
    m_home->setEnabled(m_shownPage != 1);
    m_prev->setEnabled(m_shownPage != 1);
    m_next->setEnabled(m_shownPage != m_pageCount);
    m_last->setEnabled(m_shownPage != m_pageCount);
}
