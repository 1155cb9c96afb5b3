# Printing against a real spooler: a CUPS queue that saves each job as a PDF is the default printer
# while the print suite runs; the no-printer case runs after it is stopped.
set -euo pipefail
# fonts-wine: the window's face, whose word heights the suite checks; cups and the rest: the test printer.
need_packages poppler-utils fonts-dejavu-core fonts-wine cups cups-client cups-filters cups-ipp-utils
spooler="$ROOT/tests/printer/pdf-printer.sh"

configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)" --target outward_print_test formcalc_print_test
cd "$ROOT/build/main"
export QT_QPA_PLATFORM=offscreen

# The printer is held until the no-printer case is done: the window stage may print beside this one.
hold_test_printer
outdir=$(bash "$spooler" start 8>&- | tail -n 1)
trap 'bash "$spooler" stop || true' EXIT
[ -d "$outdir" ] || { echo "spooler gave no output folder: $outdir"; exit 1; }
before=$(ls "$outdir")
PRINT_OUTDIR=$outdir ctest --output-on-failure --no-tests=error -L print -E 'no_default_printer'

# What the spooler itself says about this run's jobs: each one titled "Расчет", completed, with the
# pages its PDF has.
listing=$(bash "$spooler" jobs)
fresh=0
for pdf in "$outdir"/job_*.pdf; do
    name=$(basename "$pdf")
    grep -qxF "$name" <<<"$before" && continue
    id=${name#job_}
    id=${id%%-*}
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    want="$id,Расчет,completed,$pages"
    grep -qxF "$want" <<<"$listing" || { echo "spooler does not list job $want:"; echo "$listing"; exit 1; }
    fresh=$((fresh + 1))
done
[ "$fresh" -ge 4 ] || { echo "expected at least 4 new jobs, found $fresh"; exit 1; }
echo "spooler: $fresh jobs titled Расчет, pages as printed"

bash "$spooler" stop
trap - EXIT
if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then
    # A scheduler of the machine's own is still up: point this run at none.
    export CUPS_SERVER=/nonexistent/cups.sock
fi
ctest --output-on-failure --no-tests=error -R 'print\.no_default_printer'
