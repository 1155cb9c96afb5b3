// The page as an app: over http(s) it links its manifest and registers its offline worker; it keeps
// the address fragment in the browser's storage, so that the installed app opens with the last
// inputs; and where there is no address bar it offers the link through the share sheet or the
// clipboard. Runs before the program, which reads the fragment as it starts.
(function() {
  'use strict';
  var served = location.protocol === 'https:' || location.protocol === 'http:';
  var key = 'blockcalc.fragment';
  var store = null;
  try { store = window.localStorage; } catch (e) {}  // refused, as for some file: pages

  function keep() {
    try { if (store) store.setItem(key, location.hash.replace(/^#/, '')); } catch (e) {}
  }
  // Every fragment the page writes is the one to open with next time. A fragment the user follows is
  // kept once the program has taken it: the program writes the address after every change of it,
  // back to its own when it refuses the fragment, so a refused one is never kept.
  var replace = history.replaceState;
  history.replaceState = function() {
    var result = replace.apply(history, arguments);
    keep();
    return result;
  };

  // The installed app starts at "?launch" (the manifest's start_url): with no fragment of its own it
  // opens the last one, under the page's plain address.
  var launched = /^\?launch$/.test(location.search);
  if (launched) {
    var last = !location.hash && store ? store.getItem(key) : null;
    replace.call(history, history.state, '', location.pathname + (last ? '#' + last : location.hash));
  }

  var standalone = launched || ['standalone', 'fullscreen'].some(function(mode) {
    return window.matchMedia && matchMedia('(display-mode: ' + mode + ')').matches;
  });
  if (standalone) document.documentElement.classList.add('bc-app');

  function share(status) {
    var address = location.href.replace(/[?#].*$/, '') + location.hash;
    if (navigator.share) {
      navigator.share({title: document.title, url: address}).catch(function() {});  // closed unshared
      return;
    }
    var said = function(text) { status.textContent = text; };
    if (navigator.clipboard) {
      navigator.clipboard.writeText(address).then(function() { said('Ссылка скопирована'); },
                                                  function() { said(address); });
    } else {
      said(address);
    }
  }

  document.addEventListener('DOMContentLoaded', function() {
    if (standalone) {
      var bar = document.createElement('div');
      bar.className = 'bc-share';
      var button = document.createElement('button');
      button.type = 'button';
      button.id = 'share';
      button.textContent = 'Поделиться';
      button.setAttribute('aria-label', 'Поделиться ссылкой на расчет');
      var status = document.createElement('span');
      status.setAttribute('role', 'status');
      button.addEventListener('click', function() { status.textContent = ''; share(status); });
      bar.appendChild(button);
      bar.appendChild(status);
      var page = document.getElementById('page');
      page.insertBefore(bar, page.firstChild);
    }
    if (!served) return;
    // A manifest link on a page from disk would be refused with an error in the console.
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    var touch = document.createElement('link');
    touch.rel = 'apple-touch-icon';
    touch.href = 'apple-touch-icon.png';
    document.head.appendChild(touch);
  });
  if (served && 'serviceWorker' in navigator) {
    // After the load, so that the worker's first copy of the site does not compete with it.
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('worker.js').catch(function() {});
    });
  }
})();
