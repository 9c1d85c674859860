// The memo: the summary's check rows in a table, coloured as the verdict, and its other lines
// below it, coloured by the kinds the summary gives them; copying the table for a spreadsheet.
#include "GlavniProzor.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <set>
#include <utility>

#include "BojePresude.h"
#include "ModelProvjera.h"

namespace {

// The widest the columns of the check's name, the clause and the combination get, so that at the
// window's least size every column, eta too, is in view; a longer text shows whole as its tip
// and in a copy.
constexpr int NajsiraProvjera = 190;
constexpr int NajsiraTocka = 120;
constexpr int NajsiraKombinacija = 110;

QTextCharFormat OblikReda(const TRedSazetka& r) {
  QTextCharFormat f;
  switch (r.Vrsta) {
    case TVrstaReda::Obican:
      break;
    case TVrstaReda::Pada:
    case TVrstaReda::Greska:
      f.setForeground(Crvena);
      break;
    case TVrstaReda::NeZadovoljava:
      f.setForeground(Crvena);
      f.setFontWeight(QFont::Bold);
      break;
    case TVrstaReda::Zadovoljava:
      f.setForeground(Zelena);
      f.setFontWeight(QFont::Bold);
      break;
    case TVrstaReda::ZadovoljavaUzUvjete:
      f.setForeground(Jantarna);
      f.setFontWeight(QFont::Bold);
      break;
    case TVrstaReda::Upozorenje:
      f.setForeground(Jantarna);
      break;
  }
  if (r.Mjerodavan) f.setFontWeight(QFont::Bold);
  return f;
}

}  // namespace

void TMainForm::PrikaziSazetak(TTablicaSazetka T) {
  const std::vector<TRedSazetka> redovi = T.Ispod;
  FModelProvjera->Postavi(std::move(T));
  K.Provjere->resizeColumnsToContents();
  for (const auto& [stupac, najvise] : {std::pair{0, NajsiraProvjera}, std::pair{1, NajsiraTocka},
                                        std::pair{6, NajsiraKombinacija}})
    K.Provjere->setColumnWidth(stupac, qMin(K.Provjere->columnWidth(stupac), najvise));

  QStringList tekst;
  for (const TRedSazetka& r : redovi) tekst << QString::fromStdString(r.Tekst);
  // One replacement of the whole text and one edit block for the colours, so that the memo is
  // redrawn once. The lines hold no line breaks, so that line i is block i.
  K.Memo->setPlainText(tekst.join(QLatin1Char('\n')));
  QTextCursor c(K.Memo->document());
  c.beginEditBlock();
  QTextBlock b = K.Memo->document()->begin();
  for (const TRedSazetka& r : redovi) {
    if (!b.isValid()) break;
    const QTextCharFormat f = OblikReda(r);
    if (f.propertyCount() > 0) {
      c.setPosition(b.position());
      c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
      c.setCharFormat(f);
    }
    b = b.next();
  }
  c.endEditBlock();
}

void TMainForm::NaredbaKopirajProvjere() {
  // Rows in the table's order, whichever way they were selected.
  std::set<int> odabrani;
  for (const QModelIndex& i : K.Provjere->selectionModel()->selectedIndexes())
    odabrani.insert(i.row());
  const std::vector<int> redovi(odabrani.begin(), odabrani.end());
  const std::string tsv = TablicaUTsv(FModelProvjera->Tablica(), redovi);
  QApplication::clipboard()->setText(
      QString::fromUtf8(tsv.data(), static_cast<qsizetype>(tsv.size())));
}
