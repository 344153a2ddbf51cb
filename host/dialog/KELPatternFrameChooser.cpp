/*
 * Copies a pattern table into rows of a name and a drawn picture, from which one row can be
 * picked. The constructor only keeps the table's pointer and the layout, so the table must live
 * until Build has run. Build draws the rows, lets go of the table and shows the window, and
 * PickRow works from then on.
 */
#include "KELPatternFrameChooser.h"

#include "KELPatternCell.h"

KEL_IMPLEMENT_HOST_CLASS(KELPatternFrameChooser, KELFrmDialog);

KELPatternFrameChooser::KELPatternFrameChooser(KELPatternTable* table, KELDialog* parent, const KELString& title,
                                               unsigned long style, double width, double height, int columns,
                                               int rows, int withNames, int withNone, int withButtons, int multiple)
    : KELFrmDialog(parent, "KELPatternFrameChooser", style),
      table_(table),
      layout_{width, height, columns, rows, withNames, withNone, withButtons, multiple} {
  SetTitle(KELUnicodeString(title));
}
KELPatternFrameChooser::~KELPatternFrameChooser() = default;

void KELPatternFrameChooser::Build() {
  // The old pictures die here, and with them the pointers GetRowPicture gave out.
  rows_.clear();
  selected_ = -1;
  for (int i = 0; table_ && i < table_->GetSize(); ++i) {
    Row row{table_->GetEntryName(i), std::make_unique<KEL2DBagRep>()};
    auto* cell = new KELPatternCell();
    // The picture covers a square of side 22 centred on the origin, at scale 1. The result is not
    // looked at: a null pattern still gets its row, with an empty picture.
    cell->AddDraw(table_->GetEntry(i), {-11, -11}, {11, 11}, row.picture.get(), 1);
    cell->RequestDelayedDestruction();
    rows_.push_back(std::move(row));
  }
  // A later Build finds no table, so it drops the rows and shows an empty list.
  table_ = nullptr;  // the table is its owner's again
  SetVisibility(KELDlgShow);
}

std::string KELPatternFrameChooser::GetRowName(int index) const {
  return index >= 0 && index < GetRowCount() ? rows_[static_cast<std::size_t>(index)].name : std::string();
}

const KEL2DBagRep* KELPatternFrameChooser::GetRowPicture(int index) const {
  return index >= 0 && index < GetRowCount() ? rows_[static_cast<std::size_t>(index)].picture.get() : nullptr;
}

bool KELPatternFrameChooser::PickRow(int index) {
  if (GetVisibility() != KELDlgShow || index < 0 || index >= GetRowCount()) return false;
  selected_ = index;
  return true;
}
