// The JavaScript half of the browser host (screen/host/host_web.cpp): the canvas, the input
// queue, tones with Web Audio and the working folder in IndexedDB. One instance of the
// program has one copy of this state; the page (index.html) starts a new instance for each
// run and stops the old one with Module.npStop().
//
// Module options the page passes in:
//   canvas       the 4:3 canvas that shows the picture and takes the keyboard and mouse
//   npEnv        environment variables for the program (NEEDLEPAD_BUILD, NEEDLEPAD_ADAPTER...)
//   npLogo       a promise of LOGO.HQW's bytes, copied into the folder when it is missing
//   npEnded      called with the exit status when the program ends
//   npShot       called with (name, width, height, rgba) for a script's shot lines
//   npScript     a script to play (written to /script.txt, named by NEEDLEPAD_SCRIPT)
//   npScratch    a folder of its own in memory instead of the stored one, holding LOGO.HQW
//                and npFiles ({name: bytes})
mergeInto(LibraryManager.library, {
  $NP__deps: ['$FS', '$IDBFS', '$ENV', '$Asyncify'],
  $NP__postset: 'addOnPreRun(function() { NP.start(); }); NP.wrapInstantiate();',
  $NP: {
    folder: '/pad',
    queue: [],           // input events not yet taken by the program
    resume: null,        // wakes the program waiting in np_yield
    stopped: false,
    syncing: false,      // a write of the folder to IndexedDB is under way
    syncAgain: false,    // the folder changed again while it was being written
    syncWaiters: [],
    audio: null,
    gain: null,
    audioEnd: 0,         // when the last queued tone ends (AudioContext time)
    tones: [],           // every tone played: [frequency, ticks]
    source: null,        // the picture at the mode's size
    middle: null,        // the picture scaled up by whole numbers
    pointer: null,       // [x, y] of the emulated mouse pointer when it shows
    waiting: false,      // the program waits at a key poll, all input taken
    frames: 0,
    firstIdleMs: -1,     // when the program first waited for input (page time)
    lastInputMs: -1,     // when the page last queued input
    settledMs: -1,       // when the program last began to wait with nothing queued
    listeners: [],

    // C++ exceptions go through JavaScript "invoke" functions around every call that may
    // throw. The generated ones call the instance through Asyncify's export wrappers, which
    // only the outermost call (main) needs; these call the function table directly, which
    // makes the program several times faster. The page instantiates the program itself
    // (Module.instantiateWasm); its imports are changed here before that.
    wrapInstantiate: function() {
      var instantiate = Module['instantiateWasm'];
      if (!instantiate) return;
      Module['instantiateWasm'] = function(imports, receive) {
        var exports = null;
        var fast = null;
        var table = [];
        // The instance's own stack functions, found behind the glue's wrapped ones.
        var get = function() {
          if (fast) return fast;
          stackRestore(stackSave());
          var wrapped = Module['asm'];
          var find = function(f) {
            for (var k in wrapped) if (wrapped[k] === f) return exports[k];
            return f;
          };
          fast = { stackSave: find(stackSave), stackRestore: find(stackRestore),
                   setThrew: _setThrew, table: wasmTable };
          return fast;
        };
        Object.keys(imports).forEach(function(module) {
          var functions = imports[module];
          Object.keys(functions).forEach(function(key) {
            var name = typeof functions[key] === 'function' ? functions[key].name : '';
            var signature = name.slice(7);
            // i64 arguments arrive split in two here; those keep the generated function.
            if (name.indexOf('invoke_') !== 0 || signature.indexOf('j') >= 0) return;
            var args = [];
            for (var i = 1; i < signature.length; i++) args.push('a' + i);
            functions[key] = new Function('get', 'table',
                'return function(index' + (args.length ? ',' : '') + args.join(',') + ') {' +
                ' var e = get(); var sp = e.stackSave();' +
                ' try { var f = table[index] || (table[index] = e.table.get(index));' +
                ' return f(' + args.join(',') + '); }' +
                ' catch (x) { e.stackRestore(sp); if (x !== x + 0) throw x; e.setThrew(1, 0); } };')(
                get, table);
          });
        });
        return instantiate(imports, function(instance, module) {
          exports = instance.exports;
          receive(instance, module);
        });
      };
    },

    start: function() {
      NP.channel = new MessageChannel();
      NP.channel.port1.onmessage = function() { NP.wake(); };
      var env = Module['npEnv'] || {};
      for (var name in env) ENV[name] = env[name];
      // The command shell the program checks for at start-up.
      FS.writeFile('/COMMAND.COM', '');
      ENV['COMSPEC'] = '/COMMAND.COM';
      if (Module['npScript'] !== undefined) {
        FS.writeFile('/script.txt', Module['npScript']);
        ENV['NEEDLEPAD_SCRIPT'] = '/script.txt';
      }
      if (Module['npScratch']) NP.scratchFolder(); else NP.mountFolder();
      NP.listen();
      Module['npStop'] = NP.stop;
      Module['npTones'] = NP.tones;
      Module['npPicture'] = NP.picture;
      Module['npStats'] = function() {
        return { frames: NP.frames, firstIdleMs: NP.firstIdleMs,
               waiting: NP.waiting && NP.queue.length === 0, pointer: NP.pointer,
               lastInputMs: NP.lastInputMs, settledMs: NP.settledMs };
      };
      Module['npSync'] = NP.requestSync;
      Module['npSynced'] = function() {
        return new Promise(function(done) {
          if (!NP.syncing) done(); else NP.syncWaiters.push(done);
        });
      };
    },

    // The working folder: IndexedDB through IDBFS. Every file closed after writing, every
    // rename and every removal starts a write of the folder to the database at once.
    mountFolder: function() {
      FS.mkdir(NP.folder);
      FS.mount(IDBFS, {}, NP.folder);
      FS.chdir(NP.folder);
      var close = FS.close, rename = FS.rename, unlink = FS.unlink;
      var inFolder = function(path) { return String(path).indexOf(NP.folder + '/') === 0; };
      FS.close = function(stream) {
        var wrote = stream && (stream.flags & 3) !== 0 && inFolder(stream.path);
        var result = close.apply(this, arguments);
        if (wrote) NP.requestSync();
        return result;
      };
      FS.rename = function(from, to) {
        var result = rename.apply(this, arguments);
        if (inFolder(FS.lookupPath(to).path)) NP.requestSync();
        return result;
      };
      FS.unlink = function(path) {
        var full = FS.lookupPath(path).path;
        var result = unlink.apply(this, arguments);
        if (inFolder(full)) NP.requestSync();
        return result;
      };
      addRunDependency('np-folder');
      NP.populating = true;  // the files read back from the database need no storing
      FS.syncfs(true, function(error) {
        NP.populating = false;
        if (error) err('needlepad: the stored folder could not be read: ' + error);
        Promise.resolve(Module['npLogo']).then(function(logo) {
          var names = FS.readdir(NP.folder).map(function(n) { return n.toUpperCase(); });
          if (logo && names.indexOf('LOGO.HQW') < 0)
            FS.writeFile(NP.folder + '/LOGO.HQW', new Uint8Array(logo));
          removeRunDependency('np-folder');
        });
      });
    },

    scratchFolder: function() {
      FS.mkdir(NP.folder);
      FS.chdir(NP.folder);
      addRunDependency('np-folder');
      Promise.resolve(Module['npLogo']).then(function(logo) {
        if (logo) FS.writeFile(NP.folder + '/LOGO.HQW', new Uint8Array(logo));
        var files = Module['npFiles'] || {};
        for (var name in files) FS.writeFile(NP.folder + '/' + name, new Uint8Array(files[name]));
        removeRunDependency('np-folder');
      });
    },

    requestSync: function() {
      if (NP.populating) return;
      if (NP.syncing) {
        NP.syncAgain = true;
        return;
      }
      NP.syncing = true;
      FS.syncfs(false, function(error) {
        if (error) err('needlepad: the folder could not be stored: ' + error);
        NP.syncing = false;
        if (NP.syncAgain) {
          NP.syncAgain = false;
          NP.requestSync();
          return;
        }
        var waiters = NP.syncWaiters;
        NP.syncWaiters = [];
        waiters.forEach(function(f) { f(); });
      });
    },

    wake: function() {
      var resume = NP.resume;
      NP.resume = null;
      if (NP.timer) clearTimeout(NP.timer);
      NP.timer = 0;
      if (resume && !NP.stopped) resume();
    },

    push: function(event) {
      NP.queue.push(event);
      NP.waiting = false;
      NP.lastInputMs = performance.now();
      if (NP.resume && NP.timer) NP.wake();
    },

    // What the window does with keys: the numeric pad's eight movement keys always move,
    // Ctrl+letter gives codes 1 to 26, everything else by the name the script uses.
    keyName: function(e) {
      if (e.altKey || e.metaKey) return null;
      var pad = { Numpad7: 'Home', Numpad8: 'Up', Numpad9: 'PgUp', Numpad4: 'Left',
                  Numpad6: 'Right', Numpad1: 'End', Numpad2: 'Down', Numpad3: 'PgDn' };
      if (pad[e.code]) return pad[e.code];
      if (e.code === 'Numpad5' && e.key !== '5') return null;
      if (e.ctrlKey) return /^[a-zA-Z]$/.test(e.key) ? 'Ctrl+' + e.key.toUpperCase() : null;
      var named = { Enter: 'Enter', Escape: 'Esc', Backspace: 'Backspace', Tab: 'Tab',
                    ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
                    Home: 'Home', End: 'End', PageUp: 'PgUp', PageDown: 'PgDn',
                    Insert: 'Ins', Delete: 'Del', ' ': 'Space' };
      if (named[e.key]) return named[e.key];
      if (/^F([1-9]|10)$/.test(e.key)) return e.key;
      if (e.key.length === 1 && e.key >= ' ' && e.key <= '~') return e.key;
      return null;
    },

    listen: function() {
      var canvas = Module['canvas'];
      if (!canvas) return;
      var on = function(target, type, handler) {
        target.addEventListener(type, handler);
        NP.listeners.push([target, type, handler]);
      };
      // Pointer positions as fractions of the picture, in units of 1/2^24.
      var where = function(e) {
        var r = canvas.getBoundingClientRect();
        var fx = (e.clientX - r.left) / Math.max(r.width, 1);
        var fy = (e.clientY - r.top) / Math.max(r.height, 1);
        return [Math.floor(Math.min(Math.max(fx, 0), 1) * 16777216),
                Math.floor(Math.min(Math.max(fy, 0), 1) * 16777216)];
      };
      on(canvas, 'keydown', function(e) {
        NP.gesture();
        if (e.altKey && e.key === 'Enter') {
          if (document.fullscreenElement) document.exitFullscreen();
          else if (canvas.requestFullscreen) canvas.requestFullscreen();
          e.preventDefault();
          return;
        }
        var name = NP.keyName(e);
        if (name === null) return;
        e.preventDefault();
        NP.push({ kind: 1, name: name });
      });
      on(canvas, 'mousemove', function(e) {
        var p = where(e);
        NP.push({ kind: 2, x: p[0], y: p[1], button: 0 });
      });
      on(canvas, 'mousedown', function(e) {
        NP.gesture();
        canvas.focus();
        var p = where(e);
        var button = [0, 2, 1][e.button];
        if (button === undefined) return;
        e.preventDefault();
        NP.push({ kind: 3, x: p[0], y: p[1], button: button });
      });
      on(window, 'mouseup', function(e) {
        var p = where(e);
        var button = [0, 2, 1][e.button];
        if (button === undefined) return;
        NP.push({ kind: 4, x: p[0], y: p[1], button: button });
      });
      on(canvas, 'contextmenu', function(e) { e.preventDefault(); });
      if (window.ResizeObserver) {
        NP.resize = new ResizeObserver(function() { NP.present(); });
        NP.resize.observe(canvas);
      }
      canvas.focus();
    },

    stop: function() {
      NP.stopped = true;
      NP.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
      NP.listeners = [];
      if (NP.resize) NP.resize.disconnect();
      if (NP.audio) NP.audio.close();
      NP.audio = null;
    },

    // Web Audio may start only after the person has pressed a key or clicked.
    gesture: function() {
      if (NP.audio || NP.stopped) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      NP.audio = new Context();
      NP.gain = NP.audio.createGain();
      NP.gain.gain.value = 0.08;
      NP.gain.connect(NP.audio.destination);
      NP.audioEnd = 0;
    },

    // The source picture scaled up by the largest whole factors that fit, then smoothly to
    // the canvas: sharp pixels without uneven rows.
    present: function() {
      var canvas = Module['canvas'];
      if (!canvas || !NP.source) return;
      var rect = canvas.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var W = Math.max(1, Math.round(rect.width * ratio));
      var H = Math.max(1, Math.round(rect.height * ratio));
      if (canvas.width !== W || canvas.height !== H) {
        canvas.width = W;
        canvas.height = H;
      }
      var w = NP.source.width, h = NP.source.height;
      var kx = Math.max(1, Math.floor(W / w)), ky = Math.max(1, Math.floor(H / h));
      if (!NP.middle) NP.middle = document.createElement('canvas');
      var middle = NP.middle;
      if (middle.width !== w * kx || middle.height !== h * ky) {
        middle.width = w * kx;
        middle.height = h * ky;
      }
      var m = middle.getContext('2d');
      m.imageSmoothingEnabled = false;
      m.drawImage(NP.source, 0, 0, w * kx, h * ky);
      if (NP.pointer) NP.drawArrow(m, NP.pointer[0], NP.pointer[1], kx, ky);
      var c = canvas.getContext('2d');
      c.imageSmoothingEnabled = true;
      c.imageSmoothingQuality = 'high';
      c.drawImage(middle, 0, 0, W, H);
    },

    // The emulated mouse pointer as the window draws it: 'X' black outline, '.' white, hot
    // spot top left, in the mode's pixels.
    arrow: ['X', 'XX', 'X.X', 'X..X', 'X...X', 'X....X', 'X.....X', 'X......X', 'X.......X',
            'X........X', 'X.....XXXXX', 'X..X..X', 'X.X X..X', 'XX  X..X', 'X    X..X',
            '     X..X', '      XX'],

    drawArrow: function(ctx, px, py, kx, ky) {
      for (var row = 0; row < NP.arrow.length; row++) {
        for (var col = 0; col < NP.arrow[row].length; col++) {
          var c = NP.arrow[row][col];
          if (c === ' ') continue;
          ctx.fillStyle = c === 'X' ? '#000' : '#fff';
          ctx.fillRect((px + col) * kx, (py + row) * ky, kx, ky);
        }
      }
    },

    picture: function() {
      if (!NP.source) return null;
      var image = NP.source.getContext('2d').getImageData(0, 0, NP.source.width,
                                                          NP.source.height);
      return { width: image.width, height: image.height, data: Array.from(image.data) };
    },

    rgba: function(rgba, w, h) {
      return new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + w * h * 4).buffer), w, h);
    },
  },

  np_show__deps: ['$NP'],
  np_show: function(rgba, w, h) {
    if (NP.stopped) return;
    if (!NP.source) NP.source = document.createElement('canvas');
    if (NP.source.width !== w || NP.source.height !== h) {
      NP.source.width = w;
      NP.source.height = h;
    }
    NP.source.getContext('2d').putImageData(NP.rgba(rgba, w, h), 0, 0);
    NP.frames++;
    NP.present();
  },

  np_pointer__deps: ['$NP'],
  np_pointer: function(shown, x, y) {
    NP.pointer = shown ? [x, y] : null;
    NP.present();
  },

  np_shot__deps: ['$NP'],
  np_shot: function(name, rgb, w, h) {
    var image = NP.rgba(rgb, w, h);
    if (Module['npShot']) Module['npShot'](UTF8ToString(name), w, h, image.data);
  },

  np_next_event__deps: ['$NP'],
  np_next_event: function(out, name, size) {
    var e = NP.queue.shift();
    if (!e) return 0;
    HEAP32[out >> 2] = e.kind;
    HEAP32[(out >> 2) + 1] = e.x || 0;
    HEAP32[(out >> 2) + 2] = e.y || 0;
    HEAP32[(out >> 2) + 3] = e.button || 0;
    if (e.kind === 1) stringToUTF8(e.name, name, size);
    return e.kind;
  },

  np_yield__deps: ['$NP'],
  np_yield: function(idle, settled) {
    // Called a second time when the program resumes; only the first call counts.
    if (Asyncify.state === Asyncify.State.Normal) {
      if (idle > 0 && NP.firstIdleMs < 0) NP.firstIdleMs = performance.now();
      var waiting = settled !== 0 && NP.queue.length === 0;
      if (waiting && !NP.waiting) NP.settledMs = performance.now();
      NP.waiting = waiting;
    }
    return Asyncify.handleSleep(function(resume) {
      if (NP.stopped) return;  // a stopped program is never resumed
      if (NP.syncing) {
        // The folder is being stored: go on once it is.
        NP.syncWaiters.push(function() { if (!NP.stopped) resume(); });
        return;
      }
      NP.resume = resume;
      if (idle > 0 && NP.queue.length === 0) NP.timer = setTimeout(NP.wake, idle);
      else NP.channel.port2.postMessage(0);
    });
  },

  np_storage_busy__deps: ['$NP'],
  np_storage_busy: function() {
    return NP.syncing ? 1 : 0;
  },

  np_tone__deps: ['$NP'],
  np_tone: function(frequency, ticks) {
    NP.tones.push([frequency, ticks]);
    var ctx = NP.audio;
    if (!ctx || ticks <= 0) return;
    var seconds = ticks * 65536 / 1193180;
    var start = Math.max(ctx.currentTime, NP.audioEnd);
    NP.audioEnd = start + seconds;
    // Frequencies outside hearing are played as silence of the same length.
    if (frequency < 20 || frequency > 20000) return;
    var osc = ctx.createOscillator();
    osc.type = 'square';
    osc.frequency.value = frequency;
    osc.connect(NP.gain);
    osc.start(start);
    osc.stop(start + seconds);
  },

  np_set_title__deps: ['$NP'],
  np_set_title: function(title) {
    if (!NP.stopped) document.title = UTF8ToString(title);
  },

  np_ended__deps: ['$NP'],
  np_ended: function(status) {
    if (!NP.stopped && Module['npEnded']) Module['npEnded'](status);
  },
});
