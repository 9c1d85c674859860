// The dialog "Postavke…": the firm whose name, address and logo head every report's title
// block. It is kept in the user's firm file (dunvek/tvrtka.ini in the configuration folder),
// which the command line reads as well; the dialog reads it when it opens and writes it whole
// when the user saves.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "Tvrtka.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TDijalozi;

// The logo of the title block: empty (none), or an existing PNG or SVG image the report can
// read. An empty text, or the message that says what is wrong with it.
QString ProvjeriLogo(const QString& logo);

class TDijalogTvrtke : public QDialog {
 public:
  // `datoteka` is the firm file: read now (a missing one is no firm yet) and written by Spremi.
  TDijalogTvrtke(QWidget* roditelj, TDijalozi& dijalozi, const std::string& datoteka);

  QLineEdit* Naziv() const { return FNaziv; }
  QLineEdit* Adresa() const { return FAdresa; }
  QLineEdit* Logo() const { return FLogo; }
  QPushButton* GumbOdaberi() const { return FOdaberi; }
  QPushButton* GumbSpremi() const { return FSpremi; }
  // Why the file was not read or the firm not saved; empty when all went well.
  QLabel* Poruka() const { return FPoruka; }

  // The firm as the controls hold it, the logo's path made absolute, so that a report made from
  // another folder finds it.
  TTvrtka Tvrtka() const;
  // Writes the firm into the file and closes the dialog; a bad logo or a file that cannot be
  // written is told in Poruka, and the dialog stays open with everything as typed.
  bool Spremi();
  // Chooses the logo through a file dialog that opens where the present one lies.
  void OdaberiLogo();

 private:
  TDijalozi& FDijalozi;
  std::string FDatoteka;
  QLineEdit* FNaziv = nullptr;
  QLineEdit* FAdresa = nullptr;
  QLineEdit* FLogo = nullptr;
  QPushButton* FOdaberi = nullptr;
  QPushButton* FSpremi = nullptr;
  QLabel* FPoruka = nullptr;
};
