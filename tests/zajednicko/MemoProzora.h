// The window's memo as one text, read from its controls, and the text a summary should give it:
// the check table's heading and rows, tab-separated, then the lines below the table.
#pragma once

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <string>

#include "GlavniProzor.h"
#include "Sazetak.h"

inline std::string MemoProzora(const TKontrole& K) {
  const QAbstractItemModel& m = *K.Provjere->model();
  std::string s;
  if (m.rowCount() > 0) {
    for (int r = -1; r < m.rowCount(); ++r) {
      for (int c = 0; c < m.columnCount(); ++c) {
        const QVariant v = r < 0 ? m.headerData(c, Qt::Horizontal) : m.index(r, c).data();
        s += (c > 0 ? "\t" : "") + v.toString().toStdString();
      }
      s += '\n';
    }
  }
  return s + K.Memo->toPlainText().toStdString();
}

inline std::string OcekivaniMemo(const TTablicaSazetka& T) {
  std::string s = T.Provjere.empty() ? "" : TablicaUTsv(T);
  for (std::size_t i = 0; i < T.Ispod.size(); ++i) s += (i > 0 ? "\n" : "") + T.Ispod[i].Tekst;
  return s;
}
