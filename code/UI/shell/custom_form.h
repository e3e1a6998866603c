#pragma once
// The home page: one button per module the user may use, large ones in the Common
// area (four to a row, at most eight brought in by a drop) and small ones in the
// Basic area (one row). The arrangement is kept per server and user in "config.ini"
// of the data folder.

#include <QList>
#include <QPoint>
#include <QString>

#include "module_btn.h"
#include "page_form.h"

class DropFrame;
class IconBtn;
class QButtonGroup;
class QGridLayout;
class QLayoutItem;

namespace Ui {
class CustomForm;
}

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);
    ~CustomForm() override;

    // Replaces both lists by a user's stored arrangement (not laid out); the group is the
    // user's in "config.ini", empty for the logged-in user's.
    void LoadBtnConfig(const QString& group = QString());
    // Writes both lists into a user's group (empty: the logged-in user's).
    void SaveBtnConfig(const QString& group = QString());
    // Lays the buttons out from the two lists.
    void InitPage() override;
    void RefreshBtnLayout();

    const QList<PAGE_BTN_E>& CommonList() const { return m_commonList; }
    const QList<PAGE_BTN_E>& BaseList() const { return m_baseList; }
    QButtonGroup* ModuleGroup() const { return m_moduleGroup; }
    QButtonGroup* IconGroup() const { return m_iconGroup; }
    ModuleBtn* GetModuleBtn(int module) const { return m_moduleBtns[module]; }
    IconBtn* GetIconBtn(int module) const { return m_iconBtns[module]; }
    DropFrame* CommonArea() const;
    DropFrame* BaseArea() const;
    QGridLayout* CommonGrid() const;
    QGridLayout* BaseGrid() const;

    // Reads a stored list: "_"-joined numbers; pieces above 15, below 1 or not numbers
    // are dropped, as are numbers already in list or in other.
    static QList<PAGE_BTN_E> ParseList(const QString& text, const QList<PAGE_BTN_E>& other);
    static QString JoinList(const QList<PAGE_BTN_E>& list);

    // Test hook: the drop slots take this global point instead of the cursor's.
    void SetCursorPosForTest(const QPoint& global) { m_testCursor = global; m_useTestCursor = true; }

    static const int kCommonMax = 8;

public slots:
    void OnAddBtnToBaseFrame(PAGE_BTN_E module);
    void OnAddBtnToNormalFrame(PAGE_BTN_E module);
    void changeNormalBtnPos(PAGE_BTN_E module);
    void changeBaseBtnPos(PAGE_BTN_E module);

private:
    QPoint DropPoint(QWidget* area) const;
    void AddToArea(PAGE_BTN_E module, bool common);
    void SwapInArea(PAGE_BTN_E module, bool common);

    Ui::CustomForm* ui;
    ModuleBtn* m_moduleBtns[BTN_COUNT] = {};
    IconBtn* m_iconBtns[BTN_COUNT] = {};
    QList<QLayoutItem*> m_commonFillers;  // owned while in the Common grid
    QButtonGroup* m_moduleGroup = nullptr;
    QButtonGroup* m_iconGroup = nullptr;
    QList<PAGE_BTN_E> m_commonList;
    QList<PAGE_BTN_E> m_baseList;
    QPoint m_testCursor;
    bool m_useTestCursor = false;
};
