/*
 * Keeps an index of fixed-length keys, each with a record pointer, as a tree of pages in a file.
 * Path and Position in the IndexBlock link the calls: a search leaves them at the key or at the
 * place where it would be, and IndexNext, IndexAdd and IndexDelete go on from there. Work on the
 * tree runs inside Guarded, which turns damaged pages into a status. IndexBegin and IndexCommit
 * bracket a group of changes, so that an index left halfway can be told at the next open.
 */
#include "toolkit/storage/index.h"

#include <tuple>
#include <utility>

#include "toolkit/text.h"

namespace lapwell {
namespace {

IndexHeader EmptyHeader(IndexShape shape) { return {.KeyLength = shape.KeyLength, .Order = shape.Order}; }

// The pages in use must fill the space from the header to End exactly, and End must lie within the
// file. Root and FreeList must lie before End, so neither leads outside it.
bool HeaderFits(const IndexHeader& header, IndexShape shape, std::uint64_t fileSize) {
  return header.KeyLength == shape.KeyLength && header.Order == shape.Order && header.End >= kIndexHeaderSize &&
         header.End <= fileSize && (header.End - kIndexHeaderSize) % shape.PageSize() == 0 &&
         header.Root < header.End && header.FreeList < header.End;
}

IndexStatus CreateIndexFile(IndexBlock& index, const Disks& disks, std::string_view name, IndexShape shape) {
  FileResult<File> file = FileCreate(disks, name, Share::DenyNone);
  index.OpenFailure = file.Code;
  if (file.Failed()) return IndexStatus::CannotOpen;
  if (const FileCode written = FileWriteStr(file.Value, PackIndexHeader(EmptyHeader(shape))).Code;
      written != FileCode::Ok) {
    // Left without a header, the file would count as damaged at the next try.
    std::ignore = FileKill(disks, name);
    // OpenFailure then holds the code of the write, although the file did open.
    index.OpenFailure = written;
    return IndexStatus::CannotCreate;
  }
  index.Pages = IndexPages(shape, EmptyHeader(shape), std::move(file.Value));
  return IndexStatus::Ok;
}

IndexResult Found(IndexBlock& index) {
  IndexEntry entry = EntryAt(index.Pages, index.Path);
  index.Position = entry.Key;
  return {IndexStatus::Ok, std::move(entry.Key), entry.Pointer};
}

IndexResult Search(IndexBlock& index, std::string key) {
  // Position keeps the key even when it is not found: IndexAdd inserts it from there, and Step
  // compares the next key with it.
  index.Position = std::move(key);
  return SearchTree(index.Pages, index.Position, index.Path) ? Found(index) : IndexResult{IndexStatus::NotFound};
}

IndexResult Step(IndexBlock& index) {
  if (!StepForward(index.Pages, index.Path)) return {IndexStatus::NotFound};
  // Keys that do not rise mean a page with two parents, and a walk that could go on for very long.
  if (EntryAt(index.Pages, index.Path).Key <= index.Position) throw BadIndexPage();
  return Found(index);
}

// Runs `work` and turns what it throws into a status, with the index as it was before.
IndexResult Guarded(IndexBlock& index, IndexStatus whenBad, auto work) {
  if (!index.Pages.DiskFile().Open) return {IndexStatus::CannotOpen};
  // IndexNext passes PageFault and IndexSeek Unreadable, so the same damage is reported according
  // to the call.
  IndexStatus status = whenBad;
  try {
    return work();
  } catch (const IndexTooDeep&) {
    status = IndexStatus::TooDeep;
  } catch (const BadIndexPage&) {
  }
  // Changes not yet committed are dropped, and the path with them, as it may lead through pages
  // that are no longer so.
  index.Pages.Abandon();
  index.Path.clear();
  return {status};
}

}  // namespace

IndexStatus IndexOpen(IndexBlock& index, const Disks& disks, std::string_view name, IndexShape shape) {
  index = {};
  FileResult<File> file = FileOpen(disks, name, Access::ReadWrite, Share::DenyNone);
  // Opening comes first because FileCreate would empty an index that exists. A missing directory
  // is PathNotFound, and nothing is created.
  if (file.Code == FileCode::FileNotFound) return CreateIndexFile(index, disks, name, shape);
  index.OpenFailure = file.Code;
  if (file.Failed()) return IndexStatus::CannotOpen;

  std::string bytes(kIndexHeaderSize, '\0');
  const FileResult<std::uint64_t> size = FileSize(file.Value);
  if (size.Failed() || FileReadStr(file.Value, bytes).Failed()) return IndexStatus::Unreadable;
  const IndexHeader header = UnpackIndexHeader(bytes);
  // Set before the header is judged, so that after Unreadable the caller can still tell an
  // interrupted change from other damage.
  index.LeftUnfinished = header.Order == kUnfinishedOrder;
  if (!HeaderFits(header, shape, size.Value)) return IndexStatus::Unreadable;
  index.Pages = IndexPages(shape, header, std::move(file.Value));
  return IndexStatus::Ok;
}

IndexStatus IndexBegin(IndexBlock& index) {
  return index.Pages.MarkUnfinished(true) ? IndexStatus::Ok : IndexStatus::PageFault;
}

IndexStatus IndexCommit(IndexBlock& index) {
  // The pages are synced before the mark is taken off. The other way round, a power cut could
  // leave half the changes under a header that looks finished. If the sync fails, the mark stays.
  const bool safe = FileCommit(index.Pages.DiskFile()) == FileCode::Ok && index.Pages.MarkUnfinished(false);
  return safe ? IndexStatus::Ok : IndexStatus::PageFault;
}

IndexStatus IndexClose(IndexBlock& index) {
  const FileCode code = FileClose(index.Pages.DiskFile());
  index = {};
  return code == FileCode::Ok ? IndexStatus::Ok : IndexStatus::CloseFailed;
}

IndexResult IndexSeek(IndexBlock& index, std::string_view key) {
  return Guarded(index, IndexStatus::Unreadable,
                 [&] { return Search(index, FitLeft(key, index.Pages.Shape().KeyLength)); });
}

IndexResult IndexFind(IndexBlock& index, std::string_view prefix) {
  return Guarded(index, IndexStatus::Unreadable, [&] {
    prefix = prefix.substr(0, index.Pages.Shape().KeyLength);
    std::string lowest(prefix);
    // Zero bytes make the lowest key with this prefix: for length 5, "AB" becomes "AB" and three
    // zeros. If that key is absent, Step goes to the next higher one, which is the first match or
    // proves that there is none.
    lowest.resize(index.Pages.Shape().KeyLength, '\0');
    IndexResult first = Search(index, lowest);
    if (first.Status == IndexStatus::NotFound) first = Step(index);
    return first.Key.starts_with(prefix) ? first : IndexResult{IndexStatus::NotFound};
  });
}

IndexResult IndexNext(IndexBlock& index) {
  return Guarded(index, IndexStatus::PageFault, [&] { return Step(index); });
}

IndexResult IndexAdd(IndexBlock& index, std::string_view key, RecPtr pointer) {
  IndexResult present = IndexSeek(index, key);
  if (present.Status == IndexStatus::Ok) return {IndexStatus::Duplicate, present.Key, present.Pointer};
  if (present.Status != IndexStatus::NotFound) return present;
  return Guarded(index, IndexStatus::PageFault, [&] {
    // The path is taken out because the insertion may change the pages that it leads through. If
    // anything throws before Commit, Guarded abandons the changes.
    InsertAt(index.Pages, std::exchange(index.Path, {}), {index.Position, pointer});
    index.Pages.Commit();
    return IndexResult{IndexStatus::Ok, index.Position, pointer};
  });
}

IndexResult IndexDelete(IndexBlock& index, std::string_view key) {
  IndexResult present = IndexSeek(index, key);
  if (present.Status != IndexStatus::Ok) return present;
  return Guarded(index, IndexStatus::PageFault, [&] {
    RemoveAt(index.Pages, std::exchange(index.Path, {}));
    index.Pages.Commit();
    // Read by IndexSeek before the removal, so the caller still learns which pointer the key had.
    return present;
  });
}

// Builds the tree in memory, without Guarded, which refuses pages that have no open file. The
// entries may come in any order, since each is searched for first. Keys that become equal once
// fitted to the length are Duplicate, and no image is returned.
IndexImage BuildIndex(IndexShape shape, std::span<const IndexEntry> entries) {
  IndexPages pages(shape, EmptyHeader(shape));
  TreePath path;
  try {
    for (const IndexEntry& entry : entries) {
      std::string key = FitLeft(entry.Key, shape.KeyLength);
      if (SearchTree(pages, key, path)) return {IndexStatus::Duplicate};
      InsertAt(pages, path, {std::move(key), entry.Pointer});
    }
  } catch (const IndexTooDeep&) {
    return {IndexStatus::TooDeep};
  }
  return {IndexStatus::Ok, pages.Image()};
}

}  // namespace lapwell
