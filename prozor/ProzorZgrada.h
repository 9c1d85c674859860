// The dialog of a whole building: a table of support reactions, a template joint (the one in the
// form or a project file), the output folder, a check or a design of every joint, and the
// reports. The run itself is the Qt-free batch; the dialog gathers its inputs, runs it on a
// thread of its own with a progress bar and "Odustani", and shows the schedule it wrote. A
// double click on a row closes the dialog with that joint's project file chosen, which the
// window opens.
//
// "Odustani" stops after the joint in hand: the joints calculated are written whole, as is the
// schedule of what was written. Closing the dialog while it runs stops the run and waits for it.
#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Obrazac.h"
#include "Zgrada.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QThread;
class QTimer;
class TDijalozi;
class TPrekidPretvorbe;

class TDijalogZgrade : public QDialog {
 public:
  // `obrazac` is the joint in the form, the template unless a file is chosen; `mapa` the folder
  // the file choosers open in.
  TDijalogZgrade(QWidget* roditelj, TDijalozi& dijalozi, const TObrazac& obrazac,
                 const QString& mapa, const std::string& libreOffice);
  ~TDijalogZgrade() override;

  QLineEdit* Reakcije() const { return FReakcije; }
  QRadioButton* PredlozakObrasca() const { return FPredlozakObrasca; }
  QRadioButton* PredlozakDatoteke() const { return FPredlozakDatoteke; }
  QLineEdit* DatotekaPredloska() const { return FDatotekaPredloska; }
  QLineEdit* Mapa() const { return FMapa; }
  QRadioButton* Dimenzioniraj() const { return FDimenzioniraj; }
  // "bez izvještaja", "Word (.docx)", "PDF"
  QComboBox* Izvjestaji() const { return FIzvjestaji; }
  QPushButton* GumbPokreni() const { return FPokreni; }
  QPushButton* GumbOdustani() const { return FOdustani; }
  QProgressBar* Napredak() const { return FNapredak; }
  QLabel* Poruka() const { return FPoruka; }
  QTableWidget* Raspored() const { return FRaspored; }

  // Starts the run with the inputs as the controls hold them; a missing or unreadable input is
  // told in Poruka and nothing runs.
  void Pokreni();
  bool Radi() const { return FDretva != nullptr; }
  // Waits until the run ends and shows its schedule (the tests' way of letting it run).
  void CekajKraj();
  // Stops the run after the joint in hand; what it wrote is kept and shown.
  void Odustani();
  // The last run's joints; those of the schedule's rows are the ones written.
  const TZgrada& Zgrada() const { return FZgrada; }
  // The project file of the row double-clicked; empty when none was.
  const QString& OdabranaDatoteka() const { return FOdabrana; }
  // The project file of the schedule's row `red`, as a double click chooses it.
  void OtvoriRed(int red);

  void done(int r) override;

 private:
  // The template and the reactions as the controls name them; an empty text or why not.
  QString PripremiUlaz(TObrazac& predlozak, std::vector<TReakcijeSpoja>& reakcije) const;
  void Zavrsi();
  void PrikaziRaspored();

  TDijalozi& FDijalozi;
  TObrazac FObrazac;
  std::string FLibreOffice;
  QLineEdit* FReakcije = nullptr;
  QRadioButton* FPredlozakObrasca = nullptr;
  QRadioButton* FPredlozakDatoteke = nullptr;
  QLineEdit* FDatotekaPredloska = nullptr;
  QLineEdit* FMapa = nullptr;
  QRadioButton* FProvjeri = nullptr;
  QRadioButton* FDimenzioniraj = nullptr;
  QComboBox* FIzvjestaji = nullptr;
  QPushButton* FPokreni = nullptr;
  QPushButton* FOdustani = nullptr;
  QProgressBar* FNapredak = nullptr;
  QLabel* FPoruka = nullptr;
  QTableWidget* FRaspored = nullptr;
  QTimer* FOsvjezi = nullptr;

  // The running batch: its thread, the flag that stops it, its progress (atomics and the file
  // in hand, polled by the timer) and its result, which the interface thread reads after it ends.
  QThread* FDretva = nullptr;
  int FGeneracija = 0;  // counts the runs started
  std::atomic<bool> FStani{false};
  std::atomic<int> FGotovo{0}, FUkupno{0};
  std::mutex FZapisujem;
  std::string FDatotekaUPisanju;
  std::unique_ptr<TPrekidPretvorbe> FPrekidPdf;
  std::shared_ptr<TZgrada> FNovaZgrada;
  std::string FGreskaRada;
  std::string FMapaRada;
  TZgrada FZgrada;
  std::vector<int> FSpojRetka;  // the joint of each schedule row
  QString FOdabrana;
};
