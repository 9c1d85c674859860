// The check rows of the last calculation as a read-only table model: the cells as the summary
// writes them, each row in the colour of its own verdict and the governing row in bold.
#pragma once

#include <QAbstractTableModel>

#include "Sazetak.h"

class TModelProvjera : public QAbstractTableModel {
 public:
  explicit TModelProvjera(QObject* roditelj) : QAbstractTableModel(roditelj) {}

  int rowCount(const QModelIndex& roditelj = {}) const override;
  int columnCount(const QModelIndex& roditelj = {}) const override;
  QVariant data(const QModelIndex& i, int uloga = Qt::DisplayRole) const override;
  QVariant headerData(int stupac, Qt::Orientation smjer,
                      int uloga = Qt::DisplayRole) const override;

  // The table of a new calculation, or of none (without check rows).
  void Postavi(TTablicaSazetka T);
  const TTablicaSazetka& Tablica() const { return FTablica; }

 private:
  TTablicaSazetka FTablica;
};
