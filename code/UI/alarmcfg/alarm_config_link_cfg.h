#pragma once
// The linkage editor of the alarm configuration page: for one alarm source (a camera or
// a device), one alarm type and alarm input, what an alarm triggers on linked cameras
// and devices (the trigger-action table) and whether an e-mail is sent.
//   connect(tree, &AlarmCfgCameraPanel::select_chn, editor, &AlarmConfigLinkCfg::OnSelCamera);

#include <QComboBox>
#include <QMutex>
#include <QSet>
#include <QWidget>
#include <list>
#include <string>

#include "alarm_input.h"
#include "svc_manager.h"
#include "svc_observer.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QMenu;

namespace Ui {
class AlarmConfigLinkCfg;
}

// The presets of one camera, listed from the library each time the list opens.
class AlarmPresetComboBox : public QComboBox
{
public:
    explicit AlarmPresetComboBox(QWidget* parent = nullptr) : QComboBox(parent) { }
    long long m_lId = -1;
    void showPopup() override;
};

// The alarm outputs of an element's device, listed each time the list opens.
class SwitchComboBox : public QComboBox
{
public:
    explicit SwitchComboBox(QWidget* parent = nullptr) : QComboBox(parent) { }
    long long m_lId = -1;
    void showPopup() override;
};

class AlarmConfigLinkCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kMaxTypeActions = 100;
    static constexpr int kNoAlarmType = 1202;

    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    // Leaves the editor without a source (page initialisation after each login).
    void ResetSource();

    // Members nothing in the program calls.
    void HideAlarmInput();
    void SetAlarmInputVisible(bool visible);
    QAction* GetTypeAction(int alarmType) const;
    void SetSaveEnabled(bool enabled);

    // Trigger-action table.
    void AddActionRow(int row, long long id, std::string code);
    void ShowLinkCfg();
    bool CollectLinkCfg(CAlarmLinkActCfg& cfg, bool notify);
    static QString FormatNumberName(const QString& number, const QString& name);
    static void ParseNumberName(const QString& text, QString& number, QString& name);
    bool IsAllRowsChecked() const;

    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

signals:
    void report_event(CEventBean* event);
    void eventType(int alarmType);
    void alarmConfigLinkCfgMove();

public slots:
    void OnSelCamera(CHN_ID id);
    void OnSelDevice(DEV_ID id);
    void OnActionTriggered(QAction* action);
    void showByEventType(int alarmType);
    void showTabByIndex(int index);
    void changeBySwitchId();
    void showInputNumberSlot(std::list<CResourceBean> inputs);
    void on_oSaveBtn_clicked();
    void on_btnCopy_clicked();
    void on_oAlarmParaBtn_clicked();
    void on_btnMail_clicked();
    void onEventReport(CEventBean* event);
    void onAlarmConfigLinkCfgMove();
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void checkAll(int column);
    void onAlarmPZWallClicked(QAbstractButton* button);
    void on_tableWidget_cellClicked(int row, int column);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void LoadLinkCfg();
    bool SaveLinkCfg(bool notify);
    void SetEditable(bool on);
    void CheckLinkCfgChanged();
    // Key and code under which the source's linkage is stored for the alarm type.
    void LinkKeyAndCode(const CDeviceBean& device, long long& key, std::string& code) const;
    // 0, or the failure of saving the shown alarm input.
    int SaveAlarmInputIfShown();
    void SetTypeMenu(QMenu* menu);
    void AddTypeEntry(QMenu* menu, int alarmType);
    QMenu* BuildCameraMenu(int deviceType);
    // Null for a device type without a menu; chosen is the type to choose.
    QMenu* BuildDeviceMenu(const CDeviceBean& device, int& chosen);
    void InitTable();

    Ui::AlarmConfigLinkCfg* ui;
    QAction* m_typeActions[kMaxTypeActions] = {};
    int m_typeActionCount = 0;
    QActionGroup* m_typeGroup = nullptr;
    QMenu* m_typeMenu = nullptr;
    int m_alarmType = kNoAlarmType;
    long long m_sourceKey = -1;
    long long m_cameraId = -1;
    bool m_deviceMode = false;
    QString m_inputName;
    CAlarmLinkActCfg m_linkCfg;
    bool m_hasInputs = true;
    QButtonGroup* m_wallGroup = nullptr;
    AlarmInput* m_alarmInput = nullptr;
    // Events handed to the GUI thread and not yet handled; freed with the editor.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;

    // The device type the device menu was last built for, one for the whole program.
    static int s_menuDeviceType;
};
