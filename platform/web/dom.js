// The web backend's thin layer over the page's DOM: one element (or a few) per control, found by the
// number the C++ side was given when it made it. Events go back to C++ through _bc_event(id, code).
// Layout, texts and rules stay in C++; this file only builds elements and reports what the user did.

mergeInto(LibraryManager.library, {
  $BC: {
    nodes: [],         // id -> {el: outer element, input: the element that takes text or focus, kind}
    pendingText: '',   // a text on its way to C++ (bc_text_length, then bc_text_take)
    hintPause: 500,
    hintHidePause: 2500,
    hintTimer: 0,
    hintHideTimer: 0,
    hintOwner: null,
    errors: [],        // error boxes waiting for the one on screen to close
    // Kinds, in the order of platform/web/controls.h's NodeKind.
    kinds: ['form', 'scrollbox', 'group', 'panel', 'label', 'edit', 'combo', 'check', 'bevel', 'button',
            'report', 'spin'],
    event: function(id, code) { Module['_bc_event'](id, code); },
    // The page's landmark, which holds the form and what goes with it.
    page: function() { return document.getElementById('page') || document.body; },
    // Where the form goes in the page: just after the heading, or first.
    formPlace: function() {
      var page = BC.page(), heading = document.getElementById('caption');
      return {page: page, after: heading && heading.parentNode === page ? heading : null};
    },
    make: function(kind, parent) {
      var name = BC.kinds[kind];
      var el = document.createElement(name === 'check' || name === 'label' ? 'label' : name === 'button' ? 'button' : 'div');
      el.className = 'bc bc-' + name;
      var node = {el: el, input: el, kind: name, content: el, describedBy: []};
      var id = BC.nodes.length;
      BC.nodes.push(node);
      if (name === 'form') {
        el.id = 'form';
        el.addEventListener('keydown', function(e) { BC.formKey(e, id); });
        // Built out of the page (bc_attach_form puts it in): a control made or moved there costs no
        // layout. Nothing reads a size of it, in or out of the page: the browser lays it out once.
      } else if (name === 'scrollbox') {
        node.content = document.createElement('div');
        node.content.className = 'bc-content';
        el.appendChild(node.content);
      } else if (name === 'group') {
        var frame = document.createElement('div');
        frame.className = 'bc-frame';
        node.caption = document.createElement('span');
        node.caption.className = 'bc-caption';
        node.caption.id = 'bc' + id + '-caption';
        el.setAttribute('role', 'group');
        el.setAttribute('aria-labelledby', node.caption.id);
        el.appendChild(frame);
        el.appendChild(node.caption);
      } else if (name === 'label') {
        el.addEventListener('click', function(e) { if (e.button === 0) BC.event(id, 1); });
      } else if (name === 'edit') {
        el = node.el = node.input = node.content = document.createElement('input');
        el.type = 'text';
        el.className = 'bc bc-edit';
        el.inputMode = 'decimal';
        el.spellcheck = false;
        el.autocomplete = 'off';
      } else if (name === 'combo') {
        el = node.el = node.input = node.content = document.createElement('select');
        el.className = 'bc bc-combo';
        el.addEventListener('change', function() { BC.event(id, 2); });
      } else if (name === 'check') {
        node.input = document.createElement('input');
        node.input.type = 'checkbox';
        node.caption = document.createElement('span');
        node.caption.id = 'bc' + id + '-caption';
        el.appendChild(node.input);
        el.appendChild(node.caption);
        node.input.addEventListener('change', function() { BC.event(id, 1); });
      } else if (name === 'button') {
        el.type = 'button';
        el.addEventListener('click', function() { BC.event(id, 1); });
      } else if (name === 'report') {
        el.tabIndex = 0;
        // New lines are read out as they come.
        el.setAttribute('role', 'log');
        el.setAttribute('aria-live', 'polite');
        for (var up = BC.nodes[parent]; up; up = BC.nodes[up.parent]) {
          up.el.classList.add('bc-print-path');
          up.content.classList.add('bc-print-path');
        }
      } else if (name === 'spin') {
        node.input = document.createElement('input');
        node.input.type = 'text';
        node.input.spellcheck = false;
        node.input.autocomplete = 'off';
        node.input.inputMode = 'numeric';
        node.input.id = 'bc' + id + '-input';
        node.input.setAttribute('role', 'spinbutton');
        el.appendChild(node.input);
        ['up', 'down'].forEach(function(way) {
          var arrow = document.createElement('div');
          arrow.className = 'bc-arrow bc-' + way;
          arrow.addEventListener('mousedown', function(e) {
            e.preventDefault();  // the field keeps (or takes) the focus, as the arrows take none
            if (node.input.disabled) return;
            node.input.focus();
            BC.event(id, way === 'up' ? 5 : 6);
          });
          el.appendChild(arrow);
        });
        node.input.addEventListener('input', function() { BC.showValue(node); BC.event(id, 3); });
        // C++ decides whether this is leaving the field; it is told where the focus went.
        node.input.addEventListener('blur', function(e) { BC.event(id, BC.focusGoneTo(e.relatedTarget)); });
        node.input.addEventListener('keydown', function(e) {
          if (e.key !== 'ArrowUp' && e.key !== 'ArrowDown') return;
          var held = (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
          if (Module['_bc_count_key'](id, e.key === 'ArrowUp' ? 1 : 0, held)) e.preventDefault();
        });
      }
      node.parent = parent;
      if (!node.el.id) node.el.id = 'bc' + id;
      if (parent >= 0) BC.nodes[parent].content.appendChild(node.el);
      node.el.dataset.bcId = id;
      return id;
    },
    // Where the focus went from a field, as the event codes of platform/web/controls.h's NodeEvent:
    // another tab or window (the page no longer has the focus), the page's own dialog, or the form;
    // a click on the page's empty space counts as the form.
    focusGoneTo: function(next) {
      if (!document.hasFocus() || document.hidden) return 8;
      if (next && next.closest && next.closest('dialog')) return 7;
      return 4;
    },
    // A count field's value as a spin button tells it: the number, or only the text when it is none.
    showValue: function(node) {
      var text = node.input.value;
      if (/^[+-]?\d+$/.test(text.trim())) node.input.setAttribute('aria-valuenow', parseInt(text, 10));
      else node.input.removeAttribute('aria-valuenow');
      node.input.setAttribute('aria-valuetext', text);
    },
    describe: function(node) {
      var ids = node.describedBy.slice();
      if (node.hintEl) ids.push(node.hintEl.id);
      if (ids.length) node.input.setAttribute('aria-describedby', ids.join(' '));
      else node.input.removeAttribute('aria-describedby');
    },
    // The site's label becomes a link: a real address to follow, focused by Tab and followed by Enter;
    // a click still goes to the program, which opens the full address.
    makeLink: function(id) {
      var node = BC.nodes[id], old = node.el, a = document.createElement('a');
      a.className = old.className;
      a.id = old.id;
      a.style.cssText = old.style.cssText;
      a.textContent = old.textContent;
      for (var key in old.dataset) a.dataset[key] = old.dataset[key];
      a.href = 'http://' + old.textContent;
      a.addEventListener('click', function(e) { e.preventDefault(); BC.event(id, 1); });
      a.addEventListener('keydown', function(e) { if (e.key === 'Enter') e.stopPropagation(); });
      old.parentNode.replaceChild(a, old);
      node.el = node.input = node.content = a;
      node.link = true;
    },
    // What Enter presses is C++'s to say, from the control that has the focus.
    formKey: function(e, form) {
      if (e.key !== 'Enter') return;
      var focused = -1;
      for (var el = document.activeElement; el && el.dataset; el = el.parentElement)
        if (el.dataset.bcId !== undefined) { focused = Number(el.dataset.bcId); break; }
      var modified = e.altKey || e.ctrlKey || e.metaKey || e.shiftKey;
      // When it pressed a button, the keypress that would follow must not reach a dialog opened meanwhile.
      if (Module['_bc_enter'](form, focused, modified ? 1 : 0)) e.preventDefault();
    },
    hideHint: function() {
      clearTimeout(BC.hintTimer);
      clearTimeout(BC.hintHideTimer);
      BC.hintOwner = null;
      var tip = document.getElementById('hint');
      if (tip) tip.style.display = 'none';
    },
    hintFor: function(target) {
      for (var el = target; el && el.dataset; el = el.parentElement)
        if (el.dataset.hint) return el;
      return null;
    },
    startHints: function() {
      var tip = document.createElement('div');
      tip.id = 'hint';
      BC.page().appendChild(tip);  // inside the page's landmark
      var form = document.getElementById('form');
      // Disabled fields show their hints too, as on the desktop.
      form.addEventListener('mousemove', function(e) {
        var owner = BC.hintFor(e.target);
        if (owner === BC.hintOwner) return;
        BC.hideHint();
        if (!owner) return;
        BC.hintOwner = owner;
        var x = e.clientX, y = e.clientY;
        BC.hintTimer = setTimeout(function() {
          tip.textContent = owner.dataset.hint;
          tip.style.left = (x + window.scrollX) + 'px';
          tip.style.top = (y + window.scrollY + 20) + 'px';
          tip.style.display = 'block';
          BC.hintHideTimer = setTimeout(function() { tip.style.display = 'none'; }, BC.hintHidePause);
        }, BC.hintPause);
      });
      form.addEventListener('mouseleave', BC.hideHint);
      form.addEventListener('mousedown', BC.hideHint);
      form.addEventListener('keydown', BC.hideHint);
      // A field reached by the keyboard shows its hint under itself.
      document.addEventListener('keydown', function() { BC.byKeyboard = true; }, true);
      document.addEventListener('pointerdown', function() { BC.byKeyboard = false; }, true);
      form.addEventListener('focusin', function(e) {
        var owner = BC.hintFor(e.target);
        if (!BC.byKeyboard || !owner) return;
        BC.hideHint();
        BC.hintOwner = owner;
        BC.hintTimer = setTimeout(function() {
          var r = owner.getBoundingClientRect();
          tip.textContent = owner.dataset.hint;
          tip.style.left = (r.left + window.scrollX) + 'px';
          tip.style.top = (r.bottom + window.scrollY + 2) + 'px';
          tip.style.display = 'block';
          BC.hintHideTimer = setTimeout(function() { tip.style.display = 'none'; }, BC.hintHidePause);
        }, BC.hintPause);
      });
      form.addEventListener('focusout', BC.hideHint);
    },
    showError: function(caption, text) {
      var box = document.getElementById('error');
      if (box.open) { BC.errors.push([caption, text]); return; }
      BC.hideHint();
      box.querySelector('.bc-error-caption').textContent = caption;
      box.querySelector('.bc-error-text').textContent = text;
      if (!BC.errorReturn) BC.errorReturn = document.activeElement;
      box.showModal();
      box.querySelector('button').focus();
    },
    setupError: function() {
      var box = document.createElement('dialog');
      box.id = 'error';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', 'error-caption');
      box.setAttribute('aria-describedby', 'error-text');
      box.innerHTML = '<div class="bc-error-caption" id="error-caption"></div><div class="bc-error-body">' +
          '<div class="bc-error-icon" aria-hidden="true">\u00d7</div><div class="bc-error-text" id="error-text"></div></div>' +
          '<div class="bc-error-buttons"><button type="button">OK</button></div>';
      box.querySelector('button').addEventListener('click', function() { box.close(); });
      box.addEventListener('close', function() {
        var next = BC.errors.shift();
        if (next) { setTimeout(function() { BC.showError(next[0], next[1]); }, 0); return; }
        // The focus goes back where it was when the first box opened.
        var back = BC.errorReturn;
        BC.errorReturn = null;
        if (back && back.isConnected && back.focus) back.focus();
      });
      document.body.appendChild(box);
    },
  },

  // A pause in the program's start-up (platform::StartUpStep, StartUpPause): it carries on in a task of
  // its own, queued at once as a message, not a timer, which browsers hold back after a few in a row.
  bc_give_way__deps: ['$BC', '$Asyncify', '$callUserCallback'],
  bc_give_way__sig: 'v',
  bc_give_way: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!BC.giveWay) BC.giveWay = new MessageChannel();
      // As the runtime's own callbacks are run: the program's end of main() (an "unwind") is no error.
      BC.giveWay.port1.onmessage = function() { callUserCallback(wakeUp); };
      BC.giveWay.port2.postMessage(0);
    });
  },

  bc_make__deps: ['$BC'],
  bc_make: function(kind, parent) { return BC.make(kind, parent); },

  bc_remove__deps: ['$BC'],
  bc_remove: function(id) {
    var node = BC.nodes[id];
    if (node && node.el.parentNode) node.el.parentNode.removeChild(node.el);
  },

  bc_set_bounds__deps: ['$BC'],
  bc_set_bounds: function(id, left, top, width, height) {
    var s = BC.nodes[id].el.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width < 0 ? 'auto' : width + 'px';
    s.height = height < 0 ? 'auto' : height + 'px';
  },

  // The width a vertical scroll bar takes from a scroll box (0 where bars float over the content),
  // measured once on a probe, while the page is still nearly empty and its layout cheap.
  bc_scrollbar_width__deps: ['$BC'],
  bc_scrollbar_width: function() {
    if (BC.scrollbar === undefined) {
      var probe = document.createElement('div');
      probe.className = 'bc bc-scrollbox';
      probe.style.cssText = 'visibility: hidden; width: 100px; height: 50px; overflow-y: scroll';
      document.body.appendChild(probe);
      BC.scrollbar = probe.offsetWidth - probe.clientWidth;
      document.body.removeChild(probe);
    }
    return BC.scrollbar;
  },

  bc_set_content_height__deps: ['$BC'],
  bc_set_content_height: function(id, height) { BC.nodes[id].content.style.height = height + 'px'; },

  bc_set_scroll_x__deps: ['$BC'],
  bc_set_scroll_x: function(id, visible) { BC.nodes[id].el.style.overflowX = visible ? 'auto' : 'hidden'; },

  bc_set_name__deps: ['$BC'],
  bc_set_name: function(id, name) { BC.nodes[id].el.dataset.name = UTF8ToString(name); },
  bc_set_label__deps: ['$BC'],
  bc_set_label: function(id, name) { BC.nodes[id].el.setAttribute('aria-label', UTF8ToString(name)); },

  // The caption or text, wherever the kind shows it.
  bc_set_text__deps: ['$BC'],
  bc_set_text: function(id, ptr) {
    var node = BC.nodes[id], text = UTF8ToString(ptr);
    if (node.kind === 'form') {
      document.title = text;
      var heading = document.getElementById('caption');
      if (heading && heading.textContent !== text) heading.textContent = text;  // it starts with the caption
    } else if (node.kind === 'edit' || node.kind === 'spin') {
      node.input.value = text;
      node.input.setSelectionRange(0, 0);  // the caret goes back to the start, as in an edit control
      if (node.kind === 'spin') BC.showValue(node);
    } else if (node.caption) node.caption.textContent = text;
    else node.el.textContent = text;
    if (node.link) node.el.href = 'http://' + text;
  },

  bc_text_length__deps: ['$BC'],
  bc_text_length: function(id) {
    var node = BC.nodes[id], text;
    if (node.kind === 'form') text = document.title;
    else if (node.kind === 'edit' || node.kind === 'spin') text = node.input.value;
    else if (node.kind === 'combo') text = node.el.selectedIndex < 0 ? '' : node.el.options[node.el.selectedIndex].text;
    else if (node.caption) text = node.caption.textContent;
    else text = node.el.textContent;
    BC.pendingText = text;
    return lengthBytesUTF8(text);
  },

  bc_text_take__deps: ['$BC'],
  bc_text_take: function(ptr, size) { stringToUTF8(BC.pendingText, ptr, size); BC.pendingText = ''; },

  bc_set_enabled__deps: ['$BC'],
  bc_set_enabled: function(id, enabled) {
    var node = BC.nodes[id];
    node.el.classList.toggle('bc-disabled', !enabled);
    if ('disabled' in node.input) node.input.disabled = !enabled;
  },

  bc_set_max_length__deps: ['$BC'],
  bc_set_max_length: function(id, units) { BC.nodes[id].input.maxLength = units; },

  bc_set_hint__deps: ['$BC'],
  bc_set_hint: function(id, ptr) {
    var node = BC.nodes[id], text = UTF8ToString(ptr), el = node.el;
    if (text) el.dataset.hint = text; else delete el.dataset.hint;
    // The hint also describes the control to a screen reader, from a hidden copy.
    if (text && !node.hintEl) {
      node.hintEl = document.createElement('span');
      node.hintEl.id = 'bc' + id + '-hint';
      node.hintEl.hidden = true;
      BC.page().appendChild(node.hintEl);
    }
    if (node.hintEl) node.hintEl.textContent = text;
    BC.describe(node);
  },

  bc_set_font__deps: ['$BC'],
  bc_set_font: function(id, name, pixels, blue) {
    var s = BC.nodes[id].el.style;
    var face = UTF8ToString(name);
    // The face first, then faces with Cyrillic letters that Linux, macOS and Windows carry.
    s.fontFamily = '"' + face + '", "DejaVu Sans", "Liberation Sans", Verdana, Arial, sans-serif';
    s.fontSize = pixels + 'px';
    if (blue) BC.nodes[id].el.classList.add('bc-blue');
  },

  bc_set_color__deps: ['$BC'],
  bc_set_color: function(id, blue) { BC.nodes[id].el.classList.toggle('bc-blue', !!blue); },

  bc_set_hand__deps: ['$BC'],
  bc_set_hand: function(id, hand) {
    if (hand && BC.nodes[id].kind === 'label' && !BC.nodes[id].link) BC.makeLink(id);
    BC.nodes[id].el.style.cursor = hand ? 'pointer' : '';
  },

  bc_combo_clear__deps: ['$BC'],
  bc_combo_clear: function(id) {
    BC.nodes[id].el.length = 0;
    BC.nodes[id].index = -1;
  },

  bc_combo_add__deps: ['$BC'],
  bc_combo_add: function(id, ptr) {
    var option = document.createElement('option');
    option.text = UTF8ToString(ptr);
    BC.nodes[id].el.add(option);
    BC.nodes[id].el.selectedIndex = BC.nodes[id].index === undefined ? -1 : BC.nodes[id].index;
  },

  bc_combo_index__deps: ['$BC'],
  bc_combo_index: function(id) { return BC.nodes[id].el.selectedIndex; },

  bc_combo_set_index__deps: ['$BC'],
  bc_combo_set_index: function(id, index) {
    BC.nodes[id].index = index;
    BC.nodes[id].el.selectedIndex = index;
  },

  bc_checked__deps: ['$BC'],
  bc_checked: function(id) { return BC.nodes[id].input.checked ? 1 : 0; },

  bc_set_checked__deps: ['$BC'],
  bc_set_checked: function(id, checked) { BC.nodes[id].input.checked = !!checked; },

  bc_set_default__deps: ['$BC'],
  bc_set_default: function(id, isDefault) {
    var el = BC.nodes[id].el;
    if (isDefault) el.dataset['default'] = '1'; else delete el.dataset['default'];
  },

  bc_report_clear__deps: ['$BC'],
  bc_report_clear: function(id) { BC.nodes[id].el.textContent = ''; },

  bc_report_add__deps: ['$BC'],
  bc_report_add: function(id, ptr) {
    var line = document.createElement('div');
    var text = UTF8ToString(ptr);
    if (text) line.textContent = text; else line.appendChild(document.createElement('br'));
    BC.nodes[id].el.appendChild(line);
  },

  // The browser's print of the page; the print style leaves only the report. The document title
  // names the job while the print runs.
  bc_print__deps: ['$BC'],
  bc_print: function(id, ptr) {
    var title = document.title;
    document.title = UTF8ToString(ptr);
    try { window.print(); } finally { document.title = title; }
  },

  bc_focus__deps: ['$BC'],
  bc_focus: function(id) { BC.nodes[id].input.focus(); },

  bc_focused__deps: ['$BC'],
  bc_focused: function(id) {
    var node = BC.nodes[id];
    return document.activeElement === node.input || document.activeElement === node.el ? 1 : 0;
  },

  // The page's structure (platform/web/pagestructure.cpp): designed rows, order, names and units.
  bc_set_row__deps: ['$BC'],
  // For the phone's style: grid lines of the row (even lines, the first being the group's caption's,
  // an empty one under each for what goes under its caption on a narrow screen) and the column; the
  // last of a row spans to the end.
  bc_set_row: function(id, row, column, last) {
    var el = BC.nodes[id].el, s = el.style;
    s.setProperty('--bc-row', String(2 * row));
    s.setProperty('--bc-under', String(2 * row + 1));
    s.setProperty('--bc-col', String(column));
    s.setProperty('--bc-col-end', last ? '-1' : String(column + 1));
    el.classList.toggle('bc-row-start', column === 1);
    el.classList.toggle('bc-row-end', !!last);
  },

  bc_append__deps: ['$BC'],
  bc_append: function(id) { var el = BC.nodes[id].el; if (el.parentNode) el.parentNode.appendChild(el); },

  bc_label_field__deps: ['$BC'],
  // A caption label is the field's <label>; a tick's caption names the area beside it by reference
  // (and by copy, for a checker that reads only what is on screen, as when the panel scrolled it away).
  bc_label_field: function(field, label) {
    var input = BC.nodes[field].input, node = BC.nodes[label];
    if (node.kind === 'label') { node.el.htmlFor = input.id; return; }
    input.setAttribute('aria-labelledby', node.caption.id);
    input.setAttribute('aria-label', node.caption.textContent);
  },

  bc_describe_field__deps: ['$BC'],
  bc_describe_field: function(field, label) {
    BC.nodes[field].describedBy.push(BC.nodes[label].el.id);
    BC.describe(BC.nodes[field]);
  },

  bc_set_clipped__deps: ['$BC'],
  // Wholly below its group's bottom: out of sight, so out of a screen reader's way too.
  bc_set_clipped: function(id, clipped) {
    var el = BC.nodes[id].el;
    el.classList.toggle('bc-clipped', !!clipped);
    if (clipped) el.setAttribute('aria-hidden', 'true'); else el.removeAttribute('aria-hidden');
  },

  bc_set_range__deps: ['$BC'],
  bc_set_range: function(id, min, max) {
    BC.nodes[id].input.setAttribute('aria-valuemin', min);
    BC.nodes[id].input.setAttribute('aria-valuemax', max);
  },

  // Into the page, just after its heading.
  bc_attach_form__deps: ['$BC'],
  bc_attach_form: function(id) {
    var place = BC.formPlace();
    place.page.insertBefore(BC.nodes[id].el, place.after ? place.after.nextSibling : place.page.firstChild);
  },

  // The height a window maximised to the viewport has below what stands above the form (the caption,
  // the share control), or -1 when the viewport is narrower than the designed window and the page's
  // style shows a phone's one column.
  bc_viewport_height__deps: ['$BC'],
  bc_viewport_height: function(id, designedWidth) {
    if (!matchMedia('(min-width: ' + designedWidth + 'px)').matches) return -1;
    var el = BC.nodes[id].el, top;
    if (el.isConnected) {
      top = el.getBoundingClientRect().top;
    } else {
      // Not in the page yet: it goes just under the heading (bc_attach_form), which has no margin, so
      // only the little above it is laid out.
      var place = BC.formPlace();
      top = place.after ? place.after.getBoundingClientRect().bottom : place.page.getBoundingClientRect().top;
    }
    return Math.floor(window.innerHeight - (top + window.scrollY));
  },

  // The viewport's width less the page's own scroll bar; for a form not in the page yet, less the bar
  // that it will bring when it `scrolls` the page.
  bc_viewport_width__deps: ['$BC', 'bc_scrollbar_width'],
  bc_viewport_width: function(id, scrolls) {
    var width = document.documentElement.clientWidth;
    return BC.nodes[id].el.isConnected || !scrolls ? width : width - _bc_scrollbar_width();
  },

  // One layout per frame however many resize events the browser sends.
  bc_watch_viewport: function(id) {
    var pending = false;
    window.addEventListener('resize', function() {
      if (pending) return;
      pending = true;
      requestAnimationFrame(function() { pending = false; Module['_bc_viewport_changed'](id); });
    });
  },

  bc_show_form__deps: ['$BC'],
  bc_show_form: function(id, hintPause, hintHidePause) {
    BC.hintPause = hintPause;
    BC.hintHidePause = hintHidePause;
    BC.setupError();
    BC.startHints();
    document.documentElement.dataset.ready = '1';
    if (window.performance && performance.mark) performance.mark('blockcalc-ready');
  },

  bc_error_box__deps: ['$BC'],
  bc_error_box: function(caption, text) { BC.showError(UTF8ToString(caption), UTF8ToString(text)); },

  // Without an opener, so that the site (or anyone on its plain-http way) cannot send this tab elsewhere;
  // the browser then tells nothing of the window it opens, so handing the address over is all there is.
  bc_open: function(ptr) {
    window.open(UTF8ToString(ptr), '_blank', 'noopener');
    return 1;
  },

  // Code page 1251 to UTF-8 through the browser's own decoder.
  bc_ansi_length: function(ptr, size) {
    var text = new TextDecoder('windows-1251').decode(HEAPU8.subarray(ptr, ptr + size));
    BC.pendingText = text;
    return lengthBytesUTF8(text);
  },
  bc_ansi_length__deps: ['$BC'],

  // The name as the address shows it: each run of escapes decoded, one that is no UTF-8 kept as written.
  bc_page_name: function() {
    var path = String(location.pathname || '').replace(/(%[0-9A-Fa-f]{2})+/g, function(run) {
      try { return decodeURIComponent(run); } catch (e) { return run; }
    });
    BC.pendingText = path.substring(path.lastIndexOf('/') + 1) || 'blockcalc';
    return lengthBytesUTF8(BC.pendingText);
  },
  bc_page_name__deps: ['$BC'],

  bc_page_address: function() {
    BC.pendingText = String(location.href);
    return lengthBytesUTF8(BC.pendingText);
  },
  bc_page_address__deps: ['$BC'],

  // The address fragment: read, replaced without a history entry, and watched for changes from outside.
  bc_fragment: function() {
    BC.pendingText = String(location.hash).replace(/^#/, '');
    return lengthBytesUTF8(BC.pendingText);
  },
  bc_fragment__deps: ['$BC'],

  bc_set_fragment: function(ptr) {
    var fragment = UTF8ToString(ptr);
    var address = location.href.replace(/#.*$/, '') + (fragment ? '#' + fragment : '');
    try { history.replaceState(history.state, '', address); } catch (e) {}  // refused for some file: pages
  },

  bc_watch_fragment: function() {
    window.addEventListener('hashchange', function() { Module['_bc_address_changed'](); });
  },

  // Edits reach the address after a pause, so that typing stays within the browsers' limits on
  // replaceState (Chromium: 200 in 10 s; WebKit: 100 in 30 s), and at once when the page may be put
  // away or discarded. Edits have no change event of their own: any input, key or pointer going up
  // may have changed a field, and the program writes only a fragment that differs.
  bc_follow_inputs: function(pause) {
    var timer = 0;
    function now() { clearTimeout(timer); timer = 0; Module['_bc_inputs_edited'](); }
    function soon() { clearTimeout(timer); timer = setTimeout(now, pause); }
    ['input', 'change', 'keyup', 'pointerup'].forEach(function(type) {
      document.addEventListener(type, soon, true);
    });
    document.addEventListener('visibilitychange', function() { if (document.hidden && timer) now(); });
    window.addEventListener('pagehide', function() { if (timer) now(); });
  },
});
