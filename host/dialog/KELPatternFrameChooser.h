// The pattern dialog: one row a pattern of a table (its name and its picture), one row selected
// at most, OK and Cancel. The rows are copied from the table when the dialog is built, so the
// table may die before the dialog's delayed destruction. The reference toolkit draws no window:
// the layout arguments are kept as given.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KEL2DBagRep.h"
#include "KELFrmDialog.h"
#include "KELPatternTable.h"

class KELPatternFrameChooser : public KELFrmDialog {
  KEL_DECLARE_CLASS
 public:
  struct Layout {
    double width, height;  // of the window
    int columns, rows;     // of pictures shown at once
    int withNames, withNone, withButtons, multiple;
  };
  // The table is read once, by Build (not owned).
  KELPatternFrameChooser(KELPatternTable* table, KELDialog* parent, const KELString& title, unsigned long style,
                         double width, double height, int columns, int rows, int withNames, int withNone,
                         int withButtons, int multiple);

  // Makes the rows from the table (none without one) and shows the window; no row is selected.
  void Build();
  const Layout& GetLayout() const { return _layout; }

  // -1 when no row is selected.
  int GetSelectedIndex() const { return _selected; }
  int GetRowCount() const { return static_cast<int>(_rows.size()); }
  // Empty, and null, outside the rows.
  std::string GetRowName(int index) const;
  const KEL2DBagRep* GetRowPicture(int index) const;

  // The user picks a row (0-based); false when the window is not shown or there is no such row.
  bool PickRow(int index);

 protected:
  ~KELPatternFrameChooser() override;

 private:
  struct Row {
    std::string name;
    std::unique_ptr<KEL2DBagRep> picture;
  };
  KELPatternTable* _table;
  Layout _layout;
  std::vector<Row> _rows;
  int _selected = -1;
};
