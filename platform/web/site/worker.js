// The site's offline copy: every file of the site kept in a cache named after their hash, which the
// build writes in, so that a rebuilt site is a new worker to the browser even at the same version.
'use strict';
const FILES = [@SITE_FILES@];
const PREFIX = 'blockcalc ' + self.registration.scope + ' ';  // two copies on one host keep apart
const CACHE = PREFIX + '@SITE_HASH@';

self.addEventListener('install', (event) => {
  // Past the HTTP cache: a host's cached old file must not go into the new copy.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith(PREFIX) && key !== CACHE)
                                    .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The installed app starts at the page with a query; the page is the same file.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((kept) => kept || fetch(request)));
});
