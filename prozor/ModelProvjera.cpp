/*
 * Shows FTablica.Provjere as a read-only table, one row per check. Cell texts come from CelijeReda
 * and the column titles from StupciSazetka, whose size also sets the column count. Each row takes
 * the colour of its own Stanje, the row with Mjerodavan is bold, and the numeric columns are
 * right-aligned. Postavi replaces the whole table inside a model reset.
 */
#include "ModelProvjera.h"

#include <QFont>

#include "BojePresude.h"

namespace {
// Ed, Rd and eta line up on their decimal places.
bool StupacBroja(int stupac) {
  return stupac == 2 || stupac == 3 || stupac == 5;
}
}  // namespace

int TModelProvjera::rowCount(const QModelIndex& roditelj) const {
  return roditelj.isValid() ? 0 : static_cast<int>(FTablica.Provjere.size());
}

int TModelProvjera::columnCount(const QModelIndex& roditelj) const {
  return roditelj.isValid() ? 0 : static_cast<int>(StupciSazetka.size());
}

QVariant TModelProvjera::data(const QModelIndex& i, int uloga) const {
  if (!i.isValid() || i.row() >= rowCount()) return {};
  const TRedProvjere& r = FTablica.Provjere[static_cast<std::size_t>(i.row())];
  switch (uloga) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      // The tooltip repeats the full cell text, so a cell too narrow for it can still be read.
      const std::string_view c = CelijeReda(r)[static_cast<std::size_t>(i.column())];
      // A string_view need not end in a null character, so the length is passed explicitly.
      return QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size()));
    }
    case Qt::ForegroundRole:
      return BojaPresude(r.Stanje);
    case Qt::FontRole:
      if (r.Mjerodavan) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (StupacBroja(i.column()) ? Qt::AlignRight : Qt::AlignLeft));
    default:
      return {};
  }
}

QVariant TModelProvjera::headerData(int stupac, Qt::Orientation smjer, int uloga) const {
  // Only horizontal titles are given; the rows have no header text.
  if (smjer != Qt::Horizontal || uloga != Qt::DisplayRole || stupac < 0 || stupac >= columnCount())
    return {};
  const std::string_view n = StupciSazetka[static_cast<std::size_t>(stupac)];
  return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

void TModelProvjera::Postavi(TTablicaSazetka T) {
  // A reset is needed because the new table may have a different number of rows.
  beginResetModel();
  FTablica = std::move(T);
  endResetModel();
}
