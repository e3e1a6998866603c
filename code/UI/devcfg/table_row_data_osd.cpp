/*
 * Wires the cells of one table row and turns what the operator picks or types into one remembered
 * text, m_strContent. Picking an item goes through slotContentChanged and typing through
 * onContentEdited; both store the text before emitting signalContentChanged, so a receiver can
 * read it with Content(). A press on a selector or the editor emits the row id. The item and the
 * combo boxes start without a parent, so they must be placed in a table that takes them over.
 */
#include "table_row_data_osd.h"

#include <QListView>
#include <QTableWidgetItem>

#include "custom_combo_box.h"
#include "custom_line_edit.h"

namespace {

// The position is the code less one: code 2 is entry 1, "<Date & Time>". The order therefore must
// not change, and a missing entry would leave a null at the end. The macro only marks the texts
// for translation; ContentKindText translates them at each call.
const char* const kContentKinds[TableRowDataOsd::kLastKind] = {
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Custom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date & Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Controller>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Coordinates>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Patrol>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Zoom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Preset>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Alarm>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Encode>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Serial Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Direction>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Name>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Debug>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<People Counting>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Network Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Smart Content>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Battery>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Scroll OSD>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Picture Overlay>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Non-Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Pedestrian Flow>"),
};

} // namespace

TableRowDataOsd::TableRowDataOsd(qulonglong rowId)
    : m_pItem(new QTableWidgetItem), m_pAreaCombo(new CustomComboBox), m_pContentCombo(new CustomComboBox),
      m_pContentEdit(new CustomLineEdit), m_nRowId(rowId)
{
    m_pAreaCombo->setView(new QListView(m_pAreaCombo));
    m_pContentCombo->setView(new QListView(m_pContentCombo));
    m_pContentCombo->setEditable(true);
    // Otherwise Enter in the editor would add the typed text as an item, and IsItemText would then
    // take it for a listed kind.
    m_pContentCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pContentCombo->setLineEdit(m_pContentEdit);

    connect(m_pAreaCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &CustomLineEdit::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &QLineEdit::editingFinished, this, &TableRowDataOsd::onContentEdited);
    connect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
}

// The item and the widgets are the table's.
TableRowDataOsd::~TableRowDataOsd() = default;

QString TableRowDataOsd::ContentKindText(int code)
{
    if (code < kCustomKind || code > kLastKind)
        return QString();
    return tr(kContentKinds[code - 1]);
}

void TableRowDataOsd::SetAreaItems(int count)
{
    m_pAreaCombo->clear();
    // This item shifts the areas by one: Area1 has index 1 but data 0, so the data and not the
    // index names the area.
    m_pAreaCombo->addItem(QString(), -1);
    for (int i = 0; i < count; ++i)
        m_pAreaCombo->addItem(tr("Area%1").arg(i + 1), i);
}

void TableRowDataOsd::SetContentItems(const unsigned int* codes, int count)
{
    // Clearing the list and adding its first item both change the current index. With the slot
    // connected, filling the list would overwrite m_strContent and report a change nobody made.
    disconnect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
    m_pContentCombo->clear();
    for (int i = 0; i < count; ++i) {
        const unsigned int code = codes[i];
        if (code >= unsigned(kCustomKind) && code <= unsigned(kLastKind))
            m_pContentCombo->addItem(ContentKindText(int(code)), int(code));
    }
    connect(m_pContentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
}

bool TableRowDataOsd::IsItemText(const QString& text) const
{
    // Case counts: "<name>" is custom text even where "<Name>" is an item.
    return m_pContentCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void TableRowDataOsd::onRowPressed()
{
    emit signalSelectRow(int(m_nRowId));
}

void TableRowDataOsd::slotContentChanged()
{
    const int index = m_pContentCombo->currentIndex();
    // Setting the index to -1, below and in onContentEdited, enters this slot again; without the
    // return it would replace m_strContent with an empty text.
    if (index < 0)
        return;
    if (m_pContentCombo->itemData(index).toInt() == kCustomKind) {
        // The operator edits the custom text; it goes when editing ends.
        m_pContentCombo->setCurrentIndex(-1);
        // Index -1 has emptied the editor. A former custom text such as "Gate 3" is put back for
        // editing, while the text of a listed kind is not, so the operator starts with an empty
        // box.
        if (!IsItemText(m_strContent))
            m_pContentCombo->setEditText(m_strContent);
        return;
    }
    m_strContent = m_pContentCombo->itemText(index);
    emit signalContentChanged();
}

void TableRowDataOsd::onContentEdited()
{
    const QString text = m_pContentCombo->currentText();
    // Editing also finishes when the focus leaves an unchanged box, or after an item was picked;
    // neither is a change to report.
    if (text == m_strContent)
        return;
    m_strContent = text;
    const bool customFirst = m_pContentCombo->count() > 0 && m_pContentCombo->itemData(0).toInt() == kCustomKind;
    // Typed text that is no item drops the selection, which empties the editor, so the text is set
    // again after it. Text equal to an item leaves the combo box alone, but only if the custom
    // kind heads the list.
    if (!IsItemText(text) || !customFirst) {
        m_pContentCombo->setCurrentIndex(-1);
        m_pContentCombo->setEditText(text);
    }
    emit signalContentChanged();
}
