// The window's only way to ask the user something or tell him something: file dialogs, message
// boxes and handing a finished document to the desktop. The program uses the Qt back-end; tests
// give canned answers and record what would have been shown.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Kombinacije.h"

class QWidget;
class TDijalogDimenzioniranja;
class TDijalogTvrtke;
class TDijalogZgrade;

struct TUpitDatoteke {
  QString Naslov;      // caption of the dialog
  QString Filter;      // one entry, e.g. "Podaci sidrenja (*.sid)"
  QString Nastavak;    // appended when the user types a name without one; empty: none
  QString Predlozeno;  // the folder, or folder and name, the dialog opens with
};

// The answers to "Spremiti promjene u …?".
enum class TOdgovorSpremanja { Spremi, Odbaci, Odustani };

// What becomes of combinations read from a file or pasted: they replace the joint's, they are
// added to them, or nothing happens.
enum class TOdgovorUvoza { Zamijeni, Dodaj, Odustani };

// The import step of combinations: the first rows as they will be read, and a check box that
// turns the sign of NEd for data that give compression negative (the rows follow it).
struct TKorakUvoza {
  QString Izvor;               // the file, or the clipboard, as the step names it
  int Postojecih = 0;          // the joint's combinations now
  bool TlakNegativan = false;  // the check box; the step leaves it as the user set it
  // The combinations as they are read with the box as given, or the message why they cannot be.
  std::function<std::string(bool tlakNegativan, std::vector<TKombinacija>& K)> Procitaj;
};

class TDijalozi {
 public:
  virtual ~TDijalozi() = default;
  // The chosen file; empty when the user cancels. Saving does not ask before replacing a
  // project file; `PitajZamjenu` asks before replacing any other document.
  virtual QString DatotekaZaSpremanje(QWidget* roditelj, const TUpitDatoteke& upit,
                                      bool PitajZamjenu) = 0;
  // Only an existing file can be chosen.
  virtual QString DatotekaZaOtvaranje(QWidget* roditelj, const TUpitDatoteke& upit) = 0;
  // A folder to write into (its Filter and Nastavak are not used); empty when the user cancels.
  virtual QString MapaZaIzlaz(QWidget* roditelj, const TUpitDatoteke& upit) = 0;
  // Message boxes with one OK button.
  virtual void Upozorenje(QWidget* roditelj, const QString& tekst) = 0;
  virtual void Greska(QWidget* roditelj, const QString& tekst) = 0;
  // A question with the buttons Spremi, Odbaci and Odustani; closing it is Odustani.
  virtual TOdgovorSpremanja PitajSpremanje(QWidget* roditelj, const QString& pitanje) = 0;
  // The import step; nothing is changed until it answers Zamijeni or Dodaj.
  virtual TOdgovorUvoza KorakUvoza(QWidget* roditelj, TKorakUvoza& korak) = 0;
  // The box "O programu" with a title and a rich text.
  virtual void OProgramu(QWidget* roditelj, const QString& naslov, const QString& tekst) = 0;
  // Opens a written document in the program the desktop associates with it; false when none
  // could be started.
  virtual bool OtvoriDokument(const QString& datoteka) = 0;
  // The dialog of the design search, built and filled by the window; true when the user chose
  // Primijeni.
  virtual bool Dimenzioniranje(QWidget* roditelj, TDijalogDimenzioniranja& d) = 0;
  // The dialog of a whole building, built by the window; true when it closed with a joint of
  // its schedule chosen to be opened.
  virtual bool Zgrada(QWidget* roditelj, TDijalogZgrade& d) = 0;
  // The firm's dialog, built and filled by the window; true when it closed having written the
  // firm file.
  virtual bool Tvrtka(QWidget* roditelj, TDijalogTvrtke& d) = 0;
};

class TQtDijalozi : public TDijalozi {
 public:
  QString DatotekaZaSpremanje(QWidget* roditelj, const TUpitDatoteke& upit,
                              bool PitajZamjenu) override;
  QString DatotekaZaOtvaranje(QWidget* roditelj, const TUpitDatoteke& upit) override;
  QString MapaZaIzlaz(QWidget* roditelj, const TUpitDatoteke& upit) override;
  void Upozorenje(QWidget* roditelj, const QString& tekst) override;
  void Greska(QWidget* roditelj, const QString& tekst) override;
  TOdgovorSpremanja PitajSpremanje(QWidget* roditelj, const QString& pitanje) override;
  TOdgovorUvoza KorakUvoza(QWidget* roditelj, TKorakUvoza& korak) override;
  void OProgramu(QWidget* roditelj, const QString& naslov, const QString& tekst) override;
  bool OtvoriDokument(const QString& datoteka) override;
  bool Dimenzioniranje(QWidget* roditelj, TDijalogDimenzioniranja& d) override;
  bool Zgrada(QWidget* roditelj, TDijalogZgrade& d) override;
  bool Tvrtka(QWidget* roditelj, TDijalogTvrtke& d) override;
};
