# The site link end to end: the program's click goes through Qt's desktop services and xdg-open to a
# stand-in browser, registered as the default for web addresses in a throw-away home.
set -euo pipefail
need_packages xdg-utils xvfb xauth
configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)" --target outward_site_test_with_version

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/data/applications" "$tmp/config" "$tmp/bin"
cat >"$tmp/bin/browser" <<EOF
#!/bin/sh
# Records the address it was started with, whole or not at all.
printf '%s\n' "\$1" >"$tmp/record.part" && mv "$tmp/record.part" "$tmp/record"
EOF
chmod +x "$tmp/bin/browser"
cat >"$tmp/data/applications/blockcalc-test-browser.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$tmp/bin/browser %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOF

export HOME=$tmp/home XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config BROWSER=$tmp/bin/browser
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DEFAULT_BROWSER
xdg-mime default blockcalc-test-browser.desktop x-scheme-handler/http
[ "$(xdg-mime query default x-scheme-handler/http)" = blockcalc-test-browser.desktop ]

SITE_RECORD=$tmp/record QT_QPA_PLATFORM=xcb xvfb-run -a \
    "$ROOT/build/main/tests/app/outward_site_test_with_version" openSiteThroughDesktop
echo "the stand-in browser got: $(cat "$tmp/record")"
