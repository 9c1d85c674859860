#!/usr/bin/env bash
# The Word report end to end: dunvek-cli writes the default joint's report, the parts validate
# against the Office Open XML schemas, LibreOffice converts it to PDF with every equation
# built up, every heading present and the sketches as vectors, and python-docx reads back the
# styles, the picture width and the bold header rows. The PDF is the command's own
# (--format pdf), with the header and the footer "Dunvek <version> · Stranica N od M" on every
# page. Skipped when the schema folder is absent. Also the command's failures: input errors (status 2, no file) and a file that cannot be
# written (status 3, no file).
#
# provjeri_docx.sh DUNVEK_CLI SCHEMA_DIR [PDF_COPY]
set -u

CLI=$1
SHEME=$2
KOPIJA=${3:-}

greska() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$CLI" ] || greska "dunvek-cli not found: $CLI"
# The schemas are not part of the repository: without them the test reports itself skipped (exit
# status 77, which CTest counts as a skip) and says why, so that a clean clone alone passes.
if [ ! -d "$SHEME" ]; then
  echo "SKIPPED: the OOXML schema folder $SHEME is absent (shared/ooxml-schemas beside the source tree); the report is not validated"
  exit 77
fi
for f in WordprocessingML_Main_Document.rnc WordprocessingML_Style_Definitions.rnc \
         WordprocessingML_Document_Settings.rnc WordprocessingML_Header.rnc WordprocessingML_Footer.rnc; do
  [ -f "$SHEME/$f" ] || greska "schema missing: $SHEME/$f"
done
LO=$(command -v libreoffice || command -v soffice) || greska "LibreOffice is not installed; the report cannot be checked"
for alat in jing pdftotext pdfimages pdfinfo unzip; do
  command -v "$alat" >/dev/null || greska "$alat is not installed"
done
# python3-docx is a package of the system's Python, which a user's own Python may shadow.
PY=
for p in /usr/bin/python3 python3; do
  if "$p" -c 'import docx' 2>/dev/null; then PY=$p; break; fi
done
[ -n "$PY" ] || greska "python3-docx is not installed"

T=$(mktemp -d "${TMPDIR:-/tmp}/dunvek-docx.XXXXXX")
trap 'rm -rf "$T"' EXIT
cd "$T" || exit 1

# --- the report, and the same bytes a second time
"$CLI" izvjestaj -o "$T/S1.docx" --datum 07.03.2025. >/dev/null || greska "dunvek-cli izvjestaj failed"
"$CLI" izvjestaj -o "$T/S1b.docx" --datum 07.03.2025. >/dev/null || greska "second run failed"
cmp -s S1.docx S1b.docx || greska "two runs with the same date give different files"
rm S1b.docx

# --- the default name comes from the joint label
mkdir ime && (cd ime && "$CLI" izvjestaj --datum 07.03.2025. >/dev/null) || greska "run without -o failed"
[ -f ime/S1.docx ] || greska "default name S1.docx not used"

# --- failures of the command
"$CLI" spremi los.sid --polje Tp=0 >/dev/null || greska "cannot write the fixture los.sid"
"$CLI" izvjestaj los.sid -o los.docx 2>los.err >/dev/null
status=$?
[ $status -eq 2 ] || greska "input errors: status $status, expected 2"
grep -q "tp" los.err || greska "input errors not on stderr: $(cat los.err)"
[ ! -e los.docx ] || greska "a document was written for a joint with input errors"

"$CLI" izvjestaj -o "$T/nema/S1.docx" --datum 07.03.2025. 2>nema.err >/dev/null
status=$?
[ $status -eq 3 ] || greska "unwritable file: status $status, expected 3"
grep -q "$T/nema/S1.docx" nema.err || greska "the error does not name the file: $(cat nema.err)"
mkdir mapa.docx
"$CLI" izvjestaj -o "$T/mapa.docx" --datum 07.03.2025. 2>/dev/null >/dev/null
[ $? -eq 3 ] || greska "a folder in the way: expected status 3"
ostaci=$(ls -A "$T" | grep -v -x -e S1.docx -e ime -e los.sid -e los.err -e nema.err -e mapa.docx)
[ -z "$ostaci" ] || greska "files left behind: $ostaci"

# --- schemas
mkdir dijelovi && (cd dijelovi && unzip -q ../S1.docx) || greska "not a zip package"
for par in document:WordprocessingML_Main_Document styles:WordprocessingML_Style_Definitions \
           settings:WordprocessingML_Document_Settings header1:WordprocessingML_Header \
           footer1:WordprocessingML_Footer; do
  dio=${par%%:*}
  shema=${par#*:}
  jing -c "$SHEME/$shema.rnc" "dijelovi/word/$dio.xml" 2>&1 | grep -v '^\[warning\]' >jing.txt
  [ -s jing.txt ] && greska "word/$dio.xml does not validate: $(head -5 jing.txt)"
done

# --- the title block: the firm of --tvrtka with a PNG logo (a sketch drawn by the command) and
# the project's texts of the joint validate too, and the PDF's first page shows them
"$CLI" skica 1 -o "$T/logo.png" --sirina 240 >/dev/null 2>&1 || greska "the logo could not be drawn"
printf '[Tvrtka]\nNaziv=Projektni biro Čvrsto\nAdresa=Ilica 1, Zagreb\nLogo=%s\n' "$T/logo.png" >tvrtka.ini
"$CLI" spremi projekt.sid --polje BrojProjekta=P-2026-14 --polje "Investitor=Grad Čakovec" \
  >/dev/null || greska "cannot write the fixture projekt.sid"
"$CLI" izvjestaj projekt.sid --tvrtka tvrtka.ini -o "$T/N.docx" --datum 07.03.2025. >/dev/null 2>naslovnica.err ||
  greska "the report with a title block failed: $(cat naslovnica.err)"
[ -s naslovnica.err ] && greska "the title block warned: $(cat naslovnica.err)"
mkdir naslovnica && (cd naslovnica && unzip -q ../N.docx) || greska "N.docx is not a zip package"
[ -s naslovnica/word/media/logo.png ] || greska "the logo is not in the document"
jing -c "$SHEME/WordprocessingML_Main_Document.rnc" naslovnica/word/document.xml 2>&1 |
  grep -v '^\[warning\]' >jing.txt
[ -s jing.txt ] && greska "the title block does not validate: $(head -5 jing.txt)"
"$LO" -env:UserInstallation="file://$T/profil" --headless --convert-to pdf --outdir "$T" N.docx \
  >/dev/null 2>&1 || greska "LibreOffice did not convert N.docx"
pdftotext -l 1 N.pdf naslovnica.txt || greska "pdftotext failed on N.pdf"
for t in "Projektni biro Čvrsto" "Ilica 1, Zagreb" "P-2026-14" "Grad Čakovec" "Sadržaj"; do
  grep -q "$t" naslovnica.txt || greska "the first page lacks \"$t\""
done
[ "$(pdfimages -list N.pdf | tail -n +3 | wc -l)" -eq 1 ] || greska "the logo is not the PDF's one image"

# --- LibreOffice: the command's PDF
DUNVEK_LIBREOFFICE=$LO TMPDIR=$T "$CLI" izvjestaj --format pdf -o "$T/S1.pdf" --datum 07.03.2025. \
  >lo.txt 2>&1 || greska "dunvek-cli izvjestaj --format pdf failed: $(cat lo.txt)"
[ -s S1.pdf ] || greska "no PDF written: $(cat lo.txt)"
[ -n "$KOPIJA" ] && cp S1.pdf "$KOPIJA"
ostaci=$(ls -A "$T" | grep '^dunvek-pdf\.')
[ -z "$ostaci" ] || greska "the conversion left its temporary folder: $ostaci"
DUNVEK_LIBREOFFICE="$T/nema/soffice" "$CLI" izvjestaj --format pdf -o "$T/nema.pdf" 2>nema.err >/dev/null
[ $? -eq 3 ] || greska "LibreOffice missing: expected status 3"
grep -q "^LibreOffice nije pronađen" nema.err || greska "LibreOffice missing: $(cat nema.err)"
[ ! -e nema.pdf ] || greska "a PDF was written without LibreOffice"

# Every page: the header names the project and the joint, the footer counts the pages.
stranica=$(pdfinfo S1.pdf | sed -n 's/^Pages: *//p')
[ "${stranica:-0}" -ge 2 ] || greska "the PDF has ${stranica:-no} pages"
for ((n = 1; n <= stranica; n++)); do
  pdftotext -f $n -l $n S1.pdf stranica.txt || greska "pdftotext failed on page $n"
  grep -q "Dunvek [0-9][0-9.]* · Stranica $n od $stranica" stranica.txt ||
    greska "page $n has no footer \"Stranica $n od $stranica\": $(tail -3 stranica.txt)"
  grep -q "Građevina: Hala" stranica.txt || greska "page $n has no header"
  grep -q "Oznaka spoja: S1" stranica.txt || greska "page $n has no joint label in the header"
done

pdftotext S1.pdf tekst.txt || greska "pdftotext failed"
pdftotext -l 1 S1.pdf prva.txt || greska "pdftotext failed on page 1"
grep -q '¿' tekst.txt && greska "a formula did not build up in LibreOffice (¿ in the PDF)"
grep -q 'ℜ' tekst.txt && greska "a letter run was read as a LibreOffice keyword (ℜ in the PDF)"
slike=$(pdfimages -list S1.pdf | tail -n +3 | wc -l)
[ "$slike" -eq 0 ] || greska "the PDF holds $slike raster image(s); the sketches must be vectors"

"$CLI" izvjestaj --format tekst --datum 07.03.2025. >izvjestaj.txt || greska "text report failed"
"$PY" - "$T" <<'PY' || exit 1
import re, sys, docx
T = sys.argv[1]
def fail(msg):
    print("FAIL: " + msg, file=sys.stderr); sys.exit(1)
esc = [("\\gamma","γ"),("\\alpha","α"),("\\beta","β"),("\\psi","ψ"),("\\eta","η"),("\\pi","π"),
       ("\\Sigma","Σ"),("\\sqrt","√"),("\\cdot","⋅"),("\\le","≤"),("\\ge","≥"),
       ("\\epsilon","ε")]
def word(t):
    for a, b in esc: t = t.replace(a, b)
    # Word shows the scripts of the symbols as subscripts and superscripts, without the marks.
    t = re.sub(r"(?<=[^\W\d_]|')[_^]\(([^()]*)\)", r"\1", t)
    t = re.sub(r"(?<=[^\W\d_]|')[_^](?=[^\W_])", "", t)
    return re.sub(r" {2,}", " ", t)
norm = lambda s: re.sub(r"\s+", " ", s).strip()
pdf = norm(open(T + "/tekst.txt", encoding="utf-8").read())
naslovi = [word(l.rstrip("\n").split(": ", 1)[1]) for l in open(T + "/izvjestaj.txt", encoding="utf-8")
           if l.startswith("Naslov ")]
if len(naslovi) < 10: fail("too few headings in the text report: %d" % len(naslovi))
for n in naslovi:
    # pdftotext may set a subscript apart by a blank, so blanks do not count here.
    if re.sub(r"\s", "", n) not in re.sub(r"\s", "", pdf): fail("heading missing from the PDF: " + n)

d = docx.Document(T + "/S1.docx")
stil = {0: "Title", 1: "Heading 1"}
razine = [int(l.split(":")[0].split()[1]) for l in open(T + "/izvjestaj.txt", encoding="utf-8")
          if l.startswith("Naslov ")]
odlomci = [p for p in d.paragraphs if p.style.name in ("Title", "Heading 1", "Heading 2")]
if [p.style.name for p in odlomci] != [stil.get(r, "Heading 2") for r in razine]:
    fail("heading styles differ from the heading levels")
if [p.text for p in odlomci] != naslovi: fail("heading texts differ")
ostali = {p.style.name for p in d.paragraphs} - {"Title", "Heading 1", "Heading 2"}
if ostali != {"Normal", "TOC Heading", "toc 1", "toc 2"}: fail("other paragraph styles: %s" % ostali)
# The table of contents holds every section and subsection heading, filled in before Word
# updates it, so that the PDF shows it on its first page.
sadrzaj = [p.text for p in d.paragraphs if p.style.name in ("toc 1", "toc 2")]
if sadrzaj != [n for n, r in zip(naslovi, razine) if r in (1, 2)]:
    fail("the table of contents differs from the headings: %s" % sadrzaj[:3])
prva = norm(open(T + "/prva.txt", encoding="utf-8").read())
for n in ["Sadržaj"] + sadrzaj[:3]:
    if re.sub(r"\s", "", n) not in re.sub(r"\s", "", prva): fail("page 1 lacks: " + n)
if len(d.inline_shapes) != 5: fail("%d pictures, expected 5" % len(d.inline_shapes))
# Each picture is cropped to its drawing at the scale that shows the whole drawing space 430 pt
# wide: never larger than that space, and together smaller.
for s in d.inline_shapes:
    if not (0 < s.width <= 430 * 12700 and 0 < s.height.pt <= 430 * 800 / 1200 + 0.01):
        fail("picture size %s x %s EMU" % (s.width, s.height))
if sum(s.width * s.height for s in d.inline_shapes) >= 5 * 430 * 12700 * 430 * 12700 * 800 / 1200:
    fail("the pictures are not cropped to their drawings")
if not d.tables: fail("no tables")
for t in d.tables:
    zaglavlje = [r for c in t.rows[0].cells for p in c.paragraphs for r in p.runs]
    if not zaglavlje or not all(r.bold for r in zaglavlje): fail("a header row is not bold")
    # Below the header only the governing row of the table of checks is bold.
    masni = [row for row in t.rows[1:]
             if any(r.bold for c in row.cells for p in c.paragraphs for r in p.runs)]
    pregled = t.rows[0].cells[1].text == "Norma, točka"
    if len(masni) != (1 if pregled else 0): fail("%d bold rows below a header row" % len(masni))
cp = d.core_properties
if cp.author != "Dunvek" or not cp.title or cp.created is None or cp.created.year != 2025:
    fail("document properties: %r %r %r" % (cp.title, cp.author, cp.created))
PY
echo "OK: report written, valid, built up in LibreOffice, $(grep -c . izvjestaj.txt) report items"
