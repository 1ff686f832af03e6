// The pages of an open index file. A page is read from disk and checked once. Changes gather in memory until they are
// committed or abandoned together. For the index engine only.
#pragma once

#include <map>
#include <string>

#include "toolkit/storage/files.h"
#include "toolkit/storage/index_format.h"

namespace lapwell {

// Thrown inside the engine when a page cannot be read or written, or makes no sense. It leaves as an IndexStatus.
struct BadIndexPage {};

// In place of the order, in the header of an index that is marked as unfinished.
inline constexpr int kUnfinishedOrder = 0xFFFF;

class IndexPages {
 public:
  IndexPages() = default;

  // An index without a file can be changed and turned into an Image, but not committed.
  IndexPages(IndexShape shape, IndexHeader header, File file = {});

  const IndexShape& Shape() const { return shape_; }
  File& DiskFile() { return file_; }

  PageOffset Root() const { return header_.Root; }
  void SetRoot(PageOffset root) { header_.Root = root; }

  // The references last until the next Commit or Abandon.
  const IndexPage& Read(PageOffset offset);
  IndexPage& Change(PageOffset offset);

  // An empty page: the first of the free list, or else a new one at the end of the file.
  IndexPage& Allocate();
  void Free(PageOffset offset);

  // Writes the changes. When that fails, it puts back what it has overwritten, as far as the disk lets it.
  void Commit();
  void Abandon();

  // Sets the header's mark or takes it away, on the disk itself and after all that was written before. False on
  // failure.
  bool MarkUnfinished(bool unfinished);

  // The bytes of the whole file, changes included.
  std::string Image();

 private:
  IndexPage Load(PageOffset offset);
  bool IsInTree(const IndexPage& page);
  bool Write(PageOffset offset, std::string_view bytes);
  bool WriteChanges();

  IndexShape shape_;
  File file_;
  IndexHeader header_;
  IndexHeader storedHeader_;
  std::map<PageOffset, IndexPage> stored_;
  std::map<PageOffset, IndexPage> changed_;
};

}  // namespace lapwell
