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
  // (a plain button) nor that of a disabled control (greyed).
  application.setStyleSheet(
      "QToolButton[neutral=\"true\"], QComboBox[neutral=\"true\"], QLineEdit[neutral=\"true\"] {"
      " background-color: #fff1c2; border: 1px dashed #b07a00; border-radius: 2px; }"
      "QToolButton:checked { background-color: #cfe3fa; border: 1px solid #3b78c4; border-radius: 2px; }");
}
