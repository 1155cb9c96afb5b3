# Reproducible releases: scripts/release.sh, run for the same commit in two folders at the same time
# (with a different umask and time zone around one of them), gives the same bytes in every file of
# dist/. On a difference diffoscope shows the first differing file.
set -euo pipefail
need_packages git diffoscope dpkg-dev file binutils g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis zip emscripten nodejs

work=$(mktemp -d /tmp/blockcalc-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$ROOT" rev-parse HEAD)
# Uncommitted changes are checked too, as one commit made alike in both clones.
git -C "$ROOT" diff HEAD --binary >"$work/changes.patch"

# checkout FOLDER: a clone of the commit (plus the changes) in FOLDER.
checkout() {
    git clone -q --no-hardlinks "$ROOT" "$1"
    git -C "$1" checkout -q --detach "$commit"
    if [ -s "$work/changes.patch" ]; then
        git -C "$1" apply --index "$work/changes.patch"
        local date
        date=$(git -C "$1" log -1 --format=%cI)
        GIT_AUTHOR_DATE=$date GIT_COMMITTER_DATE=$date git -C "$1" -c user.name=blockcalc \
            -c user.email=blockcalc@localhost commit -q -m "uncommitted changes"
    fi
}

one=$work/one/blockcalc
two=$work/second/folder/blockcalc-copy
checkout "$one"
(umask 077 && checkout "$two")
[ ! -s "$work/changes.patch" ] || echo "reproducible: the work tree's uncommitted changes are part of the check"

# Side by side: each has steps that keep one processor busy (configuring, packing, the setup program's
# compression), which the other's compiling fills.
"$one/scripts/release.sh" >"$work/one.log" 2>&1 &
first=$!
status=0
(umask 077 && TZ=Pacific/Kiritimati "$two/scripts/release.sh") >"$work/two.log" 2>&1 || status=2
wait "$first" || status=1
case $status in
    1) cat "$work/one.log"; exit 1 ;;
    2) cat "$work/two.log"; exit 1 ;;
esac
tail -n 7 "$work/one.log"

# The artifacts first and SHA256SUMS last, so that a difference is shown in the artifact itself.
names() {
    (cd "$1" && { find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort; find . -name SHA256SUMS -printf '%P\n'; })
}
if [ "$(names "$one/dist")" != "$(names "$two/dist")" ]; then
    echo "reproducible: the two releases hold different files"
    diff <(names "$one/dist") <(names "$two/dist") || true
    exit 1
fi
while read -r f; do
    if ! cmp -s "$one/dist/$f" "$two/dist/$f"; then
        echo "reproducible: $f differs between the two builds"
        diffoscope --text - "$one/dist/$f" "$two/dist/$f" 2>&1 | head -n 400 || true
        exit 1
    fi
done < <(names "$one/dist")
echo "reproducible: $(names "$one/dist" | wc -l) files identical in both builds"
