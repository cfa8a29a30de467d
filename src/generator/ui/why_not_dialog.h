// dlgWhyNot: every race the scores in force do not allow and every class the chosen race does not
// offer, each with every reason. Only read; OK, Enter or Esc closes it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace qel::tolvenar {

class WhyNotDialog : public QDialog {
    Q_OBJECT

  public:
    WhyNotDialog(const std::vector<std::string>& lines, QWidget* parent);

    QString Text() const;

  private:
    QPlainTextEdit* txtWhyNot_;
};

}  // namespace qel::tolvenar
