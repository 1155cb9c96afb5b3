#!/usr/bin/env bash
# Runs the test command as a new user would: as root in a fresh minimal Debian 12 root (essential
# packages, apt, ca-certificates and git) holding a clone of the current commit and nothing beside it,
# started with an empty environment (env -i: no LANG, no PATH, no HOME), as a cron job or a container is.
#   scripts/fresh-check.sh [STAGE...]    the test command (scripts/test.sh), or only the named stages
#   scripts/fresh-check.sh --run         scripts/run.sh without a display: it must print the worked example
#   scripts/fresh-check.sh --each [STAGE...]  each stage alone (default: every stage), one fresh root each;
#                                        logs in build/fresh-check/each-STAGE.log, a table of times at the end
# Options: --new-root  build the cached root (build/fresh-check/bookworm-apt.tar) anew
#          --keep      leave the root in place afterwards (its path is printed), for a look inside
#          --lang=L    start with a terminal's environment instead: PATH, HOME, TERM and LANG=L (C.UTF-8, say)
# FRESH_CHECK_COMMAND=... runs that shell command in the clone instead (to look around in a fresh root).
# Only committed work is checked. The root has a network namespace of its own: apt reaches the mirror
# through a proxy of this script, and the schedulers and displays the stages start stay inside.
# Ends with the test command's summary line and its exit status; the full output is also kept in
# build/fresh-check/last.log.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

mode=test
new_root=""
keep=""
lang=""
stages=()
for arg in "$@"; do
    case "$arg" in
        --run) mode=run ;;
        --each) mode=each ;;
        --new-root) new_root=1 ;;
        --keep) keep=1 ;;
        --lang=*) lang=${arg#--lang=} ;;
        -h | --help) sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
        -*) echo "fresh-check: unknown option $arg" >&2; exit 2 ;;
        *) stages+=("${arg%.sh}") ;;
    esac
done
[ "$mode" != run ] || [ ${#stages[@]} -eq 0 ] || { echo "fresh-check: --run takes no stage names" >&2; exit 2; }

commit=$(git rev-parse HEAD)
for name in "${stages[@]}"; do
    git cat-file -e "$commit:scripts/test.d/${name##*/}.sh" 2>/dev/null || {
        echo "fresh-check: no stage '$name' in commit ${commit:0:12}" >&2
        exit 2
    }
done
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$repo/scripts/fresh-check.sh" "$@"
fi

if [ "$mode" = each ]; then
    [ ${#stages[@]} -gt 0 ] ||
        mapfile -t stages < <(git ls-tree --name-only "$commit" scripts/test.d/ | sed -n 's|^scripts/test.d/\(.*\)\.sh$|\1|p')
    mkdir -p build/fresh-check
    table=()
    failures=0
    for name in "${stages[@]}"; do
        name=${name##*/}
        started=$(date +%s)
        "$repo/scripts/fresh-check.sh" ${new_root:+--new-root} ${lang:+--lang="$lang"} "$name" \
            >"build/fresh-check/each-$name.log" 2>&1 &&
            result=passed || { result="FAILED ($?)"; failures=$((failures + 1)); }
        new_root=""
        elapsed=$(($(date +%s) - started))
        table+=("$(printf '%-24s %3dm%02ds  %s' "$name" $((elapsed / 60)) $((elapsed % 60)) "$result")")
        echo "${table[-1]}"
    done
    printf '%s\n' "fresh-check --each, commit ${commit:0:12}:" "${table[@]}" | tee build/fresh-check/each.txt
    [ "$failures" -eq 0 ]
    exit
fi
source scripts/lib.sh
standard_environment
need_packages mmdebstrap python3
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "fresh-check: uncommitted changes are not part of the check (commit ${commit:0:12})"

cache=$repo/build/fresh-check
tarball=$cache/bookworm-apt.tar
mkdir -p "$cache/apt-archives"
if [ -n "$new_root" ] || [ ! -s "$tarball" ]; then
    echo "fresh-check: building the minimal Debian 12 root"
    rm -f "$cache/new.tar"
    mmdebstrap --quiet --variant=apt --include=ca-certificates,git bookworm "$cache/new.tar" \
        "deb http://deb.debian.org/debian bookworm main" \
        "deb http://deb.debian.org/debian bookworm-updates main" \
        "deb http://deb.debian.org/debian-security bookworm-security main" </dev/null
    mv "$cache/new.tar" "$tarball"
fi
# Packages already downloaded on this machine save the download; apt checks each against the index.
if [ -d /var/cache/apt/archives ]; then
    find /var/cache/apt/archives -maxdepth 1 -name '*.deb' -exec cp -n -l -t "$cache/apt-archives" {} + \
        2>/dev/null || true
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/blockcalc-fresh.XXXXXX")
runner=""
started=$(date +%s)

# Processes whose root is the fresh root: normally none once the runner has ended.
in_root() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
    done
    return 0
}
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
        kill -TERM "$runner" 2>/dev/null || true
        wait "$runner" 2>/dev/null || true
    fi
    local pids i
    for i in $(seq 50); do
        pids=$(in_root)
        [ -z "$pids" ] && break
        [ "$i" -lt 30 ] || kill -KILL $pids 2>/dev/null || true
        sleep 0.2
    done
    # The mounts live in the runner's own mount namespace and end with it; this is the last resort.
    local m
    for m in $(findmnt -rn -o TARGET | grep -F "$root" | sort -r); do
        umount "$m" 2>/dev/null || umount -l "$m" || true
    done
    if findmnt -rn -o TARGET | grep -qF "$root"; then
        echo "fresh-check: mounts left under $root; not removing it" >&2
        status=1
    elif [ -n "$keep" ]; then
        echo "fresh-check: the root is kept at $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "fresh-check: commit ${commit:0:12} in $root"
tar -C "$root" --numeric-owner -xf "$tarball"
chmod 0755 "$root"
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# mmdebstrap writes no hosts file, which every installed Debian system has: without it "localhost" does
# not resolve (a browser driver's client connects to it by that name).
[ -e "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' \
    >"$root/etc/hosts"
cat >"$root/etc/apt/apt.conf.d/99fresh-check-proxy" <<'EOF'
// The root's network is loopback only: fresh-check's proxy reaches the mirror.
Acquire::http::Proxy "http://127.0.0.1:3142";
Acquire::https::Proxy "http://127.0.0.1:3142";
EOF
# What every machine of this workplace has beside Debian: its own certificate authorities (the registries
# are reached through them) and npm's global settings that point at them.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin update-ca-certificates >/dev/null 2>&1
fi
for f in /etc/npmrc /usr/etc/npmrc; do
    [ ! -f "$f" ] || install -D -m 0644 "$f" "$root$f"
done
# npm (the web stage's audits) goes through the same proxy: root's own npm settings.
mkdir -p "$root/root"
printf 'proxy=http://127.0.0.1:3142\nhttps-proxy=http://127.0.0.1:3142\n' >"$root/root/.npmrc"
mkdir -p "$root/src"
git clone -q --no-checkout "$repo" "$root/src/blockcalc"
git -C "$root/src/blockcalc" checkout -q --detach "$commit"

if [ -n "${FRESH_CHECK_COMMAND:-}" ]; then
    command="cd /src/blockcalc && $FRESH_CHECK_COMMAND"
elif [ "$mode" = run ]; then
    command='cd /src/blockcalc && scripts/run.sh'
else
    command='cd /src/blockcalc && scripts/test.sh "$@"'
fi
# Inside: a mount and PID namespace of its own, so mounts and leftover processes end with it.
inner=$(cat <<'EOF'
set -uo pipefail
root=$1
shift
teardown() {
    trap - EXIT INT TERM
    # PID 1 of its own namespace: -1 is every process in the fresh root, and nothing outside it.
    [ $$ -eq 1 ] && kill -KILL -1 2>/dev/null && sleep 0.5
    local m
    for m in "$root/dev/ptmx" "$root/dev/shm" "$root/dev/pts" "$root/dev" "$root/var/cache/apt/archives" \
             "$root/sys" "$root/proc"; do
        findmnt -rn "$m" >/dev/null && { umount "$m" 2>/dev/null || umount -l "$m"; }
    done
}
trap teardown EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
set -e
[ $$ -eq 1 ]
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
mkdir -p "$root/var/cache/apt/archives"
mount --bind "$ARCHIVES" "$root/var/cache/apt/archives"
set +e
# In the background, so that a signal to this shell is acted on at once.
if [ -n "$LANG_GIVEN" ]; then
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG="$LANG_GIVEN" TERM="${TERM:-dumb}" /bin/bash -c "$COMMAND" fresh-check "$@" </dev/null &
else
    chroot "$root" /usr/bin/env -i /bin/bash -c "$COMMAND" fresh-check "$@" </dev/null &
fi
wait $!
EOF
)
log=$cache/last.log.$$  # build/fresh-check/last.log at the end
set +e
ARCHIVES=$cache/apt-archives COMMAND=$command LANG_GIVEN=$lang \
    python3 scripts/fresh-check-net.py 3142 \
    unshare --mount --propagation private --pid --fork --kill-child=SIGTERM \
    bash -c "$inner" inner "$root" "${stages[@]}" </dev/null > >(tee "$log") 2>&1 &
runner=$!
wait "$runner"
status=$?
runner=""
sleep 0.5  # tee's last lines
mv -f "$log" "$cache/last.log"
log=$cache/last.log
set -e
elapsed=$(($(date +%s) - started))
echo
if [ -n "${FRESH_CHECK_COMMAND:-}" ]; then
    what=$FRESH_CHECK_COMMAND
elif [ "$mode" = run ]; then
    what=scripts/run.sh
else
    what="scripts/test.sh ${stages[*]}"
fi
if [ -n "$lang" ]; then what="${what% } (LANG=$lang)"; else what="${what% } (empty environment)"; fi
printf 'fresh-check: commit %s, %s: %dm%02ds, exit status %d\n' "${commit:0:12}" "$what" \
    $((elapsed / 60)) $((elapsed % 60)) "$status"
if [ "$mode" = test ] && [ -z "${FRESH_CHECK_COMMAND:-}" ]; then
    grep -a '^stages: ' "$log" | tail -n 1 || echo "stages: no summary (the test command did not finish)"
fi
exit "$status"
