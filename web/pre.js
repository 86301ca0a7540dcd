// Runs inside the program's module before main(): puts the browser's storage (IndexedDB, through
// emscripten's IDBFS) under /data, where the game keeps its save database, and loads what the last visit
// left there. The game starts once the load has answered, whether or not the storage could be used.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const storage = (Module.pelorinStorage = { available: false, problem: "", running: false, again: false });

  // Copies /data to IndexedDB, one copy at a time: a request while one runs asks for one more after it.
  storage.persist = function () {
    if (!storage.available) return;
    if (storage.running) {
      storage.again = true;
      return;
    }
    storage.running = true;
    FS.syncfs(false, function (error) {
      storage.running = false;
      if (error && !storage.failed) {
        // A full quota or storage taken away mid-game: play goes on, the player is told once.
        storage.failed = true;
        console.warn("pelorin: the browser refused to store the progress: " + error);
        if (Module.pelorinShowNote) Module.pelorinShowNote("This browser refused to store your progress.");
      }
      if (storage.again) {
        storage.again = false;
        storage.persist();
      }
    });
  };

  try {
    if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("the browser has no IndexedDB");
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
  } catch (error) {
    storage.problem = String((error && error.message) || error);
    return;
  }
  addRunDependency("pelorin-storage");
  FS.syncfs(true, function (error) {
    if (error) storage.problem = String((error && error.message) || error);
    else storage.available = true;
    removeRunDependency("pelorin-storage");
  });
  // What the last frames wrote reaches the storage when the page goes to the background or away.
  const flush = function () {
    if (document.visibilityState === "hidden") storage.persist();
  };
  document.addEventListener("visibilitychange", flush);
  window.addEventListener("pagehide", function () {
    storage.persist();
  });
});
