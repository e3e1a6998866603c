#pragma once
// The face library page: the libraries of one kind with the custom attributes on the
// left, one page of the chosen library's members on the right, as the member table or as
// a grid of photos, with paging, Delete, Import and the import template. It re-queries
// only on the service's member event (group 19, type 81) or a library event naming no
// library (type 79, w1 0), keeping the ticks of the members still listed, and rebuilds the
// attribute columns on type 80. The page's own writes clear its ticks. Also the texts every face form shows for the codes of the face
// records (translation context "FaceLibForm"):
//   FaceLibForm::GetLibTypeText(lib.nType);   // "Blacklist"

#include <QButtonGroup>
#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWidget>

#include "svc_face.h"
#include "svc_manager.h"

class FaceLibMemeberModel;

namespace Ui {
class FaceLibForm;
}

class FaceLibForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    // "Male" or "Female".
    static QString GetGenderText(bool male);
    // A library kind; an empty text (and a level-3 log line) for another value.
    static QString GetLibTypeText(int type);
    // An identity document kind; "Other" (and a level-3 log line) for another value.
    static QString GetIdTypeText(int type);
    // The header of a column (0 to 8) of the member import file; an empty text (and a
    // level-3 log line) for another column.
    static QString GetTemplateColName(int col);

    // Shows the libraries of a kind (0 blacklist, 1 whitelist) with no library chosen.
    void SetLibType(int type);
    // The member list in the current view.
    void ShowMembers();
    // Fetches the page the page box names for the shown library.
    void QueryPage();
    // Page count, current page and the four paging buttons from the total and the box.
    void UpdatePageState();
    void FillPicTable();
    // Attribute headers and column visibility from the service's five attributes.
    void RefreshCustomColumns();
    // The state right after construction.
    void ResetForm();

    // Library thread: keeps events 80, 81 and 79 naming no library.
    void Update(CEventBean* event) override;

    int LibId() const { return m_nLibId; }
    int LibType() const { return m_nLibType; }
    int Total() const { return m_nTotal; }
    int PageCount() const { return m_nPageCount; }
    int CurrentPage() const { return m_nCurPage; }
    bool RefreshDeferred() const { return m_bRefreshLater; }
    const QList<CFaceInfo*>& Members() const { return m_members; }
    FaceLibMemeberModel* Model() const { return m_pModel; }

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void OnQueryLib(int libId);
    void on_oBlackBtn_clicked();
    void on_oWhiteBtn_clicked();
    void on_btnPic_clicked();
    void on_btnTable_clicked();
    void on_perPageNumberCombo_activated(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void OnCurrentPageChanged();
    void on_btnDel_clicked();
    void OnDelMember(int row);
    void OnEditMember(int row);
    void on_btnImport_clicked();
    // Asks for a file name and writes the member import template: the header line alone.
    void on_btnDownload_clicked();
    void OnRefreshLater(bool later, bool refresh);
    void OnoTitleclicked(bool checked);
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void OnCheckAll(int column);
    void mouseEnterEncView(const QModelIndex& index);

private:
    // Page 1 of the shown library again, the ticks of the members still listed kept.
    void ReloadKeepingTicks();
    void ClearTicks();
    // Fetches one page from start; on success replaces the member list and shows it.
    void FetchPage(int start);
    int PerPage() const;
    int PageBoxNumber() const;
    void SetPageBox(int page);
    void ClearMembers();
    // Message box and true when a monitoring task uses the shown library.
    bool LibInUse();
    static void FreeEvent(CEventBean* event);

    Ui::FaceLibForm* ui;
    QButtonGroup* m_pTypeGroup;
    FaceLibMemeberModel* m_pModel = nullptr;
    QList<CFaceInfo*> m_members;
    bool m_bRefreshLater = false;
    int m_nTotal = 0;
    int m_nPageCount = 1;
    int m_nCurPage = 1;
    int m_nLibId = -1;
    int m_nLibType = 0;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
};
