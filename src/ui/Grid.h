#pragma once
// Grid: the flexible grid of the input, result and editing windows.
//
// The grid keeps its cells in a model of rows (one vector of texts per row),
// so 20000 rows of 8 columns are cheap to fill, insert and remove. It has no
// in-cell editor: the window's own KeyDown/KeyPress handlers change the text
// of the current cell (Text / setText; typed keys through typeText and
// typeBackspace, which honour a selected text).
//
// Rows and columns count from 0; the first FixedRows rows and FixedCols
// columns are the headings. Row/Col is the current cell; RowSel/ColSel the
// other corner of the selection; TopRow the first non-fixed row in view.
//
// Events (besides those of Control): RowColChange whenever the current cell
// changes, also when Row or Col is set from code; SelChange when the
// selection changes; Scroll when TopRow changes. A mouse press by the user
// (ui::user::clickCell) first sets MouseRow/MouseCol, moves the current cell
// there (RowColChange) and selects its text, and then fires MouseDown,
// MouseUp and Click, so a MouseDown handler can put the current cell back.
//
// Invalid values: setting Row or Col outside 0..Rows-1 / 0..Cols-1 throws
// std::out_of_range (the grid refuses them); TopRow is clamped into the
// non-fixed rows.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Control.h"

namespace ui {

class Grid : public Control {
 public:
  // Per-cell appearance; cells without an entry use the grid's colours.
  struct CellStyle {
    long foreColour = kSystemColour;
    long backColour = kSystemColour;
    bool bold = false;
    bool operator==(const CellStyle&) const = default;
  };

  static constexpr int kDefaultRowHeight = 240;  // twips
  static constexpr int kDefaultColWidth = 960;   // twips

  Grid(Form& form, std::string name, int index = -1);

  int rows() const { return static_cast<int>(cells_.size()); }
  int cols() const { return cols_; }
  // New rows are empty (default height, no styles); surplus rows are dropped
  // with their heights and styles. The current cell, selection and TopRow
  // are brought back into range before the change is reported (RowColChange
  // fires when the current cell moves).
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  int row() const { return row_; }
  int col() const { return col_; }
  void setRow(int r);  // also RowSel := r; fires RowColChange when it changed
  void setCol(int c);  // also ColSel := c; fires RowColChange when it changed
  int rowSel() const { return rowSel_; }
  int colSel() const { return colSel_; }
  // Moves the current cell to (r, c) with one RowColChange (RowSel/ColSel
  // follow); throws std::out_of_range like setRow/setCol.
  void select(int r, int c);
  void setRowSel(int r);
  void setColSel(int c);
  int topRow() const { return topRow_; }
  void setTopRow(int r);  // clamped; fires Scroll when it changed
  int leftCol() const { return leftCol_; }
  void setLeftCol(int c);

  // Text of the current cell. Writing it ends a selection of its text, also
  // when the text stays the same (a text the window writes for the user to
  // continue is appended to).
  const std::string& text() const { return textMatrix(row_, col_); }
  void setText(std::string t) {
    setTextMatrix(row_, col_, std::move(t));
    endSelection();
  }
  // Text of any cell; out of range reads give the empty text, writes throw
  // std::out_of_range.
  const std::string& textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, std::string t);

  // Typing into the current cell (the grid has no editor: the windows' key
  // handlers type through these). However the cursor arrives in a cell that
  // holds text (Row, Col, select, navigate, a click, rows or columns taken
  // away under it), the text is selected, as an edit box selects its text
  // when it is tabbed into: the first character typed replaces it,
  // Backspace empties the cell. So is a text the window puts into the
  // current cell for the user to take or type over (setTextSelected). Any
  // other change of the current cell's text (setText: a text the window
  // writes for the user to continue) ends the selection, and typing
  // appends; typing on in the cell the cursor stays in appends too.
  bool textSelected() const { return textSelected_; }
  // The current cell's text := t, selected.
  void setTextSelected(std::string t);
  // A typed character (or characters, UTF-8): appended to the current cell's
  // text, or in place of a selected text.
  void typeText(std::string_view t);
  // Backspace: the last character (UTF-8) removed, nothing in an empty
  // cell; a selected text is removed whole.
  void typeBackspace();
  // The text the next key types onto: the current cell's text, or the empty
  // text while it is selected (so "-" and "+", which go only into an empty
  // cell, replace a selected text too).
  const std::string& typingText() const;

  int colWidth(int c) const;
  void setColWidth(int c, int twips);
  int rowHeight(int r) const;
  void setRowHeight(int r, int twips);  // r = -1: every row
  Alignment colAlignment(int c) const;
  void setColAlignment(int c, Alignment a);

  // Adds a row whose cells are the tab-separated parts of `text`, at the end
  // (position -1) or before row `position`; the cell styles and row heights
  // of the rows below move down with their rows.
  void addItem(const std::string& text, int position = -1);
  // Removes a row; the styles and heights of the rows below move up with
  // them, the current row comes into range before the change is reported.
  // Removing the last non-fixed row is refused (std::out_of_range), as the
  // grid keeps at least one row below the headings.
  void removeItem(int r);
  // Empties every cell's text (rows and columns stay).
  void clear();

  const CellStyle& cellStyle(int r, int c) const;
  void setCellStyle(int r, int c, const CellStyle& s);

  // Row and column under the mouse at the last mouse event (-1 none).
  int mouseRow() const { return mouseRow_; }
  int mouseCol() const { return mouseCol_; }
  void setMouseCell(int r, int c) {
    mouseRow_ = r;
    mouseCol_ = c;
  }

  // While Redraw is false no cell notifications are sent; setting it true
  // again sends one Property::Cells notification for the whole grid.
  bool redraw() const { return redraw_; }
  void setRedraw(bool v);

  // Number of whole rows (including fixed ones) that fit into Height.
  int visibleRows() const;

  // The grid's default action for navigation keys (arrows, Page Up/Down,
  // Home, End) when KeyDown left the key: moves the current cell and keeps
  // it in view. Returns true when the key was a navigation key.
  bool navigate(int keyCode, int shift);

  std::function<void()> onRowColChange;
  std::function<void()> onSelChange;
  std::function<void()> onScroll;

 private:
  void keepInView();
  std::vector<std::vector<std::string>> cells_;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  std::vector<int> colWidths_;
  std::vector<Alignment> colAlign_;
  std::map<int, int> rowHeights_;  // rows without an entry: defaultRowHeight_
  int defaultRowHeight_ = kDefaultRowHeight;
  std::map<std::pair<int, int>, CellStyle> styles_;
  int mouseRow_ = -1, mouseCol_ = -1;
  bool redraw_ = true;
  bool textSelected_ = false;
  void arrive();  // the current cell has just changed
  void endSelection();
};

}  // namespace ui
