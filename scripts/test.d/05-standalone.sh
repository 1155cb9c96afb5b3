# The repository stands alone: no tracked file reads anything beside it (a folder "shared" next to the
# clone is there on some machines, and a test that used it would pass there and nowhere else).
set -euo pipefail
cd "$ROOT"
pattern='\.\./shared\b'
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    found=$(git ls-files -z | xargs -0 grep -lIE "$pattern" -- 2>/dev/null || true)
else
    found=$(grep -rlIE --exclude-dir=build --exclude-dir=.git "$pattern" . || true)
fi
if [ -n "$found" ]; then
    echo "files that reach outside the repository (into the folder shared beside it):"
    printf '  %s\n' $found
    exit 1
fi
echo "standalone: no file reaches outside the repository"
