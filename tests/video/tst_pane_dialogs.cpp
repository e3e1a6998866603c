// The pane's channel dialogs on the simulated site: image settings and alarm outputs.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <memory>

#include "alarm_out_ctrl_dlg.h"
#include "custom_icon_btn.h"
#include "image_enhance.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_alarm_out_ctrl_dlg.h"
#include "ui_image_enhance.h"

namespace tst_pane_dialogs {

namespace {
// Tests that store nothing first see all four image values of this camera at 128, and the expected
// argument strings below rely on that.
const CHN_ID kCamera = MakeChnId(1, 1); // "NVR-A-CH1", the recorder has two alarm outputs
// A channel without related alarm outputs, so its dialog opens with an empty table.
const CHN_ID kNoOutputs = MakeChnId(4, 1);

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Counts the sets logged since the last ClearCalls. Sets are sent from pool threads, so wait for
// the global pool first or a late one is missed.
int SetCount() { return int(SimControl::CallsOf("SetImageEnhanceInfo").size()); }

// With no set logged it returns an empty string, so a comparison fails with a readable message
// where back() on an empty list would be undefined.
std::string LastSetArgs()
{
    const auto calls = SimControl::CallsOf("SetImageEnhanceInfo");
    return calls.empty() ? std::string() : calls.back().args;
}

// Builds the tail of a logged set, in the order brightness, contrast, saturation, sharpness.
// Values(77, 128, 128, 90) gives " 77,128,128,90"; the leading space separates it from the "chn="
// part.
std::string Values(int b, int c, int s, int sh)
{
    return " " + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(s) + "," + std::to_string(sh);
}

// The tests take the front of this list as table row 0 and the back as row 1, so its order has to
// match the dialog's.
std::list<CChannelBean> Outputs()
{
    std::list<CChannelBean> out;
    Svc()->GetRelatedChnList(kCamera, 3, out);
    return out;
}

// Column 2 holds one widget per row with both buttons inside. Look it up again after every switch:
// the table is rebuilt, and a pointer kept from before may be dangling.
QWidget* RowCell(AlarmOutCtrlDlg& dlg, int row) { return dlg.GetForm()->tableWidget->cellWidget(row, 2); }
QPushButton* RowButton(AlarmOutCtrlDlg& dlg, int row, const char* name)
{
    return RowCell(dlg, row)->findChild<QPushButton*>(name);
}
} // namespace

// Each test, and each data row, runs against its own logged-in site, so stored values, output
// states and logged calls do not carry over. The image tests wait for the thread pool before they
// look at the log; the output tests read the log straight after the click and call Settle before
// reading notices.
class TstPaneDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void imageOpensWithStoredValuesAndSendsNothing();
    void imageBoxesApplyAllFour_data();
    void imageBoxesApplyAllFour();
    void imageResetSendsOneSet();
    void imageWheelAndKeysNeverMoveASlider();
    void imageBurstEndsWithTheValuesShown();

    void outputsShowStateAndFittingButton();
    void outputsOfflineLeftOutAndEmptyDisables();
    void outputsBatchResults();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

void TstPaneDialogs::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices());
}

// The order matters: pool work may still be calling the service, so it has to end before the site
// goes, and pending events are flushed while the site still exists.
void TstPaneDialogs::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    m_notices.reset();
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneDialogs::imageOpensWithStoredValuesAndSendsNothing()
{
    CImageEnhanceInfo stored;
    stored.nBrightness = 10;
    stored.nContrast = 20;
    stored.nSaturation = 30;
    stored.nSharpness = 40;
    QCOMPARE(Svc()->SetImageEnhanceInfo(kCamera, stored), 0);
    // Drops the set made just above, so the count of 0 below speaks for the dialog alone.
    SimControl::ClearCalls();
    ImageEnhance dlg(kCamera, nullptr);
    Ui::ImageEnhance* ui = dlg.GetForm();
    QCOMPARE(dlg.windowTitle(), QString("Video Settings"));
    QCOMPARE(ui->BrightnessSlider->value(), 10);
    QCOMPARE(ui->ContrastSlider->value(), 20);
    QCOMPARE(ui->SaturationSlider->value(), 30);
    QCOMPARE(ui->SharpnessSlider->value(), 40);
    QCOMPARE(ui->Sharpness_value->text(), QString("40"));
    QCOMPARE(ui->SaturationSlider->toolTip(), QString("30"));
    // The object names differ from the form's member names, so findChild with a member name would
    // not find these widgets; the tests reach them through GetForm().
    QCOMPARE(ui->SharpnessSlider->objectName(), QString("sliderPublic"));
    QCOMPARE(ui->btndefaultvalue->objectName(), QString("btnFirst"));
    // Without this wait a set wrongly queued by opening the dialog could arrive after the count
    // and go unnoticed.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 0);
    // A 64-bit channel id reaches the library whole.
    QCOMPARE(int(SimControl::CallsOf("GetImageEnhanceInfo").size()), 1);
    QCOMPARE(SimControl::CallsOf("GetImageEnhanceInfo")[0].args, "chn=" + std::to_string(kCamera));
}

// "typed" goes into the brightness box, "byReturn" chooses between pressing Return and moving the
// focus away, and "brightness" is what the slider, the box and the stored settings must all show
// afterwards.
void TstPaneDialogs::imageBoxesApplyAllFour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("brightness");
    QTest::newRow("Return with a number") << "77" << true << 77;
    QTest::newRow("leaving the box") << "66" << false << 66;
    QTest::newRow("out of range clamps") << "300" << true << 255;
    QTest::newRow("empty reads 0") << "" << true << 0;
    QTest::newRow("no number reads 0") << "ab" << true << 0;
}

void TstPaneDialogs::imageBoxesApplyAllFour()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(int, brightness);
    ImageEnhance dlg(kCamera, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Ui::ImageEnhance* ui = dlg.GetForm();
    // setText does not count as finishing an edit, so 90 reaches its slider only because applying
    // the brightness box reads the other boxes as well.
    ui->Sharpness_value->setText("90"); // read too, though not edited by the operator
    QLineEdit* box = ui->Brightness_value;
    // The box must hold the focus first, or moving it to the contrast box would not count as
    // leaving this one.
    box->setFocus();
    box->setText(typed);
    if (byReturn)
        QTest::keyClick(box, Qt::Key_Return);
    else
        ui->Contrast_value->setFocus();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(ui->BrightnessSlider->value(), brightness);
    QCOMPARE(box->text(), QString::number(brightness));
    QCOMPARE(ui->SharpnessSlider->value(), 90);
    // Two sliders change here, so more than one set is allowed; only the last must carry all four
    // values. For "77" it ends in " 77,128,128,90".
    QVERIFY(SetCount() >= 1);
    QCOMPARE(LastSetArgs(), "chn=" + std::to_string(kCamera) + Values(brightness, 128, 128, 90));
    QCOMPARE(SimControl::ImageSettings(kCamera).nBrightness, brightness);
    if (byReturn)
        QVERIFY(!box->hasFocus());
    QVERIFY(dlg.isVisible()); // Return never reaches the dialog's default button
}

void TstPaneDialogs::imageResetSendsOneSet()
{
    ImageEnhance dlg(kCamera, nullptr);
    // All sliders already stand at 128, so none of them moves, yet the reset must still send its
    // set.
    QTest::mouseClick(dlg.GetForm()->btndefaultvalue, Qt::LeftButton);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 1);
    QCOMPARE(LastSetArgs(), "chn=" + std::to_string(kCamera) + Values(128, 128, 128, 128));
    dlg.GetForm()->ContrastSlider->setValue(5);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 2);
    // This time the contrast slider really moves, from 5 to 128, and the count still rises by just
    // one, from 2 to 3: the slider's change must not add a set of its own.
    QTest::mouseClick(dlg.GetForm()->btndefaultvalue, Qt::LeftButton);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 3);
    QCOMPARE(dlg.GetForm()->ContrastSlider->value(), 128);
    QCOMPARE(dlg.GetForm()->Contrast_value->text(), QString("128"));
    QCOMPARE(dlg.GetForm()->ContrastSlider->toolTip(), QString("128"));
}

void TstPaneDialogs::imageWheelAndKeysNeverMoveASlider()
{
    ImageEnhance dlg(kCamera, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    ImageSlider* slider = dlg.GetForm()->BrightnessSlider;
    QCOMPARE(slider->focusPolicy(), Qt::NoFocus);
    // An angle delta of 120 is one notch of a common mouse wheel. The event is sent straight to
    // the slider, so the cursor's position plays no part.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), 128);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 0);
    // A click leaves the focus where it was; keys go to the focused widget.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, slider->height() / 2));
    QThreadPool::globalInstance()->waitForDone();
    SimControl::ClearCalls();
    // The click itself may move the slider, so the value is taken after it and the call log is
    // cleared; the keys are then measured against that state.
    const int clicked = slider->value();
    QVERIFY(QApplication::focusWidget() != slider);
    // If no widget has the focus, the dialog itself gets the keys.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_PageUp);
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(slider->value(), clicked);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(SetCount(), 0);
}

void TstPaneDialogs::imageBurstEndsWithTheValuesShown()
{
    // Each set takes a while, so a burst overtakes the sets being sent.
    SimControl::SetLatency("SetImageEnhanceInfo", 30);
    {
        // The inner scope destroys the dialog while sets may still be under way; the last values
        // must reach the library all the same.
        ImageEnhance dlg(kCamera, nullptr);
        // The last step, v = 60, leaves brightness at 60 and saturation at 200 - 60 = 140;
        // contrast and sharpness stay at 128.
        for (int v = 0; v <= 60; ++v) {
            dlg.GetForm()->BrightnessSlider->setValue(v);
            dlg.GetForm()->SaturationSlider->setValue(200 - v);
        }
    } // closing the dialog lets the sets finish
    QThreadPool::globalInstance()->waitForDone();
    const CImageEnhanceInfo held = SimControl::ImageSettings(kCamera);
    QCOMPARE(held.nBrightness, 60);
    QCOMPARE(held.nSaturation, 140);
    const auto sets = SimControl::CallsOf("SetImageEnhanceInfo");
    QVERIFY(!sets.empty());
    QCOMPARE(sets.back().args, "chn=" + std::to_string(kCamera) + Values(60, 128, 140, 128));
    // Every set must come from another thread, otherwise the latency would block the interface
    // during a drag.
    for (const SimControl::Call& call : sets)
        QVERIFY(call.thread != QThread::currentThreadId());
    // In order: brightness never goes back.
    int last = -1;
    for (const SimControl::Call& call : sets) {
        // For "chn=<id> 12,128,188,128" the substring starts after the space and stoi stops at the
        // comma, giving 12.
        const int b = std::stoi(call.args.substr(call.args.find(' ') + 1));
        // Equal values are fine, since a saturation change sends the same brightness again.
        QVERIFY(b >= last);
        last = b;
    }
}

void TstPaneDialogs::outputsShowStateAndFittingButton()
{
    AlarmOutCtrlDlg dlg(kCamera, nullptr);
    dlg.show(); // a row button finds its row by where it lies
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTableWidget* table = dlg.GetForm()->tableWidget;
    QCOMPARE(dlg.windowTitle(), QString("Alarm Output Control"));
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Operation"));
    const std::list<CChannelBean> outputs = Outputs();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QString::fromStdString(outputs.front().strName));
    // The output's id travels with the name cell as user data.
    QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toLongLong(), outputs.front().lId);
    QCOMPARE(table->item(0, 1)->text(), QString("Triggered"));
    QCOMPARE(table->item(1, 1)->text(), QString("Cleared"));
    // isHidden reports the button's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    QVERIFY(RowButton(dlg, 0, "Action_Trigger")->isHidden());
    QVERIFY(!RowButton(dlg, 0, "Action_Clear")->isHidden());
    QVERIFY(!RowButton(dlg, 1, "Action_Trigger")->isHidden());
    QVERIFY(RowButton(dlg, 1, "Action_Clear")->isHidden());
    QCOMPARE(RowButton(dlg, 1, "Action_Trigger")->toolTip(), QString("Trigger"));

    // A row button switches its own output, reports and rebuilds the table.
    SimControl::ClearCalls();
    QTest::mouseClick(RowButton(dlg, 1, "Action_Trigger"), Qt::LeftButton);
    QCOMPARE(int(SimControl::CallsOf("AlarmOutTrigger").size()), 1);
    // In the logged arguments action 0 triggers and action 1 clears, followed by the output ids.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("AlarmOutTrigger")[0].args),
        QString("action=0 %1").arg(outputs.back().lId));
    QCOMPARE(table->item(1, 1)->text(), QString("Triggered"));
    QVERIFY(RowButton(dlg, 1, "Action_Trigger")->isHidden());
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Operation succeeded."});
    QCOMPARE(m_notices->types, QList<int>{1});
    QTest::mouseClick(RowButton(dlg, 0, "Action_Clear"), Qt::LeftButton);
    QCOMPARE(table->item(0, 1)->text(), QString("Cleared"));
}

void TstPaneDialogs::outputsOfflineLeftOutAndEmptyDisables()
{
    const std::list<CChannelBean> outputs = Outputs();
    // Set before the dialog opens, so the table is built with the second output already offline.
    QVERIFY(SimControl::SetChannelStatus(outputs.back().lId, 2005));
    {
        AlarmOutCtrlDlg dlg(kCamera, nullptr);
        QVERIFY(!RowButton(dlg, 1, "Action_Trigger")->isEnabled());
        QVERIFY(!RowButton(dlg, 1, "Action_Clear")->isEnabled());
        QVERIFY(RowButton(dlg, 0, "Action_Clear")->isEnabled());
        QCOMPARE(dlg.SwitchableIds(), std::list<CHN_ID>{outputs.front().lId});
        SimControl::ClearCalls();
        QTest::mouseClick(dlg.GetForm()->btnClearAll, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(SimControl::CallsOf("AlarmOutTrigger")[0].args),
            QString("action=1 %1").arg(outputs.front().lId));
        // One switchable output is enough to keep the batch buttons enabled.
        QVERIFY(dlg.GetForm()->btnTriggerAll->isEnabled());
    }
    AlarmOutCtrlDlg empty(kNoOutputs, nullptr);
    QCOMPARE(empty.GetForm()->tableWidget->rowCount(), 0);
    QVERIFY(!empty.GetForm()->btnTriggerAll->isEnabled());
    QVERIFY(!empty.GetForm()->btnClearAll->isEnabled());
}

void TstPaneDialogs::outputsBatchResults()
{
    const std::list<CChannelBean> outputs = Outputs();
    // Opened while both outputs are online, so the batch still includes the one that drops out
    // next.
    AlarmOutCtrlDlg dlg(kCamera, nullptr);
    // An output that went offline after the table was read fails in the batch.
    QVERIFY(SimControl::SetChannelStatus(outputs.back().lId, 2005));
    QTest::mouseClick(dlg.GetForm()->btnTriggerAll, Qt::LeftButton);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Result: 1 succeeded, 1 failed."});
    // Type 0 goes with a partly failed batch as well as a failed request; full success has type 1.
    QCOMPARE(m_notices->types, QList<int>{0});
    // The table was read again: the offline row is inert now.
    QVERIFY(!RowButton(dlg, 1, "Action_Trigger")->isEnabled());
    QCOMPARE(dlg.GetForm()->tableWidget->item(0, 1)->text(), QString("Triggered"));

    // A failed whole request: its code's text, and the table is still rebuilt.
    m_notices->texts.clear();
    m_notices->types.clear();
    // Back online, but the table still shows the row as inert. The button enabled at the end
    // therefore proves that the failed request led to a rebuild.
    QVERIFY(SimControl::SetChannelStatus(outputs.back().lId, 0));
    SimControl::ForceResult("AlarmOutTrigger", SVC_ERR_DISCONNECTED, 1);
    QTest::mouseClick(dlg.GetForm()->btnClearAll, Qt::LeftButton);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED)});
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(RowButton(dlg, 1, "Action_Trigger")->isEnabled());
}

HALVERN_TEST_MAIN(TstPaneDialogs)
#include "tst_pane_dialogs.moc"
} // namespace tst_pane_dialogs
