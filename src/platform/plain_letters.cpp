/*
 * Looks a Latin character up in strings that hold one plain letter for each code point, or a dot
 * where there is none. PlainLetter picks the block that covers the character and uses its distance
 * from the block's start as the index. A character added to or dropped from a string would
 * therefore shift every letter after it.
 */
#include "platform/plain_letters.h"

#include <string_view>

namespace lapwell {
namespace {

// Each Latin block's letters, in order, as their plain letters, with a dot for a character that has none.
constexpr std::string_view kLatin1 =
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.."   // ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";  // àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ
// Runs without a gap from U+0100 to U+024F.
constexpr std::string_view kLatinExtended =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"  // ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕĖėĘęĚěĜĝĞğ
    "GgGgHhHhIiIiIiIiIi..JjKk.LlLlLlL"  // ĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĲĳĴĵĶķĸĹĺĻļĽľĿ
    "lLlNnNnNn...OoOoOo..RrRrRrSsSsSs"  // ŀŁłŃńŅņŇňŉŊŋŌōŎŏŐőŒœŔŕŖŗŘřŚśŜŝŞş
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz."  // ŠšŢţŤťŦŧŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŹźŻżŽžſ
    "b......................I..l....."  // ƀƁƂƃƄƅƆƇƈƉƊƋƌƍƎƏƐƑƒƓƔƕƖƗƘƙƚƛƜƝƞƟ
    "Oo.............Uu....Zz........."  // ƠơƢƣƤƥƦƧƨƩƪƫƬƭƮƯưƱƲƳƴƵƶƷƸƹƺƻƼƽƾƿ
    ".............AaIiOoUuUuUuUuUu.Aa"  // ǀǁǂǃǄǅǆǇǈǉǊǋǌǍǎǏǐǑǒǓǔǕǖǗǘǙǚǛǜǝǞǟ
    "Aa..GgGgKkOoOo..j...Gg..NnAa...."  // ǠǡǢǣǤǥǦǧǨǩǪǫǬǭǮǯǰǱǲǳǴǵǶǷǸǹǺǻǼǽǾǿ
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt..Hh"  // ȀȁȂȃȄȅȆȇȈȉȊȋȌȍȎȏȐȑȒȓȔȕȖȗȘșȚțȜȝȞȟ
    "......AaEeOoOoOoOoYy...j..ACcL.."  // ȠȡȢȣȤȥȦȧȨȩȪȫȬȭȮȯȰȱȲȳȴȵȶȷȸȹȺȻȼȽȾȿ
    "z..B..EeJj..RrYy";                 // ɀɁɂɃɄɅɆɇɈɉɊɋɌɍɎɏ
constexpr std::string_view kLatinAdditional =
    "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFf"  // ḀḁḂḃḄḅḆḇḈḉḊḋḌḍḎḏḐḑḒḓḔḕḖḗḘḙḚḛḜḝḞḟ
    "GgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"  // ḠḡḢḣḤḥḦḧḨḩḪḫḬḭḮḯḰḱḲḳḴḵḶḷḸḹḺḻḼḽḾḿ
    "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRr"  // ṀṁṂṃṄṅṆṇṈṉṊṋṌṍṎṏṐṑṒṓṔṕṖṗṘṙṚṛṜṝṞṟ
    "SsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"  // ṠṡṢṣṤṥṦṧṨṩṪṫṬṭṮṯṰṱṲṳṴṵṶṷṸṹṺṻṼṽṾṿ
    "WwWwWwWwWwXxXxYyZzZzZzhtwya....."  // ẀẁẂẃẄẅẆẇẈẉẊẋẌẍẎẏẐẑẒẓẔẕẖẗẘẙẚẛẜẝẞẟ
    "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"  // ẠạẢảẤấẦầẨẩẪẫẬậẮắẰằẲẳẴẵẶặẸẹẺẻẼẽẾế
    "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOo"  // ỀềỂểỄễỆệỈỉỊịỌọỎỏỐốỒồỔổỖỗỘộỚớỜờỞở
    "OoOoUuUuUuUuUuUuUuYyYyYyYy......";  // ỠỡỢợỤụỦủỨứỪừỬửỮữỰựỲỳỴỵỶỷỸỹỺỻỼỽỾỿ

struct Block {
  char32_t First;
  std::string_view Letters;
};

// The ranges do not overlap, so their order does not affect the result.
constexpr Block kBlocks[] = {{0xC0, kLatin1}, {0x100, kLatinExtended}, {0x1E00, kLatinAdditional}};

}  // namespace

std::optional<char> PlainLetter(char32_t character) {
  for (const Block& block : kBlocks) {
    // For ş, U+015F, the distance from 0x100 is 95, where the string has "s". U+0250 is at 336,
    // just past the end, and no block takes it.
    if (character < block.First || character - block.First >= block.Letters.size()) continue;
    const char plain = block.Letters[character - block.First];
    // The sign × is 23 places into the first block and meets a dot there, so it gives nothing.
    return plain == '.' ? std::nullopt : std::optional<char>(plain);
  }
  return std::nullopt;
}

}  // namespace lapwell
