#!/usr/bin/env bash
# The report's equations as another reader of Word documents sees them: pandoc turns the .docx of
# three joints into LaTeX, and every equation must have been built up. A backslash keyword the
# writer did not know (\epsilon once) reaches pandoc as text, "\textbackslash"; a function name
# the parser took for letters puts its angle's subscript on the name ("cos_{V}^{2\alpha}").
# The three joints: the default one, a class 3 flange (HEA 260, S355) and one whose anchor has no
# steel shear resistance left under its tension in one of three combinations.
#
# provjeri_pandoc.sh DUNVEK_CLI
set -u

CLI=$(realpath "$1")

greska() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$CLI" ] || greska "dunvek-cli not found: $CLI"
command -v pandoc >/dev/null || greska "pandoc is not installed; the equations cannot be checked"

T=$(mktemp -d "${TMPDIR:-/tmp}/dunvek-pandoc.XXXXXX")
trap 'rm -rf "$T"' EXIT
cd "$T" || exit 1

"$CLI" spremi zadani.sid >/dev/null || greska "cannot write zadani.sid"
"$CLI" spremi razred3.sid --polje Profil=8 --polje CelikS=2 >/dev/null ||
  greska "cannot write razred3.sid"
printf 'Naziv,NEd,MEd,VEd\nGSN 1,150,60,40\nGSN 2,150,150,40\nGSN 3,0,120,0\n' >iscrpljen.csv
"$CLI" spremi iscrpljen.sid --kombinacije iscrpljen.csv >/dev/null ||
  greska "cannot write iscrpljen.sid"

for spoj in zadani razred3 iscrpljen; do
  "$CLI" izvjestaj "$spoj.sid" -o "$spoj.docx" --datum 07.03.2025. >/dev/null ||
    greska "$spoj: dunvek-cli izvjestaj failed"
  pandoc "$spoj.docx" -t latex -o "$spoj.tex" 2>pandoc.err ||
    greska "$spoj: pandoc failed: $(cat pandoc.err)"
done

python3 - "$T" <<'PY' || exit 1
import re, sys
T = sys.argv[1]
def fail(msg):
    print("FAIL: " + msg, file=sys.stderr); sys.exit(1)

# The equations of a LaTeX text: display \[...\] and inline \(...\) or $...$.
def jednadzbe(tex):
    return re.findall(r"\\\[(.*?)\\\]|\\\((.*?)\\\)|(?<!\\)\$(.*?)(?<!\\)\$", tex, re.S)

# Upright cos or sin with its power on the name, then the angle with its subscript.
kut = lambda ime: r"(\\%s|\\(?:text|mathrm|operatorname)\{%s\})\^\{2\}\s*\\alpha_\{V\}" % (ime, ime)
epsilon = {"zadani": "235}{235}} = 1,000", "razred3": "235}{355}} = 0,814",
           "iscrpljen": "235}{235}} = 1,000"}
for spoj in ("zadani", "razred3", "iscrpljen"):
    tex = open("%s/%s.tex" % (T, spoj), encoding="utf-8").read()
    if "textbackslash" in tex:
        i = tex.index("textbackslash")
        fail("%s: a backslash left as text: %s" % (spoj, tex[max(0, i - 60):i + 60]))
    eq = ["".join(g) for g in jednadzbe(tex)]
    if len(eq) < 100: fail("%s: only %d equations found" % (spoj, len(eq)))
    for e in eq:
        if re.search(r"(cos|sin)\}?_", e): fail("%s: a subscript on cos or sin: %s" % (spoj, e))
    psi = [e for e in eq if e.lstrip().startswith(r"\psi_{\alpha,V}")]
    if len(psi) != 2: fail("%s: %d equations of psi_alpha,V, expected 2" % (spoj, len(psi)))
    for e in psi:
        if not (re.search(kut("cos"), e) and re.search(kut("sin"), e)):
            fail("%s: psi_alpha,V without upright cos^2 and sin^2 of alpha_V: %s" % (spoj, e))
    klasa = [e for e in eq if re.match(r"\s*\\varepsilon = \\sqrt\{\\frac\{235\}\{f_\{y\}\}\}", e)]
    if len(klasa) != 1: fail("%s: %d flange class equations, expected 1" % (spoj, len(klasa)))
    if epsilon[spoj] not in klasa[0]: fail("%s: flange class equation: %s" % (spoj, klasa[0]))
PY
echo "OK: the equations of three reports built up for pandoc"
