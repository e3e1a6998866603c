/*
 * Edits a private copy of one LED text box and saves it through the library. SetLedInfo copies the
 * record and fills the widgets; the colour buttons write straight into the copy, while the other
 * values are read back only on OK. OK validates, asks the connected host to convert and check the
 * area, then adds or edits the LED and closes only when the library returns 0. The host answers
 * through reference arguments, so its slots must have run by the time emit returns.
 */
#include "wall_led_info.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTextDocument>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_wall_led_info.h"
#include "wall_dialog_ranges.h"
#include "wall_types.h"

namespace {

const char* const kLedColorStyle = "QPushButton{background-color: %1;border: 1px solid #b2b6b9;border-radius: 2px;}";

// One combo box entry: the value is stored as item data, and the text goes through translation
// only when translated is set.
struct LedChoice {
    const char* text;
    int value;
    bool translated;
};

// QT_TRANSLATE_NOOP only marks the text for extraction; the table keeps the source string and
// FillLedCombo translates it when the dialog is filled.
const LedChoice kLedFontSizes[]
    = {{"1x", LED_FONT_SIZE_48, false}, {"2x", LED_FONT_SIZE_64, false}, {"3x", LED_FONT_SIZE_96, false},
        {"4x", LED_FONT_SIZE_128, false}, {"5x", LED_FONT_SIZE_192, false}, {"6x", LED_FONT_SIZE_256, false},
        {"7x", LED_FONT_SIZE_512, false}, {QT_TRANSLATE_NOOP("WallLedInfo", "Auto"), LED_FONT_SIZE_AUTO, true}};
const LedChoice kLedSpacings[]
    = {{"1x", 1, false}, {"2x", 2, false}, {"3x", 3, false}, {"4x", 4, false}, {"5x", 5, false}};
const LedChoice kLedHAligns[] = {{QT_TRANSLATE_NOOP("WallLedInfo", "Align Left"), 0, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "Align Center"), 1, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "Align Right"), 2, true}};
const LedChoice kLedVAligns[] = {{QT_TRANSLATE_NOOP("WallLedInfo", "Align Top"), 0, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "Align Center"), 1, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "Align Bottom"), 2, true}};
// List order; the values are not in list order.
const LedChoice kLedMoveModes[] = {{QT_TRANSLATE_NOOP("WallLedInfo", "Static"), 0, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "From Left to Right"), 2, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "From Right to Left"), 1, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "From Top to Bottom"), 4, true},
    {QT_TRANSLATE_NOOP("WallLedInfo", "From Bottom to Top"), 3, true}};

// N is deduced from the table, so an added entry needs no count elsewhere. Entries are appended
// and nothing is cleared, so a second fill of the same combo box would double its list.
template <size_t N> void FillLedCombo(QComboBox* combo, const LedChoice (&choices)[N])
{
    for (const LedChoice& choice : choices)
        combo->addItem(choice.translated ? QCoreApplication::translate("WallLedInfo", choice.text)
                                         : QString::fromUtf8(choice.text),
            choice.value);
}

// The entry holding the value becomes current; none when no entry holds it.
void SelectLedValue(QComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// No selection, which SelectLedValue leaves for a value not in the list, reads as 0.
int LedComboValue(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

// The mask keeps the low 24 bits and the padding keeps six digits, so 255 becomes #0000ff, with
// blue in the lowest byte.
QString HexColorStyle(int color)
{
    return QString::fromLatin1(kLedColorStyle).arg(QString("#%1").arg(color & 0xFFFFFF, 6, 16, QChar('0')));
}

// The Qt dialog is used instead of the native one because its buttons are child widgets that can
// be found and given translated texts.
QColor RunColorDialog()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(WallLedInfo::tr("OK"));
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(WallLedInfo::tr("Cancel"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

// The function-local static holds one chooser for the whole process; returning a reference lets
// SetColorChooser replace it.
WallLedInfo::ColorChooser& ColorChooserHook()
{
    static WallLedInfo::ColorChooser chooser = &RunColorDialog;
    return chooser;
}

// A chosen colour into the record's int and the button's style; an invalid one changes nothing.
void ApplyLedColor(const QColor& color, int& field, QPushButton* button)
{
    if (!color.isValid())
        return;
    // Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 16711680 + 32768 + 0 =
    // 16744448. HexColorStyle reads the same layout back.
    field = color.red() * 65536 + color.green() * 256 + color.blue();
    button->setStyleSheet(QString::fromLatin1(kLedColorStyle)
                              .arg(QString("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue())));
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::WallLedInfo)
{
    // Connects the on_ slots by object name, so it has to run before the renames below: no slot
    // matches the later name btnOk.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("LED Configuration"));
    // The style sheet's names; the by-name connections above stay in force.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->hsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    ui->hsBackParency->setObjectName(QStringLiteral("WallLedSlider"));
    ui->frame->setObjectName(QStringLiteral("frameLedBackParency"));
    ui->frame_2->setObjectName(QStringLiteral("frameLedBackParency"));
    for (QComboBox* combo :
        {ui->cbxShowMode, ui->cbxFontSize, ui->cbxFontCap, ui->cbxLeftRight, ui->cbxUpDown, ui->cbxMoveMode})
        combo->setView(new QListView(combo));
    ui->ledTxt->installEventFilter(this);
    connect(ui->hsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue);
    connect(ui->hsBackParency, &QSlider::valueChanged, this, &WallLedInfo::setBackParencyValue);
    for (CustomEdit* edit : {ui->leLeft, ui->leTop, ui->leWidth, ui->leHeight})
        connect(edit, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged);
    connect(ui->leLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished);
    connect(ui->leTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished);
}

WallLedInfo::~WallLedInfo()
{
    delete ui;
}

// The copies are made first because the ranges, the lists and the texts below all read the
// members. The widgets then show the copy, and the caller's record is not written to.
void WallLedInfo::SetLedInfo(
    long long lWallId, CVideoWallLEDBean& oLed, CKVJCapability& oCap, int& nWallWidth, int& nWallHeight)
{
    m_lWallId = lWallId;
    m_oLed = oLed;
    m_oCap = oCap;
    m_nWallWidth = nWallWidth;
    m_nWallHeight = nWallHeight;

    SetWallNumberRange(ui->leLeft, m_nWallWidth, 0);
    SetWallNumberRange(ui->leTop, m_nWallHeight, 0);
    SetWallNumberRange(ui->leWidth, m_nWallWidth, 1);
    SetWallNumberRange(ui->leHeight, m_nWallHeight, 1);

    // Integer division, so a limit of 512 allows 170 characters. The text is saved as UTF-8, where
    // a character of the Basic Multilingual Plane takes up to 3 bytes.
    ui->ledTxt->SetTextLength(m_oCap.nLedTextLimit / 3, 1);
    // Past this count QTextDocument removes blocks from the start of the text, so eventFilter
    // stops the Enter key before a new line could push out the first one.
    ui->ledTxt->document()->setMaximumBlockCount(m_oCap.nLedLineLimit);

    CDeviceVerInfo version;
    Svc()->GetDevVersion(version);
    // The device version decides which families are offered: 3 alone, or 0 to 2.
    if (version.nVersionFlag != 0) {
        ui->cbxShowMode->addItem(QStringLiteral("Arial"), 3);
    } else {
        // The families' names as the font database gives them in the interface's language.
        ui->cbxShowMode->addItem(tr("SimSun"), 0);
        ui->cbxShowMode->addItem(tr("SimHei"), 1);
        ui->cbxShowMode->addItem(tr("KaiTi"), 2);
    }
    // A new LED keeps the first family, which QComboBox makes current when an item goes into an
    // empty list.
    if (m_oLed.lLedId != -1)
        SelectLedValue(ui->cbxShowMode, m_oLed.stFont.nFamily);

    FillLedCombo(ui->cbxFontSize, kLedFontSizes);
    SelectLedValue(ui->cbxFontSize, m_oLed.stFont.nSize);
    FillLedCombo(ui->cbxFontCap, kLedSpacings);
    SelectLedValue(ui->cbxFontCap, m_oLed.stFont.nSpacing);
    FillLedCombo(ui->cbxLeftRight, kLedHAligns);
    SelectLedValue(ui->cbxLeftRight, m_oLed.stFont.nHAlign);
    FillLedCombo(ui->cbxUpDown, kLedVAligns);
    SelectLedValue(ui->cbxUpDown, m_oLed.stFont.nVAlign);
    FillLedCombo(ui->cbxMoveMode, kLedMoveModes);
    SelectLedValue(ui->cbxMoveMode, m_oLed.nMoveMode);

    ui->hsBackParency->setRange(0, 100);
    ui->hsBackParency->setValue(m_oLed.nAlpha);
    // Set by hand because the slider emits valueChanged only when its value really changes; an
    // equal value would leave the label as it was. The speed label below has the same need.
    ui->label_BackParency->setText(QString("%1%").arg(m_oLed.nAlpha));
    ui->hsMovingSpeed->setRange(1, 10);
    ui->hsMovingSpeed->setPageStep(1);
    ui->hsMovingSpeed->setValue(m_oLed.nMoveSpeed);
    ui->label_MovingSpeed->setText(tr("%1x").arg(m_oLed.nMoveSpeed));

    // The record separates lines with a carriage return and the editor with a line feed;
    // on_btnOK_clicked turns them back.
    ui->ledTxt->setPlainText(
        QString::fromUtf8(m_oLed.strText.data(), int(m_oLed.strText.size())).replace(QChar('\r'), QChar('\n')));

    ui->btnFontColor->setStyleSheet(HexColorStyle(m_oLed.stFont.nColor));
    ui->btnBackColor->setStyleSheet(HexColorStyle(m_oLed.nBgColor));

    QRect oPixel;
    // The host must already be connected here, as it fills oPixel before emit returns.
    emit convert_pos_2_pixel(QRect(QPoint(m_oLed.nLeft, m_oLed.nTop), QPoint(m_oLed.nRight, m_oLed.nBottom)), oPixel);
    ui->leLeft->setText(QString::number(oPixel.left()));
    ui->leTop->setText(QString::number(oPixel.top()));
    // Uses the difference of the edges, not QRect::width(), which counts both ends: edges 100 and
    // 500 give 400 here, but width() would give 401.
    ui->leWidth->setText(QString::number(oPixel.right() - oPixel.left()));
    ui->leHeight->setText(QString::number(oPixel.bottom() - oPixel.top()));
}

void WallLedInfo::GetLedInfo(CVideoWallLEDBean& oLed)
{
    oLed = m_oLed;
}

QColor WallLedInfo::GetColor()
{
    return ColorChooserHook()();
}

// An empty function puts the standard colour dialog back.
void WallLedInfo::SetColorChooser(const ColorChooser& chooser)
{
    ColorChooserHook() = chooser ? chooser : ColorChooser(&RunColorDialog);
}

// Checks only that each edit has text; a 0 counts as filled in.
bool WallLedInfo::PositionComplete() const
{
    return !ui->leLeft->text().isEmpty() && !ui->leTop->text().isEmpty() && !ui->leWidth->text().isEmpty()
        && !ui->leHeight->text().isEmpty();
}

// The entry checks come before any write to m_oLed, so an early refusal leaves those fields alone.
// After a failed area check or library call the copy already holds the new values, and the dialog
// stays open for another try.
void WallLedInfo::on_btnOK_clicked()
{
    if (!PositionComplete()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please complete the settings.")));
        return;
    }
    const QString text = ui->ledTxt->toPlainText();
    if (text.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The content cannot be empty.")));
        return;
    }
    const int x = ui->leLeft->text().toInt();
    const int y = ui->leTop->text().toInt();
    const int width = ui->leWidth->text().toInt();
    const int height = ui->leHeight->text().toInt();
    // Touching the edge is allowed: on a wall 1920 wide, 960 + 960 passes and 960 + 961 does not.
    // The check is needed because the width range follows the left edge only once editing of that
    // field has finished.
    if (x + width > m_nWallWidth || y + height > m_nWallHeight) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Width/height exceeds the range.")));
        return;
    }

    m_oLed.strText = QString(text).replace(QChar('\n'), QChar('\r')).toUtf8().toStdString();
    m_oLed.stFont.nSize = LedComboValue(ui->cbxFontSize);
    m_oLed.stFont.nFamily = LedComboValue(ui->cbxShowMode);
    m_oLed.nMoveMode = LedComboValue(ui->cbxMoveMode);
    m_oLed.stFont.nSpacing = LedComboValue(ui->cbxFontCap);
    m_oLed.stFont.nHAlign = LedComboValue(ui->cbxLeftRight);
    m_oLed.stFont.nVAlign = LedComboValue(ui->cbxUpDown);
    m_oLed.nAlpha = ui->hsBackParency->value();
    m_oLed.nMoveSpeed = ui->hsMovingSpeed->value();
    m_oLed.nSaveFlag = 1;

    // Starts from the stored area, so the LED keeps its place if no slot answers the conversion.
    QRect oPos(QPoint(m_oLed.nLeft, m_oLed.nTop), QPoint(m_oLed.nRight, m_oLed.nBottom));
    emit convert_pixel_2_pos(QRect(QPoint(x, y), QPoint(x + width, y + height)), oPos);
    m_oLed.nLeft = oPos.left();
    m_oLed.nTop = oPos.top();
    m_oLed.nRight = oPos.right();
    m_oLed.nBottom = oPos.bottom();

    // Starts as false, so the save goes ahead only when the host explicitly approves the area. The
    // id goes along with the area and is -1 for a new LED.
    bool bValid = false;
    emit sign_CheckLedArea(m_oLed.lLedId, oPos, bValid);
    if (!bValid)
        return;
    // Comes after the text and area are stored, because the host works on the whole record and may
    // write its result into it before the save.
    if (m_oLed.stFont.nSize == LED_FONT_SIZE_AUTO)
        emit sign_CalcAutoSize(m_oLed);

    // An id of -1 marks an LED the library does not hold yet, so it is added; any other id is
    // edited in place.
    const int code
        = m_oLed.lLedId == -1 ? Svc()->VideoWallAddLED(m_lWallId, m_oLed) : Svc()->VideoWallEditLED(m_lWallId, m_oLed);
    if (code != 0) {
        ShowFailure(code);
        return;
    }
    accept();
}

void WallLedInfo::on_btnCancel_clicked()
{
    reject();
}

void WallLedInfo::setMovingSpeedValue(int value)
{
    ui->label_MovingSpeed->setText(tr("%1x").arg(value));
}

void WallLedInfo::setBackParencyValue(int value)
{
    ui->label_BackParency->setText(QString("%1%").arg(value));
}

void WallLedInfo::on_btnFontColor_clicked()
{
    ApplyLedColor(GetColor(), m_oLed.stFont.nColor, ui->btnFontColor);
}

void WallLedInfo::on_btnBackColor_clicked()
{
    ApplyLedColor(GetColor(), m_oLed.nBgColor, ui->btnBackColor);
}

// Runs on every change of the four edits, including the setText calls in SetLedInfo. Left 100 and
// width 400 report a right edge of 500; while any edit is empty, a rectangle with both corners at
// (0, 0) is sent instead.
void WallLedInfo::OnCoordTextChanged()
{
    QRect oArea(QPoint(0, 0), QPoint(0, 0));
    if (PositionComplete()) {
        const int x = ui->leLeft->text().toInt();
        const int y = ui->leTop->text().toInt();
        oArea = QRect(QPoint(x, y), QPoint(x + ui->leWidth->text().toInt(), y + ui->leHeight->text().toInt()));
    }
    emit sig_AreaChanged(oArea);
}

// Narrows the width to what is left of the wall: with a wall of 1920 and a left edge of 1500, the
// limit is 420.
void WallLedInfo::OnStartXEditFinished()
{
    SetWallNumberRange(ui->leWidth, m_nWallWidth - ui->leLeft->text().toInt(), 1);
}

void WallLedInfo::OnStartYEditFinished()
{
    SetWallNumberRange(ui->leHeight, m_nWallHeight - ui->leTop->text().toInt(), 1);
}

// Returning true swallows the key, so Enter does nothing once the text has nLedLineLimit lines.
// Other keys and other widgets go on to the base class.
bool WallLedInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ledTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && ui->ledTxt->document()->blockCount() >= m_oCap.nLedLineLimit)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}
