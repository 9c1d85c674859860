// The dialog of the design search: the cheapest candidates that pass every combination of the
// joint, the cheapest selected, the required plate thickness, and a check box that adds the plate
// size and the anchor positions to the search. The window builds it and hands it to the dialog
// back-end, which shows it (or, in tests, drives it); Primijeni accepts it.
#pragma once

#include <QDialog>
#include <optional>
#include <span>
#include <vector>

#include "Dimenzioniranje.h"
#include "Kombinacije.h"
#include "Ulaz.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TDijalogDimenzioniranja : public QDialog {
 public:
  // Runs the search on U with every combination of K.
  TDijalogDimenzioniranja(QWidget* roditelj, const TUlaz& U, std::span<const TKombinacija> K);

  const TDimenzioniranje& Rezultat() const { return FRezultat; }
  // Whether the search shown included the plate size and the anchor positions.
  bool SPlocom() const { return FSPlocom; }
  // The candidate of the selected row; none while no row is selected.
  std::optional<TKandidat> Odabrani() const;

  QTableWidget* Tablica() const { return FTablica; }
  // What stops the strongest candidate when none passes, and the note of a search cut short.
  QLabel* Poruka() const { return FPoruka; }
  QLabel* PotrebnaDebljina() const { return FPotrebnaDebljina; }
  QCheckBox* Ploca() const { return FPloca; }
  QPushButton* Primijeni() const { return FPrimijeni; }

 private:
  // The search with the check box's option, and the table and texts filled from it.
  void Pretrazi();

  TUlaz FUlaz;
  std::vector<TKombinacija> FKombinacije;
  TDimenzioniranje FRezultat;
  bool FSPlocom = false;
  QTableWidget* FTablica = nullptr;
  QLabel* FPoruka = nullptr;
  QLabel* FPotrebnaDebljina = nullptr;
  QCheckBox* FPloca = nullptr;
  QPushButton* FPrimijeni = nullptr;
};
