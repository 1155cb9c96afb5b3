#!/usr/bin/env bash
# The print tests' printer: a CUPS queue that keeps every job as a PDF file, made the default printer while
# the tests run (root; Debian's cups, cups-client, cups-filters and cups-ipp-utils, installed by the stage).
#   pdf-printer.sh start    start cupsd unless a scheduler answers, make the queue, make it the default;
#                           the last line printed is the folder the PDFs land in
#   pdf-printer.sh stop     remove the queue, put the previous default printer back, and stop cupsd if
#                           "start" started it; nothing else
#   pdf-printer.sh outdir   the folder the PDFs land in
#   pdf-printer.sh jobs     the queue's completed jobs, one CSV line each: id,title,state,pages
# Each job becomes OUTDIR/job_ID-TITLE.pdf: the application's PDF after CUPS's pdftopdf filter, written
# under a temporary name and renamed, so a file that exists is complete.
set -euo pipefail
export LC_ALL=C.UTF-8

queue=blockcalc-pdf
outdir=/var/spool/blockcalc-pdf
backend=/usr/lib/cups/backend/blockcalc-pdf
state=/run/blockcalc-pdf-printer  # what "start" changed: the cupsd it started, the default it replaced
ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

say() { echo "pdf-printer: $*" >&2; }
die() {
    say "$*"
    exit 1
}
scheduler_up() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

# The cupsd that "start" started, if it is still that process.
our_cupsd() {
    local pid
    pid=$(cat "$state/cupsd.pid" 2>/dev/null) || return 1
    [[ $pid =~ ^[0-9]+$ ]] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] && echo "$pid"
}

install_backend() {
    # CUPS runs a backend with mode 0755 as its user lp; the folder is 1777 so that any test can clean up.
    local want
    want=$(
        cat <<EOF
#!/bin/sh
# The test printer's backend: keeps each job, unchanged, as $outdir/job_ID-TITLE.pdf.
if [ \$# -eq 0 ]; then echo 'file blockcalc-pdf:/ "Unknown" "Keep PDF files (blockcalc tests)"'; exit 0; fi
[ \$# -ge 5 ] || { echo "usage: blockcalc-pdf job user title copies options [file]" >&2; exit 1; }
name=\$(printf '%s' "\$3" | tr '/\001-\037' '_' | cut -b1-200)
umask 022
part="$outdir/.job_\$1.part"
if [ \$# -ge 6 ]; then cat -- "\$6"; else cat; fi >"\$part" || exit 1
mv -f -- "\$part" "$outdir/job_\$1-\${name:-untitled}.pdf"
EOF
    )
    if [ "$(cat "$backend" 2>/dev/null)" != "$want" ]; then
        printf '%s\n' "$want" >"$backend.new"
        chmod 0755 "$backend.new"
        mv -f "$backend.new" "$backend"
    fi
    install -d -m 1777 "$outdir"
}

start_cupsd() {
    scheduler_up && return 0
    say "starting cupsd"
    mkdir -p /run/cups/certs /var/log/cups
    # A session of its own, and none of the caller's descriptors: the caller's pipe must not wait for it.
    setsid /usr/sbin/cupsd -f </dev/null >>/var/log/cups/blockcalc-pdf-printer.log 2>&1 &
    local pid=$!
    echo "$pid" >"$state/cupsd.pid"
    local i
    for i in $(seq 300); do
        scheduler_up && return 0
        kill -0 "$pid" 2>/dev/null || die "cupsd ended; see /var/log/cups/error_log"
        sleep 0.1
    done
    die "cupsd did not answer within 30 s; see /var/log/cups/error_log"
}

make_queue() {
    local previous
    previous=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    [ "$previous" = "$queue" ] || printf '%s\n' "$previous" >"$state/previous-default"
    lpadmin -p "$queue" -v blockcalc-pdf:/ -m "$ppd" -o printer-is-shared=false -o PageSize=A4 2>&1 |
        grep -v 'drivers are deprecated' >&2 || true
    lpstat -v "$queue" >/dev/null 2>&1 || die "lpadmin could not make the queue $queue"
    cupsenable "$queue"
    cupsaccept "$queue"
    lpadmin -d "$queue"
    [ "$(lpstat -d 2>/dev/null)" = "system default destination: $queue" ] ||
        die "the queue $queue did not become the default printer"
}

start() {
    [ "$(id -u)" -eq 0 ] || die "must run as root"
    local tool
    for tool in /usr/sbin/cupsd lpstat lpadmin cupsenable cupsaccept ipptool; do
        command -v "$tool" >/dev/null || die "$tool is missing (packages cups, cups-client, cups-ipp-utils)"
    done
    [ -e /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ] || die "no PDF printer driver (package cups-filters)"
    mkdir -p "$state"
    install_backend
    start_cupsd
    make_queue
    [ -z "${PRINTER:-}${LPDEST:-}" ] || say "warning: PRINTER or LPDEST is set and wins over the default printer"
    echo "$outdir"
}

stop() {
    [ "$(id -u)" -eq 0 ] || die "must run as root"
    if scheduler_up; then
        lpadmin -x "$queue" 2>/dev/null || true
        local previous
        previous=$(cat "$state/previous-default" 2>/dev/null || true)
        [ -z "$previous" ] || lpadmin -d "$previous" 2>/dev/null || say "could not make $previous the default again"
    fi
    rm -f "$state/previous-default"
    local pid
    if pid=$(our_cupsd); then
        kill -TERM "$pid"
        local i
        for i in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        say "stopped cupsd ($pid)"
    fi
    rm -f "$state/cupsd.pid"
}

jobs() {
    local request
    request=$(mktemp)
    cat >"$request" <<'EOF'
{
  NAME "completed jobs"
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR name requesting-user-name $user
  ATTR keyword which-jobs completed
  ATTR keyword requested-attributes job-id,job-name,job-state,job-impressions-completed
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-name
  DISPLAY job-state
  DISPLAY job-impressions-completed
}
EOF
    # ipptool -c prints a header line, then one CSV line a job.
    local status=0
    ipptool -c "ipp://localhost/printers/$queue" "$request" | tail -n +2 || status=$?
    rm -f "$request"
    return "$status"
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    outdir) echo "$outdir" ;;
    jobs) jobs ;;
    *)
        echo "usage: pdf-printer.sh start|stop|outdir|jobs" >&2
        exit 2
        ;;
esac
