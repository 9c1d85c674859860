// The main window: one joint in a tabbed form, the results memo and the sketch pane. The window
// is built in code by IzgradiProzor; what its controls hold is exchanged with the Qt-free form
// model TObrazac, and every computation happens outside the window.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "Dijalozi.h"
#include "Obrazac.h"
#include "Okolina.h"
#include "Rez.h"
#include "Ulaz.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

constexpr int BrojKartica = 5;

// The top-left corner of a window of outer size `vanjska` centred in the screen area `podrucje`.
QPoint MjestoProzora(const QRect& podrucje, const QSize& vanjska);

// The paint box of the sketch: it paints through the function it is given.
class TPlocaSkice : public QWidget {
 public:
  explicit TPlocaSkice(QWidget* roditelj) : QWidget(roditelj) {}
  std::function<void(QPainter&)> Iscrtaj;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The controls of the window, all owned by it.
struct TKontrole {
  QWidget* Povrsina = nullptr;  // the client area the controls are placed on
  std::array<QPushButton*, 4> Gumbi{};
  QTabWidget* Kartice = nullptr;
  std::array<QWidget*, BrojKartica> Stranice{};
  std::array<QLabel*, BrojPolja> OznakePolja{};
  std::array<QLineEdit*, BrojPolja> Polja{};
  std::array<QComboBox*, BrojPopisa> Popisi{};
  std::array<QCheckBox*, BrojKvacica> Kvacice{};
  QPlainTextEdit* Memo = nullptr;
  QComboBox* IzborSkice = nullptr;
  TPlocaSkice* PlocaSkice = nullptr;
};

class TMainForm : public QMainWindow {
 public:
  // Without a dialog back-end the window asks the user through Qt's own dialogs.
  explicit TMainForm(std::unique_ptr<TDijalozi> dijalozi = nullptr);
  ~TMainForm() override;

  // The commands of the four buttons and the keys F5, Ctrl+S and Ctrl+O.
  void NaredbaProracunaj();
  void NaredbaIzvjestaj();
  void NaredbaSpremi();
  void NaredbaUcitaj();
  // Loads a project file into the controls and calculates the joint; false (after a message)
  // when the file cannot be read, in which case the window is left as it was.
  bool UcitajDatoteku(const QString& datoteka);

  // What the controls hold, and putting a form into them.
  TObrazac ProcitajObrazac() const;
  void PostaviObrazac(const TObrazac& O);

  const TKontrole& Kontrole() const { return K; }
  bool Izracunato() const { return FIzracunato; }
  const TUlaz& Ulaz() const { return FUlaz; }
  const TRez& Rez() const { return FRez; }
  // The project file last saved or loaded; the report is offered beside it.
  const QString& ZadnjaDatoteka() const { return FZadnjaDatoteka; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Building steps, in the order IzgradiProzor calls them.
  void IzgradiProzor();
  void IzgradiFormu();
  void IzgradiGumbe();
  void IzgradiKartice();
  void IzgradiPopise();
  void IzgradiPolja();
  void IzgradiKvacice();
  void IzgradiMemo();
  void IzgradiSkicu();
  void IzgradiTipke();

  int DodajOznaku(int kartica, const QString& tekst, QLabel** oznaka = nullptr);
  QComboBox* DodajPopis(int kartica, const QString& oznaka, const QStringList& stavke);
  QCheckBox* DodajKvacicu(int kartica, const QString& natpis, bool oznaceno);
  QPushButton* DodajGumb(const QString& natpis, int lijevo, void (TMainForm::*naredba)());

  void IscrtajSkicu(QPainter& p);
  void PrikaziSazetak();
  void SmjestiNaZaslon();

  TKontrole K;
  std::array<int, BrojKartica> FSljedeciRed{};
  std::unique_ptr<TDijalozi> FDijalozi;
  // The load combinations after the first and the first one's name; its loads are the NEd, MEd
  // and VEd fields.
  std::string FNazivPrveKombinacije = ZadaniNazivKombinacije(0);
  std::vector<TKombinacija> FDaljnjeKombinacije;
  // The last calculation: the envelope of its combinations, and the input and result of the
  // governing one.
  std::vector<TKombinacija> FKombinacijeProracuna;
  TOvojnica FOvojnica;
  TUlaz FUlaz;
  TRez FRez;
  bool FIzracunato = false;
  QString FZadnjaDatoteka;
  // The decimal separator of the sketches' labels, from the regional settings the application
  // took when it started.
  std::string FDecimalniZnak = DecimalniZnakOkoline();
  bool FSmjesten = false;
};
