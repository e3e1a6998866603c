/*
 * Loads one member into the form and, on OK, builds a new CFaceInfo from the form and sends it to
 * the service. What loading finds out steers saving: m_propShown tells which attributes are sent,
 * and m_keepStoredBirth whether the old birth text goes back. A refused entry or a service error
 * shows a notice and leaves the dialog open with the input intact; it closes as accepted after a
 * successful save.
 */
#include "face_lib_member_dlg.h"

#include <QCoreApplication>
#include <QDate>
#include <QListView>
#include <QPixmap>
#include <QThread>
#include <list>

#include "outside_picture.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_face_lib_member_dlg.h"

namespace {

const char* const kMemberDlgLogSource = "code/UI/face_libmemberdlg";
// Used for reading and for writing, so both must agree: 7 March 2001 is 2001/3/7, without leading
// zeros.
const char* const kBirthFormat = "yyyy/M/d";

QString MemberDlgText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string MemberDlgUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(int libraryId, const CFaceInfo& member, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceLibMemberDlg)
{
    ui->setupUi(this);
    // Row 0 holds attribute 1, row 4 attribute 5. These arrays and the ID type box must be ready
    // before SetMemberInfo, which writes to them.
    m_propLabels[0] = ui->labelProperty1;
    m_propLabels[1] = ui->labelProperty2;
    m_propLabels[2] = ui->labelProperty3;
    m_propLabels[3] = ui->labelProperty4;
    m_propLabels[4] = ui->labelProperty5;
    m_propEdits[0] = ui->oProperty1;
    m_propEdits[1] = ui->oProperty2;
    m_propEdits[2] = ui->oProperty3;
    m_propEdits[3] = ui->oProperty4;
    m_propEdits[4] = ui->oProperty5;
    InitIdTypeBox();
    m_nLibId = libraryId;
    // A copy of the caller's member; saving takes the id and, for an unreadable date, the birth
    // text from it.
    m_member = member;
    SetMemberInfo(member);
}

FaceLibMemberDlg::~FaceLibMemberDlg()
{
    delete ui;
}

void FaceLibMemberDlg::InitIdTypeBox()
{
    ui->comboIdType->setView(new QListView(ui->comboIdType));
    ui->comboIdType->addItem(tr("ID No."), 0);
    ui->comboIdType->addItem(tr("Passport"), 1);
    ui->comboIdType->addItem(tr("Driver's License"), 2);
    ui->comboIdType->addItem(tr("Other"), 3);
}

void FaceLibMemberDlg::SetMemberInfo(const CFaceInfo& member)
{
    // On the GUI thread only if it is quick; a costly photo comes from a worker.
    QLabel* picture = ui->labelPic;
    // The callback holds the label, not the dialog. A null image leaves the label as it was; any
    // other is stretched to 154 x 186, whatever its proportions.
    OutsidePicture::DecodeLater(member.baPic, OutsidePicture::Face, picture, [picture](const QImage& photo, const QString&) {
        if (!photo.isNull())
            picture->setPixmap(QPixmap::fromImage(photo).scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    });
    ui->oName->setText(MemberDlgText(member.strName));
    // Any non-zero gender shows as male, and male is saved as 1.
    if (member.nGender != 0)
        ui->radioMale->setChecked(true);
    else
        ui->radioFemale->setChecked(true);
    const QDate birth = QDate::fromString(MemberDlgText(member.strBirth), QLatin1String(kBirthFormat));
    if (birth.isValid()) {
        ui->oBirth->setDate(birth);
    } else {
        // Saved as stored until the operator picks a date.
        m_keepStoredBirth = true;
        // The signal comes when the date differs from the one shown, so confirming the same date
        // still keeps the stored text.
        connect(ui->oBirth, &QDateEdit::dateChanged, this, [this] { m_keepStoredBirth = false; });
    }
    ui->oCountry->setText(MemberDlgText(member.strCountry));
    ui->oProvince->setText(MemberDlgText(member.strProvince));
    ui->oCity->setText(MemberDlgText(member.strCity));
    // Looks the item up by its code, not its position. An unknown code gives -1, which leaves the
    // box without a choice, and on_btnOk_clicked then sends 0.
    ui->comboIdType->setCurrentIndex(ui->comboIdType->findData(member.nIdType, Qt::UserRole, Qt::MatchExactly));
    ui->oIdNo->setText(MemberDlgText(member.strIdNo));

    // A row shows only an attribute the service names; the others stay hidden and unsaved.
    for (int row = 0; row < kPropertyRows; ++row) {
        m_propLabels[row]->hide();
        m_propEdits[row]->hide();
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CCustomProperty> props;
    svc->GetAllCustomProperty(props);
    for (const CCustomProperty& prop : props) {
        // Guards the array index below: ids 1 to 5 become rows 0 to 4, while an id of 6 is logged
        // and skipped.
        if (prop.lId < 1 || prop.lId > kPropertyRows) {
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kMemberDlgLogSource, __LINE__,
                QStringLiteral("Invalid face custom attribute [%1]").arg(prop.lId));
            continue;
        }
        const int row = static_cast<int>(prop.lId) - 1;
        const auto value = member.mapProperty.find(prop.lId);
        // An enabled attribute stays hidden when the member has no entry for it; an entry with an
        // empty text is shown.
        const bool shown = prop.nEnable != 0 && value != member.mapProperty.end();
        m_propShown[row] = shown;
        m_propLabels[row]->setVisible(shown);
        m_propEdits[row]->setVisible(shown);
        if (shown) {
            m_propLabels[row]->setText(MemberDlgText(prop.strName));
            m_propEdits[row]->setText(MemberDlgText(value->second));
        }
    }
}

QString FaceLibMemberDlg::NameProblem(const QString& name)
{
    if (name.isEmpty())
        return tr("Please enter a name.");
    // Tabs and line breaks fall in this category; blanks do not, so a name of spaces passes.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return tr("The name holds a control character; please remove it.");
    return QString();
}

void FaceLibMemberDlg::on_btnOk_clicked()
{
    const QString nameProblem = NameProblem(ui->oName->text());
    if (!nameProblem.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, nameProblem));
        return;
    }
    if (ui->oIdNo->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter an ID number.")));
        return;
    }
    // Starts empty, so the service receives just what is set below; the photo is not part of it.
    CFaceInfo info;
    info.lId = m_member.lId;
    info.strName = MemberDlgUtf8(ui->oName->text());
    info.strCountry = MemberDlgUtf8(ui->oCountry->text());
    info.strProvince = MemberDlgUtf8(ui->oProvince->text());
    info.strCity = MemberDlgUtf8(ui->oCity->text());
    info.strIdNo = MemberDlgUtf8(ui->oIdNo->text());
    info.nGender = ui->radioMale->isChecked() ? 1 : 0;
    info.strBirth = m_keepStoredBirth ? m_member.strBirth : MemberDlgUtf8(ui->oBirth->date().toString(QLatin1String(kBirthFormat)));
    info.nIdType = ui->comboIdType->currentIndex() >= 0 ? ui->comboIdType->currentData().toInt() : 0;
    // The key reverses the row number of SetMemberInfo: row 2 is saved as attribute 3. A cleared
    // field is sent as an empty text.
    for (int row = 0; row < kPropertyRows; ++row)
        if (m_propShown[row])
            info.mapProperty[row + 1] = MemberDlgUtf8(m_propEdits[row]->text());
    // 0 means success; any other code is turned into the text of the notice.
    const int ret = CServiceManager::GetInstance()->FaceEditInfo(static_cast<long long>(m_nLibId), info);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    accept();
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}
