// The page's side of the program, run before main: the folder that keeps
// saved games and preferences (IndexedDB), read in before the program
// starts and written back after each change; the fonts and the help file
// served beside the game; the Import and Export controls; and what the page
// shows when the game has ended.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const home = '/home/player';
  const saved = home + '/Saved games';
  // The program's folder, where the help file lies beside it.
  const programFolder = '/game';
  const helpFile = 'Dustmoor_se.HLP';
  const importLimit = 1 << 20;

  function status(text) {
    const line = document.getElementById('status');
    if (line) line.textContent = text;
  }

  // Written back once after a burst of changes; a change during a write
  // asks for another.
  let syncing = false;
  let again = false;
  function syncOut() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, err => {
      syncing = false;
      if (err) status('Your saved games could not be kept in this browser: ' + err);
      if (again) {
        again = false;
        syncOut();
      }
    });
  }

  function afterChange(name) {
    const original = FS[name];
    FS[name] = function () {
      const result = original.apply(FS, arguments);
      syncOut();
      return result;
    };
  }

  // The page started loading the fonts with the program (index.html).
  function loadFonts() {
    return Module.pokerFonts || Promise.resolve();
  }

  function loadHelp() {
    return fetch(helpFile).then(r => (r.ok ? r.arrayBuffer() : null)).then(bytes => {
      FS.mkdirTree(programFolder);
      if (bytes) FS.writeFile(programFolder + '/' + helpFile, new Uint8Array(bytes));
      FS.symlink(programFolder + '/tallowmere-poker', '/proc/self/exe');
    });
  }

  function loadFolder() {
    FS.mkdirTree(home);
    FS.mount(IDBFS, {}, home);
    return new Promise((resolve, reject) => {
      FS.syncfs(true, err => (err ? reject(err) : resolve()));
    }).then(() => {
      if (!FS.analyzePath(saved).exists) FS.mkdirTree(saved);
      FS.chdir(saved);
      ENV.HOME = home;
      for (const name of ['close', 'rename', 'unlink', 'rmdir', 'mkdir']) afterChange(name);
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency('page');
    Promise.all([loadFolder(), loadFonts(), loadHelp()])
      .catch(err => status('The game could not read its files: ' + err))
      .finally(() => removeRunDependency('page'));
  });

  // A bare name for an uploaded file.
  function bareName(name) {
    const base = String(name).split(/[\\/]/).pop().replace(/[\x00-\x1f]/g, '');
    return base === '' || base === '.' || base === '..' || base.length > 200 ? 'Imported.sav' : base;
  }

  function importFile(file) {
    if (file.size > importLimit) {
      status('That file is too large to be a saved game.');
      return;
    }
    file.arrayBuffer().then(bytes => {
      const name = bareName(file.name);
      FS.writeFile(name, new Uint8Array(bytes));
      if (!callWithName(_PageImportGame, name)) {
        status('The game cannot open a file now.');
      }
      if (Module.pokerWake) Module.pokerWake();
    });
  }

  // The program's entries are called directly: it is asleep in a wait
  // (ccall would wait for the wait's end), and they do not sleep.
  function callWithName(entry, name) {
    const stack = stackSave();
    const size = lengthBytesUTF8(name) + 1;
    const at = stackAlloc(size);
    stringToUTF8(name, at, size);
    const result = entry(at);
    stackRestore(stack);
    return result;
  }

  function exportGame() {
    const at = _PageExportGame();
    return HEAPU8.slice(at, at + 304);
  }

  function download(bytes) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'Tallowmere.sav';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  Module.pokerPage = {exportGame: exportGame};
  Module.onRuntimeInitialized = () => {
    const chooser = document.getElementById('import-file');
    document.getElementById('import').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
      if (chooser.files.length > 0) importFile(chooser.files[0]);
      chooser.value = '';
    });
    document.getElementById('export').addEventListener('click', () => download(exportGame()));
    document.getElementById('canvas').focus();
    startMain();
  };

  // main runs as an asynchronous call: it sleeps in every wait, and only its
  // final return, once the player has quit, settles the promise.
  function startMain() {
    const name = 'tallowmere-poker';
    const size = lengthBytesUTF8(name) + 1;
    const argv = _malloc(8 + size);
    stringToUTF8(name, argv + 8, size);
    HEAP32[argv >> 2] = argv + 8;
    HEAP32[(argv >> 2) + 1] = 0;
    Promise.resolve(ccall('main', 'number', ['number', 'number'], [1, argv], {async: true}))
      .then(() => document.body.classList.add('ended'));
  }
  Module.onAbort = what => {
    status('The game stopped: ' + what);
  };
})();
