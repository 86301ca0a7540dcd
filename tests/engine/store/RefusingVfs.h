/*
 * Puts a thin layer between SQLite and its real file system to make chosen calls fail. Opening a
 * file places a small File record in front of the real file's own memory, and each later call
 * finds the real file through that record, and where a switch matters also the owner. Calls are
 * passed on unchanged unless a switch refuses them. The object must be made before the connections
 * that should use it are opened, and must outlive them, since their files point back to it.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace pelorin::testing {

/// A file system for SQLite that refuses what a full disk or a read-only folder refuses, without root
/// and without filling a disk: it wraps the default VFS, is the default while it lives, and refuses
/// only what its switches say.
class RefusingVfs {
 public:
  /// Error of every write and truncation (SQLITE_FULL for a full disk); 0 lets them through.
  int writeError = 0;
  /// Error of mapping the shared-memory (-shm) file; 0 lets it through.
  int shmError = 0;
  /// No new file can be made, and existing ones open for reading only.
  bool readOnlyFolder = false;

  RefusingVfs() {
    // Must come before registering: once this object is the default, the lookup would return it
    // and each call would forward to itself without end.
    _real = sqlite3_vfs_find(nullptr);
    // Version 2 of the structure includes xCurrentTimeInt64; the system call methods of version 3
    // are left out.
    _vfs.iVersion = 2;
    // SQLite allocates this many bytes for each open file, so there must be room for the File
    // record and for the real file behind it.
    _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
    _vfs.mxPathname = _real->mxPathname;
    _vfs.zName = "pelorin-refusing";
    // The way back from SQLite's plain function pointers to this object; Self reads it.
    _vfs.pAppData = this;
    _vfs.xOpen = &Open;
    _vfs.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
      return Self(v).readOnlyFolder ? SQLITE_IOERR_DELETE : Real(v)->xDelete(Real(v), name, syncDir);
    };
    _vfs.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
      return Real(v)->xAccess(Real(v), name, flags, out);
    };
    _vfs.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
      return Real(v)->xFullPathname(Real(v), name, n, out);
    };
    _vfs.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
    _vfs.xDlError = [](sqlite3_vfs* v, int n, char* out) { Real(v)->xDlError(Real(v), n, out); };
    _vfs.xDlSym = [](sqlite3_vfs* v, void* h, const char* sym) { return Real(v)->xDlSym(Real(v), h, sym); };
    _vfs.xDlClose = [](sqlite3_vfs* v, void* h) { Real(v)->xDlClose(Real(v), h); };
    _vfs.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return Real(v)->xRandomness(Real(v), n, out); };
    _vfs.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
    _vfs.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
    _vfs.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return Real(v)->xGetLastError(Real(v), n, out); };
    _vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
      return Real(v)->xCurrentTimeInt64(Real(v), out);
    };
    // The 1 makes this the default, so connections opened without naming a VFS go through it.
    sqlite3_vfs_register(&_vfs, 1);
  }
  // Hands the default back to the wrapped VFS. Close the connections opened through this object
  // first, because SQLite would otherwise call into a destroyed one.
  ~RefusingVfs() {
    sqlite3_vfs_unregister(&_vfs);
    sqlite3_vfs_register(_real, 1);
  }
  // SQLite holds the address of _vfs, and _vfs points back to this object, so a copy would lead to
  // the wrong owner.
  RefusingVfs(const RefusingVfs&) = delete;
  RefusingVfs& operator=(const RefusingVfs&) = delete;

 private:
  struct File {
    // Has to stay the first member: SQLite only knows the sqlite3_file at the start of the block,
    // and Of casts that pointer to the whole File.
    sqlite3_file base;
    RefusingVfs* owner;
    sqlite3_file* real;
  };

  static RefusingVfs& Self(sqlite3_vfs* v) { return *static_cast<RefusingVfs*>(v->pAppData); }
  static sqlite3_vfs* Real(sqlite3_vfs* v) { return Self(v)._real; }
  static File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
  static sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }

  static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    RefusingVfs& self = Self(v);
    File& shim = Of(file);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the real file has methods to forward to.
    shim.base.pMethods = nullptr;
    shim.owner = &self;
    // The real file starts right behind the record, in the extra bytes that szOsFile asked for.
    shim.real = reinterpret_cast<sqlite3_file*>(&shim + 1);
    // Temporary files may come without a name; those pass through even in a read-only folder.
    if (self.readOnlyFolder && name) {
      std::error_code ec;
      if (!std::filesystem::exists(name, ec)) return SQLITE_CANTOPEN;
      // A request to read, write and create becomes one to read only, so the real VFS opens the
      // existing file without write access.
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = self._real->xOpen(self._real, name, shim.real, flags, outFlags);
    if (rc == SQLITE_OK && self.readOnlyFolder && outFlags)
      *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    // Depends on the real file's methods and not on rc: if a failed open left them set, SQLite
    // must still be able to close the file through this layer.
    if (shim.real->pMethods) shim.base.pMethods = &Methods();
    return rc;
  }

  /// Inside a member function the class is complete, so the forwarding functions may read its switches.
  static const sqlite3_io_methods& Methods() {
    // The entries are positional and must keep the order of sqlite3_io_methods. The leading 3 is
    // the version that includes the shared-memory calls and xFetch and xUnfetch.
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) {
          const int rc = Real(f)->pMethods->xClose(Real(f));
          return rc;
        },
        [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
          return Real(f)->pMethods->xRead(Real(f), out, n, at);
        },
        [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
          // The switch is read at each call, so a test can make the disk full, or free it again,
          // while a database is open.
          const int refused = Of(f).owner->writeError;
          return refused ? refused : Real(f)->pMethods->xWrite(Real(f), in, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
          const int refused = Of(f).owner->writeError;
          return refused ? refused : Real(f)->pMethods->xTruncate(Real(f), size);
        },
        [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
        [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
          RefusingVfs& self = *Of(f).owner;
          // Checked before the folder switch, so a chosen shared-memory error wins when both are
          // set.
          if (self.shmError) return self.shmError;
          if (self.readOnlyFolder) return SQLITE_CANTOPEN;  // the -shm file cannot be made there
          return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
          return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
          return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), at, page); },
    };
    return methods;
  }

  sqlite3_vfs* _real = nullptr;
  sqlite3_vfs _vfs{};
};

}  // namespace pelorin::testing
