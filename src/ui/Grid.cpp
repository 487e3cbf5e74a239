/*
 * Holds a table of texts with a current cell and reports its changes to observers and handlers.
 * The texts sit in one vector per row, while styles and row heights live in sparse maps keyed by
 * row number, so inserting or removing a row has to renumber their keys. Keyboard moves, setRow
 * and setCol all end in select, which writes the new position before it notifies and calls
 * handlers. The flag textSelected_ links cursor and typing: arrive sets it for a cell with text,
 * endSelection clears it, and the typing methods read it to choose between replacing and
 * appending.
 */
#include "ui/Grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui/Events.h"
#include "ui/Form.h"

namespace ui {

namespace {
// Callers test their arguments before they touch a member, so a call that ends here leaves the
// grid as it was.
[[noreturn]] void Refused(const char* what, int v) {
  throw std::out_of_range(std::string("Gitter: ungültiger Wert für ") + what + ": " +
                          std::to_string(v));
}
}  // namespace

Grid::Grid(Form& form, std::string name, int index)
    : Control(form, ControlKind::Grid, std::move(name), index) {
  // Two rows of two columns: the smallest table in which the initial current cell (1, 1) exists
  // beside one fixed row and one fixed column.
  cells_.assign(2, std::vector<std::string>(cols_));
  colWidths_.assign(cols_, kDefaultColWidth);
  colAlign_.assign(cols_, Alignment::Left);
}

void Grid::setRows(int n) {
  if (n < 0) Refused("Rows", n);
  if (n == rows()) return;
  cells_.resize(n, std::vector<std::string>(cols_));
  for (auto it = styles_.begin(); it != styles_.end();)
    it = it->first.first >= n ? styles_.erase(it) : std::next(it);
  // The map is ordered by row, so everything from the first key >= n belongs to dropped rows. An
  // entry left behind would come back on a new row when the grid grows again.
  rowHeights_.erase(rowHeights_.lower_bound(n), rowHeights_.end());
  if (fixedRows_ > n) fixedRows_ = n;
  // The current cell, the selection and TopRow come into range before any
  // observer hears of the new row count.
  const int alt = row_;
  // With n = 0 the indexes become 0 although no row exists; textMatrix answers such a position
  // with the empty text, so arrive can still be called.
  row_ = std::min(row_, std::max(0, n - 1));
  rowSel_ = std::min(rowSel_, std::max(0, n - 1));
  // The lower bound is itself limited to the last row, because std::clamp needs its bounds in
  // order. With 1 fixed row, TopRow 7 and n = 4 the result is clamp(7, 1, 3) = 3.
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, std::max(0, n - 1)), std::max(0, n - 1));
  notify(Property::GridLayout);
  if (redraw_) notify(Property::Cells);
  if (row_ != alt) {
    arrive();
    notify(Property::CurrentCell);
    fireHandler(onRowColChange);
  }
}

void Grid::setCols(int n) {
  if (n < 0) Refused("Cols", n);
  if (n == cols_) return;
  cols_ = n;
  for (auto& r : cells_) r.resize(n);
  colWidths_.resize(n, kDefaultColWidth);
  colAlign_.resize(n, Alignment::Left);
  // Keys sort by row first, so the entries of dropped columns are scattered through the map and it
  // has to be walked whole.
  for (auto it = styles_.begin(); it != styles_.end();)
    it = it->first.second >= n ? styles_.erase(it) : std::next(it);
  if (fixedCols_ > n) fixedCols_ = n;
  notify(Property::GridLayout);
  if (redraw_) notify(Property::Cells);
  int c = std::min(col_, std::max(0, n - 1));
  colSel_ = std::min(colSel_, std::max(0, n - 1));
  leftCol_ = std::clamp(leftCol_, 0, std::max(0, n - 1));
  if (c != col_) {
    col_ = c;
    arrive();
    notify(Property::CurrentCell);
    fireHandler(onRowColChange);
  }
}

void Grid::setFixedRows(int n) {
  // At least one row must stay movable; max(1, ...) still lets an empty grid accept 0.
  if (n < 0 || n >= std::max(1, rows())) Refused("FixedRows", n);
  fixedRows_ = n;
  if (topRow_ < n) topRow_ = n;
  notify(Property::GridLayout);
}

void Grid::setFixedCols(int n) {
  if (n < 0 || n >= std::max(1, cols_)) Refused("FixedCols", n);
  // A grid not scrolled sideways (LeftCol at the first movable column)
  // stays so: it shows its first movable column whatever the fixed count.
  if (leftCol_ < n || leftCol_ == fixedCols_) leftCol_ = n;
  // Assigned only now, because the test above needs the old count. With LeftCol 1 and FixedCols 1,
  // a change to 3 moves LeftCol to 3 and a change back to 1 returns it to 1; a LeftCol of 5 stays
  // in both cases.
  fixedCols_ = n;
  notify(Property::GridLayout);
}

void Grid::select(int r, int c) {
  if (r < 0 || r >= rows()) Refused("Row", r);
  if (c < 0 || c >= cols_) Refused("Col", c);
  bool moved = r != row_ || c != col_;
  // Compared with the far corner, not the current cell: selecting the current cell again while a
  // larger area is selected collapses the area and fires SelChange alone.
  bool selMoved = r != rowSel_ || c != colSel_;
  row_ = rowSel_ = r;
  col_ = colSel_ = c;
  if (moved) arrive();
  if (!moved && !selMoved) return;
  notify(Property::CurrentCell);
  // A handler may release the form; this reference keeps it alive until both handlers have run. It
  // requires that the form is owned by a shared_ptr.
  auto keep = form().shared_from_this();
  DispatchScope s;
  if (moved && onRowColChange) {
    // The copy is called, so the handler may replace or clear onRowColChange while it runs.
    auto h = onRowColChange;
    h();
  }
  if (selMoved && onSelChange) {
    auto h = onSelChange;
    h();
  }
}

void Grid::setRow(int r) {
  if (r < 0 || r >= rows()) Refused("Row", r);
  // select collapses the selection to one cell, so ColSel returns to the current column as well.
  select(r, col_);
}

void Grid::setCol(int c) {
  if (c < 0 || c >= cols_) Refused("Col", c);
  select(row_, c);
}

void Grid::setRowSel(int r) {
  if (r < 0 || r >= rows()) Refused("RowSel", r);
  if (r == rowSel_) return;
  rowSel_ = r;
  notify(Property::CurrentCell);
  fireHandler(onSelChange);
}

void Grid::setColSel(int c) {
  if (c < 0 || c >= cols_) Refused("ColSel", c);
  if (c == colSel_) return;
  colSel_ = c;
  notify(Property::CurrentCell);
  fireHandler(onSelChange);
}

void Grid::setTopRow(int r) {
  int lo = std::min(fixedRows_, std::max(0, rows() - 1));
  // On an empty grid rows() - 1 is -1, and the inner max keeps the upper bound from falling below
  // lo. With 10 rows and 1 fixed row, 0 becomes 1 and 50 becomes 9.
  int v = std::clamp(r, lo, std::max(lo, rows() - 1));
  if (v == topRow_) return;
  topRow_ = v;
  notify(Property::TopRow);
  fireHandler(onScroll);
}

void Grid::setLeftCol(int c) {
  int lo = std::min(fixedCols_, std::max(0, cols_ - 1));
  int v = std::clamp(c, lo, std::max(lo, cols_ - 1));
  if (v == leftCol_) return;
  leftCol_ = v;
  // Sideways scrolling is reported under the same property as TopRow, but does not fire onScroll.
  notify(Property::TopRow);
}

const std::string& Grid::textMatrix(int r, int c) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string leer;
  if (r < 0 || r >= rows() || c < 0 || c >= cols_) return leer;
  return cells_[r][c];
}

void Grid::setTextMatrix(int r, int c, std::string t) {
  if (r < 0 || r >= rows()) Refused("Row", r);
  if (c < 0 || c >= cols_) Refused("Col", c);
  std::string& cell = cells_[r][c];
  // An equal text sends nothing and leaves the selection alone, which is why setText calls
  // endSelection itself.
  if (cell == t) return;
  cell = std::move(t);
  if (redraw_) notify(Property::Cells, r, c);
  if (r == row_ && c == col_) endSelection();
}

void Grid::arrive() {
  // A cell the cursor arrives in shows its text selected, so the first key
  // typed replaces it and Backspace removes it whole; an empty cell has
  // nothing to select.
  textSelected_ = !textMatrix(row_, col_).empty();
}

void Grid::endSelection() {
  if (!textSelected_) return;
  textSelected_ = false;
  notify(Property::CurrentCell);
}

void Grid::setTextSelected(std::string t) {
  // Must come before the flag is set, since setText ends any selection. It throws when there is no
  // current cell to write to.
  setText(std::move(t));
  if (row_ < 0 || row_ >= rows() || col_ < 0 || col_ >= cols_) return;
  textSelected_ = true;
  notify(Property::CurrentCell);
}

const std::string& Grid::typingText() const {
  static const std::string leer;
  return textSelected_ ? leer : text();
}

void Grid::typeText(std::string_view t) {
  if (t.empty()) return;
  // Built before setText, which clears the flag typingText depends on. For a cell "ab" and a typed
  // "x" this gives "x" while the text is selected and "abx" otherwise.
  std::string neu = typingText() + std::string(t);
  setText(std::move(neu));
  endSelection();
}

void Grid::typeBackspace() {
  if (textSelected_) {
    // A selected text goes whole.
    setText("");
    endSelection();
    return;
  }
  std::string t = text();
  if (t.empty()) return;
  // The last character: its lead byte and the continuation bytes after it.
  size_t n = t.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  // For "aü" (bytes 61 C3 BC) n starts at 2 on a continuation byte and steps back to 1, so both
  // bytes of the "ü" go and "a" remains.
  t.erase(n);
  setText(std::move(t));
}

int Grid::colWidth(int c) const { return (c < 0 || c >= cols_) ? 0 : colWidths_[c]; }
void Grid::setColWidth(int c, int twips) {
  if (c < 0 || c >= cols_) Refused("ColWidth", c);
  colWidths_[c] = twips;
  notify(Property::GridLayout);
}
int Grid::rowHeight(int r) const {
  if (r < 0 || r >= rows()) return 0;
  auto it = rowHeights_.find(r);
  return it == rowHeights_.end() ? defaultRowHeight_ : it->second;
}
void Grid::setRowHeight(int r, int twips) {
  if (r == -1) {
    // Individual heights have to go, or they would override the new default. Rows added later take
    // that default too.
    rowHeights_.clear();
    defaultRowHeight_ = twips;
  } else {
    if (r < 0 || r >= rows()) Refused("RowHeight", r);
    rowHeights_[r] = twips;
  }
  notify(Property::GridLayout);
}
Alignment Grid::colAlignment(int c) const {
  return (c < 0 || c >= cols_) ? Alignment::Left : colAlign_[c];
}
void Grid::setColAlignment(int c, Alignment a) {
  if (c < 0 || c >= cols_) Refused("ColAlignment", c);
  colAlign_[c] = a;
  notify(Property::GridLayout);
}

void Grid::addItem(const std::string& text, int position) {
  if (position < -1 || position > rows()) Refused("AddItem", position);
  // Sized to the column count, so the row fits the table whatever the text holds: with 3 columns
  // "a\tb" leaves the third cell empty, and a fourth part is dropped.
  std::vector<std::string> row(cols_);
  size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    size_t tab = text.find('\t', start);
    row[c] = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  if (position == -1 || position == rows()) {
    cells_.push_back(std::move(row));
  } else {
    // Row keeps its number while the texts from position on slide down, so another text comes
    // under the cursor and the selection no longer belongs to it.
    if (position <= row_) endSelection();
    cells_.insert(cells_.begin() + position, std::move(row));
    if (!styles_.empty()) {
      // Map keys cannot be changed in place, so a shifted copy is built and swapped in. Inserting
      // at 2 turns key (2, 0) into (3, 0) and leaves (1, 0).
      std::map<std::pair<int, int>, CellStyle> moved;
      for (auto& [k, v] : styles_)
        moved[{k.first >= position ? k.first + 1 : k.first, k.second}] = v;
      styles_.swap(moved);
    }
    if (!rowHeights_.empty()) {
      std::map<int, int> moved;
      for (auto& [r, h] : rowHeights_) moved[r >= position ? r + 1 : r] = h;
      rowHeights_.swap(moved);
    }
  }
  notify(Property::GridLayout);
  if (redraw_) notify(Property::Cells);
}

void Grid::removeItem(int r) {
  if (r < 0 || r >= rows()) Refused("RemoveItem", r);
  // Holds for heading rows too: what counts is the number left. With 1 fixed row, a grid of 2 rows
  // refuses and one of 3 rows allows the removal.
  if (rows() - 1 <= fixedRows_) Refused("RemoveItem", r);
  if (r <= row_) endSelection();
  cells_.erase(cells_.begin() + r);
  if (!styles_.empty()) {
    // As in addItem, with the removed row's entries left out: removing row 2 drops key 2 and turns
    // key 3 into 2.
    std::map<std::pair<int, int>, CellStyle> moved;
    for (auto& [k, v] : styles_)
      if (k.first != r) moved[{k.first > r ? k.first - 1 : k.first, k.second}] = v;
    styles_.swap(moved);
  }
  if (!rowHeights_.empty()) {
    std::map<int, int> moved;
    for (auto& [zeile, h] : rowHeights_)
      if (zeile != r) moved[zeile > r ? zeile - 1 : zeile] = h;
    rowHeights_.swap(moved);
  }
  // Into range first, then the observers hear of it.
  const int last = rows() - 1;
  // True only when the cursor stood on the last row; otherwise Row keeps its number and the
  // following row moves under it.
  const bool moved = row_ > last;
  if (rowSel_ > last) rowSel_ = last;
  if (topRow_ > last) topRow_ = std::max(fixedRows_, last);
  if (moved) {
    row_ = last;
    arrive();
  }
  notify(Property::GridLayout);
  if (redraw_) notify(Property::Cells);
  if (moved) {
    notify(Property::CurrentCell);
    fireHandler(onRowColChange);
  }
}

void Grid::clear() {
  endSelection();
  // Writes the cells directly, so one notification covers the whole grid. Styles and heights stay.
  for (auto& r : cells_)
    for (auto& c : r) c.clear();
  if (redraw_) notify(Property::Cells);
}

const Grid::CellStyle& Grid::cellStyle(int r, int c) const {
  static const CellStyle standard;
  auto it = styles_.find({r, c});
  return it == styles_.end() ? standard : it->second;
}

void Grid::setCellStyle(int r, int c, const CellStyle& s) {
  if (r < 0 || r >= rows()) Refused("Row", r);
  if (c < 0 || c >= cols_) Refused("Col", c);
  // A default style is erased, not stored: cellStyle answers a missing entry with the same values,
  // and the map stays small.
  if (s == CellStyle{})
    styles_.erase({r, c});
  else
    styles_[{r, c}] = s;
  if (redraw_) notify(Property::Cells, r, c);
}

void Grid::setRedraw(bool v) {
  if (v == redraw_) return;
  redraw_ = v;
  // Layout and current cell changes were reported all along; only the cell notifications held back
  // are made up for here.
  if (v) notify(Property::Cells);
}

int Grid::visibleRows() const {
  int h = height();
  int n = 0;
  for (int r = 0; r < rows(); ++r) {
    // Rows between the headings and TopRow are scrolled out of view and take no height.
    if (r >= fixedRows_ && r < topRow_) continue;
    h -= rowHeight(r);
    // A row cut off at the bottom does not count: a height of 1000 with rows of 240 gives 4.
    if (h < 0) break;
    ++n;
  }
  return n;
}

void Grid::keepInView() {
  if (row_ < fixedRows_) return;
  if (row_ < topRow_) {
    setTopRow(row_);
    return;
  }
  // Rows that fit below the fixed rows.
  int h = height();
  for (int r = 0; r < fixedRows_; ++r) h -= rowHeight(r);
  int fit = 0;
  for (int r = topRow_; r < rows() && h >= rowHeight(r); ++r) {
    h -= rowHeight(r);
    ++fit;
  }
  // With height 1200, rows of 240 and 1 fixed row, 4 rows fit below the heading. From TopRow 1
  // they are rows 1 to 4, so row 5 sets TopRow to 5 - 4 + 1 = 2. If not even one row fits, TopRow
  // stays.
  if (fit > 0 && row_ >= topRow_ + fit) setTopRow(row_ - fit + 1);
}

bool Grid::navigate(int keyCode, int shift) {
  (void)shift;
  int r = row_, c = col_;
  int firstRow = std::min(fixedRows_, rows() - 1), firstCol = std::min(fixedCols_, cols_ - 1);
  // visibleRows includes the headings, which do not scroll. At least 1, so that paging still moves
  // in a very low grid.
  int page = std::max(1, visibleRows() - fixedRows_);
  switch (keyCode) {
    case key::Up:
      r = std::max(firstRow, r - 1);
      break;
    case key::Down:
      r = std::min(rows() - 1, r + 1);
      break;
    case key::Left:
      c = std::max(firstCol, c - 1);
      break;
    case key::Right:
      c = std::min(cols_ - 1, c + 1);
      break;
    case key::PageUp:
      r = std::max(firstRow, r - page);
      break;
    case key::PageDown:
      r = std::min(rows() - 1, r + page);
      break;
    case key::Home:
      c = firstCol;
      break;
    case key::End:
      c = cols_ - 1;
      break;
    default:
      return false;
  }
  // The key counts as handled even without cells. The bounds above may be -1 here, and select
  // would refuse them.
  if (rows() == 0 || cols_ == 0) return true;
  select(r, c);
  keepInView();
  return true;
}

}  // namespace ui
