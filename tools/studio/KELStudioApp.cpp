#include "KELStudioApp.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void KELStudioSetUpApplication(QApplication& application) {
  application.setStyle(QStyleFactory::create("Fusion"));
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  application.setFont(font);
  // Neutral: the objects disagree. It shows no value, with a look of its own: not that of "off"
  // (a plain button) nor that of a disabled control (greyed): buttons take a tinted, dashed
  // frame, fields the same tint; combos and fields say "(varies)" where the value would stand.
  application.setStyleSheet(
      "QToolButton[neutral=\"true\"] {"
      " background-color: #fff1c2; border: 1px dashed #b07a00; border-radius: 2px; }"
      "QLineEdit[neutral=\"true\"] { background-color: #fff1c2; }"
      "QToolButton:checked { background-color: #cfe3fa; border: 1px solid #3b78c4; border-radius: 2px; }");
}
