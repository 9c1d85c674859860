/*
 * Presents the combinations held in FK as an editable Qt table. The first BrojStupacaTablice
 * columns map to each combination's texts, and two read-only result columns are filled from
 * FStanja after a calculation. The editing methods call Zapamti before changing FK; PostaviTekst
 * does so only when it starts a new step. Zapamti pushes a full copy of the table on FNatrag and
 * empties FNaprijed, and Ponisti and Ponovi move whole copies between the two stacks through Vrati
 * under a model reset. Cells marked in FPogreske get a red background and their message as a
 * tooltip. Postavi, ZamijeniSve and Vrati all clear those marks.
 */
#include "ModelKombinacija.h"

#include <QBrush>
#include <QColor>

#include "BojePresude.h"
#include "Iskoristenost.h"

namespace {
// The background of a bad cell: that of a bad field.
const QColor PozadinaPogreske(0xff, 0xd6, 0xd6);
// The changes the history keeps; the oldest are forgotten beyond it, so that a table of 100 000
// rows does not hold more than a few copies of itself.
constexpr std::size_t NajvisePromjena = 100;
// Indexed by display column: the name, the four load columns, then eta and state. The array is
// sized by BrojStupacaPrikaza, so a count that does not match fails to compile.
const char* const NasloviStupaca[BrojStupacaPrikaza] = {
    "Naziv", "NEd [kN]", "MEd [kNm]", "VEd [kN]", "VEd,y [kN]", "eta", "Stanje"};
// Indexed by the TPresuda value cast to int, so the order must follow that enum's enumerators.
const char* const TekstoviStanja[] = {"ZADOVOLJAVA", "ZADOVOLJAVA UZ UVJETE", "NE ZADOVOLJAVA"};
}  // namespace

TModelKombinacija::TModelKombinacija(QObject* roditelj) : QAbstractTableModel(roditelj) {}

int TModelKombinacija::rowCount(const QModelIndex& roditelj) const {
  return roditelj.isValid() ? 0 : static_cast<int>(FK.size());
}

int TModelKombinacija::columnCount(const QModelIndex& roditelj) const {
  return roditelj.isValid() ? 0 : BrojStupacaPrikaza;
}

// Table column 0 is the name; column c ≥ 1 is load column c - 1. For example, column 2 (MEd) reads
// TekstStupca(k, 1). The row is not checked, so callers must pass a valid one. The reference lets
// setData and PostaviTekst assign through it.
std::string& TModelKombinacija::Tekst(int red, int stupac) {
  TKombinacija& k = FK[static_cast<std::size_t>(red)];
  return stupac == StupacTabliceNaziv ? k.Naziv : TekstStupca(k, stupac - 1);
}

const std::string& TModelKombinacija::Tekst(int red, int stupac) const {
  const TKombinacija& k = FK[static_cast<std::size_t>(red)];
  return stupac == StupacTabliceNaziv ? k.Naziv : TekstStupca(k, stupac - 1);
}

QVariant TModelKombinacija::data(const QModelIndex& i, int uloga) const {
  if (!i.isValid() || i.row() >= rowCount()) return {};
  if (i.column() >= BrojStupacaTablice) {
    // FStanja can be shorter than FK, for example empty when the form could not be calculated, and
    // then the result cells stay empty.
    if (static_cast<std::size_t>(i.row()) >= FStanja.size()) return {};
    const TStanjeRetka& S = FStanja[static_cast<std::size_t>(i.row())];
    switch (uloga) {
      case Qt::DisplayRole:
        return QString::fromStdString(
            i.column() == StupacTabliceEta
                ? TekstIskoristenosti(S.MaxEta)
                : std::string(TekstoviStanja[static_cast<int>(S.Presuda)]));
      case Qt::ForegroundRole:
        return QBrush(BojaPresude(S.Presuda));
      case Qt::TextAlignmentRole:
        return i.column() == StupacTabliceEta ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant();
      case Qt::ToolTipRole:
        // Both result columns give the verdict text as their tooltip.
        return QString::fromUtf8(TekstoviStanja[static_cast<int>(S.Presuda)]);
      default:
        return {};
    }
  }
  switch (uloga) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Display and edit give the same stored text, so an editor opens on exactly what was typed.
      return QString::fromStdString(Tekst(i.row(), i.column()));
    case Qt::TextAlignmentRole:
      return i.column() == StupacTabliceNaziv ? QVariant()
                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (Oznacena(i.row(), i.column())) return QBrush(PozadinaPogreske);
      return {};
    case Qt::ToolTipRole: {
      // Marks are keyed by (row, table column), the same pair OznaciPogreske receives.
      const auto it = FPogreske.find({i.row(), i.column()});
      return it == FPogreske.end() ? QVariant() : QVariant(it->second);
    }
    default:
      return {};
  }
}

QVariant TModelKombinacija::headerData(int odjeljak, Qt::Orientation smjer, int uloga) const {
  if (uloga != Qt::DisplayRole) return QAbstractTableModel::headerData(odjeljak, smjer, uloga);
  // Rows are numbered from 1, so row 0 is shown as 1.
  if (smjer == Qt::Vertical) return odjeljak + 1;
  return odjeljak >= 0 && odjeljak < BrojStupacaPrikaza
             ? QString::fromUtf8(NasloviStupaca[odjeljak])
             : QVariant();
}

Qt::ItemFlags TModelKombinacija::flags(const QModelIndex& i) const {
  if (!i.isValid()) return Qt::NoItemFlags;
  // The results are read, not typed.
  if (i.column() >= BrojStupacaTablice) return QAbstractTableModel::flags(i);
  return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
}

bool TModelKombinacija::setData(const QModelIndex& i, const QVariant& vrijednost, int uloga) {
  // Result columns and roles other than EditRole are refused, so only typed texts can change here.
  if (!i.isValid() || uloga != Qt::EditRole || i.row() >= rowCount() ||
      i.column() >= BrojStupacaTablice)
    return false;
  std::string tekst = vrijednost.toString().toStdString();
  // A typed name is taken as an imported one is: trimmed, its letters composed.
  if (i.column() == StupacTabliceNaziv) tekst = UredjeniNazivKombinacije(tekst);
  // The comparison comes after normalising, so retyping the same name returns true with no history
  // step and no Promijenjeno.
  if (Tekst(i.row(), i.column()) == tekst) return true;
  // This runs before the assignment, so the undo stack holds the table as it was before the edit.
  Zapamti();
  Tekst(i.row(), i.column()) = std::move(tekst);
  emit dataChanged(i, i);
  if (Promijenjeno) Promijenjeno(i.row(), i.column());
  return true;
}

void TModelKombinacija::Postavi(std::vector<TKombinacija> K) {
  beginResetModel();
  FK = std::move(K);
  FPogreske.clear();
  endResetModel();
  // The history is emptied after the reset, so a new form cannot be undone back to the previous
  // one.
  FNatrag.clear();
  FNaprijed.clear();
  FStupacPolja = -1;
}

void TModelKombinacija::ZamijeniSve(std::vector<TKombinacija> K) {
  // The old rows go on the undo stack first, so an import can be undone.
  Zapamti();
  beginResetModel();
  FK = std::move(K);
  FPogreske.clear();
  endResetModel();
}

void TModelKombinacija::Zapamti() {
  FNatrag.push_back(FK);
  // The stack keeps at most NajvisePromjena entries: the 101st push drops the oldest copy.
  if (FNatrag.size() > NajvisePromjena) FNatrag.erase(FNatrag.begin());
  // A new change makes the redo stack meaningless.
  FNaprijed.clear();
  // Any change ends the merging of row 0 typing in PostaviTekst.
  FStupacPolja = -1;
}

void TModelKombinacija::Vrati(std::vector<TKombinacija>& s,
                              std::vector<std::vector<TKombinacija>>& u) {
  // The current table must be moved onto the opposite stack before FK is overwritten by s. During
  // an undo, the current rows go to FNaprijed; during a redo, to FNatrag.
  u.push_back(std::move(FK));
  beginResetModel();
  FK = std::move(s);
  FPogreske.clear();
  endResetModel();
  FStupacPolja = -1;
}

bool TModelKombinacija::Ponisti() {
  if (FNatrag.empty()) return false;
  std::vector<TKombinacija> s = std::move(FNatrag.back());
  FNatrag.pop_back();
  Vrati(s, FNaprijed);
  return true;
}

bool TModelKombinacija::Ponovi() {
  if (FNaprijed.empty()) return false;
  std::vector<TKombinacija> s = std::move(FNaprijed.back());
  FNaprijed.pop_back();
  Vrati(s, FNatrag);
  return true;
}

void TModelKombinacija::PostaviTekst(int red, int stupac, const std::string& tekst) {
  if (red < 0 || red >= rowCount() || Tekst(red, stupac) == tekst) return;
  // Repeated calls for row 0 in the same column merge into one step. For example, typing "1", "12"
  // and "123" into column 1: the first call finds FStupacPolja at -1, calls Zapamti and sets it to
  // 1; the later calls skip Zapamti. One undo then restores the table from before "1".
  // FStupacPolja is set after Zapamti because Zapamti resets it to -1.
  if (red != 0 || stupac != FStupacPolja) {
    Zapamti();
    if (red == 0) FStupacPolja = stupac;
  }
  Tekst(red, stupac) = tekst;
  // No Promijenjeno is called here, unlike setData.
  emit dataChanged(index(red, stupac), index(red, stupac));
}

void TModelKombinacija::Umetni(int red, std::vector<TKombinacija> K) {
  // An empty insert returns before Zapamti, so it leaves no empty history step.
  if (K.empty()) return;
  Zapamti();
  // red must lie in 0..rowCount(); the rows are inserted before it.
  beginInsertRows({}, red, red + static_cast<int>(K.size()) - 1);
  FK.insert(FK.begin() + red, std::make_move_iterator(K.begin()), std::make_move_iterator(K.end()));
  endInsertRows();
}

void TModelKombinacija::Ukloni(int red) {
  Zapamti();
  beginRemoveRows({}, red, red);
  FK.erase(FK.begin() + red);
  endRemoveRows();
}

void TModelKombinacija::Zamijeni(int red) {
  Zapamti();
  // red + 1 must also be a valid row.
  std::swap(FK[static_cast<std::size_t>(red)], FK[static_cast<std::size_t>(red) + 1]);
  emit dataChanged(index(red, 0), index(red + 1, BrojStupacaTablice - 1));
}

void TModelKombinacija::PostaviStanja(std::vector<TStanjeRetka> S) {
  FStanja = std::move(S);
  // Only the eta and state columns are signalled, for every row; the empty-table case is skipped
  // because index(-1, …) would be invalid.
  if (rowCount() > 0)
    emit dataChanged(index(0, StupacTabliceEta), index(rowCount() - 1, StupacTabliceStanja));
}

void TModelKombinacija::OznaciPogreske(std::map<std::pair<int, int>, QString> pogreske) {
  // An unchanged set of marks emits nothing.
  if (pogreske == FPogreske) return;
  FPogreske = std::move(pogreske);
  // A view repaints only the cells it shows, so one signal over the whole table is cheap.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, BrojStupacaTablice - 1),
                     {Qt::BackgroundRole, Qt::ToolTipRole});
}
