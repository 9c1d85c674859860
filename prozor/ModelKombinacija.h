// The load combinations of the window as a table model: one row per combination, the columns
// Naziv, NEd, MEd, VEd and VEd,y holding the typed texts. The window keeps row 1's loads equal to
// the NEd, MEd, VEd and VEd,y fields; the model knows nothing of them and tells every edit through
// Promijenjeno.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Kombinacije.h"
#include "Presuda.h"

// The columns of the table: the name, then the load columns sNEd..sVEdy shifted by one.
constexpr int StupacTabliceNaziv = 0;
constexpr int BrojStupacaTablice = 1 + BrojStupacaOpterecenja;
// After the loads, read-only: the combination's largest utilisation and its state, as the last
// successful calculation gave them.
constexpr int StupacTabliceEta = BrojStupacaTablice;
constexpr int StupacTabliceStanja = BrojStupacaTablice + 1;
constexpr int BrojStupacaPrikaza = BrojStupacaTablice + 2;

// What the last calculation gave a combination.
struct TStanjeRetka {
  double MaxEta = 0;
  TPresuda Presuda = TPresuda::Zadovoljava;
};
inline int StupacTablice(int stupacKombinacije) {
  return stupacKombinacije == StupacNaziva ? StupacTabliceNaziv : stupacKombinacije + 1;
}

class TModelKombinacija : public QAbstractTableModel {
 public:
  explicit TModelKombinacija(QObject* roditelj);

  int rowCount(const QModelIndex& roditelj = {}) const override;
  int columnCount(const QModelIndex& roditelj = {}) const override;
  QVariant data(const QModelIndex& i, int uloga) const override;
  QVariant headerData(int odjeljak, Qt::Orientation smjer, int uloga) const override;
  Qt::ItemFlags flags(const QModelIndex& i) const override;
  // An edit in place: the cell takes the text as typed and Promijenjeno is called.
  bool setData(const QModelIndex& i, const QVariant& vrijednost, int uloga) override;

  const std::vector<TKombinacija>& Kombinacije() const { return FK; }
  // Replaces every combination (at least one) of a new form: no Promijenjeno, and the history
  // of changes starts again.
  void Postavi(std::vector<TKombinacija> K);
  // Puts the text of a cell without calling Promijenjeno (the window mirroring a field of row
  // 1); typing on in the same field is one change of the history.
  void PostaviTekst(int red, int stupac, const std::string& tekst);
  // The changes of the table; each can be undone.
  void Umetni(int red, std::vector<TKombinacija> K);
  void Ukloni(int red);
  // Swaps rows `red` and `red + 1`.
  void Zamijeni(int red);
  // Replaces every combination (at least one), as an import does.
  void ZamijeniSve(std::vector<TKombinacija> K);

  // Undo and redo: the table as it was before the last change, and back. False when there is
  // nothing to undo or redo. No Promijenjeno: the window takes the rows as a new form's.
  bool MozePonistiti() const { return !FNatrag.empty(); }
  bool MozePonoviti() const { return !FNaprijed.empty(); }
  bool Ponisti();
  bool Ponovi();

  // The states of the rows after a calculation, one per row; none (empty cells) when the form
  // could not be calculated.
  void PostaviStanja(std::vector<TStanjeRetka> S);

  // The cells marked as bad, by (row, column), with their messages.
  void OznaciPogreske(std::map<std::pair<int, int>, QString> pogreske);
  bool Oznacena(int red, int stupac) const { return FPogreske.count({red, stupac}) > 0; }

  // Called after an edit in place of cell (row, column).
  std::function<void(int, int)> Promijenjeno;

 private:
  std::string& Tekst(int red, int stupac);
  const std::string& Tekst(int red, int stupac) const;
  std::vector<TKombinacija> FK{TKombinacija{ZadaniNazivKombinacije(0), "0", "0", "0"}};
  std::map<std::pair<int, int>, QString> FPogreske;
  std::vector<TStanjeRetka> FStanja;
  // Before a change: the table as it is goes on the undo stack and the redo stack is emptied.
  void Zapamti();
  void Vrati(std::vector<TKombinacija>& s, std::vector<std::vector<TKombinacija>>& u);
  // The tables before each change (the last on top) and after each undo.
  std::vector<std::vector<TKombinacija>> FNatrag, FNaprijed;
  // The cell of row 1 a field last typed into, while nothing else changed since; -1: none.
  int FStupacPolja = -1;
};
