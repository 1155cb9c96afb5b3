# The site around the page (cmake -P, after the page is linked): the manifest and icons beside it, and
# the offline worker written with the list of the site's files and a hash of their bytes.
# -DSOURCE=platform/web/site -DSITE=<build>/site
set(kept manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
foreach(file IN LISTS kept)
  configure_file(${SOURCE}/${file} ${SITE}/${file} COPYONLY)
endforeach()

# The worker keeps the page and everything above; a change in any of them changes its bytes.
set(SITE_FILES "'blockcalc.html'")
set(sums "blockcalc.html ")
file(SHA256 ${SITE}/blockcalc.html sum)
string(APPEND sums "${sum}\n")
foreach(file IN LISTS kept)
  string(APPEND SITE_FILES ", '${file}'")
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
endforeach()
string(SHA256 SITE_HASH "${sums}")
string(SUBSTRING "${SITE_HASH}" 0 16 SITE_HASH)
configure_file(${SOURCE}/worker.js ${SITE}/worker.js @ONLY)
