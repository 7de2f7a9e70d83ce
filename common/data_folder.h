#pragma once
// The game's files in its working directory. Every write goes to a temporary file in the same
// folder and is renamed over the old one, so no file is ever left half written; an action that
// writes several files lands whole through a journal (WriteBatch), and one game at a time holds
// the folder (FolderLock).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records.h"

namespace dorimba {

// Files of the program's own beside the data files.
namespace file {
// The renames a batch still owes, from its commit point until its last rename is on disk.
inline constexpr std::string_view journal = "dorimba.journal";
// Held locked by the game that has the folder.
inline constexpr std::string_view folderLock = "dorimba.lock";
}  // namespace file

// Whether the game holds the folder's lock. A folder it could not lock (a read-only one, or
// one whose file system keeps no locks) may have another game writing in it at the same time.
enum class FolderHold { locked, unlocked };

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path dir = ".");
  const std::filesystem::path& dir() const { return dir_; }

  template <class R>
  Loaded<R> read(std::string_view fileName) const {
    Loaded<Fields> fields = readFields(fileName);
    if (!fields) return Loaded<R>::failure(fields.error());
    return fromFields<R>(*fields, fileName);
  }
  // Writes one file at once. Returns an empty text on success, else the message naming the file.
  template <class R>
  std::string write(std::string_view fileName, const R& record) const {
    return writeFields(fileName, toFields(record));
  }

  Loaded<Fields> readFields(std::string_view fileName) const;
  // The whole file into `bytes`. Empty text on success, else the message naming the file.
  std::string readBytes(std::string_view fileName, std::string& bytes) const;
  std::string writeFields(std::string_view fileName, const Fields& fields) const;

  // Creates each file that a first start reads before anything writes it, when it is missing,
  // with its starting content, as one batch. Touches nothing else.
  std::string ensureStartingFiles() const;

  // Finishes what an interrupted commit left, before anything is read: a journal in place has
  // its outstanding renames done in order and is removed; every temporary file of ours that it
  // does not name is removed, except, in a folder not locked, one whose process still runs.
  // Empty text on success, else the message naming the file that could not be replaced, or the
  // journal when it is not one the game could have written (text::fileNotTheGames) or cannot be
  // read at all (text::fileUnreadable), and then nothing is touched; the journal and its staged
  // files stay for the next try, and every read and write of this folder tries again first and
  // fails with that message.
  std::string recover(FolderHold hold = FolderHold::locked) const;

  // Test seam: called with each temporary file once it is whole on disk, before anything is
  // renamed; a non-empty message makes the write fail at that point, as a full disk would.
  using TempWrittenHook = std::function<std::string(const std::filesystem::path& temp)>;
  void setTempWrittenHook(TempWrittenHook hook) { tempWritten_ = std::move(hook); }
  // Test seam: called with each file's path just after it is renamed into place.
  using RenamedHook = std::function<void(const std::filesystem::path& target)>;
  void setRenamedHook(RenamedHook hook) { renamed_ = std::move(hook); }
  // Test seam: called with the journal's path once a batch's journal is in place and the
  // folder flushed (the commit point), before the first rename.
  using JournalPlacedHook = std::function<void(const std::filesystem::path& journal)>;
  void setJournalPlacedHook(JournalPlacedHook hook) { journalPlaced_ = std::move(hook); }
  // Test seam: asked before each flush of the folder (with the folder), each removal of a file
  // that a journal in place may name (with the file: the journal, and the staged files when a
  // journal is taken back) and each rename into place (with the file it replaces, the journal
  // among them); the answer makes that step fail undone, as a failing disk would, or be done
  // and still reported failed, as a network file system that retries a call can.
  enum class DiskStep { flush, removal, rename };
  enum class DiskFault { none, failed, doneButReportedFailed };
  using FaultHook = std::function<DiskFault(DiskStep step, const std::filesystem::path& path)>;
  void setFaultHook(FaultHook hook) { fault_ = std::move(hook); }

  // The steps of a write, shared with WriteBatch. Each gives an empty text or the message.
  std::filesystem::path pathOf(std::string_view fileName) const { return dir_ / std::string(fileName); }
  // A temporary name for the file that no other write, of this process or another, uses.
  std::filesystem::path tempPathOf(std::string_view fileName) const;
  std::string writeTemp(std::string_view fileName, const std::filesystem::path& temp, const std::string& bytes) const;
  // Renames the temporary file over the file; a refused rename leaves the temporary file.
  std::string renameIntoPlace(std::string_view fileName, const std::filesystem::path& temp) const;
  // Flushes the folder's names to disk, so that renames made before it survive a crash.
  bool flushFolder() const;
  // Puts the batch's journal in place: the commit point. `entries` are target and staged
  // file, in the order of the renames. On a failure the staged files are removed once no
  // journal is known to name them; a journal that cannot be removed, or that a failed rename
  // may or may not have put there, stays pending, as after the commit point, and one whose
  // removal is not known to be on disk leaves them for the next start.
  std::string placeJournal(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) const;
  // After the last rename of a batch: its names flushed, the journal removed.
  std::string clearJournal(std::string_view lastFile) const;
  // A batch that stopped after its commit point leaves its journal for recover().
  void markJournalPending() const { journalPending_ = true; }
  // Empty text when nothing is owed, else recover()'s message.
  std::string settle() const { return journalPending_ ? recover(hold_) : std::string(); }

 private:
  // Removes a file that a journal may name; true once its name is gone (or was never there).
  bool removeFile(const std::filesystem::path& path) const;
  DiskFault faultAt(DiskStep step, const std::filesystem::path& path) const;
  // Renames `from` over `to`; true when the file system says it was done.
  bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Takes back a journal that is in place but not known to be on disk.
  void takeBackJournal(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) const;

  std::filesystem::path dir_;
  TempWrittenHook tempWritten_;
  RenamedHook renamed_;
  JournalPlacedHook journalPlaced_;
  FaultHook fault_;
  // A journal whose renames could not all be done: reads and writes complete it first.
  mutable bool journalPending_ = false;
  // As the last recover() was told, for the tries that follow it.
  mutable FolderHold hold_ = FolderHold::locked;
};

// Several files written as one action, all or none: every record is encoded and written to its
// temporary file and flushed; a journal naming them is put in place, which commits the action;
// then they are renamed into place in the order staged and the journal is removed. A crash
// after the commit point is finished by the next start's recover().
class WriteBatch {
 public:
  explicit WriteBatch(const DataFolder& folder) : folder_(folder) {}
  template <class R>
  WriteBatch& stage(std::string_view fileName, const R& record) {
    return stageFields(fileName, toFields(record));
  }
  WriteBatch& stageFields(std::string_view fileName, Fields fields) {
    staged_.emplace_back(std::string(fileName), std::move(fields));
    return *this;
  }
  // Empty text on success, else the message naming the file that failed. On a failure before
  // the commit point no file has changed; after it the journal stays, and the folder completes
  // the action before it reads or writes anything else.
  std::string commit();

 private:
  const DataFolder& folder_;
  std::vector<std::pair<std::string, Fields>> staged_;
};

// The folder's lock, held while it lives, so that two games never share one folder.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of the folder. Empty text on success, text::folderInUse when another game
  // holds it, else the message naming the lock file (something that is not a plain file stands
  // under its name, or it cannot be opened). A folder on a read-only file system, and one whose
  // file system keeps no locks, cannot be guarded for any game: both go on unlocked.
  std::string take(const DataFolder& folder);
  void release();
  // Whether the last take() holds the lock, rather than going on unlocked.
  FolderHold hold() const { return fd_ >= 0 ? FolderHold::locked : FolderHold::unlocked; }

 private:
  int fd_ = -1;
};

}  // namespace dorimba
