/*
 * A modeless editor that shows the state's editor table in a grid with a fixed header row and
 * column, an edit box and Accept, Update and Close buttons. Load fills the table from the model
 * and rebuilds every cell item. Accept writes the edit box into one cell through AcceptIntoCell,
 * and ShowTexts shows cells changed by others. Button and key handlers run through hooks_.guarded,
 * and copy, paste, update and close go to the owner's hooks. An event filter on the grid and the
 * edit box catches copy, paste and double-click.
 */
#include "profile_editor.h"
#include "names.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "random/breakpoint_table.h"

namespace vib::random::app {

ProfileEditor::ProfileEditor(RandomState& state, char decimal, Hooks hooks)
    : QWidget(nullptr), hooks_(std::move(hooks)), decimal_(decimal), table_(state.Editor) {
    setObjectName(names::frmProfile);
    setWindowTitle(kEditorCaption);
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    grid_ = new QTableWidget(kGridRows, kGridColumns, this);
    grid_->setObjectName(names::Grid1);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Cells are never edited in place; values are typed into the edit box and accepted.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A block of cells can be selected for copying, as in a spreadsheet.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->installEventFilter(this);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setDefaultSectionSize(22);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(names::Text1);
    text1_->installEventFilter(this);
    accept_ = new QPushButton(" Accept Value", this);
    accept_->setObjectName(names::cmdAccept);
    update_ = new QPushButton("Update Profile", this);
    update_->setObjectName(names::cmdUpdate);
    close_ = new QPushButton("  Close", this);
    close_->setObjectName(names::cmdCancel);
    label1_ = new QLabel(QString(kEditorInstructions) + "\n" + kEditorSlopeHint, this);
    label1_->setObjectName(names::Label1);
    label1_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName(names::lblSegmentStatus);
    // A long status wraps within the window's width instead of widening the window.
    status_->setWordWrap(true);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout;
    // The edit box gets three parts of the row to each button's one; the grid gets six parts of
    // the height to the hint's one.
    row->addWidget(text1_, 3);
    row->addWidget(accept_, 1);
    row->addWidget(update_, 1);
    row->addWidget(close_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 6);
    layout->addWidget(status_);
    layout->addLayout(row);
    layout->addWidget(label1_, 1);

    // The status depends on the current row, so it is refreshed on every move. cellClicked is
    // connected too, because clicking the cell that is already current emits no
    // currentCellChanged.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        CellSelected(r, c);
        ShowStatus();
    });
    connect(grid_, &QTableWidget::cellClicked, this, &ProfileEditor::CellSelected);
    connect(accept_, &QPushButton::clicked, this, [this] { hooks_.guarded([this] { Accept(); }); });
    // Return in the edit box accepts the value, as the button does.
    connect(text1_, &QLineEdit::returnPressed, this,
            [this] { hooks_.guarded([this] { Accept(); }); });
    connect(update_, &QPushButton::clicked, this, [this] { hooks_.guarded(hooks_.update); });
    connect(close_, &QPushButton::clicked, this, [this] { hooks_.guarded(hooks_.close); });

    resize(760, 560);
    // Applies the layout now, so FitColumns reads the grid's real viewport width.
    layout->activate();
    Load(state);
    FitColumns();
}

void ProfileEditor::Follow(const RandomState& state) {
    if (!StillShows(table_.loaded, state)) Load(state);
}

void ProfileEditor::Load(const RandomState& state) {
    // setItem replaces and deletes the previous items, so a reload rebuilds all cells from the new
    // grid.
    table_.loaded = SourceOf(state);
    table_.grid = LoadEditorGrid(state, decimal_);
    const EditorGrid& g = table_.grid;
    const QColor fixed(224, 224, 224);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(g[r][c]));
            if (r == 0 || c == 0) {
                // The header row and column are fixed: shown, never selected.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixed);
            }
            grid_->setItem(r, c, item);
        }
    }
    text1_->setText(QString::fromStdString(g[kGridRows - 1][kGridColumns - 1]));
    // Moves to the first data cell without running CellSelected.
    SetCurrentCell(1, 1);
    ShowStatus();
}

void ProfileEditor::ShowTexts() {
    for (int r = 1; r < kGridRows; ++r)
        for (int c = 1; c < kGridColumns; ++c) {
            const QString text = QString::fromStdString(table_.grid[r][c]);
            // Only the data cells whose text differs are touched; the header row and column never
            // change.
            if (grid_->item(r, c)->text() != text) grid_->item(r, c)->setText(text);
        }
    ShowStatus();
}

void ProfileEditor::ShowStatus() {
    const int row = grid_->currentRow();
    // With no current cell (-1) or the header row (0) current, the status describes row 1.
    status_->setText(QString::fromStdString(
        SegmentStatus(table_.grid, row < 1 ? 1 : row, UnitsOf(table_.loaded.units), decimal_)));
}

// Only the first selected range is used, since the selection mode allows one contiguous block. A
// selection of rows 0..3 and columns 0..2 copies rows 1..3 and columns 1..2. One lying wholly in
// the header leaves bottom below top, and nothing is copied.
void ProfileEditor::CopySelection() {
    int top = grid_->currentRow(), bottom = top, left = grid_->currentColumn(), right = left;
    if (const auto ranges = grid_->selectedRanges(); !ranges.isEmpty()) {
        top = ranges.front().topRow();
        bottom = ranges.front().bottomRow();
        left = ranges.front().leftColumn();
        right = ranges.front().rightColumn();
    }
    // The fixed header row and column are no data.
    top = std::max(top, 1);
    left = std::max(left, 1);
    if (bottom < top || right < left) return;
    hooks_.copy(CopiedCells(table_.grid, top, left, bottom, right));
}

int ProfileEditor::SelectedCellCount() const {
    int count = 0;
    for (const auto& range : grid_->selectedRanges())
        count += range.rowCount() * range.columnCount();
    return count;
}

void ProfileEditor::CopyFromEditBox() {
    // Selecting a cell puts its text into the box, all of it selected: copying that is
    // copying the cell. Only a text the user picked or typed in the box is copied as such.
    const int row = grid_->currentRow(), column = grid_->currentColumn();
    const bool cellCopy = row >= 0 && column >= 0 &&
                          text1_->text().toStdString() == table_.grid[row][column] &&
                          text1_->selectedText() == text1_->text();
    if (SelectedCellCount() > 1 || !text1_->hasSelectedText() || cellCopy) return CopySelection();
    hooks_.copy(text1_->selectedText().toStdString());
}

void ProfileEditor::PasteIntoEditBox() {
    const std::string text = hooks_.clipboardText();
    if (IsClipboardBlock(text)) return PasteIntoGrid();
    text1_->insert(QString::fromStdString(ClipboardValue(text)));
}

void ProfileEditor::PasteIntoGrid() {
    hooks_.paste(std::max(grid_->currentRow(), 1), std::max(grid_->currentColumn(), 1));
}

void ProfileEditor::SetCurrentCell(int row, int column) {
    // Making a cell current on load does not copy it into the edit box.
    const bool blocked = grid_->blockSignals(true);
    grid_->setCurrentCell(row, column);
    grid_->blockSignals(blocked);
}

QString ProfileEditor::Text1() const {
    return text1_->text();
}

void ProfileEditor::CellSelected(int row, int column) {
    if (row < 1 || column < 1) return;
    text1_->setText(QString::fromStdString(table_.grid[row][column]));
    text1_->setFocus();
    // The whole text is selected, so typing replaces the value.
    text1_->setSelection(0, static_cast<int>(text1_->text().size()));
}

void ProfileEditor::Accept() {
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (row < 1 || column < 1) return;
    // The cell shows the table's text afterwards, which AcceptIntoCell sets and which can differ
    // from what was typed.
    AcceptIntoCell(table_, row, column, text1_->text().toStdString());
    grid_->item(row, column)->setText(QString::fromStdString(table_.grid[row][column]));
    ShowStatus();
}

void ProfileEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitColumns();
}

void ProfileEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitColumns();
}

void ProfileEditor::FitColumns() {
    // Four narrow columns of a sixth each and the comments in the remaining third.
    const int w = grid_->viewport()->width();
    // At a viewport width of 601, columns 0 to 3 get 100 each and column 4 gets 201, so the
    // rounding remainder goes to the comments.
    for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, w / 6);
    grid_->setColumnWidth(4, w - 4 * (w / 6));
}

bool ProfileEditor::eventFilter(QObject* watched, QEvent* event) {
    // Copy and paste: the grid's own, or the edit box's, which sends blocks to the grid.
    if ((watched == grid_ || watched == text1_) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool grid = watched == grid_;
        if (key->matches(QKeySequence::Copy)) {
            // Returning true consumes the key, so the widget's own copy or paste does not run as
            // well.
            hooks_.guarded([this, grid] { grid ? CopySelection() : CopyFromEditBox(); });
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            hooks_.guarded([this, grid] { grid ? PasteIntoGrid() : PasteIntoEditBox(); });
            return true;
        }
    }
    // A double-click in the edit box accepts the value, like the button.
    if (watched == text1_ && event->type() == QEvent::MouseButtonDblClick) {
        hooks_.guarded([this] { Accept(); });
        return true;
    }
    // All other events pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vib::random::app
