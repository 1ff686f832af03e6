/*
 * Turns a SharedBlock into bytes and back through one list of fields that both directions share.
 */
#include "handover/shared_block.h"

#include "platform/parcel.h"

namespace lapwell {
namespace {

// A field of the struct that is not listed here comes back from UnpackSharedBlock with its default
// value.
void Carry(auto& carry, auto& block) {
  carry(block.FileName, block.DirName, block.ProgCode, block.SavedSetting1, block.SavedSetting2, block.Screen,
        block.LinesPerPage, block.ColourSet);
}

}  // namespace

std::string PackSharedBlock(const SharedBlock& block) {
  Packer pack;
  Carry(pack, block);
  return pack.Bytes();
}

SharedBlock UnpackSharedBlock(std::string_view bytes) {
  SharedBlock block;
  Unpacker unpack(bytes);
  Carry(unpack, block);
  return block;
}

}  // namespace lapwell
