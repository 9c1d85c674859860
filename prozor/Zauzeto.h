// The hourglass over the whole application for as long as a long command runs (the report, the
// design search), restored on every way out.
#pragma once

#include <QApplication>

class TZauzeto {
 public:
  TZauzeto() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TZauzeto() { QApplication::restoreOverrideCursor(); }
  TZauzeto(const TZauzeto&) = delete;
  TZauzeto& operator=(const TZauzeto&) = delete;
};
