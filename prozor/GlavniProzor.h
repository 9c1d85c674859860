// The main window: one joint in a tabbed form, the results memo and the sketch pane. The window
// is built in code by IzgradiProzor; what its controls hold is exchanged with the Qt-free form
// model TObrazac, and every computation happens outside the window.
#pragma once

#include <QMainWindow>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Dijagram.h"
#include "Dijalozi.h"
#include "Izlaz.h"
#include "Obrazac.h"
#include "Okolina.h"
#include "Rez.h"
#include "Sazetak.h"
#include "Ulaz.h"

class QAction;
class TPrekidPretvorbe;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
class QTableView;
class QTabWidget;
class TModelKombinacija;
class TModelProvjera;

constexpr int BrojKartica = 5;

// A field (Polje, or -1) or check box (Kvacica, or -1) that an anchor layout does not use, with
// the reason its tooltip gives.
struct TNekoristenaKontrola {
  int Polje = -1;
  int Kvacica = -1;
  const char* Razlog = nullptr;
};
// The controls the layout `raspored` (a row of the list "Raspored sidara") does not use.
const std::vector<TNekoristenaKontrola>& NekoristeneKontrole(int raspored);
// The most files the list of recently used ones keeps.
constexpr int NajviseNedavnih = 8;

// The window's outer size the first time it opens: with a caption and a panel it fits a screen of
// 1280 x 800, and it holds the least client area with the menu bar and a status line of two
// lines (a long verdict breaks onto the second).
constexpr QSize PocetnaVelicina(1020, 700);

// The top-left corner of a window of outer size `vanjska` centred in the screen area `podrucje`.
QPoint MjestoProzora(const QRect& podrucje, const QSize& vanjska);

// The list of recently used files after `datoteka` was used: it comes first, an earlier entry of
// the same file goes, and the list keeps at most NajviseNedavnih.
QStringList DodajNedavnu(QStringList popis, const QString& datoteka);

// The paint box of the sketch. The logical 1200 x 800 space is fitted into the box keeping its
// proportions and centred; the zoom multiplies that fit, and a drag or the wheel moves it. The
// zoom enlarges the drawing, not its text: labels are drawn at the fitted scale.
class TPlocaSkice : public QWidget {
 public:
  explicit TPlocaSkice(QWidget* roditelj);
  // Paints the sketch with the painter's origin at the logical (0, 0), the drawing's scale in
  // device units per logical unit and the scale of its text.
  std::function<void(QPainter&, double mjerilo, double mjeriloTeksta)> Iscrtaj;

  double Zum() const { return FZum; }
  // Device units per logical unit, and where the logical origin lies in the box.
  double Mjerilo() const;
  QPointF Ishodiste() const;
  // The scale of the text: the fit's, whatever the zoom.
  double MjeriloTeksta() const { return MjeriloPrilagodbe(); }
  // What the box paints, on a painter of the box's size (its paint event, or a test's device).
  void Nacrtaj(QPainter& p);
  // Zoom in or out by steps about a point of the box; Prilagodi fits the sketch again.
  void Zumiraj(double koraci, QPointF oko);
  void Povecaj();
  void Smanji();
  void Prilagodi();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  double MjeriloPrilagodbe() const;
  double FZum = 1;
  QPointF FPomak;  // the origin's shift from the centred fit
  QPointF FZadnjiMis;
  bool FVucem = false;
};

// The client area: the form keeps its places, the memo and the sketch pane at its right take
// whatever the area has beyond its least size.
class TPovrsina : public QWidget {
 public:
  explicit TPovrsina(QWidget* roditelj) : QWidget(roditelj) {}
  std::function<void()> Razmjesti;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// The commands of the menus and keys.
struct TAkcije {
  QAction* Proracunaj = nullptr;
  QAction* Ucitaj = nullptr;
  QAction* Spremi = nullptr;
  QAction* Zgrada = nullptr;
  QAction* Postavke = nullptr;  // the firm of the reports' title block
  // Undo and redo of the changes of the combinations table.
  QAction* Ponisti = nullptr;
  QAction* Ponovi = nullptr;
  QAction* Izvjestaj = nullptr;
  QAction* IzvjestajPdf = nullptr;
  QAction* Dimenzioniraj = nullptr;
  // Checked: the report shows the diagram of the parameter chosen in the Dijagram tab.
  QAction* DijagramUIzvjestaju = nullptr;
  QAction* Zatvori = nullptr;
  QAction* Povecaj = nullptr;
  QAction* Smanji = nullptr;
  QAction* Prilagodi = nullptr;
  QAction* OProgramu = nullptr;
};

// The combinations table of the "Opterećenja" tab and its commands.
struct TKontroleKombinacija {
  QTableView* Tablica = nullptr;
  QPushButton* Dodaj = nullptr;
  QPushButton* Ukloni = nullptr;
  QPushButton* Gore = nullptr;
  QPushButton* Dolje = nullptr;
  QPushButton* Zalijepi = nullptr;
  QPushButton* Uvezi = nullptr;
};

// The design search and the utilisation diagram: the command's button, the side tabs that put
// the diagram beside the sketches, its parameter and paint box, and the required plate
// thickness in the status bar.
struct TKontroleDimenzioniranja {
  QPushButton* Gumb = nullptr;
  QTabWidget* Pogledi = nullptr;  // "Skica" (the sketch frame) and "Dijagram"
  QComboBox* IzborDijagrama = nullptr;
  TPlocaSkice* PlocaDijagrama = nullptr;
  QLabel* PotrebnaDebljina = nullptr;
  // Restarted by every successful calculation; the required thickness and the shown diagram are
  // calculated when it runs out, so that typing does not recalculate them at every key.
  QTimer* OdgodaDijagrama = nullptr;
};

// The controls of the window, all owned by it.
struct TKontrole {
  TPovrsina* Povrsina = nullptr;  // the client area the controls are placed on
  std::array<QPushButton*, 5> Gumbi{};
  QTabWidget* Kartice = nullptr;
  std::array<QWidget*, BrojKartica> Stranice{};
  std::array<QLabel*, BrojPolja> OznakePolja{};
  std::array<QLineEdit*, BrojPolja> Polja{};
  std::array<QComboBox*, BrojPopisa> Popisi{};
  std::array<QCheckBox*, BrojKvacica> Kvacice{};
  // The project's texts of the report's title block, below the joint's own on the first tab.
  std::array<QLabel*, BrojPodatakaProjekta> OznakeProjekta{};
  std::array<QLineEdit*, BrojPodatakaProjekta> PoljaProjekta{};
  QSplitter* Razdjelnik = nullptr;  // the memo above, the sketch selector and box below
  // The memo: the table of the check rows, and below it the lines of the summary that are no
  // check row (the verdict, the stiffness and the warnings, or why there is no result).
  QWidget* OkvirMemoa = nullptr;
  QTableView* Provjere = nullptr;
  QAction* KopirajProvjere = nullptr;  // Ctrl+C and "Kopiraj" of the table's context menu
  QPlainTextEdit* Memo = nullptr;
  QWidget* OkvirSkice = nullptr;
  QComboBox* IzborSkice = nullptr;
  QComboBox* IzborKombinacije = nullptr;  // the combination the sketches draw
  TPlocaSkice* PlocaSkice = nullptr;
  QLabel* Presuda = nullptr;  // the verdict in the status bar, always in view
  QLabel* Krutost = nullptr;  // the class of the joint's stiffness beside it
  QMenu* Nedavne = nullptr;
  TAkcije Akcije;
  TKontroleKombinacija Kombinacije;
  TKontroleDimenzioniranja Dim;
};

class TMainForm : public QMainWindow {
 public:
  // Without a dialog back-end the window asks the user through Qt's own dialogs.
  explicit TMainForm(std::unique_ptr<TDijalozi> dijalozi = nullptr);
  ~TMainForm() override;

  // The commands of the five buttons and the keys F5, Ctrl+S and Ctrl+O.
  void NaredbaProracunaj();
  void NaredbaIzvjestaj();
  // The same report converted to PDF by LibreOffice.
  void NaredbaIzvjestajPdf();
  void NaredbaSpremi();
  void NaredbaUcitaj();
  void NaredbaOProgramu();
  // The design search on the joint with all its combinations, in a dialog whose Primijeni puts
  // the chosen candidate into the form.
  void NaredbaDimenzioniraj();
  // A whole building from a table of support reactions, in its dialog; a joint chosen in its
  // schedule is opened (after asking about unsaved changes).
  void NaredbaZgrada();
  // "Postavke…": the firm of every report's title block, in its dialog, written into the
  // user's firm file.
  void NaredbaPostavke();
  // Loads a project file into the controls and calculates the joint; false (after a message)
  // when the file cannot be read, in which case the window is left as it was. It does not ask
  // about unsaved changes: the commands that call it do.
  bool UcitajDatoteku(const QString& datoteka);
  // Loads a file of the recent list or one dropped on the window, after asking about unsaved
  // changes.
  bool OtvoriDatoteku(const QString& datoteka);
  // Asks "Spremiti promjene u …?" while the form differs from the file; false when the user
  // cancels or the save fails, true when the window may go on and drop its form.
  bool SmijeOdbacitiObrazac();

  // The commands of the combinations table. Paste takes the clipboard's text: a single value
  // goes into the current cell; rows of a spreadsheet, and the combinations of a CSV or TSV file
  // (import), go through the import step, which shows them as read and asks whether they replace
  // every combination or are added (pasted rows after the current row, a file's at the end).
  void NaredbaDodajKombinaciju();
  void NaredbaUkloniKombinaciju();
  void NaredbaPomakniKombinaciju(int smjer);  // -1 up, +1 down
  void NaredbaZalijepiKombinacije();
  void NaredbaUveziKombinacije();
  // Ctrl+Z and Ctrl+Shift+Z: the combinations table as it was before its last change (import,
  // paste, edit, add, remove, move), and that change again.
  void NaredbaPonisti();
  void NaredbaPonovi();
  const TModelKombinacija& ModelKombinacija() const { return *FModelKombinacija; }
  // The memo's check rows; copying puts the selected rows (every row when none is selected) on
  // the clipboard as tab-separated text with a heading row.
  const TModelProvjera& ModelProvjera() const { return *FModelProvjera; }
  void NaredbaKopirajProvjere();

  // What the controls hold, and putting a form into them.
  TObrazac ProcitajObrazac() const;
  void PostaviObrazac(const TObrazac& O);

  const TKontrole& Kontrole() const { return K; }
  bool Izracunato() const { return FIzracunato; }
  const TUlaz& Ulaz() const { return FUlaz; }
  const TRez& Rez() const { return FRez; }
  // The diagram the Dijagram tab shows; none before a successful calculation and while the tab
  // has not been shown since the last one.
  const std::optional<TDijagram>& Dijagram() const { return FDijagram; }
  // Whether a calculation has changed the joint since the required thickness and the diagram
  // were calculated, and they wait for the form to settle; how many diagrams were calculated.
  bool CekaSmirenje() const;
  int BrojIzracunaDijagrama() const { return FBrojIzracunaDijagrama; }
  // The project file last saved or loaded; the report is offered beside it.
  const QString& ZadnjaDatoteka() const { return FZadnjaDatoteka; }
  QStringList NedavneDatoteke() const;
  // Whether a field or list is marked as concerned by a bad value; its tooltip holds why.
  static bool Oznaceno(const QWidget* w);
  // A check box's caption whole: a caption wider than its panel is shown on two lines.
  static QString NatpisKvacice(const QCheckBox* c);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Building steps, in the order IzgradiProzor calls them.
  void IzgradiProzor();
  void IzgradiFormu();
  void IzgradiGumbe();
  void IzgradiKartice();
  void IzgradiPopise();
  void IzgradiPolja();
  void IzgradiKvacice();
  void IzgradiProjekt();
  void IzgradiKombinacije();
  void IzgradiMemo();
  void IzgradiSkicu();
  void IzgradiDijagram();
  void IzgradiAkcije();
  void IzgradiIzbornike();
  void IzgradiStatus();
  void IzgradiDimenzioniranje();
  void PoveziPromjene();
  void PoveziKombinacije();

  int DodajOznaku(int kartica, const QString& tekst, QLabel** oznaka = nullptr);
  QComboBox* DodajPopis(int kartica, const QString& oznaka, const QStringList& stavke);
  QCheckBox* DodajKvacicu(int kartica, const QString& natpis, bool oznaceno);
  QPushButton* DodajGumb(const QString& natpis, int lijevo, void (TMainForm::*naredba)());
  QAction* DodajAkciju(const QString& natpis, const QList<QKeySequence>& tipke,
                       const std::function<void()>& naredba);
  void RazmjestiDesno();

  // Calculates what the form holds and shows it; true when the form was read. Shows no
  // message: a field without a number is marked and named in the memo.
  bool Preracunaj();
  void PromjenaObrasca();
  void OznaciKontrole(const std::vector<std::pair<QWidget*, QString>>& oznake);
  // Disables the controls the chosen anchor layout does not use, with the reason as tooltip,
  // and enables the rest.
  void OsvjeziNekoristeneKontrole();
  // The verdict of the status line in its colour.
  void PrikaziPresudu(const QString& tekst, const QColor& boja);
  // The summary in the memo: its check rows in the table, its other lines below it.
  void PrikaziSazetak(TTablicaSazetka T);
  void IscrtajSkicu(QPainter& p, double mjerilo, double mjeriloTeksta);
  // After every calculation, successful or not: the required plate thickness and the diagram
  // once the form has settled, or none at once when the calculation failed.
  void NakonProracuna();
  void OsvjeziDijagram();
  // The required plate thickness in the status bar.
  void OsvjeziPotrebnuDebljinu();
  void IscrtajDijagram(QPainter& p, double mjerilo, double mjeriloTeksta);
  // The paint box the zoom keys act on: the sketch's or, on its tab, the diagram's.
  TPlocaSkice* PlocaUPrikazu() const;
  // The diagram the report shows after the summary of checks, when asked for.
  std::optional<TDijagram> DijagramZaIzvjestaj() const;
  void SmjestiNaZaslon();

  // The report as a Word document or, converted, as PDF: asks for the file and writes it.
  void IzvjestajUDatoteku(bool uPdf);
  // The title block of the report: the firm of the user's firm file and the project's texts; a
  // firm file or logo that cannot be read is told, and the report goes on without it.
  TNaslovnica NaslovnicaIzvjestaja();
  // The .docx converted to PDF by LibreOffice on a thread of its own, while the window takes its
  // events but no input; closing the window, SIGINT or SIGTERM stops the conversion (see
  // FPrekidPdf). An empty text, or the reason there is no PDF.
  std::string PretvoriUPdf(const std::string& docx, std::string& pdf);
  // The combinations: row 1's loads into the fields after a change of rows, the marks of bad
  // cells, the sketch's list of combinations and the combination it draws.
  void PrvaKombinacijaUPolja();
  void OznaciCelije(const std::vector<TGreskaCelije>& greske);
  void OsvjeziGumbeKombinacija();
  void OsvjeziIzborKombinacije();
  void OdaberiKombinacijuSkice(int k);
  // Combinations read (by `korak.Procitaj`) into the table after the import step: replacing
  // every one, or added after row `iza`; names left empty get free ones. `izvjesce` is the
  // status line's text with the count as %1.
  void PrimijeniUvoz(TKorakUvoza& korak, int iza, const QString& izvjesce);
  // An undo or redo of the table, then the selection kept and row 1 put into the fields.
  void PromjenaPovijesti(const std::function<bool()>& promjena);

  // The file, title, modified mark and recent list.
  bool SpremiU(const QString& datoteka);
  bool SpremiPromjene();
  void PostaviDatoteku(const QString& datoteka);
  void OsvjeziNaslov();
  void OsvjeziNedavne();
  QString ZadnjaMapa() const;
  void ZapamtiMapu(const QString& datoteka);
  void SpremiPostavke();

  TKontrole K;
  std::array<int, BrojKartica> FSljedeciRed{};
  std::unique_ptr<TDijalozi> FDijalozi;
  // The load combinations as the table shows them; row 1's loads are the NEd, MEd and VEd fields.
  TModelKombinacija* FModelKombinacija = nullptr;
  TModelProvjera* FModelProvjera = nullptr;
  std::pair<int, int> FPrvaLosaCelija{-1, -1};  // selected when it first goes bad
  bool FTlakNegativan = false;             // the import step's check box as the user last left it
  std::vector<std::string> FNaziviIzbora;  // the names the sketch's list holds
  // The last calculation: the envelope of its combinations, and the input and result of the
  // governing one.
  std::vector<TKombinacija> FKombinacijeProracuna;
  TOvojnica FOvojnica;
  TUlaz FUlaz;
  TRez FRez;
  bool FIzracunato = false;
  // What the sketch draws: the last joint calculated (or the combination chosen of it). A form
  // without a result keeps it, drawn greyed as "zastarjelo"; none before the first result of
  // the form set last.
  struct TSkicaSpoja {
    TUlaz Ulaz;
    TRez Rez;
  };
  std::optional<TSkicaSpoja> FSkica;
  std::optional<TDijagram> FDijagram;
  int FBrojIzracunaDijagrama = 0;
  QString FZadnjaDatoteka;
  // The LibreOffice that converts the report to PDF, as the environment names it.
  std::string FLibreOffice = LibreOfficeOkoline();
  // While a PDF conversion runs: the way to stop it, and whether the window was closed meanwhile
  // (it closes once LibreOffice is stopped and its folder removed).
  const TPrekidPretvorbe* FPrekidPdf = nullptr;
  bool FZatvoriNakonPdf = false;
  TObrazac FSpremljeni;      // the form as it was last saved or loaded
  QStringList FPoruke;       // why the last reading of the form failed
  bool FPostavljam = false;  // PostaviObrazac is filling the controls
  bool FSmjesten = false;
};
