// The dialog of the design search: the cheapest candidates that pass every combination of the
// joint, the cheapest selected, the required plate thickness, and a check box that adds the plate
// size and the anchor positions to the search. The window builds it and hands it to the dialog
// back-end, which shows it (or, in tests, drives it); Primijeni accepts it.
//
// The search runs on a thread of its own, so that the window stays responsive: a progress bar
// shows the share of its budget spent and "Odustani" stops it; the result is put into the table
// on the interface thread when the search ends. Closing the dialog stops a running search and
// waits for it.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Dimenzioniranje.h"
#include "Kombinacije.h"
#include "Ulaz.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;

class TDijalogDimenzioniranja : public QDialog {
 public:
  // Runs the search on U with every combination of K.
  TDijalogDimenzioniranja(QWidget* roditelj, const TUlaz& U, std::span<const TKombinacija> K);
  ~TDijalogDimenzioniranja() override;

  // Whether a search is running.
  bool Trazi() const { return FDretva != nullptr; }
  // Waits until the running search ends and shows its result (the tests' way of letting it run).
  void CekajPretragu();
  // Stops the running search; its partial result is not offered.
  void Odustani();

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
  QProgressBar* Napredak() const { return FNapredak; }
  QPushButton* GumbOdustani() const { return FOdustani; }

  void done(int r) override;

 private:
  // Starts the search with the check box's option (stopping one that runs).
  void Pretrazi();
  // Waits for the search of generation `generacija` (if it is still the running one) and shows
  // its result in the table and the texts.
  void Zavrsi(int generacija);
  void PrikaziRezultat();
  // Stops the running search and waits for its thread.
  void ZaustaviPretragu();

  TUlaz FUlaz;
  std::vector<TKombinacija> FKombinacije;
  TDimenzioniranje FRezultat;
  bool FSPlocom = false;
  QTableWidget* FTablica = nullptr;
  QLabel* FPoruka = nullptr;
  QLabel* FPotrebnaDebljina = nullptr;
  QCheckBox* FPloca = nullptr;
  QPushButton* FPrimijeni = nullptr;
  QProgressBar* FNapredak = nullptr;
  QPushButton* FOdustani = nullptr;
  // The running search: its thread, the flag that stops it, and its progress and result, which
  // the search thread writes and the interface thread reads after it ends (the progress while it
  // runs, through the atomics, polled by the timer).
  QThread* FDretva = nullptr;
  int FGeneracija = 0;  // counts the searches started; a finished one of the past is ignored
  bool FPlocaPretrage = false;  // the option of the running search
  QTimer* FOsvjezi = nullptr;
  std::atomic<bool> FStani{false};
  std::atomic<long long> FProracuna{0}, FBudzet{0};
  std::shared_ptr<TDimenzioniranje> FNoviRezultat;
  std::string FGreskaPretrage;  // what escaped the search, if anything
};
