// The OSD page of the configuration dialog: the channel's OSD lines in a table of up
// to eight rows, the position and alignment of the area on show, the display style,
// and for devices other than cameras the name, time and people-counting switches.
// Every change is sent at once.
#include <QHeaderView>
#include <QTableWidget>
#include <cstring>

#include "client_codes.h"
#include "custom_combo_box.h"
#include "custom_line_edit.h"
#include "dev_encode_cfg.h"
#include "osd_code_table.h"
#include "table_row_data_osd.h"
#include "ui_dev_encode_cfg.h"

namespace {

const int kOsdCameraType = 2;
const int kOsdCloudCameraType = 36868;
const int kOsdPageIndex = 2;
// Upper bound for row numbers: code that takes a row from the table checks against it before
// indexing m_pRowData.
const int kOsdRowMax = 8;
const unsigned int kPeopleCountingKind = 14;
const int kPeopleKindsLooked = 8;
// Column widths in pixels, used as minimums; FillOsdPage widens them where header or combo needs
// more.
const int kOsdNumberWidth = 40;
const int kOsdPositionWidth = 70;
const int kFontSizeCount = 4;

// Counts of the capability record cut to what its arrays and the content record hold.
int OsdCapped(unsigned int count, int max)
{
    // Compared as unsigned, so a huge count such as 4294967295 becomes max and not a negative loop
    // bound.
    return count > unsigned(max) ? max : int(count);
}

void* OsdWindow(QWidget* widget)
{
    // winId() makes Qt create a native window for the widget if it has none yet, which gives the
    // preview a handle to draw into.
    return reinterpret_cast<void*>(widget->winId());
}

// A line text as shown: the bytes before the first zero, at most the whole field.
QString OsdLineText(const tagOsdLine& line)
{
    // A text may fill its field without a closing zero, so the search stops at the field size and
    // the length is passed on explicitly.
    const void* end = std::memchr(line.text, 0, kOsdTextBytes);
    const int size = end ? int(static_cast<const char*>(end) - line.text) : kOsdTextBytes;
    return QString::fromUtf8(line.text, size);
}

// Writes text as UTF-8 into a line, cut after the last whole character within 67 bytes.
void SetLineText(tagOsdLine& line, const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kOsdTextBytes - 1) {
        // utf8[cut] is the first byte to be dropped. If it continues a character, the cut moves
        // back to that character's first byte. A three-byte character on bytes 66 to 68 gives 67,
        // then 66, and is dropped whole instead of leaving a broken tail.
        int cut = kOsdTextBytes - 1;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    // The whole field is zeroed first. At most kOsdTextBytes - 1 bytes are copied, so at least one
    // closing zero remains and no rest of a longer old text goes out.
    std::memset(line.text, 0, sizeof(line.text));
    std::memcpy(line.text, utf8.constData(), size_t(utf8.size()));
}

int OsdItemData(const QComboBox* combo, int fallback)
{
    // Without a current item the data does not convert and the caller's fallback is returned,
    // which keeps that case apart from an item whose value is 0.
    bool ok = false;
    const int value = combo->currentData().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

bool CDevEncodeCfg::IsCameraKind() const
{
    return m_oDevice.nType == kOsdCameraType || m_oDevice.nType == kOsdCloudCameraType;
}

void CDevEncodeCfg::OfferOsdPageForTest()
{
    // Inserted when the tab widget does not hold the page yet, so repeated calls do no harm.
    if (ui->tabWidget->indexOf(ui->oOsdTab) < 0)
        ui->tabWidget->insertTab(kOsdPageIndex, ui->oOsdTab, tr("OSD"));
}

void CDevEncodeCfg::DeleteOsdRows()
{
    for (TableRowDataOsd*& row : m_pRowData) {
        delete row;
        // Cleared because the slots test these pointers for null before use, and FillOsdPage
        // deletes whatever they still hold.
        row = nullptr;
    }
}

// The number of rows that may be indexed: the smallest of eight, the device's line count and the
// rows really in the table. The last one gives 0 when FillOsdPage stopped before building rows, so
// no empty m_pRowData entry is touched.
int CDevEncodeCfg::OsdRowCount() const
{
    return qMin(qMin(kOsdRowMax, OsdCapped(m_oOsdCaps.lineCount, kOsdRowMax)), ui->tableWidget->rowCount());
}

// Starts the preview, reads capability, content and style of the current channel and fills the
// page. Returns 1 if any read fails, with table and style group hidden; the preview has been
// started by then.
int CDevEncodeCfg::LoadOsdInfo()
{
    ui->oLivePlayWidget->StartPreview(m_lChannel, OsdWindow(ui->oLivePlayWidget));
    ui->areaGroup->hide();
    ui->oPeocountCbx->hide();
    // Zeroed so that nothing of the previous channel remains if a read fails.
    m_oOsdContent = tagOsdContent{};
    m_oOsdStyle = tagOsdContentStyle{};
    m_oOsdCaps = tagOsdCapabilities{};
    // The reads run in this order and stop at the first failure.
    if (Svc()->DecGetOsdCapability(m_lChannel, m_oOsdCaps) != 0
        || Svc()->DevGetOsdContentInfo(m_lChannel, m_oOsdContent) != 0
        || Svc()->DevGetOsdContentStyleInfo(m_lChannel, m_oOsdStyle) != 0) {
        ui->tableWidget->hide();
        ui->styleGroup->hide();
        if (!IsCameraKind())
            ui->oNvrChanelgroup->hide();
        return 1;
    }
    m_nOsdLoaded = 1;
    m_nPeopleCounting = 0;
    if (!IsCameraKind()) {
        // People counting is on offer when its kind is among the content types looked at. The flag
        // also makes the third area a fixed one in FillOsdPage and ApplyOsdContent.
        for (int i = 0; i < kPeopleKindsLooked; ++i) {
            if (m_oOsdCaps.contentTypes[i] == kPeopleCountingKind) {
                m_nPeopleCounting = 1;
                ui->oPeocountCbx->show();
                break;
            }
        }
    }
    const int areas = OsdCapped(m_oOsdCaps.areaCount, kOsdAreaCount);
    // m_oAreaPos holds the last accepted position of each area. The position slots compare against
    // it to ignore events without a change, and ApplyOsdContent sends from it.
    for (int k = 0; k < areas; ++k)
        m_oAreaPos[k] = QPoint(int(m_oOsdContent.areas[k].x), int(m_oOsdContent.areas[k].y));
    FillOsdPage();
    return 0;
}

// Has to run before the page is filled. Filling the combos emits currentIndexChanged, and with
// onStyleChanged still connected, half-filled settings would be sent to the device.
void CDevEncodeCfg::DropOsdConnections()
{
    for (QComboBox* combo : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
        disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::onStyleChanged);
    disconnect(ui->tableWidget, &QTableWidget::itemSelectionChanged, this, &CDevEncodeCfg::OnSelectionAreaChanged);
    disconnect(ui->XAxisEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged);
    disconnect(ui->YAxisEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged);
    // By name, as the channel switch drops it.
    disconnect(ui->oAlignCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAreaAlignChanged()));
    disconnect(ui->oShowNameCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onShowNameStateChanged);
    disconnect(ui->oTimeCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onTimeStateChanged);
    disconnect(ui->oPeocountCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onPeocountStateChanged);
    disconnect(ui->oNvrCamnameEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::onEditingFinished);
}

// The counterpart of DropOsdConnections. Unique connections make a repeated call harmless, where
// plain ones would send each change twice.
void CDevEncodeCfg::MakeOsdConnections()
{
    const auto once = Qt::UniqueConnection;
    for (QComboBox* combo : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDevEncodeCfg::onStyleChanged, once);
    connect(ui->tableWidget, &QTableWidget::itemSelectionChanged, this, &CDevEncodeCfg::OnSelectionAreaChanged, once);
    connect(ui->XAxisEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged, once);
    connect(ui->YAxisEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::OnCurAreaPosChanged, once);
    connect(ui->oAlignCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAreaAlignChanged()), once);
    // The switches use clicked, which setChecked does not emit, so PutFixedOsdLines can set them
    // without sending anything.
    connect(ui->oShowNameCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onShowNameStateChanged, once);
    connect(ui->oTimeCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onTimeStateChanged, once);
    connect(ui->oPeocountCbx, &QCheckBox::clicked, this, &CDevEncodeCfg::onPeocountStateChanged, once);
    connect(ui->oNvrCamnameEdit, &QLineEdit::editingFinished, this, &CDevEncodeCfg::onEditingFinished, once);
}

// Builds the page from the three records. Signals are dropped first, then come the combos, the
// table rows and the stored lines, and the slots are connected at the end, so that loading a
// channel does not write back to it.
int CDevEncodeCfg::FillOsdPage()
{
    // All three are required: support reported as exactly 1, at least one area and at least one
    // line.
    const bool usable = m_oOsdCaps.osdSupport == 1 && m_oOsdCaps.areaCount != 0 && m_oOsdCaps.lineCount != 0;
    ui->tableWidget->setVisible(usable);
    ui->styleGroup->setVisible(usable);
    if (!IsCameraKind())
        ui->oNvrChanelgroup->setVisible(usable);

    DropOsdConnections();

    // Date and time run through the same loop; the flag picks the table in which a code's text is
    // looked up.
    const struct {
        QComboBox* combo;
        const unsigned int* codes;
        int count;
        unsigned int current;
        bool date;
    } formats[] = {
        {ui->oDateFmtCombo, m_oOsdCaps.dateFormats, OsdCapped(m_oOsdCaps.dateFormatCount, kOsdDateFormatMax),
         m_oOsdStyle.dateFormat, true},
        {ui->oTimeFmtCombo, m_oOsdCaps.timeFormats, OsdCapped(m_oOsdCaps.timeFormatCount, kOsdTimeFormatMax),
         m_oOsdStyle.timeFormat, false},
    };
    for (const auto& f : formats) {
        f.combo->clear();
        for (int i = 0; i < f.count; ++i) {
            const char* text = f.date ? OsdFormatText(kOsdDateFormats, f.codes[i]) : OsdFormatText(kOsdTimeFormats, f.codes[i]);
            // A code without a text is left out of the list.
            if (text)
                f.combo->addItem(QString::fromLatin1(text), int(f.codes[i]));
        }
        // A current format that is not in the list leaves the combo without a selection.
        f.combo->setCurrentIndex(f.combo->findData(int(f.current)));
    }

    if (m_oOsdCaps.fontSizeSupport != 0) {
        const QString sizes[kFontSizeCount] = {tr("X-large"), tr("Large"), tr("Medium"), tr("Small")};
        ui->oFontSizecombo->clear();
        // The size code is both position and item data, 0 for X-large to 3 for Small.
        for (int code = 0; code < kFontSizeCount; ++code)
            ui->oFontSizecombo->addItem(sizes[code], code);
        ui->oFontSizecombo->setCurrentIndex(ui->oFontSizecombo->findData(int(m_oOsdStyle.fontSize)));
        ui->oFontSizecombo->show();
    } else {
        ui->oFontSizecombo->hide();
    }

    ui->oAlignCombo->clear();
    // Left and Right sit at the index equal to their value, which OnSelectionAreaChanged relies on
    // when it uses areaAlign as an index.
    ui->oAlignCombo->addItem(tr("Left"), 0);
    ui->oAlignCombo->addItem(tr("Right"), 1);

    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    // Rows are built anew for each channel, as the line count may differ.
    table->setRowCount(0);
    if (m_oOsdCaps.lineTableSupport == 0)
        return 0;

    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("No."), tr("Position"), tr("Overlay OSD Content")});
    // Never narrower than their headers in the font.
    table->setColumnWidth(0, qMax(kOsdNumberWidth, table->horizontalHeader()->sectionSizeHint(0)));
    table->setColumnWidth(1, qMax(kOsdPositionWidth, table->horizontalHeader()->sectionSizeHint(1)));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    const int lines = qMin(kOsdRowMax, OsdCapped(m_oOsdCaps.lineCount, kOsdRowMax));
    const int areaItems = OsdCapped(m_oOsdCaps.areaCount, kOsdContentAreaMax);
    const int kinds = OsdCapped(m_oOsdCaps.contentTypeCount, kOsdContentTypeMax);
    for (int r = 0; r < lines; ++r) {
        table->insertRow(r);
        // Frees the row object of the previous fill; on the first one the pointer is null and
        // delete does nothing.
        delete m_pRowData[r];
        auto* row = new TableRowDataOsd(qulonglong(r));
        m_pRowData[r] = row;
        row->SetAreaItems(areaItems);
        table->setItem(r, 0, row->Item());
        table->setCellWidget(r, 1, row->AreaCombo());
        table->setCellWidget(r, 2, row->ContentCombo());
        row->SetContentItems(m_oOsdCaps.contentTypes, kinds);
        // Rows start without content. Those that get no stored line stay that way, and
        // ApplyOsdContent skips a row with empty text.
        row->ContentCombo()->setCurrentIndex(-1);
        row->Item()->setText(QString::number(r + 1));
    }
    // Wider than the fixed sizes where the application's font needs it.
    if (lines > 0)
        table->setColumnWidth(1, qMax(kOsdPositionWidth, m_pRowData[0]->AreaCombo()->sizeHint().width()));
    ui->styleGroup->setFixedWidth(qMax(ui->styleGroup->width(), ui->styleGroup->minimumSizeHint().width()));
    if (lines > 0)
        table->selectRow(0);

    // The next free row, passed by reference so that each area continues where the last one ended.
    // If area 0 places two lines in rows 0 and 1, area 1 starts at row 2.
    int row = 0;
    const int areas = OsdCapped(m_oOsdContent.areaCount, kOsdContentAreaMax);
    for (int k = 0; k < areas; ++k) {
        // On devices other than cameras, area 0 is the name, area 1 the time and, with people
        // counting, area 2 the count. These are shown locked and are driven by the switches.
        const bool fixed = !IsCameraKind() && (k == 0 || k == 1 || (k == 2 && m_nPeopleCounting));
        if (fixed)
            PutFixedOsdLines(row, k);
        else
            PutOsdLines(row, k);
    }

    for (int r = 0; r < lines; ++r) {
        TableRowDataOsd* data = m_pRowData[r];
        // Connected after the stored lines are in place, because setting a row's combos before
        // that would send the content to the device line by line.
        connect(data, &TableRowDataOsd::signalSelectRow, this, &CDevEncodeCfg::OnCellClicked, Qt::UniqueConnection);
        connect(data, &TableRowDataOsd::signalContentChanged, this, &CDevEncodeCfg::onContentChanged,
            Qt::UniqueConnection);
        connect(data->AreaCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::onAreaChanged, Qt::UniqueConnection);
    }
    SetOsdPreviewAreas();
    MakeOsdConnections();
    return 0;
}

// The lines of an enabled area, one row each from row on, until an empty slot.
void CDevEncodeCfg::PutOsdLines(int& row, int area)
{
    // A disabled area takes no rows, so its stored lines do not appear in the table.
    const tagOsdArea& a = m_oOsdContent.areas[area];
    if (!a.enabled || !a.lineCount)
        return;
    const int rows = OsdRowCount();
    const int slotCount = OsdCapped(a.lineCount, kOsdAreaLineMax);
    int placed = 0;
    for (int j = 0; j < slotCount; ++j) {
        // Ends at a full table or at the first slot of type 0; lines behind such a gap are not
        // shown.
        if (row + j >= rows || a.lines[j].type == 0)
            break;
        TableRowDataOsd* data = m_pRowData[row + j];
        data->AreaCombo()->setCurrentIndex(data->AreaCombo()->findData(area));
        CustomComboBox* content = data->ContentCombo();
        content->setCurrentIndex(content->findData(int(a.lines[j].type)));
        // Custom text is not an item of the list, so it is written into the edit field, and after
        // the selection, which would otherwise replace it.
        if (a.lines[j].type == unsigned(TableRowDataOsd::kCustomKind))
            content->setEditText(OsdLineText(a.lines[j]));
        data->SetContent(content->currentText());
        ++placed;
    }
    // Advances by the lines placed, not by the slots: an area with four slots and two lines uses
    // two rows.
    row += placed;
}

// Name, time and people-counting areas of devices other than cameras: their rows are
// fixed, and the switches below the table show them.
void CDevEncodeCfg::PutFixedOsdLines(int& row, int area)
{
    // Unlike PutOsdLines, this gives rows to a disabled area and to empty slots as well, because
    // the switch, not the row, tells whether the area is on.
    const tagOsdArea& a = m_oOsdContent.areas[area];
    const int rows = OsdRowCount();
    const int slotCount = OsdCapped(a.lineCount, kOsdAreaLineMax);
    for (int j = 0; j < slotCount && row < rows; ++j) {
        TableRowDataOsd* data = m_pRowData[row];
        data->AreaCombo()->setCurrentIndex(data->AreaCombo()->findData(area));
        data->ContentCombo()->setCurrentIndex(data->ContentCombo()->findData(int(a.lines[j].type)));
        data->AreaCombo()->setEnabled(false);
        data->ContentCombo()->setEnabled(false);
        ui->oShowNameCbx->setChecked(m_oOsdContent.areas[0].enabled != 0);
        // The camera name is the first line of area 0; ApplyOsdContent writes the edit back to the
        // same place.
        ui->oNvrCamnameEdit->setText(OsdLineText(m_oOsdContent.areas[0].lines[0]));
        ui->oTimeCbx->setChecked(m_oOsdContent.areas[1].enabled != 0);
        if (m_nPeopleCounting)
            ui->oPeocountCbx->setChecked(m_oOsdContent.areas[2].enabled != 0);
        ++row;
    }
}

// Passes position, title and state of each area to the preview. Titles count from 1, so index 0 is
// shown as Area1.
void CDevEncodeCfg::SetOsdPreviewAreas()
{
    const int areas = OsdCapped(m_oOsdContent.areaCount, kOsdAreaCount);
    for (int k = 0; k < areas; ++k) {
        const tagOsdArea& a = m_oOsdContent.areas[k];
        ui->oLivePlayWidget->SetArea(k, QPoint(int(a.x), int(a.y)), tr("Area%1").arg(k + 1), int(a.enabled));
    }
}

void CDevEncodeCfg::OnSelectionAreaChanged()
{
    const int row = ui->tableWidget->currentRow();
    // The current row is -1 when there is none, and a row object may not exist yet.
    if (row < 0 || row >= kOsdRowMax || !m_pRowData[row])
        return;
    const int area = OsdItemData(m_pRowData[row]->AreaCombo(), -1);
    if (area < 0 || area >= kOsdContentAreaMax) {
        // With -1 the position and alignment slots return at once, so an edit cannot reach the
        // area selected before.
        m_lCurArea = -1;
        ui->areaGroup->hide();
        return;
    }
    m_lCurArea = area;
    ui->areaGroup->show();
    ui->areaGroup->setTitle(tr("Overlay Area%1").arg(area + 1));
    // setText does not emit editingFinished, so showing a position does not send it.
    ui->XAxisEdit->setText(QString::number(m_oOsdContent.areas[area].x));
    ui->YAxisEdit->setText(QString::number(m_oOsdContent.areas[area].y));
    // Positions and alignments are kept for the first eight areas only.
    const bool editable = area < kOsdAreaCount;
    ui->XAxisEdit->setEnabled(editable);
    ui->YAxisEdit->setEnabled(editable);
    ui->oAlignCombo->setEnabled(editable);
    // Showing the stored alignment must not count as a change, or selecting a row would send the
    // style. disconnect tells whether the link existed, and it is restored just in that case, so a
    // call while the signals are dropped leaves them dropped.
    const bool connected =
        disconnect(ui->oAlignCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAreaAlignChanged()));
    // An area without a kept alignment gets the largest unsigned value, which fails the count
    // check below and leaves the combo blank.
    const unsigned int align = editable ? m_oOsdStyle.areaAlign[area] : unsigned(-1);
    ui->oAlignCombo->setCurrentIndex(align < unsigned(ui->oAlignCombo->count()) ? int(align) : -1);
    if (connected)
        connect(ui->oAlignCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAreaAlignChanged()), Qt::UniqueConnection);
}

void CDevEncodeCfg::OnCellClicked(int row)
{
    ui->tableWidget->setCurrentCell(row, 0);
}

// Works on the table's current row, not on the sender. The area group is updated first so that
// m_lCurArea follows the new choice; the content is sent if the row has any.
void CDevEncodeCfg::onAreaChanged()
{
    OnSelectionAreaChanged();
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= kOsdRowMax || !m_pRowData[row])
        return;
    if (!m_pRowData[row]->ContentCombo()->currentText().isEmpty())
        onContentChanged();
}

void CDevEncodeCfg::OnCurAreaPosChanged()
{
    if (m_lCurArea < 0 || m_lCurArea >= kOsdAreaCount)
        return;
    const int area = int(m_lCurArea);
    // Text that is no number reads as 0.
    const QPoint typed(ui->XAxisEdit->text().toInt(), ui->YAxisEdit->text().toInt());
    // editingFinished also comes when the field merely loses focus; an unchanged position ends
    // here without a send.
    if (typed == m_oAreaPos[area])
        return;
    ui->oLivePlayWidget->MoveArea(area, typed);
    m_oAreaPos[area] = typed;
    onContentChanged();
}

// Takes a position reported by index, as opposed to one typed into the fields. The index is
// checked before m_oAreaPos is read with it.
void CDevEncodeCfg::OnAreaPosChanged(ulong index, QPoint devicePosition)
{
    if (index >= ulong(kOsdAreaCount) || devicePosition == m_oAreaPos[index])
        return;
    // The fields show the selected area, so a move of another area must not change them.
    if (static_cast<long long>(index) == m_lCurArea) {
        ui->XAxisEdit->setText(QString::number(devicePosition.x()));
        ui->YAxisEdit->setText(QString::number(devicePosition.y()));
    }
    // Stored before sending, because ApplyOsdContent takes the coordinates from m_oAreaPos.
    m_oAreaPos[index] = devicePosition;
    onContentChanged();
}

void CDevEncodeCfg::onShowNameStateChanged() { ApplyOsdContent(); }
void CDevEncodeCfg::onTimeStateChanged() { ApplyOsdContent(); }
void CDevEncodeCfg::onPeocountStateChanged() { ApplyOsdContent(); }

void CDevEncodeCfg::onEditingFinished()
{
    // While the name is switched off, the new text stays in the field; it is picked up by
    // ApplyOsdContent at the next send.
    if (ui->oShowNameCbx->isChecked())
        ApplyOsdContent();
}

void CDevEncodeCfg::onContentChanged()
{
    ApplyOsdContent();
}

// Reads the table back into m_oOsdContent and sends it as a whole. Cameras get a record rebuilt
// from the rows; on other devices the stored record is changed in place, since the first areas
// follow the switches.
void CDevEncodeCfg::ApplyOsdContent()
{
    if (DeviceGone())
        return;
    struct Counted {
        int area;
        unsigned int type;
        QString text;
    };
    const int areas = OsdCapped(m_oOsdContent.areaCount, kOsdContentAreaMax);
    QList<Counted> counted;
    for (int r = 0; r < OsdRowCount(); ++r) {
        const TableRowDataOsd* data = m_pRowData[r];
        const CustomComboBox* content = data->ContentCombo();
        const QString text = content->currentText();
        const int area = OsdItemData(data->AreaCombo(), -1);
        // A row counts when it has text and an area the device reports; others add nothing to the
        // record.
        if (text.isEmpty() || area < 0 || area >= areas)
            continue;
        // Exact and case-sensitive, so text that differs from a list entry just in case is sent as
        // custom text. An item at index 0 is handled like no match and also goes out as custom.
        const int match = content->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match > 0)
            counted.append({area, content->itemData(match).toUInt(), QString()});
        else
            counted.append({area, unsigned(TableRowDataOsd::kCustomKind), text});
    }
    auto fill = [](tagOsdLine& line, const Counted& c) {
        line.type = c.type;
        SetLineText(line, c.text);
    };

    if (IsCameraKind()) {
        // Starts from zero: each area is off and each slot has type 0, which the search below
        // reads as free. Lines removed from the table disappear this way.
        tagOsdContent rebuilt{};
        rebuilt.areaCount = m_oOsdContent.areaCount;
        for (int k = 0; k < areas; ++k) {
            const tagOsdArea& was = m_oOsdContent.areas[k];
            tagOsdArea& a = rebuilt.areas[k];
            // Values the table does not hold are carried over from the old record; lineCount is
            // also needed below as the number of slots.
            a.reserved = was.reserved;
            a.lineCount = was.lineCount;
            // Areas past the eighth keep their stored positions.
            a.x = k < kOsdAreaCount ? unsigned(m_oAreaPos[k].x()) : was.x;
            a.y = k < kOsdAreaCount ? unsigned(m_oAreaPos[k].y()) : was.y;
        }
        for (const Counted& c : counted) {
            tagOsdArea& a = rebuilt.areas[c.area];
            a.enabled = 1;
            const int slotCount = OsdCapped(a.lineCount, kOsdAreaLineMax);
            // Each row takes the first free slot of its area, so two rows for area 0 land in slots
            // 0 and 1 in table order. A row that finds none is left out.
            for (int j = 0; j < slotCount; ++j) {
                if (a.lines[j].type == 0) {
                    fill(a.lines[j], c);
                    break;
                }
            }
        }
        // Replaced before the send, so the new content is kept even when the device refuses it;
        // the preview follows on success.
        m_oOsdContent = rebuilt;
        if (Svc()->DevSetOsdContentInfo(m_lChannel, m_oOsdContent) == 0)
            SetOsdPreviewAreas();
        else
            Notify(tr("Configuration Failed."));
        return;
    }

    for (int k = 0; k < areas; ++k) {
        tagOsdArea& a = m_oOsdContent.areas[k];
        if (k < kOsdAreaCount) {
            a.x = unsigned(m_oAreaPos[k].x());
            a.y = unsigned(m_oAreaPos[k].y());
        }
        // All areas are switched off first, and those with a counted row are decided again below.
        // An area without one stays off.
        a.enabled = 0;
    }
    for (const Counted& c : counted) {
        tagOsdArea& a = m_oOsdContent.areas[c.area];
        // For the fixed areas the switch gives the state. The name text comes from its edit field
        // and not from the table, whose row is locked.
        if (c.area == 0) {
            a.enabled = ui->oShowNameCbx->isChecked() ? 1 : 0;
            SetLineText(a.lines[0], ui->oNvrCamnameEdit->text());
        } else if (c.area == 1) {
            a.enabled = ui->oTimeCbx->isChecked() ? 1 : 0;
        } else if (c.area == 2 && m_nPeopleCounting) {
            a.enabled = ui->oPeocountCbx->isChecked() ? 1 : 0;
        } else {
            a.enabled = 1;
            const int slotCount = OsdCapped(a.lineCount, kOsdAreaLineMax);
            for (int j = 0; j < slotCount; ++j) {
                if (a.lines[j].type != 0) {
                    fill(a.lines[j], c);
                    break;
                }
            }
        }
    }
    SetOsdPreviewAreas();
    if (Svc()->DevSetOsdContentInfo(m_lChannel, m_oOsdContent) != 0)
        Notify(tr("Configuration Failed."));
}

void CDevEncodeCfg::onStyleChanged()
{
    ApplyOsdStyle();
}

// Sends the complete style record, so the alignments kept in areaAlign go along with each change
// of a format or size.
void CDevEncodeCfg::ApplyOsdStyle()
{
    if (DeviceGone())
        return;
    m_oOsdStyle.dateFormat = unsigned(OsdItemData(ui->oDateFmtCombo, 0));
    m_oOsdStyle.timeFormat = unsigned(OsdItemData(ui->oTimeFmtCombo, 0));
    // Without a current size the size read goes back.
    if (m_oOsdCaps.fontSizeSupport != 0 && ui->oFontSizecombo->currentIndex() >= 0)
        m_oOsdStyle.fontSize = unsigned(OsdItemData(ui->oFontSizecombo, int(m_oOsdStyle.fontSize)));
    if (Svc()->DevSetOsdContentStyleInfo(m_lChannel, m_oOsdStyle) != 0)
        Notify(tr("Configuration Failed."));
}

void CDevEncodeCfg::OnAreaAlignChanged()
{
    // Covers both no selected area, -1, and areas beyond those whose alignment is kept.
    if (m_lCurArea < 0 || m_lCurArea >= kOsdAreaCount)
        return;
    m_oOsdStyle.areaAlign[m_lCurArea] = unsigned(OsdItemData(ui->oAlignCombo, 0));
    ApplyOsdStyle();
}
