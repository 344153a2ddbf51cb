/*
 * The constructor only stores the table, layout and title; Build turns each table entry into a
 * name and a picture, then forgets the table and shows the window. Picking and the row queries use
 * those copies alone. Build must therefore run while the table is alive, and a second Build leaves
 * no rows.
 */
#include "KELPatternFrameChooser.h"

#include "KELPatternCell.h"

KEL_IMPLEMENT_HOST_CLASS(KELPatternFrameChooser, KELFrmDialog);

KELPatternFrameChooser::KELPatternFrameChooser(KELPatternTable* table, KELDialog* parent, const KELString& title,
                                               unsigned long style, double width, double height, int columns, int rows,
                                               int withNames, int withNone, int withButtons, int multiple)
    : KELFrmDialog(parent, "KELPatternFrameChooser", style), _table(table), _layout{width,       height,    columns,
                                                                                    rows,        withNames, withNone,
                                                                                    withButtons, multiple} {
  SetTitle(KELUnicodeString(title));
}
KELPatternFrameChooser::~KELPatternFrameChooser() = default;

void KELPatternFrameChooser::Build() {
  _rows.clear();
  _selected = -1;
  for (int i = 0; _table && i < _table->GetSize(); ++i) {
    Row row{_table->GetEntryName(i), std::make_unique<KEL2DBagRep>()};
    auto* cell = new KELPatternCell();
    // The result is not looked at: a null pattern leaves the picture empty, but its row is still
    // added, so row i stays table entry i.
    cell->AddDraw(_table->GetEntry(i), {-11, -11}, {11, 11}, row.picture.get(), 1);
    cell->RequestDelayedDestruction();
    _rows.push_back(std::move(row));
  }
  _table = nullptr;  // the table is its owner's again
  SetVisibility(KELDlgShow);
}

std::string KELPatternFrameChooser::GetRowName(int index) const {
  return index >= 0 && index < GetRowCount() ? _rows[static_cast<std::size_t>(index)].name : std::string();
}

const KEL2DBagRep* KELPatternFrameChooser::GetRowPicture(int index) const {
  return index >= 0 && index < GetRowCount() ? _rows[static_cast<std::size_t>(index)].picture.get() : nullptr;
}

bool KELPatternFrameChooser::PickRow(int index) {
  // A refused pick leaves the earlier selection as it was.
  if (GetVisibility() != KELDlgShow || index < 0 || index >= GetRowCount()) return false;
  _selected = index;
  return true;
}
