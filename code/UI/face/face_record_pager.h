#pragma once
// The paging bar of the face alarm record tabs: per-page combo, page edit, page count
// label and the four navigation buttons. Counts pages from the total and enables the
// buttons; the tab does the fetching.

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class FaceRecordPager
{
public:
    FaceRecordPager() = default;
    FaceRecordPager(QComboBox* perPage, QLineEdit* pageEdit, QLabel* pageCount, QPushButton* home, QPushButton* prev,
                    QPushButton* next, QPushButton* last);

    // The combo's "16", "24" or "32".
    int PerPage() const;
    // The number in the page edit; 0 when it holds none.
    int PageNumber() const;
    // Writes the page edit without its signals.
    void SetPage(int page) const;
    // Page count from the total (at least 1), "/N" label, the shown page read back from the
    // edit and the buttons enabled around it.
    void Update(int total);

    // Starts the paging bar at its left edge instead of centring it, so the buttons keep
    // their place when the detail panel beside the grid opens or closes.
    static void HoldInPlace(QWidget* bar);

    int PageCount() const { return m_pageCount; }
    int ShownPage() const { return m_shownPage; }

private:
    QComboBox* m_perPage = nullptr;
    QLineEdit* m_pageEdit = nullptr;
    QLabel* m_pageCountLabel = nullptr;
    QPushButton* m_home = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    int m_pageCount = 1;
    int m_shownPage = 1;
};
